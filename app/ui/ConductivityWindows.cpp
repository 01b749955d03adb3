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

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <memory>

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
    // The boxes, captions and lists as the window shows them.
    const ConductivityShownTexts shown = w.shownTexts();
    v.intervalStart = shown.intervalStart;
    v.intervalEnd = shown.intervalEnd;
    v.groundTemperature = shown.groundTemperature;
    v.groundTemperatureUnits = shown.groundTemperatureUnits;
    v.boreholeLength = shown.boreholeLength;
    v.boreholeLengthUnits = shown.boreholeLengthUnits;
    v.boreholeDiameter = shown.boreholeDiameter;
    v.boreholeDiameterUnits = shown.boreholeDiameterUnits;
    v.pipeSize = shown.pipeSize;
    v.groutConductivity = shown.groutConductivity;
    v.groutConductivityUnits = shown.groutConductivityUnits;
    v.drillingMethod = shown.drillingMethod;
    v.drillingTime = shown.drillingTime;
    v.groundTemperatureEstimator = t.groundTemperatureEstimator;
    v.diffusivityEstimator = t.diffusivityEstimator;
    v.soilValues = shown.soilValues;
    v.soilUnits = shown.soilUnits;
    v.modelName = shown.modelName;
    v.thresholds = shown.thresholds;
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
