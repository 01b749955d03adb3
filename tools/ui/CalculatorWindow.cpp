// What the three calculator windows share: units check box, loading guard, result box.
#include "tools/ui/CalculatorWindow.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/ui/MainWindowHost.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QSignalBlocker>
#include <cmath>

namespace cvn::tools {

QString labelText(int id) {
    return GetResourceText(id) + QLatin1Char(':');
}

QString resultText(double value, QStringView pattern) {
    return std::isfinite(value) ? Format(value, pattern) : QStringLiteral("--");
}

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_metricCheck = new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off")), this);
    m_metricCheck->setObjectName(QStringLiteral("MetricCheck"));
    m_metricCheck->hide();
    connect(m_metricCheck, &QCheckBox::toggled, this, [this] {
        m_loading = true;
        ShowValuesInUnits();
        m_loading = false;
    });
}

void CalculatorWindow::Form_Activate() {
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
    host.setUnitMenus(true, metric());
}

void CalculatorWindow::writeQuietly(QLineEdit* edit, const QString& text) {
    const QSignalBlocker block(edit);
    edit->setText(text);
}

void CalculatorWindow::makeResultBox(QLineEdit* edit, std::function<void()> show) {
    m_resultBox = edit;
    m_showResult = std::move(show);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_loading) return;
        if (parseLocaleNumber(text, displayLocale())) m_showResult();
    });
    edit->installEventFilter(this);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_resultBox && event->type() == QEvent::FocusOut && m_showResult) m_showResult();
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        m_unloaded = true;
        if (onUnload) onUnload();
    }
    QWidget::closeEvent(event);
}

// The main window's Metric and English commands.
void CalculatorWindow::setMetricCheck(int value) {
    m_metricCheck->setChecked(value != 0);
}

} // namespace cvn::tools
