#pragma once
// What the program can tell about the system it runs on, for the about
// window's System Info button: operating system, kernel, processor, memory,
// screens and the toolkit version, one "name: value" line each.

#include <QString>
#include <QStringList>

namespace cvn::app {

QString systemInformationText();

// The desktop's system-information programs that the about window starts
// when one is installed, in the order they are tried.
QStringList systemInformationPrograms();

} // namespace cvn::app
