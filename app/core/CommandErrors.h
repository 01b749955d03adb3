#pragma once
// What the program says when an error escapes a command: the error's own
// description, inside the text that tells the user the program goes on.

#include <QString>
#include <exception>

namespace cvn::app {

// The error's description: a program error as "description - number", a
// refused file as its file, line and reason, any other error as its text.
QString commandErrorDescription(const std::exception_ptr& error);
// The whole message of an escaped error, in the user's language.
QString commandErrorMessage(const std::exception_ptr& error);

} // namespace cvn::app
