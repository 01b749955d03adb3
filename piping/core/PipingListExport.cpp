#include "piping/core/PipingListExport.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"

#include <QDir>

namespace cvn::piping {

namespace {

QString quoted(QString field) {
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QStringLiteral("\",");
}

} // namespace

QByteArray PipingListExportText(const PipingListRows& list, bool removeUnits) {
    QString text;
    for (const QString& h : list.headers)
        text += quoted(h);
    for (const QStringList& row : list.rows) {
        text += QStringLiteral("\r\n");
        for (int i = 0; i < row.size(); ++i) {
            QString field = row[i];
            if (removeUnits && i > 0) {
                const int blank = field.indexOf(QLatin1Char(' '));
                if (blank >= 0) field.truncate(blank);
            }
            text += quoted(field);
        }
    }
    return text.toUtf8();
}

bool WritePipingListExport(const QString& path, const PipingListRows& list, bool removeUnits,
                           QString* error) {
    QString reason;
    if (writeFileAtomically(path, PipingListExportText(list, removeUnits), &reason)) return true;
    if (error) *error = fileNotWritten(path, reason);
    return false;
}

QString pipingExportFolder() {
    return QDir(documentsPath()).filePath(QStringLiteral("Piping"));
}

QString pipingExportFileName() {
    return GetResourceText(1204) + QStringLiteral(".csv");
}

} // namespace cvn::piping
