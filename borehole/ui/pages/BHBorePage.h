#pragma once
// The Bore page of the borehole window: pipes (size, type, diameters, flow
// regime, resistance), U-tube or coaxial configuration and radial placement,
// borehole diameter, grout, energy piles, the coaxial probe options and the
// borehole thermal resistance computed from them.
//
// It is handed the design's values (BHPageValues) and asks the window only
// what its Hooks say.

#include "borehole/ui/pages/BHBoreControls.h"
#include "borehole/ui/pages/BHPageValues.h"
#include "borehole/ui/pages/BHQuendraPane.h"
#include "engineering/core/EngineeringTypes.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cvn {

class NumericBox;
struct BoxContext;

class BHBorePage : public QWidget, public BHBoreControls {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Hooks {
        // True while the main window creates this window to open a design file.
        std::function<bool()> openingDesignFile;
        // The main window's Units > Metric check mark (the pipe tables and the
        // probe's single-bore flow box follow it).
        std::function<bool()> mainMetric;
        // The parent of the page's message boxes.
        std::function<QWidget*()> messageParent;
        // Hides the splash window and opens a browser window on an address
        // (width in twips, 0 for the browser's own width).
        std::function<void(const QString& address, int widthTwips)> openBrowser;
    };

    BHBorePage(BHPageValues values, Hooks hooks, QWidget* parent = nullptr);
    ~BHBorePage() override;

    // ---- Page routines ------------------------------------------------------
    // Recomputes the borehole thermal resistance and shows it (nothing while
    // the window sets units). Calculate and the simulations call it first and
    // refuse to size when the status is not ok (a U-tube geometry that is not
    // sound gives a resistance of 0; a coaxial computation without a result
    // keeps the earlier values).
    CalcStatus calculateResistance();
    // The same, with the page's boxes showing what was worked out.
    CalcStatus recalculateShown();
    // The status of the last computation.
    const CalcStatus& resistanceStatus() const { return m_resistanceStatus; }
    void UpdatePipeResistance(int pipe);
    void ReapplyBoreConfiguration();
    void UpdateQuendraPanel() { m_quendra->UpdateQuendraPanel(); }
    // True when the pipes fit the bore; otherwise shows the fit message and gives false.
    bool CheckPipesFitBorehole();
    void SetBoreTabCaptions();
    void SetBoreTabUnits();
    void showHeldLabels();
    // The window's load: the energy pile frame PIFrame_7 is shown only in energy-pile mode.
    void showEnergyPileFrame(bool shown);

    // ---- Handlers -----------------------------------------------------------------
    void PIPipeDiameterCombo_Click(int pipe);
    void PIPipeResistanceCombo_Click(int index);
    void PIPipeDiameterText_LostFocus(int index);
    void PIPipeResistanceText_LostFocus(int pipe);
    // The pipe resistance boxes take typing in a U-tube bore only.
    void showPipeResistanceSource();
    // byUser false: the program shows the configuration the design holds
    // (at opening), which says nothing of its pipes' fit.
    void PIConfigurationOption_Click(int index, bool byUser = true);
    void PIPlacementOption_Click(int index);
    void PIPipeTablesCommand_Click();
    void PIBoreholeDiameterText_LostFocus();
    void PIGroutConductivityText_LostFocus(int index);
    void PICementConductivityText_LostFocus();
    void PIPileCombo_Click();
    void PIPileDiameterText_LostFocus(int index);
    void PIThermalResistanceText_LostFocus();
    void PICoaxialSourceCombo_Click() { m_quendra->PICoaxialSourceCombo_Click(); }
    void PICoaxialSourceCombo_Change() { m_quendra->PICoaxialSourceCombo_Change(); }
    void cmdCoaxialToggle_Click(int index) { m_quendra->cmdCoaxialToggle_Click(index); }
    void optQuendraCooling_Click(int index) { m_quendra->optQuendraCooling_Click(index); }
    void optQuendraHeating_Click(int index) { m_quendra->optQuendraHeating_Click(index); }
    void txtQuendraCycleTime_Change(int index) { m_quendra->txtQuendraCycleTime_Change(index); }
    void txtQuendraCycleTime_LostFocus(int index) { m_quendra->txtQuendraCycleTime_LostFocus(index); }
    void txtSingleBoreFlowRate_LostFocus() { m_quendra->txtSingleBoreFlowRate_LostFocus(); }
    void optQuendraCalculateBTR_Click(int index) { m_quendra->optQuendraCalculateBTR_Click(index); }
    void chkQNRTxt_Click() { m_quendra->chkQNRTxt_Click(); }
    void chkAutoAdjustFlow_Click() { m_quendra->chkAutoAdjustFlow_Click(); }

    NumericBox* pipeDiameterBox(int index) const { return m_pipeDiameter[static_cast<size_t>(index)]; }
    NumericBox* pipeResistanceBox(int pipe) const { return m_pipeResistance[static_cast<size_t>(pipe)]; }
    NumericBox* boreholeDiameterBox() const { return m_boreDiameter; }
    NumericBox* groutBox(int index) const { return m_grout[static_cast<size_t>(index)]; }
    NumericBox* cementBox() const { return m_cement; }
    NumericBox* pileDiameterBox(int index) const { return m_pileDiameter[static_cast<size_t>(index)]; }
    NumericBox* thermalResistanceBox() const { return m_resistance; }
    NumericBox* cycleTimeBox(int index) const { return m_quendra->cycleTimeBox(index); }
    NumericBox* singleBoreFlowBox() const { return m_quendra->singleBoreFlowBox(); }

private:
    BoreholeDesign& d() const;
    void buildControls();
    void makeBoxes();
    void makePipeBoxes(const BoxContext& ctx);
    void makeBoreAndGroutBoxes(const BoxContext& ctx);
    void makePileBoxes(const BoxContext& ctx);
    void makeResistanceBox(const BoxContext& ctx);
    void writeListDiameters(int pipe);
    void showGapWidth();
    void takeCatalogueDiameters(int pipe);
    void selectComboText(QComboBox* combo, const QString& text);
    bool isMetric() const;

    BHPageValues m_v;
    Hooks m_hooks;
    std::array<NumericBox*, 4> m_pipeDiameter{};
    std::array<NumericBox*, 2> m_pipeResistance{};
    NumericBox* m_boreDiameter = nullptr;
    std::array<NumericBox*, 2> m_grout{};
    NumericBox* m_cement = nullptr;
    std::array<NumericBox*, 2> m_pileDiameter{};
    NumericBox* m_resistance = nullptr;
    CalcStatus m_resistanceStatus;
    BHQuendraPane* m_quendra = nullptr; // the coaxial probe part (a child of the page)
};

} // namespace cvn
