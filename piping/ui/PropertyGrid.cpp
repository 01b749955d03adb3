// The piping window's property grid: named items in collapsible categories with a help text.
#include "piping/ui/PropertyGrid.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace cvn::piping {

namespace {
constexpr int kItemRole = Qt::UserRole + 1;
constexpr int kTwipsPerPixel = 15;
// The name column before a fill sizes it; and the room a cell keeps beside its text.
constexpr int kNameColumnWidth = 170;
constexpr int kCellPadding = 12;
} // namespace

// The editors of the value column: a line edit for texts, a list for choices
// and for true/false values. Committing an editor is the user's edit.
class PropertyGridDelegate : public QStyledItemDelegate {
public:
    explicit PropertyGridDelegate(PropertyGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        PropertyItem* item = itemOf(index);
        if (!item || !item->editable || index.column() != 1) return nullptr;
        if (item->kind == ItemKind::Text) return new QLineEdit(parent);
        auto* box = new QComboBox(parent);
        if (item->kind == ItemKind::Bool)
            box->addItems({m_grid->labelText(4), m_grid->labelText(5)});
        else
            box->addItems(item->choices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        PropertyItem* item = itemOf(index);
        if (!item) return;
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(item->value.toString());
        } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
            if (item->kind == ItemKind::Bool)
                box->setCurrentIndex(item->value.toBool() ? 0 : 1);
            else
                box->setCurrentIndex(item->value.toInt() - 1);
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        PropertyItem* item = itemOf(index);
        if (!item) return;
        const QString name = item->name;
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            if (line->text() != item->value.toString()) m_grid->userEdit(name, line->text());
        } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
            if (item->kind == ItemKind::Bool) {
                const bool v = box->currentIndex() == 0;
                if (v != item->value.toBool()) m_grid->userEdit(name, v);
            } else if (box->currentIndex() + 1 != item->value.toInt()) {
                m_grid->userEdit(name, box->currentIndex() + 1);
            }
        }
    }

private:
    PropertyItem* itemOf(const QModelIndex& index) const {
        const QString name = index.siblingAtColumn(0).data(kItemRole).toString();
        return name.isEmpty() ? nullptr : m_grid->item(name);
    }
    PropertyGrid* m_grid;
};

PropertyGrid::PropertyGrid(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("PropertyGridTree"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(0, kNameColumnWidth);
    // The columns are fitted to the grid's width (the names give way first): no sideways scrolling.
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setItemDelegate(new PropertyGridDelegate(this));
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("PropertyGridDescription"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_description->setFrameShape(QFrame::StyledPanel);
    v->addWidget(m_tree, 1);
    v->addWidget(m_description);
    setDescriptionHeight(m_descriptionHeight);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { showDescription(); });
}

PropertyGrid::~PropertyGrid() = default;

void PropertyGrid::setLabelText(int index, const QString& text) {
    if (index >= 1 && index < m_labelTexts.size()) m_labelTexts[index] = text;
}

QString PropertyGrid::labelText(int index) const {
    return index >= 1 && index < m_labelTexts.size() ? m_labelTexts[index] : QString();
}

void PropertyGrid::setDescriptionHeight(int twips) {
    m_descriptionHeight = twips;
    m_description->setFixedHeight(std::max(0, twips / kTwipsPerPixel));
}

void PropertyGrid::Clear() {
    m_tree->clear();
    m_items.clear();
    m_categories.clear();
    showDescription();
}

void PropertyGrid::beginFill() {
    m_firstFill = m_categories.empty();
    m_rememberedExpanded.clear();
    for (const auto& [name, row] : m_categories)
        m_rememberedExpanded.emplace_back(name, row->isExpanded());
    m_tree->setUpdatesEnabled(false);
    Clear();
    m_filling = true;
}

QTreeWidgetItem* PropertyGrid::categoryRow(const QString& name) {
    for (const auto& [n, row] : m_categories)
        if (n == name) return row;
    auto* row = new QTreeWidgetItem(m_tree, {name});
    // A row's span lays the whole tree out at once: a fill spans its
    // category rows when all of them are in (see endFill).
    if (!m_filling) row->setFirstColumnSpanned(true);
    QFont f = row->font(0);
    f.setBold(true);
    row->setFont(0, f);
    row->setFlags(Qt::ItemIsEnabled);
    m_categories.emplace_back(name, row);
    return row;
}

PropertyItem& PropertyGrid::addItem(const QString& name, ItemKind kind, const QString& category,
                                    const QVariant& value, const QString& title, const QString& description) {
    auto item = std::make_unique<PropertyItem>();
    item->name = name;
    item->kind = kind;
    item->category = category;
    item->value = kind == ItemKind::Choice && !value.isValid() ? QVariant(0) : value;
    item->title = title;
    item->description = description;
    item->row = new QTreeWidgetItem(categoryRow(category), {name});
    item->row->setData(0, kItemRole, name);
    item->row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    PropertyItem& ref = *item;
    m_items.push_back(std::move(item));
    showValue(ref);
    return ref;
}

void PropertyGrid::addChoice(const QString& name, const QString& text) {
    if (PropertyItem* i = item(name)) {
        i->choices.append(text);
        showValue(*i);
    }
}

int PropertyGrid::textWidth(const QString& text, int kind) const {
    const QFont font = m_tree->font();
    // The names are measured at the tree's resolution, the values at the
    // primary screen's (a font's metrics without a device).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::array<int, 4> dpi = {m_tree->logicalDpiX(), m_tree->logicalDpiY(),
                                    screen ? qRound(screen->logicalDotsPerInchX()) : 0,
                                    screen ? qRound(screen->logicalDotsPerInchY()) : 0};
    if (font != m_measuredFont || dpi != m_measuredDpi) {
        for (QHash<QString, int>& widths : m_textWidths)
            widths.clear();
        m_measuredFont = font;
        m_measuredDpi = dpi;
    }
    QHash<QString, int>& widths = m_textWidths[static_cast<size_t>(kind)];
    if (const auto it = widths.constFind(text); it != widths.constEnd()) return *it;
    int width = 0;
    if (kind == 0) {
        width = m_tree->fontMetrics().horizontalAdvance(text);
    } else {
        QFont f = font;
        f.setBold(kind == 2);
        width = QFontMetrics(f).horizontalAdvance(text);
    }
    widths.insert(text, width);
    return width;
}

int PropertyGrid::namesWidth() const {
    int widest = 0;
    for (const auto& i : m_items)
        widest = std::max(widest, textWidth(i->name, 0));
    // The rows sit two levels in (the categories are decorated too), and the cell keeps its padding.
    return widest == 0 ? kNameColumnWidth : widest + 2 * m_tree->indentation() + kCellPadding;
}

int PropertyGrid::valuesWidth() const {
    int widest = 0;
    for (const auto& i : m_items)
        widest = std::max(widest, textWidth(displayText(*i), i->modified ? 2 : 1));
    return widest + kCellPadding;
}

int PropertyGrid::neededWidth() const {
    if (m_items.empty()) return 0;
    const int frame = 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width();
    return namesWidth() + valuesWidth() + frame;
}

void PropertyGrid::fitColumns() {
    if (m_items.empty()) return;
    const int room = m_tree->viewport()->width() - valuesWidth();
    m_tree->setColumnWidth(0, std::max(kNameColumnWidth / 2, std::min(namesWidth(), room)));
}

void PropertyGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitColumns();
}

void PropertyGrid::endFill() {
    if (m_filling)
        for (const auto& [name, row] : m_categories)
            row->setFirstColumnSpanned(true);
    m_filling = false;
    for (const auto& [name, row] : m_categories) {
        bool expanded = false;
        if (!m_firstFill)
            for (const auto& [n, e] : m_rememberedExpanded)
                if (n == name) expanded = e;
        row->setExpanded(expanded);
    }
    m_tree->setUpdatesEnabled(true);
    fitColumns();
}

QString PropertyGrid::categoryName(int i) const {
    return i >= 1 && i <= categoryCount() ? m_categories[static_cast<size_t>(i - 1)].first : QString();
}

bool PropertyGrid::categoryExpanded(const QString& name) const {
    for (const auto& [n, row] : m_categories)
        if (n == name) return row->isExpanded();
    return false;
}

void PropertyGrid::setCategoryExpanded(const QString& name, bool expanded) {
    for (const auto& [n, row] : m_categories)
        if (n == name) row->setExpanded(expanded);
}

PropertyItem* PropertyGrid::item(const QString& name) const {
    for (const auto& i : m_items)
        if (i->name == name) return i.get();
    return nullptr;
}

void PropertyGrid::setValue(const QString& name, const QVariant& value) {
    if (PropertyItem* i = item(name)) {
        i->value = value;
        showValue(*i);
    }
}

void PropertyGrid::setEditable(const QString& name, bool editable) {
    if (PropertyItem* i = item(name)) {
        i->editable = editable;
        showValue(*i);
    }
}

void PropertyGrid::setModified(const QString& name, bool modified) {
    if (PropertyItem* i = item(name)) {
        i->modified = modified;
        showValue(*i);
    }
}

QString PropertyGrid::displayText(const PropertyItem& item) const {
    switch (item.kind) {
    case ItemKind::Bool:
        return item.value.toBool() ? labelText(4) : labelText(5);
    case ItemKind::Choice: {
        const int n = item.value.toInt();
        return n >= 1 && n <= item.choices.size() ? item.choices[n - 1] : QString();
    }
    case ItemKind::Text:
        break;
    }
    return item.value.toString();
}

void PropertyGrid::showValue(PropertyItem& item) {
    if (!item.row) return;
    item.row->setText(1, displayText(item));
    QFont f = item.row->font(1);
    f.setBold(item.modified);
    item.row->setFont(1, f);
    item.row->setForeground(1, item.editable ? palette().text()
                                             : palette().brush(QPalette::Disabled, QPalette::Text));
}

void PropertyGrid::userEdit(const QString& name, const QVariant& value) {
    PropertyItem* i = item(name);
    if (!i || !i->editable) return;
    switch (i->kind) {
    case ItemKind::Text:
        i->value = value.toString();
        break;
    case ItemKind::Bool:
        i->value = value.toBool();
        break;
    case ItemKind::Choice:
        if (value.toInt() < 1 || value.toInt() > i->choices.size()) return;
        i->value = value.toInt();
        break;
    }
    showValue(*i);
    emit itemChanged(name);
}

void PropertyGrid::showDescription() {
    QTreeWidgetItem* row = m_tree->currentItem();
    PropertyItem* i = row ? item(row->data(0, kItemRole).toString()) : nullptr;
    if (!i) {
        m_description->clear();
        return;
    }
    const QString title = i->title.isEmpty() ? i->name : i->title;
    m_description->setText(
        QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), i->description.toHtmlEscaped()));
}

} // namespace cvn::piping
