#include "common/core/FileVersion.h"

#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"

#include <QRegularExpression>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#endif
#ifndef CORVANE_VERSION_MINOR
#define CORVANE_VERSION_MINOR 0
#endif

namespace cvn {

namespace {
constexpr int kNoVersionTextId = 16307;    // The first line holds no version: ...
constexpr int kNewerVersionTextId = 16202; // the file was written by a newer version ... (%1, %2)

// The version this program writes: "10.0", "10.1" (at least one decimal, as a header writes it).
QString versionNumber(double v) {
    const QString t = QString::number(v, 'f', 6);
    QString s = t;
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.')) s += u'0';
    return s;
}
} // namespace

const std::vector<VersionedFileKind>& versionedFileKinds() {
    static const std::vector<VersionedFileKind> kinds{
        {VersionedFile::ZoneFile, "ZoneFile"},
        {VersionedFile::BoreholeDesign, "BoreholeDesign"},
        {VersionedFile::BoreholeSettings, "BoreholeSettings"},
        {VersionedFile::HorizontalDesign, "HorizontalDesign"},
        {VersionedFile::HorizontalSettings, "HorizontalSettings"},
        {VersionedFile::SurfaceWaterDesign, "SurfaceWaterDesign"},
        {VersionedFile::SurfaceWaterSettings, "SurfaceWaterSettings"},
        {VersionedFile::DesignerDetails, "DesignerDetails"},
        {VersionedFile::ConductivityProject, "ConductivityProject"},
        {VersionedFile::PipingDesign, "PipingDesign"},
        {VersionedFile::PipingSettings, "PipingSettings"},
        {VersionedFile::FinanceProject, "FinanceProject"},
        {VersionedFile::FinanceSettings, "FinanceSettings"},
        {VersionedFile::BuilderFile, "BuilderFile"},
        {VersionedFile::GridFile, "GridFile"},
        {VersionedFile::PumpList, "PumpList"},
        {VersionedFile::PumpSeries, "PumpSeries"},
    };
    return kinds;
}

InputRule versionLineRule(double newest) {
    InputRule rule;
    rule.name = ProgramText(1302, QStringLiteral("Version"));
    rule.min = 0.0;
    rule.max = newest;
    return rule;
}

double programFileVersion() {
    return CORVANE_VERSION_MAJOR + CORVANE_VERSION_MINOR / 10.0;
}

double readVersionLine(VersionedFile, const QString& line, const QString& fileName, double newest,
                       VersionLineRule rule) {
    const std::optional<double> version = statedVersion(QStringView(line));
    if (!version) {
        // A file that may start without a header: a line without the word is
        // its first data line. A line with the word and no number is a header
        // that states no version.
        static const QRegularExpression word(QStringLiteral("\\bVersion\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        if (rule == VersionLineRule::HeaderOptional && !word.match(line).hasMatch()) return 0;
        throw InputRefused({fileName, 1, GetResourceText(kNoVersionTextId)});
    }
    // Compared as written: "10.12" is later than 10.1 and 10.0.
    if (*version > *versionLineRule(newest).max + 1e-9)
        throw InputRefused(
            {fileName, 1,
             GetResourceText(kNewerVersionTextId).arg(fileNumber(*version), versionNumber(newest))});
    return *version;
}

} // namespace cvn
