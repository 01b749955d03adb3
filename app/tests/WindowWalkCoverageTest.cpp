// Every window the program can open is walked for inputs without a rule. The
// windows are found in the sources, not in a list kept by hand: every class
// of a folder's ui whose name is a form name (frm...) or that is a dialog or
// the main window. Each must be named by a test that runs the rule walk
// (inputsWithoutRule), so a window added later without a walk fails here the
// day it arrives.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Every file under the folders' `sub` folders (ui, tests) with one of the endings.
QStringList sourceFiles(const QString& sub, const QStringList& endings) {
    QStringList out;
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = root.filePath(folder + u'/' + sub);
        if (!QDir(dir).exists()) continue;
        QDirIterator it(dir, endings, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
    }
    out.sort();
    return out;
}

// The window classes of the program: class name -> its header.
QMap<QString, QString> windowClasses() {
    static const QRegularExpression decl(
        QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))"));
    QMap<QString, QString> classes; // name -> header
    QMap<QString, QString> baseOf;
    for (const QString& header : sourceFiles(QStringLiteral("ui"), {QStringLiteral("*.h")})) {
        auto it = decl.globalMatch(readAll(header));
        while (it.hasNext()) {
            const auto m = it.next();
            const QString name = m.captured(1), base = m.captured(2).section(QStringLiteral("::"), -1);
            baseOf[name] = base;
            if (name.startsWith(QStringLiteral("frm")) || base == QStringLiteral("QDialog") ||
                base == QStringLiteral("QMainWindow"))
                classes[name] = header;
        }
    }
    // A window's base (the option dialogs' shared dialog) opens only as one of
    // its windows, which are walked in its place.
    for (const QString& base : baseOf)
        classes.remove(base);
    return classes;
}

// The design and loads windows' walks, written before the walk tables: the
// window and the test that walks it. Every other window must be a row of a
// walk table ("frmX" in a test that runs the walk).
const QMap<QString, QString> kWalkedBy = {
    {QStringLiteral("frmBHDesign"), QStringLiteral("app/tests/DesignInputRulesKindsTest.cpp")},
    {QStringLiteral("frmHZDesign"), QStringLiteral("app/tests/DesignInputRulesKindsTest.cpp")},
    {QStringLiteral("frmSWDesign"), QStringLiteral("app/tests/DesignInputRulesKindsTest.cpp")},
    {QStringLiteral("frmAvgBlock"), QStringLiteral("loads/tests/LoadsInputRulesWindowTest.cpp")},
    {QStringLiteral("frmZoneManage"), QStringLiteral("loads/tests/LoadsInputRulesWindowTest.cpp")},
    {QStringLiteral("frmFinance"), QStringLiteral("finance/tests/FinanceWindowTest.cpp")},
    {QStringLiteral("frmPiping"), QStringLiteral("piping/tests/frmPipingTest.cpp")},
    {QStringLiteral("frmConductivity"), QStringLiteral("conductivity/tests/ConductivityWindowTest.cpp")},
    {QStringLiteral("frmHPEdit"), QStringLiteral("heatpumps/tests/frmHPEditTest.cpp")},
};

// Windows not yet walked, each with why. Kept short; an entry naming no
// window fails.
const QMap<QString, QString> kNotWalked = {};

bool runsTheWalk(const QString& text) {
    return text.contains(QStringLiteral("inputsWithoutRule(")) ||
           text.contains(QStringLiteral("walkProblems("));
}

} // namespace

TEST(WindowWalkCoverage, EveryWindowOfTheProgramIsWalkedForInputsWithoutRule) {
    const QMap<QString, QString> windows = windowClasses();
    // The scan finds the windows at all: a few that must be there.
    for (const char* known :
         {"Corvane", "frmBHDesign", "frmCoaxial", "frmLinkOptions", "frmGraph2DPrintOptions"})
        ASSERT_TRUE(windows.contains(QString::fromLatin1(known))) << known;

    // The window rows of the walk tables: quoted class names in the tests
    // that run the walk (this test aside).
    QSet<QString> rows;
    static const QRegularExpression quoted(QStringLiteral(R"re("(\w+)")re"));
    for (const QString& test : sourceFiles(QStringLiteral("tests"), {QStringLiteral("*.cpp")})) {
        if (test.endsWith(QStringLiteral("/WindowWalkCoverageTest.cpp"))) continue;
        const QString text = readAll(test);
        if (!runsTheWalk(text)) continue;
        auto it = quoted.globalMatch(text);
        while (it.hasNext())
            rows.insert(it.next().captured(1));
    }
    const QDir source(QStringLiteral(CORVANE_SOURCE_DIR));
    QStringList unwalked;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        if (!rows.contains(it.key()) && !kWalkedBy.contains(it.key()) && !kNotWalked.contains(it.key()))
            unwalked << it.key() + QStringLiteral(" (") + source.relativeFilePath(it.value()) + u')';
    EXPECT_TRUE(unwalked.isEmpty()) << "windows no rule walk covers: "
                                    << unwalked.join(QStringLiteral(", ")).toStdString();
    // The older walks still run the walk and name their window.
    for (auto it = kWalkedBy.cbegin(); it != kWalkedBy.cend(); ++it) {
        const QString text = readAll(source.filePath(it.value()));
        EXPECT_TRUE(runsTheWalk(text) && text.contains(it.key())) << it.key().toStdString();
        EXPECT_TRUE(windows.contains(it.key())) << it.key().toStdString() << ": no such window";
    }
    for (const QString& name : kNotWalked.keys())
        EXPECT_TRUE(windows.contains(name)) << name.toStdString() << ": no such window";
}
