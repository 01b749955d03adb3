#pragma once
// The inlet temperatures of the borehole window's Fluid page as the Pattern
// page sees them: the length mode enables or disables their boxes, shows
// the temperatures it sets, leaves a box as the designer would and shows
// the page's units again. The Fluid page implements it.

namespace cvn {

class BHInletSide {
public:
    virtual ~BHInletSide() = default;
    // Enables or disables the inlet temperature boxes, their unit labels and their captions.
    virtual void setInletControlsEnabled(bool enabled) = 0;
    // Every inlet temperature box shows what the design holds.
    virtual void showInletTemps() = 0;
    // Inlet temperature box 0..3 left, as by the designer.
    virtual void FLInletTempText_LostFocus(int index) = 0;
    // The page's units and values shown again.
    virtual void SetFluidTabUnits() = 0;
};

} // namespace cvn
