#pragma once
// The data a report prints from: parent rows, each with child rows under
// named chapters (a project row with its "FieldTemp" rows, or a project row
// with its "Zones" rows, each zone row with its "Pumps" rows). A report keeps
// its own copy, taken when it was prepared, so a later rewrite of the report
// database does not change a report already on screen. A long table of rows
// without chapters of their own (the hourly temperatures) is kept compact:
// its values in one block, a few bytes each, rather than a map a row.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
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

// Rows of named columns held compactly; each value reads back as the
// QVariant it was appended as (texts, whole and real numbers, bytes, nulls).
class ReportRowTable {
public:
    explicit ReportRowTable(QStringList columns);
    const QStringList& columns() const { return m_columns; }
    // One row: a value per column, in column order.
    void append(const std::vector<QVariant>& values);
    int count() const { return int(m_rowStart.size()); }
    // The value of a column of a row; invalid for a name it does not hold.
    QVariant field(int row, const QString& column) const;
    QVariant value(int row, int column) const;
    // Every value of a row by column name.
    QMap<QString, QVariant> fields(int row) const;

private:
    QStringList m_columns;
    QByteArray m_cells;
    std::vector<qsizetype> m_rowStart;
    std::vector<QVariant> m_others; // values of other types, in their cells by index
};

// Rows formed when they are read, from data the report holds (the series of
// a simulation) rather than from a copy of the rows: a table of a million
// rows takes no more room than its data. Read from any thread.
class ReportRowSource {
public:
    virtual ~ReportRowSource() = default;
    virtual int count() const = 0;
    // The value of a column of a row, as the report database reads it back;
    // invalid for a name it does not hold.
    virtual QVariant field(int row, const QString& column) const = 0;
};

struct ReportRowSet {
    std::vector<ReportRow> rows;
    // When set, the rows are those of the table (and `rows` is empty).
    std::shared_ptr<const ReportRowTable> table;
    // When set, the rows are those the source forms (and `rows` is empty).
    std::shared_ptr<const ReportRowSource> source;

    int count() const { return source ? source->count() : table ? table->count() : int(rows.size()); }
    // The field of row i, whichever way the rows are held.
    QVariant field(int row, const QString& name) const {
        if (source) return row >= 0 && row < source->count() ? source->field(row, name) : QVariant();
        if (table) return table->field(row, name);
        return row >= 0 && row < int(rows.size()) ? rows[size_t(row)].field(name) : QVariant();
    }
};

inline const ReportRowSet& ReportRow::chapter(const QString& name) const {
    static const ReportRowSet empty;
    const auto it = chapters.find(name);
    return it == chapters.end() || !it.value() ? empty : *it.value();
}

} // namespace cvn
