#include "designframe/core/RunDigestLine.h"

#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"

namespace cvn {

namespace {
// The own inputs' part and the loads' part, 64 digits each.
constexpr qsizetype DigestLength = 128;

bool hexDigits(QStringView digits) {
    if (digits.size() != DigestLength) return false;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))) return false;
    }
    return true;
}
} // namespace

bool runDigestLineAccepted(QStringView line) {
    return hexDigits(line.trimmed());
}

QString runDigestName() {
    return ResourceTextOr(20174,
                          QStringLiteral("Digest of the inputs of the results (128 hexadecimal digits)"));
}

QString runDigestLine(const ResultsRun& run) {
    const QString digest = QString::fromLatin1(run.runInputs());
    if (!run.hasResults() || !hexDigits(digest)) return QString(DigestLength, u'0');
    return digest.toLower();
}

QByteArray readRunDigestLine(LineReader& in, TextFileFields* fields) {
    in.expect(runDigestName());
    const QString line = in.line();
    if (fields)
        fields->push_back(
            {in.lineNumber(), runDigestName(), &runDigestLineAccepted, QString(DigestLength, u'1')});
    if (!runDigestLineAccepted(line)) throw InputRefused({in.fileName(), in.lineNumber(), runDigestName()});
    const QByteArray digits = line.trimmed().toLower().toLatin1();
    return digits == QByteArray(DigestLength, '0') ? QByteArray() : digits;
}

void takeRunDigest(ResultsRun& results, const QByteArray& runDigest) {
    results.readRunInputs(runDigest);
}

} // namespace cvn
