#pragma once
// The data a report prints from: parent rows, each with child rows under
// named chapters (a project row with its "FieldTemp" rows, or a project row
// with its "Zones" rows, each zone row with its "Pumps" rows). A report keeps
// its own copy, taken when it was prepared, so a later rewrite of the report
// database does not change a report already on screen.

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace cvn {

struct ReportRowSet;

struct ReportRow {
    QMap<QString, QVariant> fields;
    QMap<QString, std::shared_ptr<ReportRowSet>> chapters;

    QVariant field(const QString& name) const { return fields.value(name); }
    // The rows of a chapter; an empty set when the row has none.
    const ReportRowSet& chapter(const QString& name) const;
};

struct ReportRowSet {
    std::vector<ReportRow> rows;

    int count() const { return int(rows.size()); }
};

inline const ReportRowSet& ReportRow::chapter(const QString& name) const {
    static const ReportRowSet empty;
    const auto it = chapters.find(name);
    return it == chapters.end() || !it.value() ? empty : *it.value();
}

} // namespace cvn
