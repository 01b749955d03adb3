#include "loads/core/LoadsIO.h"

#include "common/core/Folders.h"

namespace cvn {

LoadsIOState& loadsIO() {
    static LoadsIOState s;
    return s;
}

QString loadsFilesFolder() {
    return joinPath(documentsPath(), QStringLiteral("Loads Files"));
}

QString hourlyDataFolder() {
    return joinPath(documentsPath(), QStringLiteral("Loads Files/Hourly Data Files")) + QLatin1Char('/');
}

QString zonesFolder() {
    return joinPath(documentsPath(), QStringLiteral("zones"));
}

namespace {
LoadsMessageSink& sink() {
    static LoadsMessageSink s;
    return s;
}
QList<LoadsMessage>& log() {
    static QList<LoadsMessage> l;
    return l;
}
} // namespace

void setLoadsMessageSink(LoadsMessageSink s) {
    sink() = std::move(s);
}

void showLoadsMessage(const QString& text, int style) {
    const LoadsMessage m{text, style};
    log().append(m);
    if (sink()) sink()(m);
}

const QList<LoadsMessage>& loadsMessageLog() {
    return log();
}
void clearLoadsMessageLog() {
    log().clear();
}

} // namespace cvn
