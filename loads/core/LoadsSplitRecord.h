#pragma once
// The hybrid split a design last had its loads window apply to its loads:
// whose split it was (the Average Block Loads window's or the Zone Manager's),
// whether the design-day loads were split, and the shares of the annual
// energy and of the peak the ground loop keeps (1.0 keeps all). A design
// that holds its loads without a loads window keeps its loads as entered in
// its zone file and this record in its design file; splitting the loads read
// back by the record gives the split loads again.

#include <memory>
#include <vector>

namespace cvn {

class TextFileWriter;
class Zone;

enum class LoadsSplitBy : int { None = 0, AverageBlock = 1, ZoneManager = 2 };

struct LoadsSplitRecord {
    LoadsSplitBy by = LoadsSplitBy::None;
    bool designDay = false;
    double totalFraction[2] = {1.0, 1.0}; // cooling, heating
    double peakFraction[2] = {1.0, 1.0};
    bool operator==(const LoadsSplitRecord& o) const {
        return by == o.by && designDay == o.designDay && totalFraction[0] == o.totalFraction[0] &&
               totalFraction[1] == o.totalFraction[1] && peakFraction[0] == o.peakFraction[0] &&
               peakFraction[1] == o.peakFraction[1];
    }
};

// What a split leaves for the design beside the zones, indexed
// [series][mode]: series 0 the loads as entered, 1 the ground loop's share,
// 2 the supplemental share. Annual totals kBtu, peaks Btu/h, hours h.
struct LoadsSplitTotals {
    double totalSum[3][2] = {};
    double peakMaxRef[3][2] = {};
    double hoursRef[3][2] = {};
};

// Splits zones that hold their loads as entered as the record's loads window
// did: the zones keep those loads as their loads before the split (for a
// later reset) and hold the split loads. The Average Block Loads window's
// split takes the first zone (with its hourly loads when includesHourlyData).
// Returns false, changing nothing, without a split to apply or without zones.
bool applyLoadsSplit(const LoadsSplitRecord& split, const std::vector<std::shared_ptr<Zone>>& zones,
                     bool includesHourlyData, LoadsSplitTotals& totals);

// Writes the record as the design files keep it after their results record:
// whose split, the design-day flag, then the ground loop's shares of the
// energy and of the peak, cooling and heating, each held exactly.
void writeLoadsSplit(TextFileWriter& w, const LoadsSplitRecord& s);

} // namespace cvn
