#include "designframe/core/DesignInputs.h"

#include "designframe/core/LinkedLoads.h"

#include "common/core/Sha256.h"

namespace cvn {

namespace {
// Each part is 64 hexadecimal digits.
constexpr qsizetype PartLength = 64;
} // namespace

void leaveOutWhatEntersNoCalculation(DesignCommon& d) {
    d.project = ProjectInfo{};
    d.FileName.clear();
    d.directoryName.clear();
    d.currentFileCheck = false;
    d.workingZoneFile.clear();
    d.workingZoneDirectory.clear();
    d.workingFileCheck = false;
    d.linkType.clear();
    d.loadsDigest = QByteArray(PartLength, '0');
}

QByteArray designInputsDigest(const QStringList& ownLines, const DesignCommon& d, const LoadsRules& rules) {
    Sha256 h;
    h.addUtf8Lines(ownLines, '\n');
    return h.result().toHex() + loadsDigest(d, rules);
}

QByteArray ownInputsPart(const QByteArray& digest) {
    return digest.left(PartLength);
}

QByteArray loadsPart(const QByteArray& digest) {
    return digest.mid(PartLength);
}

} // namespace cvn
