#pragma once
// A loads window for tests: holds what a Zone Manager or an Average Block
// Loads window holds and records the calls a linked design window makes.

#include "contracts/core/LoadsModule.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace cvn::test {

class FakeLoadsModule : public LoadsModule {
public:
    explicit FakeLoadsModule(QString formName = QStringLiteral("frmAvgBlock"))
        : m_name(std::move(formName)) {}

    // What the test sets up and reads back.
    QString caption;
    std::map<int, bool> lights;
    int linkId = 0;
    int metric = 0;
    std::vector<std::shared_ptr<Zone>> zones;
    std::vector<bool> selected;
    QStringList listLines;
    int listIndex = -1;
    int zoneNum = 0;
    int zoneCnt = 0;
    bool hourly = false;
    int cbxHourly = -1;
    QString hourlyFile;
    QString series, zoneDir, zoneFile, zoneText, fileName;
    bool fileCheck = false;
    double flow = 0;
    double inlet[2] = {0, 0};
    double sums[3][2] = {}, peaks[3][2] = {}, hoursR[3][2] = {};
    bool hybrid = false;
    bool rangeCool = false, rangeHeat = false;
    bool saveEnabled = false;
    std::map<LoadsCommand, bool> commands;
    ProjectInfo info;
    QString framesCaption, importCaption;
    unsigned framesColour = 0;
    QStringList calls; // routines run, in order
    std::function<void(int)> onTransferCall;
    std::function<void()> onSave;
    bool clearCancelled = false;

    WindowKind kind() const override { return windowKindOfFormName(m_name); }
    QString name() const override { return m_name; }
    LoadsModel& model() override { return loadsModel; }
    LoadsModel loadsModel;
    QString Caption() const override { return caption; }
    void setCaption(const QString& c) override { caption = c; }
    bool imgLinkLight(int i) const override { return lights.count(i) && lights.at(i); }
    void setImgLinkLight(int i, bool v) override { lights[i] = v; }
    void SetFocus() override { calls << QStringLiteral("SetFocus"); }
    int designLinkID() const override { return linkId; }
    void setDesignLinkID(int id) override { linkId = id; }
    void TransferCall(int id) override {
        calls << QStringLiteral("TransferCall %1").arg(id);
        if (id != linkId && onTransferCall) onTransferCall(linkId);
    }
    int MetricCheck() const override { return metric; }
    void setMetricCheck(int v) override {
        if (v != metric) {
            metric = v;
            MetricCheck_Click();
        }
    }
    void MetricCheck_Click() override { calls << QStringLiteral("MetricCheck_Click"); }
    QString FileName() const override { return fileName; }
    void setFileName(const QString& n) override { fileName = n; }

    int LOZoneListCount() const override { return int(listLines.size()); }
    bool LOZoneListSelected(int i) const override { return i < int(selected.size()) && selected[size_t(i)]; }
    void setLOZoneListSelected(int i, bool v) override {
        if (int(selected.size()) <= i) selected.resize(size_t(i) + 1, false);
        selected[size_t(i)] = v;
        if (v) listIndex = i;
    }
    int LOZoneListIndex() const override { return listIndex; }
    void LOZoneListAddItem(const QString& t) override { listLines << t; }
    std::shared_ptr<Zone> ZoneList(int i) const override {
        return i < int(zones.size()) ? zones[size_t(i)] : nullptr;
    }
    void setZoneList(int i, std::shared_ptr<Zone> z) override {
        if (int(zones.size()) <= i) zones.resize(size_t(i) + 1);
        zones[size_t(i)] = std::move(z);
    }
    void ReDimZoneList(int n) override { zones.assign(size_t(n + 1), nullptr); }
    int zoneNumber() const override { return zoneNum; }
    void setZoneNumber(int n) override { zoneNum = n; }
    int zoneCount() const override { return zoneCnt; }

    bool includesHourlyData() const override { return hourly; }
    void setIncludesHourlyData(bool on) override { hourly = on; }
    void setCbxHourlyData(int v) override { cbxHourly = v; }
    QString hourlyDataFileName() const override { return hourly ? hourlyFile : QString(); }
    void setHourlyDataFileName(const QString& name) override { hourlyFile = name; }
    QString activeSeries() const override { return series; }
    void setActiveSeries(const QString& s) override { series = s; }
    QString workingZoneDirectory() const override { return zoneDir; }
    void setWorkingZoneDirectory(const QString& s) override { zoneDir = s; }
    QString workingZoneFile() const override { return zoneFile; }
    void setWorkingZoneFile(const QString& s) override { zoneFile = s; }
    bool workingFileCheck() const override { return fileCheck; }
    void setWorkingFileCheck(bool on) override { fileCheck = on; }
    void setLOWorkingZoneText(const QString& s) override { zoneText = s; }
    double flowRate() const override { return flow; }
    void setFlowRate(double f) override { flow = f; }
    double inletTemp(int m) const override { return inlet[m]; }
    void setInletTemp(int m, double f) override { inlet[m] = f; }
    double totalSum(int s, int m) const override { return sums[s][m]; }
    double peakMaxRef(int s, int m) const override { return peaks[s][m]; }
    double hoursRef(int s, int m) const override { return hoursR[s][m]; }
    bool hybridModeOn() const override { return hybrid; }
    void setHybridModeOn(bool on) override { hybrid = on; }
    bool outOfRangeErrorCool() const override { return rangeCool; }
    bool outOfRangeErrorHeat() const override { return rangeHeat; }

    std::optional<QByteArray> lastTransfer; // the loads as a design last took them or gave them
    std::optional<QByteArray> loadsAtLastTransfer() const override { return lastTransfer; }
    void setLoadsAtLastTransfer(const QByteArray& digest) override { lastTransfer = digest; }
    std::optional<QByteArray> lastGift; // the loads as a design last gave them
    std::optional<QByteArray> loadsAtLastGift() const override { return lastGift; }
    void setLoadsAtLastGift(const QByteArray& digest) override { lastGift = digest; }

    bool LOSaveCommandEnabled() const override { return saveEnabled; }
    void setCommandEnabled(LoadsCommand c, bool on) override {
        commands[c] = on;
        if (c == LoadsCommand::LOSaveCommand) saveEnabled = on;
    }
    void showHoursAndDaysControls() override { calls << QStringLiteral("showHoursAndDaysControls"); }
    void hideHoursAndDaysControls() override { calls << QStringLiteral("hideHoursAndDaysControls"); }
    void setDesignLoadsFrameLook(const QString& c, unsigned rgb, bool) override {
        framesCaption = c;
        framesColour = rgb;
    }
    void setImportFrameLook(const QString& c, unsigned, bool) override { importCaption = c; }

    void LOSaveCommand_Click() override {
        calls << QStringLiteral("LOSaveCommand_Click");
        if (onSave) onSave();
    }
    void LOOpenZoneFile(bool check, const QString& dir, const QString& file) override {
        calls << QStringLiteral("LOOpenZoneFile");
        fileCheck = check;
        zoneDir = dir;
        zoneFile = file;
    }
    void InitializeHeatPumpLists() override { calls << QStringLiteral("InitializeHeatPumpLists"); }
    void InitializeVariables() override { calls << QStringLiteral("InitializeVariables"); }
    void LOUpdatePumpsCommand_Click() override { calls << QStringLiteral("LOUpdatePumpsCommand_Click"); }
    void SetFluidsTabbedPaneSwitchVariables() override {
        calls << QStringLiteral("SetFluidsTabbedPaneSwitchVariables");
    }
    void createOrigGains() override { calls << QStringLiteral("createOrigGains"); }
    void createOrigLoads() override { calls << QStringLiteral("createOrigLoads"); }
    void createNewLoads(bool dDMode, const double total[2], const double peak[2]) override {
        calls << QStringLiteral("createNewLoads(%1, %2 %3, %4 %5)")
                     .arg(dDMode ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(total[0])
                     .arg(total[1])
                     .arg(peak[0])
                     .arg(peak[1]);
    }
    void cmdResetLoads_Click() override { calls << QStringLiteral("cmdResetLoads_Click"); }
    void ResetLoadsModule() override {
        calls << QStringLiteral("ResetLoadsModule");
        hourly = false;
        cbxHourly = 0;
        listLines.clear();
        selected.clear();
        listIndex = -1;
        fileCheck = false;
        zoneFile.clear();
        zoneText.clear();
        zoneCnt = 0;
        zoneNum = 0;
        zones.assign(1, nullptr);
        saveEnabled = false;
    }
    bool ClearLoadsModule() override {
        calls << QStringLiteral("ClearLoadsModule");
        if (clearCancelled) return false;
        ResetLoadsModule();
        return true;
    }
    void SelectZone(int i) override { calls << QStringLiteral("SelectZone %1").arg(i); }
    ProjectInfo projectInformation() const override { return info; }
    void setProjectInformation(const ProjectInfo& p) override { info = p; }

    // A loads window holding n zones with distinct loads, all in the list box.
    void fill(int n) {
        zones.clear();
        listLines.clear();
        selected.assign(size_t(n), false);
        for (int i = 0; i < n; ++i) {
            auto z = newZoneWithPump();
            z->setName(QStringLiteral("Office %1").arg(i));
            z->setTitle(QStringLiteral("Title %1").arg(i));
            for (int m = 0; m < 2; ++m) {
                for (int b = 0; b < 4; ++b)
                    z->setGains(b, m, 10 * (i + 1) + b + 100 * m);
                z->setHours(m, 1000 + m + i);
                z->setHoursAtPeak(m, 4);
                for (int month = 0; month < 12; ++month) {
                    z->setTotalLoads(month, m, 500 + month);
                    z->setPeakLoads(month, m, 20000 + month);
                    z->setOrigTotalLoads(month, m, 600 + month);
                }
                z->pump()->capacity[m] = 36 + i;
                z->pump()->watts[m] = 3 + i;
                z->pump()->efficiency[m] = 4.1;
            }
            z->setDays(5);
            z->pump()->name = QStringLiteral("GT036");
            z->pump()->number = 2;
            z->pump()->nominalFlow = 9;
            zones.push_back(z);
            listLines << QStringLiteral("Office %1").arg(i);
        }
        zoneNum = n;
        zoneCnt = n;
    }

private:
    QString m_name;
};

} // namespace cvn::test
