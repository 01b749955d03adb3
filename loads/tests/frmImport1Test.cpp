#include "loads/ui/frmImport1.h"

#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

void mouseClick(QWidget* w) {
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void keyClick(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

class frmImport1Test : public ::testing::Test {
protected:
    void SetUp() override {
        cvn::setLoadsHost(&host);
        cvn::clearMsgBoxLog();
        cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return cvn::vbOK; });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall&) { return chosen; });
        win = std::make_unique<frmImport1>();
        win->show();
        QApplication::setActiveWindow(win.get());
    }
    void TearDown() override {
        win.reset();
        cvn::setLoadsHost(nullptr);
        cvn::setMsgBoxAnswerer({});
        cvn::setFileDialogAnswerer({});
    }
    QLabel* label(const QString& name) const { return win->findChild<QLabel*>(name); }
    QString text(const QString& name) const { return label(name)->text(); }
    QLineEdit* editor() const { return win->findChild<QLineEdit*>("txtImport1"); }
    QPushButton* button(const QString& name) const { return win->findChild<QPushButton*>(name); }
    void click(const QString& cell) { mouseClick(label(cell)); }
    // Typing replaces the editor's text one key at a time, as a user would.
    void type(const QString& t) {
        editor()->selectAll();
        for (QChar c : t)
            keyClick(editor(), 0, Qt::NoModifier, QString(c));
    }
    QStringList messages() const {
        QStringList l;
        for (const auto& m : cvn::msgBoxLog())
            l << m.text;
        return l;
    }

    cvn::StandaloneLoadsHost host;
    std::unique_ptr<frmImport1> win;
    QString chosen;
};

TEST_F(frmImport1Test, OpensEmpty) {
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(text(QString("lblTotal_%1").arg(m)), "0.0");
        EXPECT_EQ(text(QString("lblPeak_%1").arg(m)), "0.0");
        EXPECT_EQ(text(QString("lblPLF_%1").arg(m)), "0");
    }
    EXPECT_EQ(text("lblHours"), "0");
    EXPECT_EQ(text("lblTitle_2"), "");
    EXPECT_EQ(text("lblTitle_3"), " ");
    EXPECT_EQ(text("lblTitle_0"), "Filename:");
    EXPECT_EQ(text("lblEqvHours_1"), "January");
    EXPECT_EQ(text("lblTitle_5"), "(kBtu)");
    EXPECT_EQ(text("lblTitle_7"), "(kBtu/hr)");
    EXPECT_EQ(win->windowTitle(), "Import Loads");
    // 4800 x 7245 twips, widened where a caption needs more room than its place.
    EXPECT_EQ(win->height(), 483);
    EXPECT_GE(win->width(), 320);
    const QLabel* loadFactor = label("lblTitle_10");
    EXPECT_GE(loadFactor->width(), loadFactor->fontMetrics().horizontalAdvance(loadFactor->text()));
    EXPECT_TRUE(button("cmdCoolHeat_0")->font().bold());
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(label("lblTotal_0")->palette().color(QPalette::Window), QColor(224, 224, 255));
    EXPECT_EQ(label("lblPLF_0")->palette().color(QPalette::Window), QColor(192, 192, 255));
}

TEST_F(frmImport1Test, TypingIntoCells) {
    click("lblTotal_0");
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->geometry(), label("lblTotal_0")->geometry());
    type("44640");
    click("lblPeak_0");
    type("120");
    keyClick(editor(), Qt::Key_Return); // to the February peak
    EXPECT_EQ(win->totalLoads(0, 0), 44640);
    EXPECT_EQ(win->peakLoads(0, 0), 120000) << "kBtu/hr typed, Btu/h held";
    EXPECT_EQ(win->peakMax(0), 120000);
    EXPECT_DOUBLE_EQ(win->eqvHours(0), 372); // 44640 / 120
    EXPECT_EQ(text("lblPLF_0"), "0.50");
    EXPECT_TRUE(label("lblPLF_0")->font().bold());
    EXPECT_EQ(text("lblHours"), "372");
    EXPECT_DOUBLE_EQ(host.import1TransferPLFm(0), 0.5);
    EXPECT_EQ(editor()->geometry().top(), label("lblPeak_1")->geometry().top());
}

TEST_F(frmImport1Test, BadEntries) {
    click("lblTotal_3");
    type("-5");
    EXPECT_EQ(win->totalLoads(3, 0), 0);
    EXPECT_EQ(editor()->text(), "0.0");
    EXPECT_EQ(text("lblTotal_3"), "0.0");

    click("lblTotal_4");
    type("250");
    EXPECT_EQ(text("lblTotal_4"), "250");
    type("abc");
    EXPECT_EQ(win->totalLoads(4, 0), 0) << "letters store 0";
    EXPECT_EQ(text("lblTotal_4"), "250") << "the label keeps its text until the next refresh";
}

// A typed load beyond the monthly-load rule of the loads windows (1E+08)
// is put back to 0 on leaving the cell and said, naming the input; one
// within it says nothing.
TEST_F(frmImport1Test, ALoadBeyondItsRuleIsPutBackAndSaid) {
    struct Case {
        const char* cell;
        const char* typed;
        bool said;
    };
    const Case cases[] = {{"lblTotal_5", "200000000", true},
                          {"lblTotal_5", "300", false},
                          {"lblPeak_5", "200000", true}}; // 2E+08 Btu/h
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " <- " + c.typed);
        click(QString::fromLatin1(c.cell));
        type(QString::fromLatin1(c.typed));
        cvn::clearMsgBoxLog();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(editor(), &out);
        EXPECT_EQ(messages().size(), c.said ? 1 : 0) << messages().join(u'|').toStdString();
        if (c.said) {
            EXPECT_EQ(QString::fromLatin1(c.cell).startsWith(QStringLiteral("lblTotal"))
                          ? win->totalLoads(5, 0)
                          : win->peakLoads(5, 0),
                      0);
        }
    }
    EXPECT_EQ(win->totalLoads(5, 0), 300);
}

TEST_F(frmImport1Test, SelectingACellKeepsTheValueHeld) {
    win->setTotalLoads(5, 0, 100);
    host.m_metricMenu = true; // the main window's Units menu decides what is shown
    win->setMetricCheck(1);   // the window's own switch decides how typing is read
    EXPECT_EQ(text("lblTotal_5"), "29.3");
    click("lblTotal_5");
    EXPECT_EQ(editor()->text(), "29.3");
    EXPECT_EQ(win->totalLoads(5, 0), 100) << "the shown 29.3 kWh is not read back as 99.97 kBtu";
    type("29.31");
    EXPECT_NEAR(win->totalLoads(5, 0), 100, 1e-9) << "typed kWh are held as kBtu";
}

TEST_F(frmImport1Test, EnterInDecemberGoesToJanuary) {
    click("lblTotal_11");
    keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(editor()->geometry(), label("lblTotal_0")->geometry());
    click("lblPeak_11");
    keyClick(editor(), Qt::Key_Enter);
    EXPECT_EQ(editor()->geometry(), label("lblPeak_0")->geometry());
}

TEST_F(frmImport1Test, PeakMonthOfEqualPeaks) {
    const struct {
        const char* what;
        double totalFeb, totalMay;
        int boldMonth;
    } cases[] = {
        {"larger total wins", 500, 400, 1},
        {"equal totals: the later month", 400, 400, 4},
    };
    for (const auto& c : cases) {
        for (int m = 0; m < 12; ++m) {
            win->setTotalLoads(m, 0, 100);
            win->setPeakLoads(m, 0, 1000);
        }
        win->setPeakLoads(1, 0, 5000);
        win->setPeakLoads(4, 0, 5000);
        win->setTotalLoads(1, 0, c.totalFeb);
        win->setTotalLoads(4, 0, c.totalMay);
        win->cmdCoolHeat_Click(0);
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(label(QString("lblPeak_%1").arg(m))->font().bold(), m == c.boldMonth) << c.what << m;
            EXPECT_EQ(label(QString("lblPLF_%1").arg(m))->font().bold(), m == c.boldMonth) << c.what << m;
        }
    }
}

TEST_F(frmImport1Test, AllPeaksZero) {
    for (int m = 0; m < 12; ++m)
        win->setTotalLoads(m, 1, -10.0 * (m + 1));
    win->setEqvHours(1, 99);
    win->cmdCoolHeat_Click(1);
    EXPECT_EQ(win->peakMax(1), 0);
    EXPECT_DOUBLE_EQ(host.import1TransferPLFm(1), 0);
    EXPECT_TRUE(label("lblPLF_0")->font().bold()) << "every total negative: January";
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(text(QString("lblPLF_%1").arg(m)), "0");
    EXPECT_EQ(label("lblTotal_0")->palette().color(QPalette::Window), QColor(255, 208, 208));
    EXPECT_EQ(label("lblPLF_0")->palette().color(QPalette::Window), QColor(255, 160, 160));
    EXPECT_TRUE(button("cmdCoolHeat_1")->font().bold());
    EXPECT_FALSE(button("cmdCoolHeat_0")->font().bold());
}

TEST_F(frmImport1Test, PasteAColumnWithLinuxLineEnds) {
    click("lblTotal_10");
    // More months than are left to December: nothing is taken, said.
    const double november = win->totalLoads(10, 0), december = win->totalLoads(11, 0);
    QApplication::clipboard()->setText("100\n200\n300\n400");
    cvn::clearMsgBoxLog();
    keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(win->totalLoads(10, 0), november);
    EXPECT_EQ(win->totalLoads(11, 0), december);
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_TRUE(cvn::msgBoxLog().front().text.startsWith("The pasted table does not fit: it has 4 rows"))
        << cvn::msgBoxLog().front().text.toStdString();
    click("lblTotal_10");
    QApplication::clipboard()->setText("100\n200\n");
    keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(win->totalLoads(10, 0), 100);
    EXPECT_EQ(win->totalLoads(11, 0), 200);
    EXPECT_EQ(win->totalLoads(0, 0), 0);

    click("lblPeak_0");
    QApplication::clipboard()->setText("7\r\n8\r\n9"); // the last line has no line end: pasted all the same
    keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(win->peakLoads(0, 0), 7000);
    EXPECT_EQ(win->peakLoads(1, 0), 8000);
    EXPECT_EQ(win->peakLoads(2, 0), 9000);

    QApplication::clipboard()->setText("no line end");
    click("lblPeak_5");
    keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(win->peakLoads(5, 0), 0);
}

TEST_F(frmImport1Test, PasteATable) {
    // A table larger than the window's, or with a word in it, takes nothing
    // and clears nothing.
    win->setTotalLoads(5, 0, 42);
    for (const char* refused :
         {"1\t2\t3\t4\tfive\n", "1\t2\t3\t4\t5\t6\n", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n"}) {
        SCOPED_TRACE(refused);
        cvn::clearMsgBoxLog();
        QApplication::clipboard()->setText(refused);
        win->cmdImport_Click(3);
        EXPECT_EQ(cvn::msgBoxLog().size(), 1);
        EXPECT_EQ(win->totalLoads(5, 0), 42);
    }
    QString table;
    for (int r = 0; r < 12; ++r)
        table += r == 0 ? "100\t20\n" : "1\t2\t3\t4\n";
    QApplication::clipboard()->setText(table);
    win->cmdImport_Click(3);
    EXPECT_EQ(win->totalLoads(0, 0), 100);
    EXPECT_EQ(win->peakLoads(0, 0), 20000);
    EXPECT_EQ(win->totalLoads(0, 1), 0);
    EXPECT_EQ(win->peakLoads(0, 1), 0);
    EXPECT_EQ(win->totalLoads(11, 1), 3);
    EXPECT_EQ(win->peakLoads(11, 1), 4000);
    EXPECT_DOUBLE_EQ(win->yearTotal(1), 33);
    EXPECT_DOUBLE_EQ(win->eqvHours(0), 111.0 / 20); // (100 + 11) / 20 kBtu/hr
    EXPECT_EQ(win->shownSide(), 0);

    win->setMetricCheck(1);
    QApplication::clipboard()->setText("29.31\t2.931\n");
    win->cmdImport_Click(3);
    EXPECT_NEAR(win->totalLoads(0, 0), 100, 1e-9);
    EXPECT_NEAR(win->peakLoads(0, 0), 10000, 1e-9);
    EXPECT_EQ(win->totalLoads(1, 0), 0) << "Clear ran first";
}

TEST_F(frmImport1Test, ReadingLoadFiles) {
    QTemporaryDir dir;
    QByteArray trane = "\"Totals\"";
    for (int m = 0; m < 12; ++m)
        trane += ",3000";
    trane += ",36000";
    for (int m = 0; m < 12; ++m)
        trane += ",500";
    trane += ",6000\r\n\"Peaks\"";
    for (int m = 0; m < 12; ++m)
        trane += m == 6 ? ",40000" : ",30000";
    trane += ",50000";
    for (int m = 0; m < 12; ++m)
        trane += ",20000";
    trane += ",20000\r\n";
    const struct {
        const char* name;
        int fileType;
        const char* generator;
    } cases[] = {{"a.GT3", 2, "Trane Trace 700"}, {"a.gtH", 1, "Trane System Analyzer"}};
    for (const auto& c : cases) {
        chosen = dir.filePath(c.name);
        cvn::test::writeBytes(chosen, trane);
        win->cmdCoolHeat_Click(1);
        win->cmdImport_Click(2);
        EXPECT_EQ(win->FileType(), c.fileType);
        EXPECT_EQ(win->importfileName(), c.name);
        EXPECT_EQ(text("lblTitle_3"), c.generator);
        EXPECT_EQ(win->shownSide(), 0) << "the window shows cooling after a file read";
        // the hours keep the file's largest peak (50000): 36000 / 50
        EXPECT_DOUBLE_EQ(win->eqvHours(0), 720);
        // while the cooling peak is recomputed from the months
        EXPECT_EQ(win->peakMax(0), 40000);
        EXPECT_DOUBLE_EQ(win->eqvHours(1), 300); // 6000 / 20
    }
    EXPECT_TRUE(messages().isEmpty());

    chosen = dir.filePath("a.aps");
    cvn::test::writeBytes(chosen, "x");
    win->cmdImport_Click(2);
    EXPECT_EQ(messages(), QStringList{"Unrecognized loads file type."});
    EXPECT_EQ(win->importfileName(), "a.gtH") << "values and name stay";
    EXPECT_EQ(win->totalLoads(0, 0), 3000);

    cvn::clearMsgBoxLog();
    chosen = dir.filePath("missing.gt1");
    win->cmdImport_Click(2);
    EXPECT_EQ(messages(), QStringList{"The file \"" + chosen + "\" was not opened: it does not exist."});
    chosen.clear();
    cvn::clearMsgBoxLog();
    win->cmdImport_Click(2);
    EXPECT_TRUE(messages().isEmpty()) << "a cancelled dialog shows nothing";
}

TEST_F(frmImport1Test, ClearModifyAndClose) {
    win->setTotalLoads(0, 1, 5);
    win->setImportfileName("x.gt1");
    win->setFileType(2);
    win->cmdImport_Click(0);
    EXPECT_EQ(win->totalLoads(0, 1), 0);
    EXPECT_EQ(win->importfileName(), "");
    EXPECT_EQ(win->FileType(), 0);

    win->cmdCoolHeat_Click(1);
    win->cmdImport_Click(4);
    EXPECT_EQ(host.eqvHoursCalls, 1);
    EXPECT_EQ(host.lastCalcTransferMode, 1);

    host.frmImport1Exists = true;
    host.windowCounter = 3;
    win->cmdImport_Click(1);
    EXPECT_FALSE(host.frmImport1Exists);
    EXPECT_EQ(host.windowCounter, 2);
}

TEST_F(frmImport1Test, ActivationSetsTheMainWindowsCommands) {
    win->setMetricCheck(1);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(win.get(), &activate);
    EXPECT_FALSE(host.toolbarEnabled[3]);
    EXPECT_FALSE(host.toolbarEnabled[4]);
    for (bool on : host.fileMenuEnabled)
        EXPECT_FALSE(on);
    EXPECT_TRUE(host.unitsEnabled);
    EXPECT_TRUE(host.m_metricMenu);
}

TEST(frmImport1PlacementTest, FormPosition) {
    // W = H = 900 px = 13500 twips: left = 13500 - 4720 - 1350 = 7430 tw; top = 6750 - 3622.5 - 675 = 2452.5
    // tw
    EXPECT_EQ(frmImport1::formPosition(QRect(0, 0, 900, 900)), QPoint(495, 164));
}

} // namespace
