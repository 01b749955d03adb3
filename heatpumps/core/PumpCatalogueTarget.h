#pragma once
// What the catalogue readers need of a loads window: its list of
// manufacturers (read from the catalogue index) and its two pump lists (read
// from series files). Both loads windows implement these interfaces, usually
// by holding a PumpCatalogueLists (below) and forwarding to it.

#include "heatpumps/core/PumpRecords.h"

namespace cvn {

// The manufacturer list of a loads window.
class PumpCatalogueTarget {
public:
    virtual ~PumpCatalogueTarget() = default;
    // Manufacturer i from 0 (error 9 outside the array), read and assigned in place.
    virtual cvn::PumpList& cvnPumpNames(int i) = 0;
    // Replace the manufacturer list by a new one with indexes 0..n, all empty.
    virtual void ReDimcvnPumpNames(int n) = 0;
    // Number of manufacturers in the list.
    virtual int cvnMfgCount() const = 0;
    virtual void setcvnMfgCount(int count) = 0;
    // Number of series over all manufacturers.
    virtual int cvnTotalSeriesCount() const = 0;
    virtual void setcvnTotalSeriesCount(int count) = 0;
};

// The two pump lists of a loads window: side 0 the series in use, side 1 the
// series shown in the pump selection lists.
class PumpSeriesTarget {
public:
    virtual ~PumpSeriesTarget() = default;
    // Number of pumps held on a side (0 until a series has been read).
    virtual int Size(int side) const = 0;
    virtual void setSize(int side, int count) = 0;
    // Pump i of a side (error 9 outside the array), read and assigned in place.
    virtual cvn::pump& PumpList(int side, int i) = 0;
    // Resize the array to sides 0..x and pump indexes 0..y, keeping its contents.
    virtual void ReDimPreservePumpList(int x, int y) = 0;
};

// The catalogue lists of a loads window, ready to hold or inherit.
class PumpCatalogueLists : public PumpCatalogueTarget, public PumpSeriesTarget {
public:
    cvn::PumpList& cvnPumpNames(int i) override { return m_pumpNames[i]; }
    void ReDimcvnPumpNames(int n) override { m_pumpNames.redim(0, n); }
    int cvnMfgCount() const override { return m_mfgCount; }
    void setcvnMfgCount(int count) override { m_mfgCount = count; }
    int cvnTotalSeriesCount() const override { return m_totalSeriesCount; }
    void setcvnTotalSeriesCount(int count) override { m_totalSeriesCount = count; }
    int pumpNamesUpperBound() const { return m_pumpNames.ubound(); }

    int Size(int side) const override { return m_size[side]; }
    void setSize(int side, int count) override { m_size[side] = count; }
    cvn::pump& PumpList(int side, int i) override { return m_pumps[side][i]; }
    void ReDimPreservePumpList(int x, int y) override {
        const int oldSides = m_pumps.count();
        m_pumps.redimPreserve(x);
        for (int s = 0; s <= x; ++s) {
            if (s >= oldSides)
                m_pumps[s].redim(0, y);
            else
                m_pumps[s].redimPreserve(y);
        }
    }
    // Upper pump index of the array (-1 before the first series was read).
    int pumpListUpperBound() const { return m_pumps.count() > 0 ? m_pumps[0].ubound() : -1; }

private:
    VbArray<cvn::PumpList> m_pumpNames;
    int m_mfgCount = 0;
    int m_totalSeriesCount = 0;
    VbArray<int> m_size{0, 1};
    VbArray<VbArray<cvn::pump>> m_pumps;
};

} // namespace cvn
