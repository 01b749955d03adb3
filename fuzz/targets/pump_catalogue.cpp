// The heat pump catalogue as the editor reads it and writes it back: the
// index PumpList.cvn and, after a line "%%", the series file of the index's
// first series. What is read must name no file outside the pumps folder,
// evaluate without a crash, and read back the same after it is written.
//
// The catalogue readers leave the application-data folder as the working
// folder, as the program expects; the fuzzer names its corpus folders
// relative to the folder it was started in, so each input puts that back.
// Fuzz target libraries: heatpumps_core
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "fuzz/PumpCatalogueSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

using namespace cvn;

using namespace cvn::fuzz::pumps;

namespace {

// The index's number lines, then the series file's, counted as lines of
// the whole input.
FileFields catalogueFields(const QByteArray& indexBytes, const QByteArray& seriesBytes) {
    const QString dir = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("fields"));
    const auto fieldsOf = [&](const QByteArray& bytes, const QString& name) {
        const QString path = fuzz::writeInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                              static_cast<size_t>(bytes.size()), QDir(dir).filePath(name));
        return name.endsWith(QLatin1String(".cvn")) ? pumpListFileLines(path).fields
                                                    : pumpSeriesFileLines(path).fields;
    };
    FileFields fields = fieldsOf(indexBytes, QStringLiteral("PumpList.cvn"));
    if (seriesBytes.isEmpty()) return fields;
    // The series file starts after the index's lines and the "%%" line.
    const int offset = static_cast<int>(indexBytes.count('\n')) + 2;
    for (FileField f : fieldsOf(seriesBytes, QStringLiteral("Series.hpd"))) {
        f.line += offset;
        fields.push_back(f);
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const KeepWorkingFolder keep;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = bytes.indexOf("\n%%\n");
    const QByteArray indexBytes = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray seriesBytes = cut < 0 ? QByteArray() : bytes.mid(cut + 4);
    removePumpsFolder();
    fuzz::writeInput(reinterpret_cast<const uint8_t*>(indexBytes.constData()),
                     static_cast<size_t>(indexBytes.size()), PumpListFilePath(true));
    Quiet quiet;
    // Every number line's rule (the readers' own lists of them: the index's
    // lines, then the series file's after the "%%" line), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return catalogueFields(indexBytes, seriesBytes); });

    PumpCatalogueIndex index;
    index.ReadPumpList(quiet);
    for (int m = 0; m < index.mfgCount; ++m)
        for (int s = 0; s < index.mfgList[m].seriesCount; ++s)
            if (!isPlainSeriesFileName(index.mfgList[m].seriesInfo[s].FileName))
                fuzz::broken("a series file name that leaves the pumps folder was accepted");

    // Written back and read again, a completely read index is the same.
    if (indexReadsBack(index, quiet) && seriesBytes.isEmpty()) fuzz::engineRan();
    // The first series, as the editor opens, evaluates and saves it.
    if (index.mfgCount > 0 && index.mfgList[0].seriesCount > 0 && !seriesBytes.isEmpty()) {
        const PumpSeriesInfo& series = index.mfgList[0].seriesInfo[0];
        fuzz::writeInput(reinterpret_cast<const uint8_t*>(seriesBytes.constData()),
                         static_cast<size_t>(seriesBytes.size()), PumpSeriesFilePath(series.FileName, true));
        if (seriesEvaluatesAndReadsBack(series.FileName, index.mfgList[0].mfgInfo, series, quiet))
            fuzz::engineRan();
    }
    removePumpsFolder();
    return 0;
}
