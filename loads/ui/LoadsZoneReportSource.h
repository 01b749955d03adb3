#pragma once
// What the zone and project reports read alike of either loads window (the
// zone list, the units, the working zone, the inlet temperatures and the
// project information), over the window it was made for and the controls the
// window hands it: their texts at the moment of printing. Where each window
// keeps the zone report option between prints is its own.

#include "common/core/VbError.h"
#include "contracts/core/ZoneReportSource.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <array>
#include <cstddef>

namespace cvn {

namespace loadsreport {

// Error 438, "Object doesn't support this property or method": a report
// reads a control the window does not have.
[[noreturn]] inline void missingControl() {
    raise(438);
}

// The text a control shows: a label's caption, a box's text, the entry a
// combo box shows.
inline QString shown(const QLabel* l) {
    if (!l) missingControl();
    return l->text();
}
inline QString shown(const QLineEdit* e) {
    if (!e) missingControl();
    return e->text();
}
inline QString shown(const QComboBox* c) {
    if (!c) missingControl();
    return c->currentText();
}

// Element index of a control array; one the array does not have is a control
// the window does not have.
template <class T, std::size_t N> const T* element(const std::array<QPointer<T>, N>& controls, int index) {
    if (index < 0 || index >= static_cast<int>(N)) missingControl();
    return controls[static_cast<std::size_t>(index)];
}

} // namespace loadsreport

// The controls the reports read alike of either loads window.
struct LoadsReportControls {
    QPointer<QListWidget> zoneList;
    QPointer<QLineEdit> workingZoneText;
    QPointer<QLineEdit> daysPerWeekText;
    std::array<QPointer<QLineEdit>, 2> inletTempText;
};

template <class Window> class LoadsZoneReportSource : public ZoneReportSource {
public:
    LoadsZoneReportSource(Window& window, const LoadsReportControls& controls)
        : w(window), m_shared(controls) {}

    WindowKind kind() const override { return w.kind(); }
    QString name() const override { return w.name(); }
    int LOZoneListCount() const override { return w.LOZoneListCount(); }
    QString LOZoneListText(int index) const override {
        if (!m_shared.zoneList) loadsreport::missingControl();
        QListWidgetItem* item = m_shared.zoneList->item(index);
        if (!item) raise(ErrSubscript);
        return item->text();
    }
    std::shared_ptr<Zone> ZoneList(int index) const override { return w.ZoneList(index); }
    int MetricCheck() const override { return w.MetricCheck(); }
    bool hybridModeOn() const override { return w.hybridModeOn(); }
    bool includesHourlyData() const override { return w.includesHourlyData(); }
    QString LOWorkingZoneText() const override { return loadsreport::shown(m_shared.workingZoneText); }
    bool LODaysperWeekTextVisible() const override {
        // The box's own Visible setting, whichever page of the window shows now.
        if (!m_shared.daysPerWeekText) loadsreport::missingControl();
        return !m_shared.daysPerWeekText->isHidden();
    }
    QString LOInletTempText(int mode) const override {
        return loadsreport::shown(loadsreport::element(m_shared.inletTempText, mode));
    }
    ProjectInfo projectInformation() const override { return w.projectInformation(); }

protected:
    Window& w;

private:
    LoadsReportControls m_shared;
};

} // namespace cvn
