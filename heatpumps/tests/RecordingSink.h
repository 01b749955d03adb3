#pragma once
// Test helpers: a message sink that records what it is given, and the
// loading of the test texts library.

#include "common/core/Resources.h"
#include "heatpumps/core/PumpMessages.h"

#include <QList>

namespace cvn::test {

struct RecordedMessage {
    QString text;
    cvn::PumpMessageStyle style;
    QString title;
};

class RecordingSink : public cvn::PumpMessageSink {
public:
    void showPumpMessage(const QString& text, cvn::PumpMessageStyle style, const QString& title) override {
        messages.append({text, style, title});
    }
    QList<RecordedMessage> messages;
};

inline void loadTestTexts() {
    if (!cvn::resourceLibraryLoaded()) cvn::loadResourceLibraryFile(QStringLiteral(HEATPUMPS_TEST_TEXTS));
}

} // namespace cvn::test

#include <ostream>

// Readable QString values in test failures (found by argument lookup, so
// beside QString in the global namespace).
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
