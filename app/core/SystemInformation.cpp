#include "app/core/SystemInformation.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

namespace cvn::app {

namespace {
// The value of the first "key : value" line of a /proc file.
QString procValue(const QString& file, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!f.atEnd()) {
        const QString line = QString::fromLocal8Bit(f.readLine());
        const int colon = line.indexOf(u':');
        if (colon > 0 && line.left(colon).trimmed() == key) return line.mid(colon + 1).trimmed();
    }
    return {};
}
} // namespace

QString systemInformationText() {
    QStringList lines;
    lines << QStringLiteral("Operating system: %1").arg(QSysInfo::prettyProductName());
    lines << QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
    lines << QStringLiteral("Architecture: %1").arg(QSysInfo::currentCpuArchitecture());
    const QString cpu = procValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
    if (!cpu.isEmpty()) lines << QStringLiteral("Processor: %1").arg(cpu);
    lines << QStringLiteral("Logical processors: %1").arg(QThread::idealThreadCount());
    const QString mem = procValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"));
    if (!mem.isEmpty()) {
        const double kib = mem.section(u' ', 0, 0).toDouble();
        lines << QStringLiteral("Memory: %1 MiB").arg(QString::number(kib / 1024.0, 'f', 0));
    }
    lines << QStringLiteral("Host name: %1").arg(QSysInfo::machineHostName());
    lines << QStringLiteral("Locale: %1").arg(QLocale().name());
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        lines << QStringLiteral("Display platform: %1").arg(QGuiApplication::platformName());
        const auto screens = QGuiApplication::screens();
        for (int i = 0; i < screens.size(); ++i) {
            const QScreen* s = screens[i];
            lines << QStringLiteral("Screen %1: %2 x %3 pixels, %4 dpi")
                         .arg(i + 1)
                         .arg(s->geometry().width())
                         .arg(s->geometry().height())
                         .arg(QString::number(s->logicalDotsPerInch(), 'f', 0));
        }
        Q_UNUSED(app);
    }
    lines << QStringLiteral("Qt: %1").arg(QString::fromLatin1(qVersion()));
    return lines.join(u'\n');
}

QStringList systemInformationPrograms() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")};
}

} // namespace cvn::app
