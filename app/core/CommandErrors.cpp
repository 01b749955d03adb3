/*
 * Turns a captured exception into text for the user by rethrowing the pointer and sorting it by
 * type. One function makes the bare description; the others wrap it in a resource text or choose
 * between the two forms. A null pointer, or a type that no handler names, is described as "?".
 */
#include "app/core/CommandErrors.h"

#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <new>
#include <stdexcept>

namespace cvn::app {

namespace {
constexpr int TextCommandStopped = 16309; // A command was stopped by an error: %1 ...
} // namespace

QString commandErrorDescription(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const VbError& e) {
        return e.messageText();
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so its handler must stand before the general
        // one, or the user would read the library's own what() text.
        return VbError(ErrOutOfMemory).messageText();
    } catch (const InputRefused& e) {
        return e.refusal().message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("?");
}

QString commandErrorMessage(const std::exception_ptr& error) {
    return GetResourceText(TextCommandStopped).arg(commandErrorDescription(error));
}

QString commandStoppedMessage(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const VbError&) {
        return commandErrorDescription(error);
    } catch (const InputRefused&) {
        return commandErrorDescription(error);
    } catch (const std::bad_alloc&) {
        return commandErrorDescription(error);
    } catch (...) {
    }
    return commandErrorMessage(error);
}

} // namespace cvn::app
