#pragma once
// A money caption in whole cents, as a reader of the page or the report adds
// it up: the locale's grouping and decimal marks, a negative amount in
// parentheses.

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>

namespace cvn::fin::test {

inline long long captionCents(const QString& caption, const QLocale& locale) {
    QString t = caption;
    const bool negative = t.startsWith(u'(');
    t.remove(u'(').remove(u')').remove(locale.groupSeparator());
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    EXPECT_TRUE(ok) << caption.toStdString() << " in " << locale.name().toStdString();
    return (negative ? -1 : 1) * std::llround(v * 100);
}

} // namespace cvn::fin::test
