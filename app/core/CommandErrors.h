#pragma once
// What the program says when an error escapes a command: the error's own
// description, inside the text that tells the user the program goes on.

#include <QString>
#include <exception>

namespace cvn::app {

// Ends a command whose window already told the user why it could not go
// on (a refused file, say): what the command opened goes again, and no
// further message is shown.
struct CommandAlreadyTold {};

// The error's description: a program error as "description - number", a
// refused file as its file, line and reason, any other error as its text.
QString commandErrorDescription(const std::exception_ptr& error);
// The whole message of an escaped error, in the user's language.
QString commandErrorMessage(const std::exception_ptr& error);
// What a command stopped by an error tells: a program error as "description
// - number" and a refused file as its file, line and input, as the windows
// tell them; any other error in the whole message.
QString commandStoppedMessage(const std::exception_ptr& error);

} // namespace cvn::app
