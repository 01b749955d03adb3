#pragma once
// Makes every file write fail, as on a full disk or in a folder that cannot
// be written, for as long as it lives; each failed path is noted.

#include "common/core/TextFile.h"

#include <QString>
#include <QStringList>

namespace cvn::faults {

class WriteFault {
public:
    explicit WriteFault(QString reason) {
        setWriteFaultHook([this, reason](const QString& path) {
            failed << path;
            return reason;
        });
    }
    ~WriteFault() { setWriteFaultHook(nullptr); }
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    QStringList failed;
};

// The reasons a test fails writes with.
inline const QStringList& writeFaultReasons() {
    static const QStringList reasons{QStringLiteral("No space left on device"),
                                     QStringLiteral("Permission denied")};
    return reasons;
}

} // namespace cvn::faults
