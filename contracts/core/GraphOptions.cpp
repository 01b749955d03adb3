#include "contracts/core/GraphOptions.h"

namespace cvn {

namespace {

GraphOptionsCommand& printCommand() {
    static GraphOptionsCommand command;
    return command;
}
GraphOptionsCommand& saveCommand() {
    static GraphOptionsCommand command;
    return command;
}

} // namespace

void setGraphOptionsCommands(GraphOptionsCommand print, GraphOptionsCommand save) {
    printCommand() = std::move(print);
    saveCommand() = std::move(save);
}

bool askGraphPrintOptions(QObject* window) {
    if (!printCommand()) return false;
    printCommand()(window);
    return true;
}

bool askGraphSaveOptions(QObject* window) {
    if (!saveCommand()) return false;
    saveCommand()(window);
    return true;
}

} // namespace cvn
