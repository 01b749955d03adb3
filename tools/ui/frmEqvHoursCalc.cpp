// The equivalent full-load hours calculator window: layout and recalculation.
#include "tools/ui/frmEqvHoursCalc.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "tools/core/Calculators.h"
#include "tools/core/ToolInputRules.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn::tools {

frmEqvHoursCalc::frmEqvHoursCalc(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("frmEqvHoursCalc"));
    resize(3720 / 15, 6540 / 15);
    auto* frame = fraEqvHours = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraEqvHours"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 15; ++i) {
        lblEqvHours[size_t(i)] = new QLabel(frame);
        lblEqvHours[size_t(i)]->setObjectName(QStringLiteral("lblEqvHours_%1").arg(i));
    }
    for (int i = 0; i < 14; ++i) {
        txtEqvHours[size_t(i)] = new QLineEdit(frame);
        txtEqvHours[size_t(i)]->setObjectName(QStringLiteral("txtEqvHours_%1").arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        lblEqvHoursUnits[size_t(i)] = new QLabel(frame);
        lblEqvHoursUnits[size_t(i)]->setObjectName(QStringLiteral("lblEqvHoursUnits_%1").arg(i));
    }
    // Peak, the month heading, the twelve months, the result.
    grid->addWidget(lblEqvHours[0], 0, 0);
    grid->addWidget(txtEqvHours[0], 0, 1);
    grid->addWidget(lblEqvHoursUnits[0], 0, 2);
    grid->addWidget(lblEqvHours[13], 1, 0);
    grid->addWidget(lblEqvHoursUnits[1], 1, 1);
    for (int m = 1; m <= 12; ++m) {
        grid->addWidget(lblEqvHours[size_t(m)], m + 1, 0);
        grid->addWidget(txtEqvHours[size_t(m)], m + 1, 1);
    }
    grid->addWidget(lblEqvHours[14], 14, 0);
    grid->addWidget(txtEqvHours[13], 14, 1);
    grid->addWidget(lblEqvHoursUnits[2], 14, 2);
    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtEqvHours[0], lblEqvHours[0], lblEqvHours[14],
                                                      txtEqvHours[13], lblEqvHoursUnits[2]})
        w->setFont(bold);
    txtEqvHours[13]->setBackgroundRole(QPalette::Button);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmdEqvHours[size_t(i)] = new QPushButton(this);
        cmdEqvHours[size_t(i)]->setObjectName(QStringLiteral("cmdEqvHours_%1").arg(i));
        connect(cmdEqvHours[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdEqvHours_Click(i); });
        buttons->addWidget(cmdEqvHours[size_t(i)]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    BoxContext context;
    context.metric = [this] { return metric(); };
    context.settingUnits = [this] { return loadingFlag(); };
    for (int i = 0; i < 14; ++i) {
        BoxConfig config;
        config.pattern = QStringLiteral("###0.0");
        if (i < 13) config.unit = UnitConversion::scale(units::KwPerKbtuh);
        if (i == 13) config.pattern = QStringLiteral("###0");
        // The peak and the months under their rules; the result box (13)
        // shows the calculated hours and takes whole hours of a year typed
        // over them (what the loads windows' transfer then reads).
        config.inputRule = toolRule(i == 0    ? ToolInput::PeakLoad
                                    : i == 13 ? ToolInput::FullLoadHours
                                              : ToolInput::MonthlyTotalLoad);
        config.variants = VariantZ;
        double* member = i == 0 ? &fullLoad : i == 13 ? &eqvHours : &monthlyLoads[size_t(i)];
        m_boxes[size_t(i)] = new NumericBox(
            txtEqvHours[size_t(i)], config, context, [member] { return *member; },
            [member](double v) { *member = v; }, this);
        // Enter moves on: peak to January ... December to Calculate, the result back to the peak.
        m_boxes[size_t(i)]->onEnter = [this, i] {
            if (i < 12)
                txtEqvHours[size_t(i + 1)]->setFocus();
            else if (i == 12)
                cmdEqvHours[0]->setFocus();
            else
                txtEqvHours[0]->setFocus();
            return true;
        };
        if (i >= 1 && i <= 12) txtEqvHours[size_t(i)]->installEventFilter(this);
    }

    setWindowTitle(GetResourceText(1038));
    m_loading = true;
    ClearValues();
    SetCaptions();
    ShowValuesInUnits();
    m_loading = false;
}

void frmEqvHoursCalc::ClearValues() {
    fullLoad = 0;
    monthlyLoads.fill(0);
    eqvHours = 0;
}

void frmEqvHoursCalc::SetCaptions() {
    fraEqvHours->setTitle(GetResourceText(2828));
    lblEqvHours[0]->setText(labelText(5103));
    for (int m = 1; m <= 12; ++m)
        lblEqvHours[size_t(m)]->setText(GetResourceText(5112 + m));
    lblEqvHours[13]->setText(labelText(5112));
    lblEqvHours[14]->setText(labelText(5125));
    lblEqvHoursUnits[2]->setText(GetResourceText(5111));
    cmdEqvHours[0]->setText(GetResourceText(2002));
    cmdEqvHours[1]->setText(GetResourceText(5126));
    cmdEqvHours[2]->setText(GetResourceText(2833));
    m_boxes[13]->show();
}

void frmEqvHoursCalc::ShowValuesInUnits() {
    const bool m = metric();
    lblEqvHoursUnits[0]->setText(GetResourceText(m ? 5104 : 2822));
    lblEqvHoursUnits[1]->setText(GetResourceText(m ? 5105 : 5109));
    for (int i = 0; i <= 12; ++i)
        m_boxes[size_t(i)]->show();
}

void frmEqvHoursCalc::CalculateEqvHours() {
    std::array<double, 12> months{};
    for (int m = 1; m <= 12; ++m)
        months[size_t(m - 1)] = monthlyLoads[size_t(m)];
    const FullLoadHours r = equivalentFullLoadHours(fullLoad, months);
    eqvHours = r.hours;
    m_boxes[13]->show();
    if (r.overfullMonth)
        MsgBox(this,
               ProgramText(19161,
                           QStringLiteral("The %1 load is more than the peak hourly load gives in every hour "
                                          "of the month: the full-load hours were not calculated."))
                   .arg(GetResourceText(5112 + r.overfullMonth)),
               vbExclamation);
    if (r.calculated && partLoadFactorCalculated) partLoadFactorCalculated(r.partLoadFactor);
}

void frmEqvHoursCalc::cmdEqvHours_Click(int index) {
    switch (index) {
    case 0:
        CalculateEqvHours();
        SetCaptions();
        ShowValuesInUnits();
        break;
    case 1:
        close();
        break;
    case 2:
        ClearValues();
        SetCaptions();
        ShowValuesInUnits();
        break;
    default:
        break;
    }
}

bool frmEqvHoursCalc::PasteMonthlyLoads(int startMonth) {
    const QClipboard* clipboard = QApplication::clipboard();
    const QList<double> values = pastedLineValues(clipboard ? clipboard->text() : QString());
    if (values.isEmpty()) return false;
    // A pasted load its rule refuses (a negative one, one beyond any month)
    // leaves the month as it was, as typing it would, and the window says
    // why, naming the month and what it keeps.
    const InputRule rule = toolRule(ToolInput::MonthlyTotalLoad);
    std::optional<std::pair<int, QString>> refused;
    for (qsizetype k = 0; k < values.size() && startMonth + k <= 12; ++k) {
        const int month = int(startMonth + k);
        const double v = metric() ? values[k] / units::KwPerKbtuh : values[k];
        if (!rule.accepts(v, metric())) {
            if (!refused) refused = std::pair{month, rule.refusal(v, metric())};
            continue;
        }
        monthlyLoads[size_t(month)] = v;
    }
    CalculateEqvHours();
    ShowValuesInUnits();
    if (refused)
        MsgBox(this,
               refusalKeeps(refused->second, GetResourceText(5112 + refused->first),
                            m_boxes[size_t(refused->first)]->displayText()),
               vbExclamation);
    return true;
}

bool frmEqvHoursCalc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        for (int m = 1; m <= 12; ++m)
            if (watched == txtEqvHours[size_t(m)]) {
                // A text of several lines fills the months from this one on;
                // a single line is pasted into the box as usual.
                if (PasteMonthlyLoads(m)) return true;
                break;
            }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

} // namespace cvn::tools
