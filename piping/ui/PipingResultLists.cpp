// The piping window's result lists: the review list and the required-pipe lists.
#include "piping/ui/PipingResultLists.h"

#include "common/core/Resources.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/MessageBox.h"

#include <QDir>
#include <QHeaderView>

namespace cvn::piping {

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int FileTextRole = Qt::UserRole + 1;
// Twips at 96 dpi.
int twips(int t) {
    return t / 15;
}

} // namespace

void fillResultList(QTreeWidget& list, const ResultTable& table) {
    list.clear();
    list.setColumnCount(int(table.headers.size()));
    list.setHeaderLabels(table.headers);
    for (const ResultRow& row : table.rows) {
        auto* item = new QTreeWidgetItem(&list);
        for (size_t c = 0; c < row.cells.size(); ++c) {
            item->setText(int(c), row.cells[c].text);
            item->setData(int(c), FileTextRole, row.cells[c].fileText);
        }
        item->setData(0, KeyRole, row.key);
    }
}

PipingListRows listExportRows(const QTreeWidget& list) {
    PipingListRows rows;
    const QTreeWidgetItem* header = list.headerItem();
    for (int c = 0; c < list.columnCount(); ++c)
        rows.headers << header->text(c);
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        QStringList fields;
        for (int c = 0; c < list.columnCount(); ++c) {
            const QVariant file = item->data(c, FileTextRole);
            fields << (file.isValid() ? file.toString() : item->text(c));
        }
        rows.rows.push_back(fields);
    }
    return rows;
}

bool exportPipingList(QWidget* parent, const PipingListRows& rows, bool removeUnits) {
    const QString folder = pipingExportFolder();
    QDir().mkpath(folder);
    const QString path = chooseExportFile(
        parent, QString(),
        QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt|CSV Files (*.csv)|*.csv"),
        QDir(folder).filePath(pipingExportFileName()));
    if (path.isEmpty()) return false;
    QString error;
    if (!WritePipingListExport(path, rows, removeUnits, &error)) {
        MsgBox(parent, error, vbExclamation);
        return false;
    }
    return true;
}

PipingReviewList::PipingReviewList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("lsvReview"));
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &PipingReviewList::lsvReview_ColumnClick);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        setCurrentItem(item);
        emit elementClicked(item->data(0, KeyRole).toString());
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit displayOptionsRequested(); });
}

void PipingReviewList::SetupReviewListView(const ResultTable& table, int sortColumn) {
    setSortingEnabled(false);
    fillResultList(*this, table);
    setColumnWidth(0, twips(2500));
    if (table.headers.size() > 1 && sortColumn == 1) setColumnWidth(1, twips(2500));
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        item->setForeground(0, Qt::black);
        for (int c = 1; c < columnCount(); ++c)
            item->setForeground(c, QColor(0, 0, 255));
    }
    m_sortColumn = sortColumn;
    applySort();
    if (topLevelItemCount() > 0) setCurrentItem(topLevelItem(0));
}

void PipingReviewList::lsvReview_ColumnClick(int column) {
    m_sortColumn = column;
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sorted = true;
    applySort();
}

void PipingReviewList::applySort() {
    // Cells compare as texts: "10.0 ft" comes before "9.0 ft".
    if (m_sorted) sortItems(m_sortColumn, m_order);
    header()->setSortIndicatorShown(m_sorted);
    if (m_sorted) header()->setSortIndicator(m_sortColumn, m_order);
}

} // namespace cvn::piping
