// The Results page of the surface water window: circuit lengths, temperatures and COPs.
#include "surfacewater/ui/pages/SWResultsPage.h"

#include "common/core/Resources.h"
#include "surfacewater/core/SurfaceWaterResults.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace cvn {

using namespace swui;

namespace {

void setBackground(QLabel* l, const QColor& c) {
    if (!l) return;
    l->setAutoFillBackground(c.isValid());
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c.isValid() ? c : l->parentWidget()->palette().color(QPalette::Window));
    l->setPalette(p);
}

} // namespace

SWResultsPage::SWResultsPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* v = new QVBoxLayout(this);
    CATitleFrame = new QGroupBox(this);
    CATitleFrame->setObjectName(QStringLiteral("CATitleFrame"));
    v->addWidget(CATitleFrame);
    auto* g = new QGridLayout(CATitleFrame);
    // Nineteen rows: close together, they fit the default window in every
    // language (the Asian fonts' lines are taller).
    g->setVerticalSpacing(1);
    int row = 0;
    for (int m = 0; m < 2; ++m) {
        CATopLabel[m] = newLabel(CATitleFrame, QStringLiteral("CATopLabel"), m);
        CATopLabel[m]->setAlignment(Qt::AlignCenter);
        QFont f = CATopLabel[m]->font();
        f.setBold(true);
        CATopLabel[m]->setFont(f);
        g->addWidget(CATopLabel[m], row, 1 + m);
    }
    ++row;
    auto addRow = [&](auto& labels, const char* name) {
        labels[2] = newLabel(CATitleFrame, QString::fromLatin1(name), 2);
        g->addWidget(labels[2], row, 0);
        for (int m = 0; m < 2; ++m) {
            labels[size_t(m)] = newLabel(CATitleFrame, QString::fromLatin1(name), m);
            labels[size_t(m)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(labels[size_t(m)], row, 1 + m);
        }
        ++row;
    };
    addRow(CATotalLengthLabel, "CATotalLengthLabel");
    addRow(CALoopLengthLabel, "CALoopLengthLabel");
    addRow(CALoopNumberLabel, "CALoopNumberLabel");
    addRow(CAMaxParallelLoopNumberLabel, "CAMaxParallelLoopNumberLabel");
    addRow(CAApproachTempLabel, "CAApproachTempLabel");
    addRow(CAUnitInletLabel, "CAUnitInletLabel");
    addRow(CAUnitOutletLabel, "CAUnitOutletLabel");
    addRow(CATotalCapacityLabel, "CATotalCapacityLabel");
    addRow(CAPeakLoadLabel, "CAPeakLoadLabel");
    addRow(CAPeakDemandLabel, "CAPeakDemandLabel");
    addRow(CAPumpCOPLabel, "CAPumpCOPLabel");
    addRow(CASystemCOPLabel, "CASystemCOPLabel");
    addRow(CAFlowRateLabel, "CAFlowRateLabel");
    addRow(CAPrimaryHeaderFlowRateLabel, "CAPrimaryHeaderFlowRateLabel");
    addRow(CABranchHeaderFlowRateLabel, "CABranchHeaderFlowRateLabel");
    addRow(CACircuitFlowRateLabel, "CACircuitFlowRateLabel");
    addRow(CALoopLossLabel, "CALoopLossLabel");
    addRow(CAHeaderLossLabel, "CAHeaderLossLabel");
    addRow(CATotalLossLabel, "CATotalLossLabel");
    auto* buttons = new QHBoxLayout;
    CACalculateCommand = newButton(this, QStringLiteral("CACalculateCommand"), 0);
    buttons->addStretch();
    buttons->addWidget(CACalculateCommand);
    v->addLayout(buttons);
    v->addStretch();
}

QFrame* SWResultsPage::buildSummaryFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("CATopFrame_0"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(frame);
    for (int i : {3, 4, 5}) {
        CATotalLengthLabel[size_t(i)] = newLabel(frame, QStringLiteral("CATotalLengthLabel"), i);
        CALoopLengthLabel[size_t(i)] = newLabel(frame, QStringLiteral("CALoopLengthLabel"), i);
    }
    for (int i : {5, 6, 7}) {
        CAUnitInletLabel[size_t(i)] = newLabel(frame, QStringLiteral("CAUnitInletLabel"), i);
        CAUnitOutletLabel[size_t(i)] = newLabel(frame, QStringLiteral("CAUnitOutletLabel"), i);
    }
    for (int c = 0; c < 3; ++c) {
        g->addWidget(CATotalLengthLabel[size_t(3 + c)], 0, c);
        g->addWidget(CALoopLengthLabel[size_t(3 + c)], 1, c);
        g->addWidget(CAUnitInletLabel[size_t(5 + c)], 2, c);
        g->addWidget(CAUnitOutletLabel[size_t(5 + c)], 3, c);
    }
    return frame;
}

void SWResultsPage::setCaptions() {
    CATitleFrame->setTitle(ProgramText(15050, QStringLiteral("Calculation of Required Pipe Lengths")));
    CATopLabel[0]->setText(rt(2102, "COOLING"));
    CATopLabel[1]->setText(rt(2103, "HEATING"));
}

void SWResultsPage::SetResultsCaptions() {
    CALoopNumberLabel[2]->setText(rt(3104, "Number of Circuits:"));
    CAMaxParallelLoopNumberLabel[2]->setText(rt(3105, "Max. Parallel Circuits:"));
    CAPeakDemandLabel[2]->setText(rt(2115, "Peak Demand (kW):"));
}

void SWResultsPage::showResults() {
    const bool metric = this->metric();
    const QString lengthUnit = rt(metric ? 3306 : 3307, metric ? "m" : "ft");
    const QString deg = metric ? QStringLiteral("°C") : QStringLiteral("°F");
    const QString flowUnit = metric ? QStringLiteral("L/min") : QStringLiteral("gpm");
    const QString head = metric ? QStringLiteral("m.hd.") : QStringLiteral("ft.hd.");
    const QString total =
        rt(12104, "Total Circuit Length") + QStringLiteral(" (") + lengthUnit + QStringLiteral("):");
    CATotalLengthLabel[2]->setText(total);
    CATotalLengthLabel[3]->setText(total);
    const QString circuitLength = ProgramText(15060, QStringLiteral("Circuit Length")) +
                                  QStringLiteral(" (") + lengthUnit + QStringLiteral("):");
    CALoopLengthLabel[2]->setText(circuitLength);
    CALoopLengthLabel[3]->setText(circuitLength);
    CAApproachTempLabel[2]->setText(ProgramText(15061, QStringLiteral("Approach Temp.")) +
                                    QStringLiteral(" (") + deg + QStringLiteral("):"));
    CAUnitInletLabel[2]->setText(metric ? rt(2109, "Unit Inlet (°C):") : rt(2110, "Unit Inlet (°F):"));
    CAUnitInletLabel[5]->setText(CAUnitInletLabel[2]->text());
    CAUnitOutletLabel[2]->setText(metric ? rt(2111, "Unit Outlet (°C):") : rt(2112, "Unit Outlet (°F):"));
    CAUnitOutletLabel[5]->setText(CAUnitOutletLabel[2]->text());
    CATotalCapacityLabel[2]->setText(metric ? rt(2122, "Total Unit Capacity (kW):")
                                            : rt(2123, "Total Unit Capacity (kBtu/Hr):"));
    CAPeakLoadLabel[2]->setText(metric ? rt(2113, "Peak Load (kW):") : rt(2114, "Peak Load (kBtu/Hr):"));
    CAPumpCOPLabel[2]->setText(metric ? rt(2116, "Heat Pump COP:") : rt(9102, "Heat Pump EER/COP:"));
    CASystemCOPLabel[2]->setText(metric ? rt(2118, "System COP:") : rt(9103, "System EER/COP:"));
    CAFlowRateLabel[2]->setText(metric ? rt(2120, "System Flow Rate (L/min):")
                                       : rt(2121, "System Flow Rate (gpm):"));
    auto withUnit = [](const QString& what, const QString& unit) {
        return what + QStringLiteral(" (") + unit + QStringLiteral("):");
    };
    CAPrimaryHeaderFlowRateLabel[2]->setText(
        withUnit(ProgramText(15062, QStringLiteral("Primary Header")), flowUnit));
    CABranchHeaderFlowRateLabel[2]->setText(
        withUnit(ProgramText(15063, QStringLiteral("Branch Header")), flowUnit));
    CACircuitFlowRateLabel[2]->setText(withUnit(rt(9119, "Circuit"), flowUnit));
    CALoopLossLabel[2]->setText(withUnit(ProgramText(15064, QStringLiteral("Circuit Loss")), head));
    CAHeaderLossLabel[2]->setText(withUnit(ProgramText(15065, QStringLiteral("Header Loss")), head));
    CATotalLossLabel[2]->setText(withUnit(rt(3426, "Total Head Loss"), head));

    const SurfaceWaterResultTexts t = surfaceWaterResultTexts(d(), metric);
    for (int m = 0; m < 2; ++m) {
        const size_t i = size_t(m);
        CATotalLengthLabel[i]->setText(t.totalLength[i]);
        CATotalLengthLabel[i + 4]->setText(t.totalLength[i]);
        CALoopLengthLabel[i]->setText(t.loopLength[i]);
        CALoopLengthLabel[i + 4]->setText(t.loopLength[i]);
        CALoopNumberLabel[i]->setText(t.loopNumber[i]);
        CAMaxParallelLoopNumberLabel[i]->setText(t.maxParallel[i]);
        CAApproachTempLabel[i]->setText(t.approach[i]);
        CAUnitInletLabel[i]->setText(t.unitInlet[i]);
        CAUnitInletLabel[i + 6]->setText(t.unitInlet[i]);
        CAUnitOutletLabel[i]->setText(t.unitOutlet[i]);
        CAUnitOutletLabel[i + 6]->setText(t.unitOutlet[i]);
        CATotalCapacityLabel[i]->setText(t.capacity[i]);
        CAPeakLoadLabel[i]->setText(t.peakLoad[i]);
        CAPeakDemandLabel[i]->setText(t.peakDemand[i]);
        CAPumpCOPLabel[i]->setText(t.pumpCOP[i]);
        CASystemCOPLabel[i]->setText(t.systemCOP[i]);
        for (QLabel* unit : {CATotalCapacityLabel[i], CAPumpCOPLabel[i], CASystemCOPLabel[i]})
            unit->setToolTip(t.pumpNote[i]);
        CAFlowRateLabel[i]->setText(t.systemFlow[i]);
        CAPrimaryHeaderFlowRateLabel[i]->setText(t.primaryFlow[i]);
        CABranchHeaderFlowRateLabel[i]->setText(t.branchFlow[i]);
        CACircuitFlowRateLabel[i]->setText(t.circuitFlow[i]);
        CALoopLossLabel[i]->setText(t.circuitLoss[i]);
        CAHeaderLossLabel[i]->setText(t.headerLoss[i]);
        CATotalLossLabel[i]->setText(t.totalLoss[i]);
        for (QLabel* loss : {CALoopLossLabel[i], CAHeaderLossLabel[i], CATotalLossLabel[i]})
            loss->setToolTip(t.lossNote);
        const bool fallback = d().results.hasResults() && d().results.value().approachFallback[i];
        setBackground(CAApproachTempLabel[i], fallback ? kLightPink : QColor());
    }
}

void SWResultsPage::HighlightGoverningMode(int a) {
    const int g = 1 - a;
    const bool coolingGoverns = g == 0;
    auto paint = [&](QLabel* greyed, QLabel* governing, const QColor& coolColour, const QColor& heatColour) {
        setTextColour(greyed, kGrey);
        setTextColour(governing, coolingGoverns ? coolColour : heatColour);
    };
    paint(CATopLabel[size_t(a)], CATopLabel[size_t(g)], kDarkBlue, kDarkRed);
    paint(CALoopLengthLabel[size_t(a)], CALoopLengthLabel[size_t(g)], kBlue, kDarkBlue);
    paint(CALoopLengthLabel[size_t(a + 4)], CALoopLengthLabel[size_t(g + 4)], kBlue, kDarkBlue);
    paint(CAMaxParallelLoopNumberLabel[size_t(a)], CAMaxParallelLoopNumberLabel[size_t(g)], kRed, kRed);
    paint(CALoopNumberLabel[size_t(a)], CALoopNumberLabel[size_t(g)], kDarkBlue, kBlue);
    paint(CATotalLossLabel[size_t(a)], CATotalLossLabel[size_t(g)], kPurple, kPurple);
    paint(CATotalLengthLabel[size_t(a)], CATotalLengthLabel[size_t(g)], Qt::black, Qt::black);
    paint(CATotalLengthLabel[size_t(a + 4)], CATotalLengthLabel[size_t(g + 4)], Qt::black, Qt::black);
    for (auto* labels :
         {&CAApproachTempLabel, &CAPeakLoadLabel, &CAPeakDemandLabel, &CATotalCapacityLabel, &CAPumpCOPLabel,
          &CASystemCOPLabel, &CAFlowRateLabel, &CAPrimaryHeaderFlowRateLabel, &CABranchHeaderFlowRateLabel,
          &CACircuitFlowRateLabel, &CALoopLossLabel, &CAHeaderLossLabel})
        paint((*labels)[size_t(a)], (*labels)[size_t(g)], Qt::black, Qt::black);
    for (auto* labels : {&CAUnitOutletLabel}) {
        paint((*labels)[size_t(a)], (*labels)[size_t(g)], Qt::black, Qt::black);
        paint((*labels)[size_t(a + 6)], (*labels)[size_t(g + 6)], Qt::black, Qt::black);
    }
}

} // namespace cvn
