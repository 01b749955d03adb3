#pragma once
// The graph print and save options of the chart windows: the main window
// asks whether a print or a save acts on the graph on show or on all
// graphs, and the window answers through its GraphOptionTarget members. A
// chart window of any folder reaches the main window's dialogs through the
// two commands here, which the program installs at start-up; without them
// its Print and Save buttons do nothing.

#include <QObject>

#include <cstdint>
#include <functional>

namespace cvn {

// What a chart window answers to the graph option routines (0 the current
// graph or monthly data, 1 all graphs or hourly data, 100 cancelled).
class GraphOptionTarget {
public:
    virtual ~GraphOptionTarget() = default;
    virtual void Import_Selected(int16_t /*option*/) {}
    virtual void Print_Selected(int16_t option) = 0;
    virtual void Save_Select_Choice(int16_t /*option*/) {}
};

// The main window's print and save option commands for a window (a QWidget
// that is a GraphOptionTarget).
using GraphOptionsCommand = std::function<void(QObject* window)>;
void setGraphOptionsCommands(GraphOptionsCommand print, GraphOptionsCommand save);
// Run them; false when none is installed.
bool askGraphPrintOptions(QObject* window);
bool askGraphSaveOptions(QObject* window);

} // namespace cvn
