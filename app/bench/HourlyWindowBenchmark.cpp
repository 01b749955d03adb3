// The borehole window's Hourly Calculate driven as a user drives it,
// off-screen: an Average Block Loads window with a year of hourly loads,
// a borehole design linked to it and sized by Design Day, then the Hourly
// method over N years. For each length, in a process of its own: the CPU
// time of the Hourly Calculate click (the window's progress, lights and
// result files included), the process's peak memory, the design's peak
// inlet temperatures (to compare runs), and the growth of the time with N
// (time ~ N^k).
// Run by hand: build-dir/app/bench/app_hourly_window_bench [years,years,...]
#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include "WindowBenchSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace cvn::bench;

struct Result {
    double seconds = -1, peakMb = -1;
    double inlet[4] = {0, 0, 0, 0}; // the design's peak inlet maximum and minimum, cooling and heating
};

// A year of hourly block loads (kBtu/h): cooling from May to September with
// a peak hour in July, heating from November to March.
bool writeHourlyLoads(const QString& path) {
    QStringList lines{QStringLiteral("loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                      QStringLiteral("h4")};
    for (int h = 0; h < 8760; ++h) {
        const int day = h / 24;
        const double cooling = day > 120 && day < 270 ? (h == 4500 ? 120.0 : 60.0) : 5.0;
        const double heating = day < 90 || day > 300 ? 45.0 : 2.0;
        lines << QStringLiteral("%1,%2").arg(cooling).arg(heating);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return true;
}

QAbstractButton* button(QWidget* w, const char* name) {
    return w ? w->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}

Result run(int years, int argc, char** argv) {
    QTemporaryDir documents, appdata;
    qputenv("CORVANE_DOCUMENTS", documents.path().toLocal8Bit());
    qputenv("CORVANE_APPDATA", appdata.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString loads = documents.path() + QStringLiteral("/year.csv");
    if (!writeHourlyLoads(loads)) return {};
    cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall& c) {
        if ((c.style & 7) == cvn::vbOKOnly) return int(cvn::vbOK);
        // Yes to "the hourly run takes a while", No to anything else.
        return c.text.startsWith(cvn::GetResourceText(11805)) ? int(cvn::vbYes) : int(cvn::vbNo);
    });
    cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall&) { return loads; });
    cvn::Corvane main;
    main.setWindowManager(cvn::createWindowManager(main));
    cvn::Corvane::StartupOptions options;
    options.openResourceLibrary = [] {
        return cvn::loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                            cvn::resourceLibraryName(1033) + QStringLiteral(".so"));
    };
    main.Form_Load(options);
    main.show();
    QApplication::processEvents();
    main.menuItem(QStringLiteral("mnuAvgBlock"))->trigger();
    QApplication::processEvents();
    QWidget* block = main.ActiveForm();
    if (QAbstractButton* b = button(block, "LONewCommand")) b->click();
    if (QAbstractButton* b = button(block, "LOImportCommand")) b->click();
    QApplication::processEvents();
    main.menuItem(QStringLiteral("NewBorehole"))->trigger();
    QApplication::processEvents();
    auto* design = dynamic_cast<cvn::frmBHDesign*>(main.ActiveForm());
    if (!design) return {};
    main.menuItem(QStringLiteral("mnuLink"))->trigger();
    QApplication::processEvents();
    auto calculate = [&] {
        for (const char* name : {"CACalculateCommand_1", "CACalculateCommand_0"})
            if (QAbstractButton* b = button(design, name); b && b->isVisibleTo(design)) {
                b->click();
                QApplication::processEvents();
                return;
            }
    };
    // Design Day first: its length is the bore length the Hourly run takes.
    calculate();
    design->design().numberOfYears = years;
    auto* method = design->findChild<QComboBox*>(QStringLiteral("CATimeModeCbox_1"));
    if (!method) return {};
    method->setCurrentIndex(2);
    emit method->activated(2);
    QApplication::processEvents();
    Result r;
    const double t0 = cpuSeconds();
    calculate();
    r.seconds = cpuSeconds() - t0;
    const auto& record = design->design().results;
    if (!record.isCurrent() || record.value().method != 2) r.seconds *= -1;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            r.inlet[2 * x + y] = design->design().inletPkMaxMin[x][y];
    r.peakMb = peakMegabytes();
    cvn::setMsgBoxAnswerer(nullptr);
    cvn::setFileDialogAnswerer(nullptr);
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = sizesFrom(argc > 1 ? argv[1] : nullptr, {1, 15, 20, 100});
    std::printf("Borehole design linked to hourly block loads: the Hourly Calculate through the window\n");
    std::printf("%8s %12s %10s   %s\n", "years", "calculate s", "peak MB",
                "peak inlet max/min, cooling and heating (F)");
    std::vector<double> seconds;
    for (int n : sizes) {
        const Result r = inChild<Result>([&] { return run(n, 1, argv); });
        seconds.push_back(r.seconds);
        std::printf("%8d %12.3f %10.1f   %.12g %.12g %.12g %.12g\n", n, r.seconds, r.peakMb, r.inlet[0],
                    r.inlet[1], r.inlet[2], r.inlet[3]);
        std::fflush(stdout);
    }
    std::printf("growth exponent: %.2f\n", growthExponent(sizes, seconds));
    return 0;
}
