#pragma once
// The property grid of the piping window: named items (a text, a true/false
// value or a choice from a list) in collapsible categories, with a help text
// for the current item underneath. The window fills it for the selected
// piping unit and hears of every value the user changes through itemChanged.
// A refill keeps which categories were open; a first fill shows them closed.

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace cvn::piping {

enum class ItemKind : int {
    Choice = 2, // value: the number, from 1, of the chosen entry of choices
    Bool = 3,   // value: bool
    Text = 6,   // value: QString
};

struct PropertyItem {
    QString name; // unique within one fill
    ItemKind kind = ItemKind::Text;
    QString category;
    QVariant value;
    QStringList choices; // Choice items
    bool editable = true;
    bool modified = false;
    QString title;
    QString description;
    QTreeWidgetItem* row = nullptr;
};

class PropertyGrid : public QWidget {
    Q_OBJECT
public:
    explicit PropertyGrid(QWidget* parent = nullptr);
    ~PropertyGrid() override;

    // Texts of the grid itself: 1 "Alphabetic", 2 "Categorized", 3 "*Misc", 4 "True", 5 "False".
    void setLabelText(int index, const QString& text);
    QString labelText(int index) const;
    int viewMode = 1;

    // Height of the help text below the items, in twips (1200 side by side, 800 stacked).
    void setDescriptionHeight(int twips);
    int descriptionHeight() const { return m_descriptionHeight; }

    // Removes every item and category.
    void Clear();
    // A refill: starts (remembering the open categories), adds, ends.
    void beginFill();
    PropertyItem& addItem(const QString& name, ItemKind kind, const QString& category, const QVariant& value,
                          const QString& title = QString(), const QString& description = QString());
    void addChoice(const QString& name, const QString& text);
    void endFill();

    int categoryCount() const { return static_cast<int>(m_categories.size()); }
    // Category i from 1.
    QString categoryName(int i) const;
    bool categoryExpanded(const QString& name) const;
    void setCategoryExpanded(const QString& name, bool expanded);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    // The item of that name in the current fill, or null.
    PropertyItem* item(const QString& name) const;
    // Writes a value from code (no itemChanged) and shows it.
    void setValue(const QString& name, const QVariant& value);
    void setEditable(const QString& name, bool editable);
    void setModified(const QString& name, bool modified);
    // The text the grid shows for an item's value.
    QString displayText(const PropertyItem& item) const;

    // What the user's editor does when it commits: the value is stored,
    // shown and reported through itemChanged (editable items only). The
    // value is a text for Text items, a bool for Bool items and a choice
    // number (from 1) for Choice items.
    void userEdit(const QString& name, const QVariant& value);

    QTreeWidget* tree() const { return m_tree; }

    // The width in pixels the grid needs to show every name and every value
    // of its current fill whole (0 with no items). The name column is sized
    // to the longest name; where the grid is narrower the names give way
    // first, down to what the values leave them.
    int neededWidth() const;

signals:
    void itemChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showValue(PropertyItem& item);
    // The widths the names and the values need (pixels, with the padding of their cells).
    int namesWidth() const;
    int valuesWidth() const;
    // The width of a text: kind 0 a name in the tree's own metrics, 1 and 2
    // a value in the tree's font made plain and bold. Widths are kept while
    // the tree's font and the resolutions it is measured at stay as they
    // were: the grid is measured again at every fill and resize, mostly
    // over the same texts.
    int textWidth(const QString& text, int kind) const;
    void fitColumns();
    void showDescription();
    QTreeWidgetItem* categoryRow(const QString& name);

    QTreeWidget* m_tree = nullptr;
    QLabel* m_description = nullptr;
    std::vector<std::unique_ptr<PropertyItem>> m_items;
    std::vector<std::pair<QString, QTreeWidgetItem*>> m_categories;
    std::vector<std::pair<QString, bool>> m_rememberedExpanded;
    bool m_firstFill = true;
    bool m_filling = false; // between beginFill and endFill
    mutable std::array<QHash<QString, int>, 3> m_textWidths;
    mutable QFont m_measuredFont;
    mutable std::array<int, 4> m_measuredDpi{};
    int m_descriptionHeight = 1200;
    QStringList m_labelTexts{QString(),
                             QStringLiteral("Alphabetic"),
                             QStringLiteral("Categorized"),
                             QStringLiteral("*Misc"),
                             QStringLiteral("True"),
                             QStringLiteral("False")};
    friend class PropertyGridDelegate;
};

} // namespace cvn::piping
