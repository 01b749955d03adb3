// The piping system builder and the piping window driven as a user drives
// them, off-screen: for a module of N circuits (the builder's circuits, 3 gpm
// each) on one reverse-return header of the largest pipe an import takes, the CPU time of the builder's
// Export button (the piping window opens, imports the network and
// calculates it) and of the piping window's Calculate button, the process's
// peak memory, and the growth of each time with N (time ~ N^k). Each size runs
// in a process of its own.
// The layout (second argument): "module", one module of N circuits (the
// default); "manifolds", manifolds of 10 modules of 20 circuits each;
// "manifold", one manifold of modules of 20 circuits; "direct", as
// "manifolds" with direct-return modules.
// Run by hand: build-dir/app/bench/app_builder_window_bench [N,N,...] [layout]
#include "app/ui/Corvane.h"
#include "app/ui/PipingWindows.h"
#include "app/ui/WindowManager.h"
#include "builder/core/BuilderModel.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "piping/ui/frmPiping.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Export and Calculate seconds (negative when the window shows no results),
// and the peak memory in MB.
struct Result {
    double exportSeconds = -1, calculateSeconds = -1, peakMb = -1;
};

enum class Layout { Module, Manifolds, OneManifold, Direct };

Result run(int circuits, Layout layout, int argc, char** argv) {
    QTemporaryDir documents, appdata;
    qputenv("CORVANE_DOCUMENTS", documents.path().toLocal8Bit());
    qputenv("CORVANE_APPDATA", appdata.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return int(cvn::vbOK); });
    cvn::Corvane main;
    main.setWindowManager(cvn::createWindowManager(main));
    cvn::Corvane::StartupOptions options;
    options.openResourceLibrary = [] {
        return cvn::loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                            cvn::resourceLibraryName(1033) + QStringLiteral(".so"));
    };
    main.Form_Load(options);
    main.show();
    main.menuItem(QStringLiteral("mnuPipingSystemBuilder"))->trigger();
    auto* builder = dynamic_cast<cvn::frmPipingSystemBuilder*>(main.ActiveForm());
    if (!builder) return {};
    cvn::psb::BuilderModel& m = builder->model();
    m.systemFlowRate = 3.0 * circuits;
    m.circuitLoopsPerInstallationUnit = 1;
    if (layout == Layout::Module) {
        cvn::psb::ModuleConstructor& module = *m.manifold(0)->module(0);
        module.returnType = 0;
        module.circuitSeparation = 20;
        // The header takes the runout's pipe: the largest an import takes.
        module.runouts()->pipeSize = 22;
        module.runouts()->pipeType = 1;
        m.buildModuleCircuits(module, circuits);
        module.circuitNumber = circuits;
    } else {
        // Modules of 20 circuits, ten to a manifold (or all on one).
        const int modules = std::max(1, circuits / 20);
        const int perManifold = layout == Layout::OneManifold ? modules : 10;
        for (int k = 0; k < modules; ++k) {
            const int mi = k / perManifold;
            if (mi > 0 && k % perManifold == 0) m.addManifold();
            if (k % perManifold > 0 && m.addModule(mi) < 0) return {};
            cvn::psb::ManifoldConstructor& manifold = *m.manifold(mi);
            cvn::psb::ModuleConstructor& module = *manifold.module(k % perManifold);
            module.returnType = layout == Layout::Direct ? 1 : 0;
            module.circuitSeparation = 20;
            m.buildModuleCircuits(module, 20);
            module.circuitNumber = 20;
        }
    }
    Result r;
    double t0 = cpuSeconds();
    builder->findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    QApplication::processEvents();
    r.exportSeconds = cpuSeconds() - t0;
    cvn::piping::frmPiping* piping = cvn::app::pipingWindow();
    if (!piping || !piping->calculation() || !piping->calculation()->results.available) r.exportSeconds *= -1;
    if (piping) {
        t0 = cpuSeconds();
        piping->findChild<QPushButton*>(QStringLiteral("cmdCalculate_1"))->click();
        QApplication::processEvents();
        r.calculateSeconds = cpuSeconds() - t0;
        if (!piping->calculation() || !piping->calculation()->results.available) r.calculateSeconds *= -1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    cvn::setMsgBoxAnswerer(nullptr);
    return r;
}

double growth(const std::vector<int>& sizes, const std::vector<double>& seconds) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!(seconds[i] > 0)) continue;
        const double x = std::log(sizes[i]), y = std::log(seconds[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    return n < 2 ? NAN : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {200, 1000, 4000};
    if (argc > 1) {
        sizes.clear();
        for (const QString& part :
             QString::fromLocal8Bit(argv[1]).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int n = part.trimmed().toInt(); n > 0) sizes.push_back(n);
    }
    Layout layout = Layout::Module;
    const char* layoutName = argc > 2 ? argv[2] : "module";
    if (std::strcmp(layoutName, "manifolds") == 0) layout = Layout::Manifolds;
    if (std::strcmp(layoutName, "manifold") == 0) layout = Layout::OneManifold;
    if (std::strcmp(layoutName, "direct") == 0) layout = Layout::Direct;
    std::printf("Builder layout \"%s\" of N circuits through the windows: Export, then Calculate\n",
                layoutName);
    std::printf("%10s %12s %12s %12s\n", "circuits", "export s", "calculate s", "peak MB");
    std::vector<double> exports, calculations;
    for (int n : sizes) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const Result r = run(n, layout, 1, argv);
            if (write(fds[1], &r, sizeof r) != sizeof r) _exit(1);
            _exit(0);
        }
        close(fds[1]);
        Result r;
        if (read(fds[0], &r, sizeof r) != sizeof r) r = Result{};
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        exports.push_back(r.exportSeconds);
        calculations.push_back(r.calculateSeconds);
        std::printf("%10d %12.3f %12.3f %12.1f\n", n, r.exportSeconds, r.calculateSeconds, r.peakMb);
        std::fflush(stdout);
    }
    std::printf("growth exponent: export %.2f, calculate %.2f\n", growth(sizes, exports),
                growth(sizes, calculations));
    return 0;
}
