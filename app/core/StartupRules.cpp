#include "app/core/StartupRules.h"

#include "common/core/DesignerDetailsFile.h"

#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/LanguageFonts.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#endif
#ifndef CORVANE_VERSION_MINOR
#define CORVANE_VERSION_MINOR 0
#endif
#ifndef CORVANE_VERSION_REVISION
#define CORVANE_VERSION_REVISION 0
#endif

namespace cvn::app {

bool isProgramSwitch(const QString& argument) {
    return argument == QLatin1String("--quit-after-start") ||
           argument.startsWith(QLatin1String("--screenshot=")) ||
           argument.startsWith(QLatin1String("--run="));
}

QString commandLineFrom(const QStringList& argumentsAfterProgram) {
    QStringList kept;
    for (const QString& a : argumentsAfterProgram)
        if (!isProgramSwitch(a)) kept << a;
    QString line = kept.join(u' ');
    line.remove(u'"');
    return line;
}

bool opensDesignFile(const QString& commandLine) {
    return !commandLine.isEmpty() && commandLine.endsWith(QLatin1String("cvn"), Qt::CaseSensitive);
}

QStringList withAbsoluteDesignFile(const QStringList& argumentsAfterProgram, const QString& startFolder) {
    const QString line = commandLineFrom(argumentsAfterProgram);
    if (!opensDesignFile(line) || !QDir::isRelativePath(line)) return argumentsAfterProgram;
    QStringList result;
    for (const QString& a : argumentsAfterProgram)
        if (isProgramSwitch(a)) result << a;
    result << QDir::cleanPath(QDir(startFolder).absoluteFilePath(line));
    return result;
}

bool startsInMetric(const QString& languageMarker) {
    return languageMarker != QLatin1String(".");
}

int charSetOfLocale(int lcid) {
    return cvn::charSetOfLocale(lcid);
}

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
double pixelsToTwips(double pixels) {
    return pixels * TwipsPerPixel;
}

QPointF splashPosition(double innerWidth, double innerHeight) {
    return {innerWidth / 2.0 - 7635.0 / 2.0, innerHeight / 2.0 - 6030.0 / 2.0 - innerHeight * 0.1};
}

QPointF linkDialogPosition(double innerWidth, double innerHeight, double mainLeft, double mainTop) {
    return {innerWidth / 2.0 + mainLeft - 4035.0 / 2.0,
            innerHeight / 2.0 + mainTop - 2925.0 / 2.0 - innerHeight * 0.1};
}

ProgramVersion programVersion() {
    return {CORVANE_VERSION_MAJOR, CORVANE_VERSION_MINOR, CORVANE_VERSION_REVISION};
}

QString versionText(const QString& versionWord, const ProgramVersion& v) {
    return versionWord + u' ' + QString::number(v.major) + u'.' + QString::number(v.minor) + u'.' +
           QString::number(v.revision);
}

QString tablePageName(TablePage page) {
    switch (page) {
    case TablePage::Fluid:
        return QStringLiteral("FluidTables");
    case TablePage::Pipe:
        return QStringLiteral("PipeTables");
    case TablePage::Soil:
        return QStringLiteral("SoilTables");
    case TablePage::Conversion:
        return QStringLiteral("ConversionTable");
    }
    return {};
}

QString tablePagePath(const QString& appDataFolder, const QString& helpFolder, const QString& helpFolderEnd,
                      TablePage page, bool metric) {
    const bool hasUnits = page != TablePage::Conversion;
    const QString relative = helpFolder + helpFolderEnd + tablePageName(page) +
                             ((hasUnits && metric) ? QStringLiteral("Metric") : QString()) +
                             QStringLiteral(".html");
    const QString path = findFileCaseInsensitive(joinPath(appDataFolder, relative));
    if (QFileInfo::exists(path)) return path;
    // A language whose pages are not shipped gets the English ones.
    const QString english = findFileCaseInsensitive(
        joinPath(appDataFolder,
                 QStringLiteral("HelpFiles/") + relative.mid(helpFolder.size() + helpFolderEnd.size())));
    return QFileInfo::exists(english) ? english : path;
}

bool isWebAddress(const QString& address) {
    const QString a = address.trimmed();
    return a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           a.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ||
           a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

DesignKind readDesignFileKind(const QString& path) {
    LineReader reader(findFileCaseInsensitive(path));
    reader.line();
    return designKindOfLine(reader.line());
}

DesignerDetails readDesignerDetails(const QString& path) {
    const DesignerDetailsContent c = readDesignerDetailsFile(path);
    DesignerDetails d;
    d.designerName = c.values[1];    // line 4
    d.designerPhone = c.values[8];   // line 11
    d.designerEmail = c.values[10];  // line 13
    d.logoFileName = c.logoFileName; // line 14
    d.errorNumber = c.errorNumber;
    d.message = c.message;
    return d;
}

} // namespace cvn::app
