#pragma once
// The heat-pump choice both loads windows share: the selection panel's
// manufacturer, series and model lists, the choice of a catalogue model and
// its units for the selected zone, the details panel, the custom pump and
// Clear. The window hands in what differs (which zone is selected, how a
// model is evaluated, what follows a choice and a clear) as a policy.
//
// Side 1 of the catalogue lists holds the series of the selection and details
// panels; the series in use is named by activeSeries.
//
// It is handed the window's loads and catalogue lists, the policy, and, once
// the window's layout has made them, the controls of the panels it shows and
// fills (Controls).

#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/ZoneManagePumps.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace cvn {

struct LoadsPaneControls;
struct LoadsWindowData;
class PumpCatalogueLists;
class Zone;

class LoadsPumpSelection {
public:
    // The selection panel's lists (made by the window's layout after this
    // object, so they are asked for when needed).
    struct Combos {
        std::function<QComboBox*()> mfg, series, model;
    };
    // The panels' controls: the selection and details frames, the zone's pump
    // name, its units (0 the zone's box, 1 the selection panel's), the custom
    // check, the load-side boxes (0, 1 water side; 2, 3 air side), the details
    // labels and the load-side frames a custom pump hides.
    struct Controls {
        QPointer<QGroupBox> selectFrame, detailsFrame, inletAirFrame, inletWaterFrame;
        QPointer<QLineEdit> pumpNameText;
        std::array<QPointer<QLineEdit>, 2> unitsText;
        QPointer<QCheckBox> customPumpCheck;
        std::array<QPointer<QLineEdit>, 4> loadTempText, loadFlowText;
        std::array<QPointer<QLabel>, 12> detailsLabel;
    };
    // What differs between the windows.
    struct Policy {
        // The zone the panels act on, or -1.
        std::function<int()> selectedZone;
        // Evaluates n units of a catalogue model for the zone of this index.
        std::function<void(const pump&, int, int)> evaluate;
        // After Select Pump, whether or not a model was evaluated.
        std::function<void()> afterPumpChosen;
        // After Clear emptied the zone's pump (the zone's index), then in every case.
        std::function<void(int)> showCleared;
        std::function<void()> afterClear;
        // The units a number box's text gives; kept is the zone's number.
        std::function<int16_t(const QString&, int16_t)> unitsOf;
        // Choosing a model starts both modes' part-load factors at 1.
        bool choiceResetsPartLoad = false;
        // A series picked in the panel becomes the series in use.
        bool seriesChoiceIsInUse = false;
        // The details panel locks the load-side flow boxes too, not only the temperatures.
        bool detailsLockFlows = false;
        // The panel opens on the index's default series when the one in use is not in the index.
        bool opensOnDefaultSeries = false;
        // The details labels a custom pump empties (besides label 1, which names it custom).
        std::vector<int> customEmptiesLabels{3, 5};
        // Where the reads of the panels tell what the catalogue readers say
        // (the window's messages at a choice); none: message boxes.
        std::function<PumpMessageSink&()> messages;
    };

    LoadsPumpSelection(QWidget* window, LoadsWindowData& data, PumpCatalogueLists& catalogue, Combos combos,
                       Policy policy);
    // The controls, once the window's layout has made them.
    void bind(const Controls& controls) { m_c = controls; }

    // What an evaluation is part of; the window's evaluation reads them.
    PumpEvaluationFlags& flags() { return m_flags; }
    // The panel fills its manufacturer list afresh when next opened.
    void forgetSelectionPanel() { m_beenHere = false; }
    bool beenHere() const { return m_beenHere; }

    // Reads a series file into a side of the catalogue lists; quiet: what the
    // reader says is not told (a read the window makes on its own).
    void readPumps(const QString& fileName, int side, bool quiet = false);
    // Reads every series whose key (manufacturer and series name) equals key into side.
    void readSeriesOfKey(const QString& key, int side);

    void LOSelectCommand_Click();
    void SetUpLoadsSeriesList(const QString& manufacturerText);
    void LOMfgCombo_Click();
    void LOSeriesCombo_Click();
    void showLoadsPumps(int zoneIndex);
    void LOSelectPumpCommand_Click();
    void LOCancelCommand_Click();
    void LODetailsCommand_Click();
    void LOReturnCommand_Click();
    void LOCustomPumpCheck_Click();
    int LOCustomPumpCheck() const;
    void LOClearPumpsCommand_Click();

private:
    Zone* zoneAt(int index) const;
    void setLoadSideBoxesEnabled(bool on);

    QWidget* m_window;
    LoadsWindowData& m_data;
    PumpCatalogueLists& m_catalogue;
    Controls m_c;
    Combos m_combos;
    Policy m_policy;
    PumpEvaluationFlags m_flags;
    bool m_beenHere = false;
};

// The panels' controls among a loads window's pane controls (both windows
// name them alike), for the window's binding.
LoadsPumpSelection::Controls pumpSelectionControlsOf(const LoadsPaneControls& pane);

} // namespace cvn
