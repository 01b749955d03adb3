#pragma once
// Lines of pasted clipboard text. The clipboard ends lines with CR LF on some
// systems and LF alone on others: both (and a lone CR) end a line.
//
// A table pasted from a spreadsheet is read as a person means it: a header
// row (a first row with no number in it) and a leading label column (month
// names in any language, "Jan", "Ene", "1월", or the rows' numbers) are
// recognised and left out; a cell with text where a number belongs refuses
// the whole paste, naming its row and column as the spreadsheet shows them.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cvn {

// The lines of the text, at most maxLines; a last line without a line end
// counts as a line (a spreadsheet row copied alone often has none).
QStringList pastedLines(const QString& text, int maxLines);

// The text before the first line end (the whole text without one).
QString firstPastedLine(const QString& text);

struct PastedTable {
    // The numbers of each row of data, at most `columns` each; an empty
    // cell (or one a shorter row lacks) holds none: the table keeps what it
    // holds there.
    std::vector<std::vector<std::optional<double>>> rows;
    bool headerSkipped = false;
    bool labelsSkipped = false;
    // Why nothing is to be taken: text where a number belongs, with its row
    // and column in the pasted text (counted from 1, header and labels
    // included), or more rows or numbers than fit from where the paste
    // goes. Set, `rows` is empty.
    std::optional<QString> refusal;
};

// Reads a table of at most maxRows rows of data of `columns` numbers each
// (a table with more is refused whole, never cut). firstRow is
// the number (from 1) of the table row the paste starts at (a month), which
// the rows' own numbers in a label column may follow.
PastedTable readPastedTable(const QString& text, int maxRows, int columns, int firstRow = 1);

} // namespace cvn
