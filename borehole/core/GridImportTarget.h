#pragma once
// How another window hands a borehole layout to a borehole window (the Grid
// Builder's export) and takes the positions for the AutoCAD grid script.
// Positions are in metres; arrays hold points 0..n and coordinates 0..2, of
// which points 0..n-1 and coordinates 0 (x) and 1 (y) carry data. An index
// outside an array's current bounds raises VbError 9.
//
// The Grid Builder's hand-over, in this order: moduleConnected = true;
// gridFileNameGB = its grid file (relative to "Grid Files"); boreNumGB =
// number of points; RedimGridArray(n); gridFileData2(i, 0) and (i, 1) for
// each point; importGridBuilder().
// The AutoCAD export: RedimACGridArray(numberOfBoreholes), then ACGridData(i, 0|1).

#include <QString>

namespace cvn {

class GridImportTarget {
public:
    virtual ~GridImportTarget() = default;

    virtual bool moduleConnected() const = 0;
    virtual void setModuleConnected(bool connected) = 0;
    virtual int boreNumGB() const = 0;
    virtual void setBoreNumGB(int count) = 0;
    virtual QString gridFileNameGB() const = 0;
    virtual void setGridFileNameGB(const QString& name) = 0;
    virtual double gridFileData2(int point, int coordinate) const = 0;
    virtual void setGridFileData2(int point, int coordinate, double metres) = 0;
    virtual double ACGridData(int point, int coordinate) const = 0;
    virtual void setACGridData(int point, int coordinate, double metres) = 0;
    virtual void RedimGridArray(int gridCount) = 0;
    virtual void RedimACGridArray(int gridCount) = 0;
    virtual void importGridBuilder() = 0;
};

} // namespace cvn
