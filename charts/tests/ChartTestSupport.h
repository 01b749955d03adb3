#pragma once
// What the chart window tests share: the English language library loaded
// for every test, answerers reset between tests, and fixture sources that
// stand in for the borehole, Average Block Loads and finance windows.

#include "charts/tests/StandardSources.h"
#include "charts/ui/ChartHost.h"
#include "charts/ui/GraphOptionDialogs.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace cvn::test {

// Monthly totals of 34,120 kBtu and peaks of 341,200 Btu/h in January, month
// m otherwise; the hybrid split gives the ground 3/4 of it.
class AvgBlockSource : public LoadsGraphSource {
public:
    double TotalLoadsGraph(int month, int) const override { return month == 0 ? 34120.0 : 1000.0 * month; }
    double PeakLoadsGraph(int month, int) const override { return month == 0 ? 341200.0 : 1000.0 * month; }
    double outputTotalArray(int series, int month, int) const override {
        return series == 1   ? 0.75 * TotalLoadsGraph(month, 0)
               : series == 2 ? 0.25 * TotalLoadsGraph(month, 0)
                             : 0;
    }
    double outputPeakArray(int series, int month, int mode) const override {
        return outputTotalArray(series, month, mode) / 100.0;
    }
    int topTwips() const override { return 600; }
    int heightTwips() const override { return 3000; }
};

class FinanceSource : public FinanceGraphSource {
public:
    double graphDataAnnual(int s, int j) const override { return 10 * (s + 1) + j; }
    double graphDataLifecycle(int s, int j) const override { return 100 * (s + 1) + j; }
    double graphDataAnalysis(int j) const override { return 50.0 * (j + 1); }
    QString graphAltSystem() const override { return QStringLiteral("2"); }
    double graphGeoAnnualMax() const override { return 14; }
    double graphAltAnnualMax() const override { return 24; }
    double graphGeoLifecycleVarMax() const override { return 104; }
    double graphAltLifecycleVarMax() const override { return 204; }
    double graphGeoLifecycleFixMax() const override { return 111; }
    double graphAltLifecycleFixMax() const override { return 211; }
    double graphAnalysisMax() const override { return 100; }
    int topTwips() const override { return 0; }
    int heightTwips() const override { return 0; }
};

class HybridSource : public HybridLoadsSource {
public:
    double peak[3][2] = {{120000, 90000}, {90000, 90000}, {30000, 0}};
    double total[3][2] = {{341200, 200000}, {255900, 200000}, {85300, 0}};
    double peakSum(int s, int m) const override { return peak[s][m]; }
    double totalSum(int s, int m) const override { return total[s][m]; }
};

class SavedResults : public ComparisonSource {
public:
    SavedResultsTable table;
    SavedResultsTable savedDesignResults() const override { return table; }
};

// Every test starts with no answerers, an empty message log and the English texts.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef CHARTS_TEST_TEXTS
        if (loadedResourceLcid() != 1033) {
            ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CHARTS_TEST_TEXTS)));
        }
#else
        GTEST_SKIP() << "the English language library is not part of this build";
#endif
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
        setOptionDialogAnswerer({});
        setPrinterAnswerer({});
        clearMsgBoxLog();
    }
    void TearDown() override {
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
        setOptionDialogAnswerer({});
        setPrinterAnswerer({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The option dialogs answer with option index (OK), or Cancel for -1.
    static void answerOptions(int index) {
        setOptionDialogAnswerer([index](GraphOptionDialog& dialog) {
            if (index < 0) {
                dialog.cmdCancel_Click();
                return;
            }
            dialog.options[size_t(index)]->setChecked(true);
            dialog.cmdOK_Click();
        });
    }
    QStringList messages() const {
        QStringList texts;
        for (const MsgBoxCall& call : msgBoxLog())
            texts << call.text;
        return texts;
    }
};

inline QString writeTextFile(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return path;
}

// A result data file of rows steps: row r holds Q = r, Power = 2r, and the
// six temperatures 10 r + 1 .. 10 r + 6 (T Borewall, Tf, Exit, EWT, Min, Max).
inline QStringList resultFileLines(const QString& unitsWord, int rows) {
    QStringList lines = {
        "Results", "Project",           "Design",        "Zone", "Date", "Units: " + unitsWord,
        " ",       "Month Q Power ...", "# ( W/m ) ...", " "};
    for (int r = 1; r <= rows; ++r) {
        QStringList values = {QString::number(r), QString::number(2 * r), "0.00", "."};
        for (int t = 1; t <= 6; ++t)
            values << QString::number(10 * r + t) + ".00";
        QString row = QStringLiteral(" %1 ").arg(r);
        for (const QString& v : values)
            row += QString((row.size() / 14 + 1) * 14 - row.size(), u' ') + v;
        lines << row;
    }
    return lines;
}

} // namespace cvn::test
