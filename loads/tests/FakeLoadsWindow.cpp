#include "FakeLoadsWindow.h"

#include "loads/ui/LoadsZoneListPane.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace cvn;

namespace cvn::test {

namespace {
// The parent owns the new widget and deletes it, so callers may ignore the returned pointer.
template <typename T> T* make(QWidget* parent, const QString& name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}
// Indexes start at 0 and follow an underscore: "LOGainsText" with a count of 8 gives LOGainsText_0
// to LOGainsText_7, and a count of 1 still gives the suffix _0.
template <typename T> void makeMany(QWidget* parent, const char* name, int count) {
    for (int i = 0; i < count; ++i)
        make<T>(parent, QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
}
} // namespace

void bindByName(LoadsPaneControls& pane, QWidget* root) {
    LoadsPaneControls::forEachMember(pane, [root](const QString& name, auto& member) {
        // The member's own pointer type picks the widget class, so both name and class must match.
        // A control that was not made leaves its member null.
        member = root->findChild<decltype(member.data())>(name);
    });
}

// The details get the kind from the parameter because m_kind is declared after them and is not yet
// set when they are constructed.
FakeLoadsWindow::FakeLoadsWindow(Kind kind) : details(data, kind == Kind::ZoneManager), m_kind(kind) {
    const bool zm = kind == Kind::ZoneManager;
    setObjectName(zm ? "frmZoneManage" : "frmAvgBlock");
    make<QCheckBox>(this, "MetricCheck");
    for (const char* n : {"LONewCommand", "LOOpenCommand", "LOSaveCommand", "LOPrintCommand",
                          "LOClearCommand", "LOImportCommand", "LOSelectCommand", "LOClearPumpsCommand",
                          "LODetailsCommand", "LOSelectPumpCommand", "LOCancelCommand", "LOReturnCommand"})
        make<QPushButton>(this, n);
    makeMany<QPushButton>(this, "LOEqvHoursCommand", 2);
    if (zm)
        for (const char* n : {"LOCopyCommand", "LORemoveCommand", "LORenumberCommand", "LOSummaryCommand",
                              "LOAutoSelectAllCommand", "LOUpdatePumpsCommand", "LOAutoSelectCommand",
                              "LOReturnFromSummaryCommand"})
            make<QPushButton>(this, n);
    make<QListWidget>(this, "LOZoneList");
    make<QLineEdit>(this, "LOWorkingZoneText");
    make<QCheckBox>(this, "cbxHourlyData");
    make<QCheckBox>(this, "LOCustomPumpCheck");
    for (const char* n : {"LOZoneFrame", "LODesignLoadsFrame", "LOSpecificationsFrame", "LOSelectFrame",
                          "LODetailsFrame", "LOInletAirFrame", "LOInletWaterFrame"})
        make<QGroupBox>(this, n);
    // From here on some controls exist in one kind of window only; looking up the other kind's
    // names finds nothing.
    if (zm)
        make<QWidget>(this, "LOSummaryPicture");
    else
        make<QWidget>(this, "LOMonthlyLoadsFrame");
    for (const char* n : {"LOZoneReferenceText", "LOPumpNameText", "LODaysperWeekText"})
        make<QLineEdit>(this, n);
    if (zm)
        make<QLineEdit>(this, "LONominalFlowText");
    else
        make<QLineEdit>(this, "txtImport1");
    for (const char* n : {"LOHoursText", "LOCapacityText", "LOPowerText", "LOCOPText", "LOPLFText",
                          "LOFlowRateText", "LONumberOfUnitsText"})
        makeMany<QLineEdit>(this, n, 2);
    makeMany<QLineEdit>(this, "LOGainsText", 8);
    makeMany<QLineEdit>(this, "LOInletLoadsTempText", 4);
    if (zm)
        makeMany<QLineEdit>(this, "LOInletLoadsFlowText", 4);
    else
        makeMany<QLineEdit>(this, "txtHoursAtPeak", 2);
    make<QLabel>(this, "LONoLoadsEnteredLabel");
    makeMany<QLabel>(this, "LOLoadsLabel", 3);
    makeMany<QLabel>(this, "LOTimeOfDayLabel", 5);
    makeMany<QLabel>(this, "LOGainsLabel", 4);
    makeMany<QLabel>(this, "LODaysperWeekLabel", 1);
    makeMany<QLabel>(this, "LOPumpNameLabel", 2);
    makeMany<QLabel>(this, "LONumberOfUnitsLabel", 2);
    makeMany<QLabel>(this, "LOHeatCoolLabel", 2);
    makeMany<QLabel>(this, "LOSpecLabel", 5);
    makeMany<QLabel>(this, "LODetailsLabel", 12);
    makeMany<QLabel>(this, "LOInletLoadsLabel", 10);
    makeMany<QLabel>(this, "LOInletLoadsUnitsLabel", 8);
    if (zm) {
        makeMany<QLabel>(this, "LOSummaryLabel", 15);
        for (const char* n : {"LOTotalCapacityLabel", "LOPumpCOPLabel", "LOPeakDemandLabel",
                              "LOPeakLoadLabel", "LOPeakLoadPeriodLabel"})
            makeMany<QLabel>(this, n, 3);
        makeMany<QLabel>(this, "LOTopLabel", 2);
    } else {
        makeMany<QLabel>(this, "lblTitle", 10);
        makeMany<QLabel>(this, "lblTotal", 26);
        makeMany<QLabel>(this, "lblPeak", 26);
    }
    // This has to follow the last control made, and the details must be bound after it, since they
    // take their controls from the filled pane.
    bindByName(pane, this);
    details.bind(cvn::loadsDetailsControlsOf(pane));

    QObject::connect(pane.LOZoneList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when no row is current, as when the list is emptied, and there is no
        // zone to show then.
        if (row >= 0) details.ShowZoneData(row);
    });
    // A unit-dependent box's change handler stores only while the guard is down.
    for (auto& box : pane.LOGainsText)
        QObject::connect(box, &QLineEdit::textChanged, this, [this] {
            // textChanged also fires when code sets a different text, not just on typing, so
            // filling a box counts here unless settingUnits is up at that moment.
            if (!data.settingUnits) ++storesWhileNotSetting;
        });
}

// Each call builds a new bundle over the same data, so changes made through one are seen by the
// next.
cvn::ZoneList FakeLoadsWindow::zoneList() {
    cvn::ZoneList list;
    list.data = &data;
    list.zoneManager = isZoneManager();
    list.pumpNames = &catalogue;
    list.pumpSeries = &catalogue;
    list.controls = cvn::zoneListControlsOf(pane);
    list.showZone = [this](int i) { details.ShowZoneData(i); };
    // Running this adds two entries to the call record, in this order.
    list.resetConditions = [this] {
        SetFluidsTabbedPaneVariables();
        SetFluidsTabbedPaneSwitchVariables();
    };
    return list;
}

cvn::ZoneFiles FakeLoadsWindow::zoneFiles() {
    cvn::ZoneFiles files;
    files.dialogParent = this;
    files.data = &data;
    files.zoneManager = isZoneManager();
    files.pumpNames = &catalogue;
    files.controls = cvn::zoneListControlsOf(pane);
    files.refillPumpLists = [this] { InitializeHeatPumpLists(); };
    // One entry is recorded per run, and which one tells the kind of window.
    files.showUnits = [this] {
        if (isZoneManager())
            SetHeatPumpTabbedPaneSwitchVariables();
        else
            SetLoadsTabbedPaneSwitchVariables();
    };
    // The zone list is built when the reset runs, not when this bundle is made.
    files.reset = [this] { cvn::ResetLoadsModule(zoneList()); };
    return files;
}

// Texts come in row order; an empty list widget gives an empty result, and listCount takes its
// number from here.
QStringList FakeLoadsWindow::entries() const {
    QStringList l;
    for (int i = 0; i < pane.LOZoneList->count(); ++i)
        l << pane.LOZoneList->item(i)->text();
    return l;
}

// False means either disabled or not found, so a misspelt name reads as disabled. A control inside
// a disabled parent also counts as disabled.
bool FakeLoadsWindow::enabled(const char* name) const {
    auto* w = findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isEnabled();
}

} // namespace cvn::test
