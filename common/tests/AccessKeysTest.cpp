// Access keys chosen for menu captions in every language.

#include "common/ui/AccessKeys.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace cvn;

TEST(AccessKeys, EachCaptionOfALevelGetsItsOwnKey) {
    const struct {
        QStringList captions;
        QStringList names;
        QStringList expected;
    } cases[] = {
        // First free letter of each caption.
        {{"File", "View", "Loads", "Heat Pumps", "Tools", "Units", "Tables"},
         {},
         {"&File", "&View", "&Loads", "&Heat Pumps", "&Tools", "&Units", "T&ables"}},
        // A key already marked is kept and taken.
        {{"Save", "&Save As..."}, {}, {"S&ave", "&Save As..."}},
        // Literal ampersands stay literal.
        {{"Pipe & Fitting", "Print"}, {}, {"&Pipe && Fitting", "P&rint"}},
        // Captions without Latin letters: the key after them, from the item's name.
        {{"ファイル", "表示", "開く..."},
         {"File", "mnuView", "mnuOpen"},
         {"ファイル(&F)", "表示(&V)", "開く(&O)..."}},
        // A caption whose initial is taken takes another of its letters, the
        // initial of a later word first; never a key in parentheses while a
        // letter of its own can be had.
        {{"New", "Open", "Save", "Save As...", "Print", "Print Report(s)", "Export", "Exit"},
         {},
         {"&New", "&Open", "&Save", "Save &As...", "&Print", "Print &Report(s)", "&Export", "E&xit"}},
        // An earlier caption gives up its letter for another of its own when a
        // later one has no other free letter.
        {{"Ab", "Bc", "A"}, {}, {"A&b", "B&c", "&A"}},
        // Spanish keeps its own letters; accented ones are skipped.
        {{"Árbol", "Archivo"}, {}, {"Á&rbol", "&Archivo"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withAccessKeys(c.captions, c.names).join('|').toStdString(),
                  c.expected.join('|').toStdString());
}

TEST(AccessKeys, CaptionsReadBackWithoutTheirKeys) {
    EXPECT_EQ(withoutAccessKey("&File"), "File");
    EXPECT_EQ(withoutAccessKey("ファイル(&F)"), "ファイル");
    EXPECT_EQ(withoutAccessKey("開く(&O)..."), "開く...");
    EXPECT_EQ(withoutAccessKey("&Pipe && Fitting"), "Pipe & Fitting");
    EXPECT_EQ(withoutAccessKey("Plain"), "Plain");
}

TEST(AccessKeys, MenusAreMarkedLevelByLevelAndStayStable) {
    QMenuBar bar;
    QMenu* file = bar.addMenu("File");
    file->setObjectName("File");
    file->addAction("Open");
    file->addAction("Options");
    file->addSeparator();
    QMenu* view = bar.addMenu("View");
    view->addAction("Open Windows");
    assignAccessKeys(&bar);
    EXPECT_EQ(file->menuAction()->text(), "&File");
    EXPECT_EQ(file->actions()[0]->text(), "&Open");
    EXPECT_EQ(file->actions()[1]->text(), "O&ptions");
    EXPECT_EQ(view->actions()[0]->text(), "&Open Windows"); // another level, its own keys
    assignAccessKeys(&bar);                                 // marking again changes nothing
    EXPECT_EQ(file->actions()[1]->text(), "O&ptions");
    file->actions()[0]->setText("Abrir"); // a new language: its captions are marked afresh
    assignAccessKeys(&bar);
    EXPECT_EQ(file->actions()[0]->text(), "&Abrir");
}
