// Loads a borehole design keeps itself (its loads window closed with No to
// its zones, or the design saved and opened again without it) run every
// design method with no loads window open, and give what the same loads give
// through a linked Average Block Loads window.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Resources.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "horizontal/ui/frmHZDesign.h"
#include "loads/core/Zone.h"

#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSlider>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// A year of hourly block loads (kBtu/h): cooling from May to September with
// a peak hour in July, heating from November to March.
void writeHourlyLoads(const QString& path) {
    QStringList lines{QStringLiteral("loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                      QStringLiteral("h4")};
    for (int h = 0; h < 8760; ++h) {
        const int day = h / 24;
        const double cooling = day > 120 && day < 270 ? (h == 4500 ? 120.0 : 60.0) : 5.0;
        const double heating = day < 90 || day > 300 ? 45.0 : 2.0;
        lines << QStringLiteral("%1,%2").arg(cooling).arg(heating);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

struct KeptLoadsMethods : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            // Yes to "the hourly run takes a while"; No to every other question
            // (the loads window's zones are not saved).
            if (c.text.startsWith(GetResourceText(11805))) return int(cvn::vbYes);
            return (c.style & 7) == cvn::vbOKOnly ? int(cvn::vbOK) : int(cvn::vbNo);
        });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall&) { return dialogAnswer; });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }

    static QMdiSubWindow* subOf(QWidget* x) { return qobject_cast<QMdiSubWindow*>(x->parentWidget()); }
    void activate(QWidget* x) {
        w->mdiArea()->setActiveSubWindow(subOf(x));
        QApplication::processEvents();
    }
    bool closeWindow(QWidget* x) {
        const bool closed = subOf(x)->close();
        QApplication::processEvents();
        return closed;
    }
    template <typename T = QWidget> T* in(QWidget* win, const QString& name) {
        T* t = win->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    void click(QWidget* win, const char* name) {
        in<QAbstractButton>(win, QString::fromLatin1(name))->click();
    }
    void closeAll() {
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            sub->close();
        QApplication::processEvents();
    }

    // The Average Block Loads window with a year of hourly loads (and the
    // monthly loads they make).
    QWidget* blockWithHourlyLoads() {
        const QString csv = documentsFolder() + "/kept year.csv";
        writeHourlyLoads(csv);
        w->menuItem("mnuAvgBlock")->trigger();
        QWidget* block = w->ActiveForm();
        click(block, "LONewCommand");
        dialogAnswer = csv;
        click(block, "LOImportCommand");
        return block;
    }
    static frmBHDesign& B(QWidget* x) { return *dynamic_cast<frmBHDesign*>(x); }
    static const ResultsRecord<BoreholeResults>& record(QWidget* x) { return B(x).design().results; }
    void chooseMethod(QWidget* design, int method) {
        auto* box = in<QComboBox>(design, "CATimeModeCbox_1");
        box->setCurrentIndex(method);
        emit box->activated(method);
    }
    // Calculate on a design whose results are stale: a run that completes
    // leaves them current.
    void calculate(QWidget* design) {
        activate(design);
        messages.clear();
        click(design, "CACalculateCommand_1");
    }
    // Marks the results stale as a changed input does, changing none: the
    // next Calculate must run to leave them current.
    void markStale(QWidget* design) {
        B(design).MarkCalculationStale();
        ASSERT_TRUE(record(design).isStale());
    }

    std::unique_ptr<Corvane> w;
    QStringList messages;
    QString dialogAnswer;
};

// The record a run leaves, less the per-method table that earlier runs fill.
BoreholeResults ofTheRun(const ResultsRecord<BoreholeResults>& r) {
    BoreholeResults v = r.value();
    v.methods = {};
    return v;
}

// Every number of two records alike to the last digits a design file's
// text keeps (the inputs of a reopened design are those the file holds), and
// every whole value equal.
void expectSameResults(BoreholeResults a, BoreholeResults b) {
    EXPECT_EQ(a.method, b.method);
    EXPECT_EQ(a.fixedLengthMode, b.fixedLengthMode);
    EXPECT_EQ(a.numberOfBoreholes, b.numberOfBoreholes);
    EXPECT_EQ(a.cbHybridOn, b.cbHybridOn);
    std::vector<double> x, y;
    forEachResultNumber(a, [&x](double& v) { x.push_back(v); });
    forEachResultNumber(b, [&y](double& v) { y.push_back(v); });
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(x[i], y[i], 1e-9 * (1 + std::abs(y[i]))) << "number " << i;
}

} // namespace

// For each design method, on loads as entered and on loads split with a
// hybrid system: the run through the linked Average Block Loads window, then
// the same design with the window closed (No to its zones), then the design
// saved, closed and opened again with no loads window. Each run completes and
// gives the same record.
TEST_F(KeptLoadsMethods, EveryMethodRunsOnKeptLoadsAsOnLinkedOnes) {
    const QString docs = documentsFolder();
    struct Case {
        const char* what;
        int method; // 0 Design Day, 1 Monthly, 2 Hourly
        bool split; // 40 % of the cooling peak and 30 % of its energy to a hybrid system
    };
    const Case cases[] = {
        {"Design Day", 0, false},       {"Monthly", 1, false},       {"Hourly", 2, false},
        {"Design Day, split", 0, true}, {"Monthly, split", 1, true}, {"Hourly, split", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* block = blockWithHourlyLoads();
        ASSERT_TRUE(dynamic_cast<LoadsModule*>(block)->includesHourlyData());
        w->menuItem("NewBorehole")->trigger();
        QWidget* design = w->ActiveForm();
        activate(design);
        w->menuItem("mnuLink")->trigger();
        ASSERT_EQ(B(design).linkType(), "frmAvgBlock");
        B(design).design().numberOfYears = 2; // a short hourly run
        // Design Day first: its length is the fixed bore length the time-step methods run with.
        calculate(design);
        ASSERT_TRUE(record(design).isCurrent()) << messages.join('|').toStdString();
        if (c.split) {
            in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(40);
            in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(30);
            click(design, "cmdUpdateLoads");
            ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        }
        if (c.method != 0) chooseMethod(design, c.method);
        calculate(design);
        ASSERT_TRUE(record(design).isCurrent()) << messages.join('|').toStdString();
        ASSERT_EQ(record(design).value().method, c.method);
        const BoreholeResults linked = ofTheRun(record(design));

        // The loads window closed, No to its zones: the design keeps them.
        ASSERT_TRUE(closeWindow(block));
        ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
        ASSERT_TRUE(B(design).linkType().isEmpty());
        ASSERT_EQ(B(design).zoneNumber(), 1);
        markStale(design);
        calculate(design);
        EXPECT_TRUE(record(design).isCurrent()) << messages.join('|').toStdString();
        EXPECT_EQ(ofTheRun(record(design)), linked) << "before save";

        // Saved, closed and opened again: still no loads window.
        const QString file =
            docs + QStringLiteral("/kept method %1%2.cvn").arg(c.method).arg(c.split ? " split" : "");
        activate(design);
        dialogAnswer = file;
        w->menuItem("mnuFileSaveAs")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(file));
        ASSERT_TRUE(closeWindow(design));
        w->LoadDesignerFile(file);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(dynamic_cast<frmBHDesign*>(reopened), nullptr);
        ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
        ASSERT_FALSE(w->registry().frmZoneManageWindowExists);
        ASSERT_TRUE(B(reopened).linkType().isEmpty());
        EXPECT_EQ(in<QCheckBox>(reopened, "cbHybridOn")->isChecked(), c.split);
        markStale(reopened);
        calculate(reopened);
        EXPECT_TRUE(record(reopened).isCurrent()) << messages.join('|').toStdString();
        expectSameResults(ofTheRun(record(reopened)), linked);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// The horizontal design reads its loads from the design alone: Calculate and
// the time graph (its hourly-loads method) run on kept loads with no loads
// window, before save and after reopen, as they ran linked.
TEST_F(KeptLoadsMethods, HorizontalCalculateAndTimeGraphRunOnKeptLoads) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithHourlyLoads();
    w->menuItem("NewHorizontal")->trigger();
    QWidget* design = w->ActiveForm();
    auto& hz = *dynamic_cast<hz::frmHZDesign*>(design);
    activate(design);
    w->menuItem("mnuLink")->trigger();
    ASSERT_EQ(hz.linkType(), "frmAvgBlock");
    // The lengths of both modes and the time graph's monthly inlet temperatures.
    auto run = [&](QWidget* x) {
        auto& h = *dynamic_cast<hz::frmHZDesign*>(x);
        h.MarkCalculationStale();
        messages.clear();
        h.CACalculateCommand_Click();
        EXPECT_EQ(h.resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        h.CATimeGraphCommand_Click();
        std::vector<double> v{h.GetL(0), h.GetL(1)};
        for (int step = 0; step <= h.numberOfTimeSteps(); ++step)
            v.push_back(h.EWTIn(step));
        return v;
    };
    const std::vector<double> linked = run(design);
    ASSERT_GT(hz.numberOfTimeSteps(), 0);
    ASSERT_TRUE(closeWindow(block)); // No to its zones
    ASSERT_TRUE(hz.linkType().isEmpty());
    EXPECT_EQ(run(design), linked) << "before save";
    const QString file = docs + "/kept horizontal.cvn";
    activate(design);
    dialogAnswer = file;
    w->menuItem("mnuFileSaveAs")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(closeWindow(design));
    w->LoadDesignerFile(file);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(dynamic_cast<hz::frmHZDesign*>(reopened), nullptr);
    ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
    const std::vector<double> back = run(reopened);
    ASSERT_EQ(back.size(), linked.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_NEAR(back[i], linked[i], 1e-9 * (1 + std::abs(linked[i]))) << "after reopen, value " << i;
}
