// The opener of File > New Thermal Conductivity, its test graph window and its report.
#include "app/ui/ConductivityWindows.h"

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "conductivity/ui/frmConductivity.h"
#include "reports/core/ConductivityReportLayout.h"
#include "reports/core/ReportDocument.h"
#include "reports/ui/ReportPreviewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

namespace cvn::app {

void installConductivityOpener(CorvaneWindowManager& manager) {
    CorvaneWindowManager* m = &manager;
    manager.setConductivityOpener([m, open = QPointer<frmConductivity>()]() mutable {
        Corvane& main = m->mainWindow();
        WindowRegistry& r = m->registry();
        QMdiArea* area = main.mdiArea();
        if (open && r.frmThermalConductivityWindowExists) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) area->setActiveSubWindow(sub);
            open->setFocus();
            return true;
        }
        if (area->subWindowList().isEmpty()) r.windowCounter = 0;
        auto* window = new frmConductivity;
        window->includeDesignerDetails = [m] {
            QAction* item = m->mainWindow().menuItem(QStringLiteral("mnuIncludeDesignerDetailsInProjects"));
            return item && item->isChecked();
        };
        window->showSoilTables = [m] { m->mainWindow().SoilProperties_Click(); };
        window->showGraphWindow = [m, home = QPointer<frmConductivity>(window)](frmEcGraph2DTC* graph) {
            // The conductivity window counts the graph window; the registry flag is the main window's.
            m->registry().frmEcGraph2DTCWindowExists = true;
            graph->onUnload = [m, counted = graph->onUnload] {
                if (counted) counted();
                m->registry().frmEcGraph2DTCWindowExists = false;
            };
            QMdiSubWindow* sub = m->mainWindow().addChildWindow(graph);
            sub->resize(10780 / 15, 7200 / 15);
            // Centred across the main window, 1000 twips below the conductivity window's top.
            const int width = m->mainWindow().mdiArea()->viewport()->width();
            int top = 1000 / 15;
            if (home && home->parentWidget()) top += home->parentWidget()->y();
            sub->move(std::max(0, width / 2 - sub->width() / 2), top);
            graph->show();
        };
        window->showReport = [m](frmConductivity& w) { showConductivityReport(w, m->registry()); };
        window->onUnload = [m] {
            WindowRegistry& reg = m->registry();
            if (!reg.frmThermalConductivityWindowExists) return;
            reg.frmThermalConductivityWindowExists = false;
            reg.windowCounter -= 1;
        };
        QAction* metric = main.menuItem(QStringLiteral("Metric"));
        if (QAction* english = main.menuItem(QStringLiteral("English"))) english->setEnabled(true);
        if (metric) metric->setEnabled(true);
        window->MetricCheck()->setChecked(metric && metric->isChecked());
        QMdiSubWindow* sub = main.addChildWindow(window);
        open = window;
        r.frmThermalConductivityWindowExists = true;
        r.windowCounter += 1;
        area->setActiveSubWindow(sub);
        window->show();
        return true;
    });
}

void showConductivityReport(frmConductivity& w, const WindowRegistry& registry) {
    auto boxText = [&w](const char* name) {
        auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        return e ? e->text() : QString();
    };
    auto caption = [&w](const char* name) {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    };
    const conductivity::ConductivityTest& t = w.test();
    ConductivityReportValues v;
    const conductivity::ProjectInfo& p = t.info;
    const QLocale locale;
    auto date = [&locale](const QDate& d) { return locale.toString(d, QLocale::ShortFormat); };
    v.projectName = p.projectName;
    v.projectAddress = p.projectAddress;
    v.projectCity = p.projectCity;
    v.projectState = p.projectState;
    v.projectZip = p.projectZip;
    v.designerName = p.designerName;
    v.designerEmail = p.designerEmail;
    v.designerPhone = p.designerPhone;
    v.drillDate = date(p.currentDate);
    v.testStartDate = date(p.projectStartDate);
    v.testEndDate = date(p.projectEndDate);
    v.clientName = p.clientName;
    v.addressLine1 = p.addressLine1;
    v.addressLine2 = p.addressLine2;
    v.city = p.city;
    v.state = p.State;
    v.zip = p.zip;
    v.phone = p.phone;
    v.fax = p.fax;
    v.email = p.email;
    v.comments = p.comments;
    v.printDate = date(QDate::currentDate());
    for (int i = 0; i < 7; ++i) {
        v.resultValues[i] = w.resultValueText(i);
        v.resultUnits[i] = w.resultUnitText(i);
    }
    v.intervalStart = boxText("txtCalculationInterval_0");
    v.intervalEnd = boxText("txtCalculationInterval_1");
    v.groundTemperature = boxText("txtGroundTemp");
    v.groundTemperatureUnits = caption("lblGroundTempUnits");
    v.boreholeLength = boxText("txtBoreholeLength");
    v.boreholeLengthUnits = caption("lblBoreholeLengthUnits");
    v.boreholeDiameter = boxText("txtBoreholeDiameter");
    v.boreholeDiameterUnits = caption("lblBoreholeDiameterUnits");
    if (auto* pipe = w.findChild<QComboBox*>(QStringLiteral("cbxPipeDiameter")))
        v.pipeSize = pipe->currentText();
    v.groutConductivity = boxText("txtGroutConductivity");
    v.groutConductivityUnits = caption("lblGroutConductivityUnits");
    v.drillingMethod = boxText("txtDrillingMethod");
    v.drillingTime = boxText("txtDrillingTime");
    v.groundTemperatureEstimator = t.groundTemperatureEstimator;
    v.diffusivityEstimator = t.diffusivityEstimator;
    for (int i = 0; i < 3; ++i) {
        v.soilValues[i] = boxText(QStringLiteral("txtDiffCalc_%1").arg(i + 2).toLatin1().constData());
        v.soilUnits[i] = caption(QStringLiteral("lblDiffCalcUnits_%1").arg(i + 2).toLatin1().constData());
    }
    if (auto* model = w.findChild<QComboBox*>(QStringLiteral("cbxModelName")))
        v.modelName = model->currentText();
    v.thresholds = {boxText("txtQualityThreshold_0"), boxText("txtQualityThreshold1_0"),
                    boxText("txtQualityThreshold_1"), boxText("txtQualityThreshold_2"),
                    boxText("txtQualityThreshold_3"), boxText("txtQualityThreshold1_3")};
    const auto& q = t.results.value().qualityPassed;
    v.passed = {q[0], q[4], q[1], q[2], q[3], q[5]};
    v.graphs = w.picHold();
    try {
        v.productLogo = GetResourceImage(32010);
    } catch (const VbError&) {
    }
    v.printCustomLogo = registry.loadReportLogoFromFile;
    if (registry.LogoImageExists) v.customLogo = registry.logoImage;

    ReportLayout layout = conductivityReportLayout();
    fillConductivityReport(layout, v);
    auto rows = std::make_shared<ReportRowSet>();
    rows->rows.emplace_back();
    showReportPreview(std::make_unique<ReportDocument>(std::move(layout), rows), &w);
}

} // namespace cvn::app
