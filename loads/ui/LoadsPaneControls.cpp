// The controls of the loads pane that the shared loads procedures write.
#include "loads/ui/LoadsPaneControls.h"

namespace cvn {

namespace {
template <typename T> void one(QWidget* root, QPointer<T>& member, const char* name) {
    member = root->findChild<T*>(QString::fromLatin1(name));
}
template <typename T, size_t N>
void many(QWidget* root, std::array<QPointer<T>, N>& members, const char* name) {
    for (size_t i = 0; i < N; ++i)
        members[i] = root->findChild<T*>(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
}
} // namespace

#define BIND_ONE(member) one(root, member, #member)
#define BIND_MANY(member) many(root, member, #member)

void LoadsPaneControls::bind(QWidget* root) {
    BIND_ONE(MetricCheck);
    BIND_ONE(LONewCommand);
    BIND_ONE(LOOpenCommand);
    BIND_ONE(LOSaveCommand);
    BIND_ONE(LOPrintCommand);
    BIND_ONE(LOClearCommand);
    BIND_ONE(LOImportCommand);
    BIND_ONE(LOCopyCommand);
    BIND_ONE(LORemoveCommand);
    BIND_ONE(LORenumberCommand);
    BIND_ONE(LOSummaryCommand);
    BIND_ONE(LOAutoSelectAllCommand);
    BIND_ONE(LOUpdatePumpsCommand);
    BIND_ONE(LOAutoSelectCommand);
    BIND_ONE(LOReturnFromSummaryCommand);
    BIND_ONE(LOSelectCommand);
    BIND_ONE(LOClearPumpsCommand);
    BIND_ONE(LODetailsCommand);
    BIND_ONE(LOSelectPumpCommand);
    BIND_ONE(LOCancelCommand);
    BIND_ONE(LOReturnCommand);
    BIND_MANY(LOEqvHoursCommand);
    BIND_ONE(LOZoneList);
    BIND_ONE(LOWorkingZoneText);
    BIND_ONE(cbxHourlyData);
    BIND_ONE(LOCustomPumpCheck);
    BIND_ONE(LOZoneFrame);
    BIND_ONE(LODesignLoadsFrame);
    BIND_ONE(LOSpecificationsFrame);
    BIND_ONE(LOSelectFrame);
    BIND_ONE(LODetailsFrame);
    BIND_ONE(LOInletAirFrame);
    BIND_ONE(LOInletWaterFrame);
    BIND_ONE(LOMonthlyLoadsFrame);
    BIND_ONE(LOSummaryPicture);
    BIND_ONE(LOZoneReferenceText);
    BIND_ONE(LOPumpNameText);
    BIND_ONE(LODaysperWeekText);
    BIND_ONE(LONominalFlowText);
    BIND_ONE(txtImport1);
    BIND_MANY(LOHoursText);
    BIND_MANY(LOCapacityText);
    BIND_MANY(LOPowerText);
    BIND_MANY(LOCOPText);
    BIND_MANY(LOPLFText);
    BIND_MANY(LOFlowRateText);
    BIND_MANY(LONumberOfUnitsText);
    BIND_MANY(txtHoursAtPeak);
    BIND_MANY(LOGainsText);
    BIND_MANY(LOInletLoadsTempText);
    BIND_MANY(LOInletLoadsFlowText);
    BIND_ONE(LONoLoadsEnteredLabel);
    BIND_MANY(LOLoadsLabel);
    BIND_MANY(LOTimeOfDayLabel);
    BIND_MANY(LOGainsLabel);
    BIND_MANY(LODaysperWeekLabel);
    BIND_MANY(LOPumpNameLabel);
    BIND_MANY(LONumberOfUnitsLabel);
    BIND_MANY(LOHeatCoolLabel);
    BIND_MANY(LOTopLabel);
    BIND_MANY(LOSpecLabel);
    BIND_MANY(LODetailsLabel);
    BIND_MANY(LOInletLoadsLabel);
    BIND_MANY(LOInletLoadsUnitsLabel);
    BIND_MANY(LOSummaryLabel);
    BIND_MANY(LOTotalCapacityLabel);
    BIND_MANY(LOPumpCOPLabel);
    BIND_MANY(LOPeakDemandLabel);
    BIND_MANY(LOPeakLoadLabel);
    BIND_MANY(LOPeakLoadPeriodLabel);
    BIND_MANY(lblTitle);
    BIND_MANY(lblTotal);
    BIND_MANY(lblPeak);
}

#undef BIND_ONE
#undef BIND_MANY

void setEnabled(QWidget* w, bool enabled) {
    if (w) w->setEnabled(enabled);
}
void setVisible(QWidget* w, bool visible) {
    if (w) w->setVisible(visible);
}
void setText(QLabel* l, const QString& text) {
    if (l) l->setText(text);
}
void setText(QLineEdit* e, const QString& text) {
    if (e) e->setText(text);
}
void setText(QAbstractButton* b, const QString& text) {
    if (b) b->setText(text);
}
void setTitle(QGroupBox* g, const QString& text) {
    if (g) g->setTitle(text);
}
void setToolTip(QWidget* w, const QString& text) {
    if (w) w->setToolTip(text);
}
void setBold(QWidget* w, bool bold) {
    if (!w) return;
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}
bool isEnabled(const QWidget* w) {
    return w && w->isEnabled();
}

} // namespace cvn
