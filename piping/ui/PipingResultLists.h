#pragma once
// The result lists of the piping window: the review list `lsvReview` (one
// row per shown element, columns chosen by the display options, sorted as
// text by a header click, each click reversing the direction), the list of
// required pipes `lsvRequiredPipes`, and the export of a list as shown.
// Each cell keeps the text an export writes ('.' decimals) beside the text
// it shows.

#include "piping/core/PipingListExport.h"
#include "piping/core/PipingResultTexts.h"

#include <QTreeWidget>

namespace cvn::piping {

// Replaces the columns and rows of a report-style list with a table.
void fillResultList(QTreeWidget& list, const ResultTable& table);
// The headings and rows of a list in the order it shows them, with the
// cells' export texts.
PipingListRows listExportRows(const QTreeWidget& list);
// The export command of a list: the save dialog in the documents folder's
// Piping folder proposing "Untitled.csv", then the file written whole. A
// cancelled dialog writes nothing and says nothing; a failed write says why.
// True when a file was written.
bool exportPipingList(QWidget* parent, const PipingListRows& rows, bool removeUnits);

class PipingReviewList : public QTreeWidget {
    Q_OBJECT
public:
    explicit PipingReviewList(QWidget* parent = nullptr);

    // SetupReviewListView: rebuilds columns and rows; the sort column goes
    // back to Name or Group Name, the sorted mode and direction stay; the
    // first row is selected.
    void SetupReviewListView(const ResultTable& table, int sortColumn);
    // ColumnClick: sorts by the column, reversing the direction.
    void lsvReview_ColumnClick(int column);

    bool sorted() const { return m_sorted; }
    Qt::SortOrder sortOrder() const { return m_order; }

signals:
    // ItemClick: the element's tree node key.
    void elementClicked(const QString& key);
    // DblClick: the Display Options action.
    void displayOptionsRequested();

private:
    void applySort();
    bool m_sorted = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_order = Qt::DescendingOrder; // the first click gives ascending
};

} // namespace cvn::piping
