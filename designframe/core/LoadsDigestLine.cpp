#include "designframe/core/LoadsDigestLine.h"

#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "designframe/core/LinkedLoads.h"

namespace cvn {

bool loadsDigestLineAccepted(QStringView line) {
    const QStringView digits = line.trimmed();
    if (digits.size() != 64) return false;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))) return false;
    }
    return true;
}

QString loadsDigestName() {
    return ResourceTextOr(18721, QStringLiteral("Loads digest (64 hexadecimal digits)"));
}

QString loadsDigestLine(const DesignCommon& d, const LoadsRules& rules) {
    return QString::fromLatin1(d.loadsDigest.isEmpty() ? loadsDigest(d, rules) : d.loadsDigest);
}

QByteArray readLoadsDigestLine(LineReader& in, TextFileFields* fields) {
    const QString line = in.line(loadsDigestName());
    if (fields)
        fields->push_back({in.lineNumber(), loadsDigestName(), &loadsDigestLineAccepted, QString(64, u'0')});
    if (!loadsDigestLineAccepted(line))
        throw InputRefused({in.fileName(), in.lineNumber(), loadsDigestName()});
    return line.trimmed().toLower().toLatin1();
}

} // namespace cvn
