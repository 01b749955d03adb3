#pragma once
// The rows of the piping window's property grid for one piping unit (names,
// flags, pipes, fittings, results of one flow mode, totals, pump), with
// every value converted and formatted for English or metric display, and
// what an edit of a row stores into the unit. The window only places the
// rows and hands edits back; names and captions come from the loaded
// language library, so the rows and the edits always build the same names.

#include "engineering/core/FittingList.h"
#include "piping/core/PipingRecords.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace cvn::piping {

enum class RowKind : int { Choice = 2, Bool = 3, Text = 6 };

struct PropertyRow {
    QString name;
    RowKind kind = RowKind::Text;
    QString category;
    QString text;        // Text rows: the formatted value
    bool flag = false;   // Bool rows
    int choice = 0;      // Choice rows: entry number from 1
    QStringList choices; // Choice rows
    QString title;
    QString description;
    bool editable = true;
};

// Every row of the unit in display order; results are those of flowMode.
std::vector<PropertyRow> pipingPropertyRows(const PipingUnit& unit, int flowMode, bool metric,
                                            const FittingCatalogue& catalogue);

// Names the rows and the edits share.
QString fittingCategoryCaption(int unitType, int category);
QString pipeItemName(int pipe, const QString& word); // "Pipe 1 Name"
QString lengthLabel(bool metric);
QString volumeLabel(bool metric);
QString diameterLabel(bool metric);

struct PropertyEditOutcome {
    bool stored = false; // the unit changed
    QString error;       // a message for the user; nothing stored
    QString notice; // a message for the user about what was stored (a fitting the catalogue does not cover)
    QStringList refreshRows; // rows whose shown value or editability follows from the edit
    bool renamePump = false; // the Pump Name row: the window renames the linked pump
    QString pumpName;
};

// Stores an edited row's value into the unit (a text for Text rows, a bool
// for Bool rows, the entry number for Choice rows). Numbers are read in the
// display locale and converted from metric when metric is set; a text that
// is no number, or a negative length or volume, is refused with a message
// and stores nothing.
PropertyEditOutcome applyPropertyEdit(PipingUnit& unit, const QString& rowName, RowKind kind,
                                      const QVariant& value, bool metric, const FittingCatalogue& catalogue);

} // namespace cvn::piping
