#pragma once
// What the loads transfers of one kind of design do differently from the
// others' (LinkedLoads.h). Each kind forms its rules from its design
// (boreholeLoadsRules, horizontalLoadsRules, surfaceWaterLoadsRules), so the
// values that follow the design's state (its method, fixed-length mode, Hybrid
// On) are read when the transfer runs.

#include <array>

namespace cvn {

// What a pull and a push do with the loads window's hours and days boxes.
enum class HoursAndDaysBoxes {
    ShownInCommercialView, // shown while the main window's Commercial view is checked
    Shown,                 // always shown
    Hidden,                // hidden: the design's own hours and days stand
};

struct LoadsRules {
    // The first zone's hourly loads (and the hourly data file) go with the
    // transfers while the loads window holds a single zone with hourly loads.
    bool carriesHourly = false;
    // The loads before a hybrid split go with the zones, the design's Hybrid
    // On state with the push, and a pull with hourly loads sets the
    // supplemental share of the annual loads from the totals.
    bool carriesHybrid = false;
    // The kind's Hourly method reads the first zone's hourly loads: these
    // enter its calculation (the monthly loads enter every kind's).
    bool timeStepMethods = false;
    // The design's inlet temperatures are inputs of the calculation (not its
    // outcome): the pull takes and compares them, and compares the catalogue
    // heat pumps' performance at them, and a reopened design hands its own to
    // the loads window. Where they are the run's outcome, the pump chosen
    // stands for its performance, and they pass between the design and the
    // loads window only as a run hands them over: the loads window keeps
    // what its zone file gave it, the design what its own file gave it.
    bool inletIsInput = true;
    // The transfers claim the loads window for the design (its link id).
    bool claimsLoadsWindow = false;
    // The push names the loads window's files after the design ("Untitled.zon"
    // for a design that names no zone file).
    bool namesLoadsFiles = false;
    HoursAndDaysBoxes hoursAndDays = HoursAndDaysBoxes::ShownInCommercialView;
    // The design's loads are split (Hybrid On), for kinds that carry a split.
    bool hybridOn = false;
    // The design's supplemental share of the annual loads, percent per mode,
    // for kinds that carry a split (null otherwise).
    std::array<double, 2>* hybridTotalPercent = nullptr;
};

} // namespace cvn
