#pragma once
// State and services shared by the loads file procedures: the messages of
// the core procedures and the folders the loads files lie in. The hourly
// data file belongs to each loads window (LoadsWindowData).

#include <QList>
#include <QString>
#include <functional>

namespace cvn {

// The module state of the loads file procedures; one set for the program.
struct LoadsIOState {
    // Set by the zone hourly data reader when it ran to its end.
    bool hourlyDataRead = false;
};
LoadsIOState& loadsIO();

// The documents folder's "Loads Files" folder and its hourly data folder,
// the latter with a final separator ("<documents>/Loads Files/Hourly Data Files/").
QString loadsFilesFolder();
QString hourlyDataFolder();
// The documents folder's "zones" folder.
QString zonesFolder();

// Message box styles the core procedures ask for (the values of cvn::MsgBox).
enum LoadsMessageStyle : int { LoadsMsgOk = 0, LoadsMsgWarning = 48 };

struct LoadsMessage {
    QString text;
    int style = LoadsMsgOk;
};

// Messages of the core procedures go to a sink: the windows install one that
// shows a message box; without one they are only recorded.
using LoadsMessageSink = std::function<void(const LoadsMessage&)>;
void setLoadsMessageSink(LoadsMessageSink sink);
void showLoadsMessage(const QString& text, int style = LoadsMsgOk);
// Every message shown since the last clear (for tests and diagnostics).
const QList<LoadsMessage>& loadsMessageLog();
void clearLoadsMessageLog();

} // namespace cvn
