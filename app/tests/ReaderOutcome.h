#pragma once
// What a reader made of a file, for the tests that hand every kind of file
// to its reader: read, or refused with the message the user sees; and the
// records those tests start from.

#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityTest.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace cvn::test {

struct Outcome {
    bool ok = false;
    QString message;
};

// Runs a reading that reports a refusal by throwing.
inline Outcome caught(const std::function<void()>& read) {
    try {
        read();
    } catch (const InputRefused& e) {
        return {false, e.refusal().message()};
    } catch (const VbError& e) {
        return {false, e.messageText()};
    }
    return {true, {}};
}

inline void writeLines(const QString& path, const QStringList& lines) {
    TextFileWriter w;
    for (const QString& l : lines)
        w.line(l);
    ASSERT_TRUE(w.commit(path)) << path.toStdString();
}

// A conductivity test with one rig model and the defaults of a fixed day.
inline conductivity::ConductivityTest sampleConductivityTest() {
    conductivity::ConductivityTest t;
    t.testRigModels = {conductivity::TCUnit{"Other", {0.5, 1.5, 2.5}}};
    t.initializeDefaults(QDate(2024, 3, 15));
    return t;
}

// The messages in English, while it lives: the file name and line are parts of them.
struct EnglishTexts {
    bool loaded = loadResourceLibrary(1033) == 1033;
    ~EnglishTexts() { unloadResourceLibrary(); }
};

} // namespace cvn::test
