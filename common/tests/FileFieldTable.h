#pragma once
// Walks the number fields a reader lists and edits each line of a good file
// (on a line of several numbers, the listed number alone) to out of range,
// 0, negative, 1E+308, NaN, text and empty, and to the extremes of the
// field's rule in all the digits of a double. A value the field's rule
// refuses must be refused naming the file, the line and the input, and
// leave nothing read; a value it accepts must be read, written
// again and read back to the same file. The walk reports which fields took 0
// and which took a negative value, so a test can hold them against its own
// commented list of fields where that is right.

#include "common/core/FileFields.h"
#include "common/core/Format.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace cvn::test {

// What a reader made of a file.
struct FieldRead {
    bool ok = false;
    std::optional<InputRefusal> refusal; // file, line and what, when refused
    QString message;                     // the whole message shown, when refused
    QStringList written;                 // when read: the file the read content writes
};

struct FieldWalk {
    QSet<QString> tookZero;     // names of the rules of fields that read 0
    QSet<QString> tookNegative; // names of the rules of fields that read -1
    int fields = 0;
};

// `read` reads lines as the file `file` (the name the refusals must state).
// `everyDigit` false: what `read` writes back passes through a unit
// conversion, which may move a value by its last digit, so the extremes in
// all the digits of a double are not tried.
inline FieldWalk walkFileFields(const FileFields& fields, const QStringList& good, const QString& file,
                                const std::function<FieldRead(const QStringList&)>& read,
                                bool everyDigit = true) {
    FieldWalk walk;
    const FieldRead first = read(good);
    EXPECT_TRUE(first.ok) << first.message.toStdString();
    for (const FileField& f : fields) {
        ++walk.fields;
        // A truth line reads any number; its choices are crossed elsewhere.
        if (f.truth) continue;
        const std::string where =
            QStringLiteral("line %1 item %2 (%3)").arg(f.line).arg(f.item).arg(f.rule.name).toStdString();
        // Every field has a range of its own, finite on both sides.
        EXPECT_TRUE(f.rule.min && f.rule.max) << where << ": no range";
        if (!f.rule.min || !f.rule.max) continue;
        EXPECT_GE(f.line, 1) << where;
        EXPECT_LE(f.line, good.size()) << where;
        if (f.line < 1 || f.line > good.size()) continue;
        // A line of several numbers is edited in the listed number only.
        const QStringList items = good[f.line - 1].split(u',');
        EXPECT_GE(f.item, 0) << where;
        EXPECT_LT(f.item, items.size()) << where;
        if (f.item < 0 || f.item >= items.size()) continue;
        const bool several = items.size() > 1;
        struct Edit {
            QString text;
            double value;      // NaN: no number
            bool ruled = true; // the listed rule says whether it is read
        };
        const double nan = std::nan("");
        std::vector<Edit> edits{{QStringLiteral("1e308"), nan},
                                {QStringLiteral("nan"), nan},
                                {QStringLiteral("abc"), nan},
                                {QString(), nan},
                                {QStringLiteral("12abc"), nan}};
        // On a line of several numbers the comma parts them.
        if (!several) edits.push_back({QStringLiteral("1,5"), nan});
        if (!f.structural) {
            // Counts and choices decide which lines follow: 0 or -1 there reads
            // other lines as other fields, which the other edits cover.
            const double above = *f.rule.max + std::max(1.0, std::fabs(*f.rule.max));
            edits.push_back({fileNumber(above), above});
            edits.push_back({QStringLiteral("0"), 0});
            edits.push_back({QStringLiteral("-1"), -1});
            edits.push_back({fileNumber(*f.rule.max), *f.rule.max});
            edits.push_back({fileNumber(*f.rule.min), *f.rule.min});
            // The extremes of the rule in every digit a double has (17, as
            // Qt writes them, not as the writer under test does): just inside
            // and just outside each end, a third of the way (no short form), a
            // tiny value that fifteen digits would round (3.9999999999999996E-05
            // is not 4E-05), and the largest double where the rule allows it.
            // A reader may be stricter than the listed rule here (an
            // efficiency of 0 or from 0.01 on): it refuses naming the input,
            // or reads the value and writes it back as the same double.
            const auto exact = [](double v) { return Edit{QString::number(v, 'g', 17), v, false}; };
            const double inf = std::numeric_limits<double>::infinity();
            if (everyDigit) {
                edits.push_back(exact(std::nextafter(*f.rule.min, inf)));
                edits.push_back(exact(std::nextafter(*f.rule.max, -inf)));
                edits.push_back(exact(std::nextafter(*f.rule.min, -inf)));
                edits.push_back(exact(std::nextafter(*f.rule.max, inf)));
                edits.push_back(exact(*f.rule.min + (*f.rule.max / 3 - *f.rule.min / 3)));
                edits.push_back({QStringLiteral("3.9999999999999996e-05"), 3.9999999999999996e-05, false});
                edits.push_back(exact(std::numeric_limits<double>::max()));
                edits.push_back(exact(-std::numeric_limits<double>::max()));
            }
        } else {
            edits.push_back({QStringLiteral("-1"), nan});
            edits.push_back({fileNumber(*f.rule.max + 1), nan});
        }
        for (const Edit& e : edits) {
            QStringList lines = good;
            QStringList edited = items;
            edited[f.item] = e.text;
            lines[f.line - 1] = edited.join(u',');
            const FieldRead r = read(lines);
            const bool accept = !std::isnan(e.value) && f.rule.accepts(e.value) &&
                                ((e.ruled && !f.checkedWithOthers) || r.ok);
            const bool inRule = !std::isnan(e.value) && f.rule.accepts(e.value);
            const std::string what = where + " = \"" + e.text.toStdString() + "\"";
            if (!accept) {
                EXPECT_FALSE(r.ok) << what << " was read";
                EXPECT_TRUE(r.refusal.has_value()) << what << ": " << r.message.toStdString();
                if (!r.refusal) continue;
                EXPECT_EQ(r.refusal->file, file) << what;
                // A value its own rule accepts, refused with the others of its
                // record, may be blamed on another line of that record.
                if (!(inRule && f.checkedWithOthers)) {
                    EXPECT_EQ(r.refusal->line, f.line) << what << ": " << r.message.toStdString();
                    EXPECT_TRUE(r.refusal->what.contains(f.rule.name))
                        << what << ": " << r.message.toStdString();
                }
                EXPECT_TRUE(r.message.contains(file)) << what << ": " << r.message.toStdString();
                continue;
            }
            EXPECT_TRUE(r.ok) << what << ": " << r.message.toStdString();
            if (!r.ok) continue;
            // Accepted: written as the value, and read back to the same file.
            const double written = r.written.value(f.line - 1).split(u',').value(f.item).toDouble();
            if (f.heldWhole)
                EXPECT_EQ(written, std::nearbyint(e.value)) << what;
            else
                EXPECT_EQ(written, e.value) << what;
            const FieldRead again = read(r.written);
            EXPECT_TRUE(again.ok) << what << " written cannot be read back: " << again.message.toStdString();
            EXPECT_EQ(again.written, r.written) << what;
            if (e.value == 0) walk.tookZero.insert(f.rule.name);
            if (e.value < 0) walk.tookNegative.insert(f.rule.name);
        }
    }
    return walk;
}

} // namespace cvn::test
