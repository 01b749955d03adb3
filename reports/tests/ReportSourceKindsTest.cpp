// What a project report reads alike of the three design windows (borehole,
// horizontal, surface water), checked once per kind on the real windows: the
// window and its link, the units, the project information and comments, the
// warning shown over the results, a control's text, error 438 for a control
// the window lacks, and whether the design holds results of its inputs.
#include "borehole/ui/BHReportSource.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/ProjectReportSource.h"
#include "horizontal/ui/HZDesignHost.h"
#include "horizontal/ui/HZReportSource.h"
#include "horizontal/ui/frmHZDesign.h"
#include "surfacewater/ui/SWHost.h"
#include "surfacewater/ui/SWReportSource.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

using namespace cvn;

namespace {

// One kind of design window and its report source.
struct ReportKind {
    const char* what;
    WindowKind kind;
    std::function<std::unique_ptr<QWidget>()> open;
    std::function<std::unique_ptr<ProjectReportSource>(QWidget&)> report;
    // The source's hasResults() and resultsStale().
    std::function<std::pair<bool, bool>(QWidget&)> resultsFlags;
    // A completed run (default numbers) taken whole by the design.
    std::function<void(QWidget&)> takeRun;
    std::function<void(QWidget&)> markStale;
};

template <class Window, class Source>
ReportKind reportKind(const char* what, WindowKind kind, std::function<std::unique_ptr<QWidget>()> open,
                      std::unique_ptr<Source> (*make)(Window&)) {
    auto window = [](QWidget& x) -> Window& { return dynamic_cast<Window&>(x); };
    return {what, kind, std::move(open),
            [=](QWidget& x) -> std::unique_ptr<ProjectReportSource> { return make(window(x)); },
            [=](QWidget& x) {
                const auto source = make(window(x));
                return std::pair{source->hasResults(), source->resultsStale()};
            },
            [=](QWidget& x) {
                auto& design = window(x).design();
                design.results.take(std::decay_t<decltype(design.results.value())>{}, inputsDigest(design));
            },
            // An input changes: the loop flow.
            [=](QWidget& x) { window(x).design().flowRate += 0.5; }};
}

StandaloneDesignHost boreholeHost;
StandaloneSWHost surfaceWaterHost;

// The window loaded as the program opens it, with no pause in its loads transfers.
template <class Window> std::unique_ptr<QWidget> loaded(std::unique_ptr<Window> window) {
    if constexpr (requires { window->setTransferPauseMs(0); }) window->setTransferPauseMs(0);
    window->Form_Load();
    return window;
}

const ReportKind kReportKinds[] = {
    reportKind<frmBHDesign>(
        "borehole", WindowKind::BoreholeDesign,
        [] { return loaded(std::make_unique<frmBHDesign>(&boreholeHost)); }, &makeBoreholeReportSource),
    reportKind<hz::frmHZDesign>(
        "horizontal", WindowKind::HorizontalDesign,
        [] {
            return loaded(std::make_unique<hz::frmHZDesign>(std::make_unique<hz::StandaloneHZDesignHost>()));
        },
        &hz::makeHorizontalReportSource),
    reportKind<frmSWDesign>(
        "surfacewater", WindowKind::SurfaceWaterDesign,
        [] { return loaded(std::make_unique<frmSWDesign>(&surfaceWaterHost)); },
        &makeSurfaceWaterReportSource),
};

void PrintTo(const ReportKind& k, std::ostream* os) {
    *os << k.what;
}

// The windows speak the program's English library; message boxes are answered OK.
class ReportSourceKinds : public ::testing::TestWithParam<ReportKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                            resourceLibraryName(1033) + QStringLiteral(".so")))
            << "the English language library is not built";
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
        window = GetParam().open();
    }
    void TearDown() override {
        window.reset();
        setMsgBoxAnswerer({});
        loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS));
    }
    DesignModule& design() { return dynamic_cast<DesignModule&>(*window); }
    // The fluid page's flow rate box, which every kind has.
    QLineEdit* flowBox() {
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("FLFlowRateText"));
        EXPECT_TRUE(box);
        return box;
    }
    std::unique_ptr<QWidget> window;
};

std::string kindName(const ::testing::TestParamInfo<ReportKind>& info) {
    return info.param.what;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, ReportSourceKinds, ::testing::ValuesIn(kReportKinds), kindName);

TEST_P(ReportSourceKinds, ReadsTheWindowItsLinkAndItsProject) {
    ProjectInfo info = design().projectInformation();
    info.projectName = QStringLiteral("Lakeside Clinic");
    info.comments = QStringLiteral("Loop under the car park.");
    design().setProjectInformation(info);
    design().setMetricCheck(1);
    const auto source = GetParam().report(*window);
    EXPECT_EQ(source->kind(), GetParam().kind);
    EXPECT_EQ(source->linkType(), "");
    EXPECT_EQ(source->reportLoadsHome(), nullptr);
    EXPECT_EQ(source->MetricCheck(), 1);
    EXPECT_EQ(source->comments(), "Loop under the car park.");
    EXPECT_EQ(source->reportProjectInformation().projectName, "Lakeside Clinic");
    QLineEdit* flow = flowBox();
    ASSERT_TRUE(flow);
    flow->setText(QStringLiteral("3.25"));
    EXPECT_EQ(source->FLFlowRateText(), "3.25");
}

// The warning prints only while the window shows it.
TEST_P(ReportSourceKinds, TheWarningIsTheShownRangeLabel) {
    auto* warning = window->findChild<QLabel*>(QStringLiteral("rangeErrorLbl"));
    ASSERT_TRUE(warning);
    warning->setText(QStringLiteral("Design Invalid: Inlet Temp out of range for selected pump"));
    const auto source = GetParam().report(*window);
    warning->hide();
    EXPECT_EQ(source->designWarning(), "");
    warning->show();
    EXPECT_EQ(source->designWarning(), "Design Invalid: Inlet Temp out of range for selected pump");
}

// A pump the extra power page does not show (element 99 of its row) is a
// control the window lacks: the report ends with error 438.
TEST_P(ReportSourceKinds, AControlTheWindowLacksEndsTheReportWithError438) {
    const auto source = GetParam().report(*window);
    for (int i : {-1, 99}) {
        try {
            (void)source->EKWPumpPowerText(i);
            ADD_FAILURE() << "no error for element " << i;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 438) << i;
        }
    }
}

// None: no results and nothing stale; a completed run: results of the inputs
// held; an input changed since: results, stale.
TEST_P(ReportSourceKinds, ResultsAndTheirStaleMarkFollowTheRecord) {
    const ReportKind& k = GetParam();
    EXPECT_EQ(k.resultsFlags(*window), std::pair(false, false));
    k.takeRun(*window);
    EXPECT_EQ(k.resultsFlags(*window), std::pair(true, false));
    k.markStale(*window);
    EXPECT_EQ(k.resultsFlags(*window), std::pair(true, true));
}
