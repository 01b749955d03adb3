#pragma once
// What a page of the finance window is handed (FinancePageContext: the
// parent of its controls, the analysis, the unit switch and the window's
// boxes) and the helpers every page builds its controls with (FinancePage).
// A page lays out its own controls, shows the analysis in them and stores
// what is typed into the analysis; what another page or the window does, it
// asks through the hooks of its own that the window sets.

#include "common/core/Resources.h"
#include "finance/core/FinanceModel.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace cvn {
class NumericBox;
struct BoxConfig;
struct BoxContext;
} // namespace cvn

namespace cvn::fin {

// The boxes of the window's pages, each bound to a value of the analysis and
// known by its control's name (the window's tests and its reports drive them
// by name). Every box shares the window's context: its unit switch and its
// guard while it fills its controls.
class NamedByCaption;

class FinanceBoxes {
public:
    FinanceBoxes(QWidget* parent, std::function<bool()> metric, std::function<bool()> fillingControls);

    NumericBox* bind(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                     std::function<void(double)> set);
    NumericBox* box(const QString& objectName) const;
    // Each box names its input in messages by its row's caption, as the
    // window's captions now show it.
    void nameByCaptions();

private:
    QWidget* m_parent;
    std::function<bool()> m_metric;
    std::function<bool()> m_filling;
    std::map<QString, NumericBox*> m_boxes;
    std::vector<NamedByCaption*> m_namers; // owned by their boxes
};

// What a caption, a box or a list shows (none for another kind of control):
// the text the finance reports read of it.
std::optional<QString> textShownBy(const QWidget* control);

// What the window hands each page.
struct FinancePageContext {
    QWidget* parent;              // of the page's controls, and the context of their connections
    FinanceModel& model;          // the analysis the page shows and stores into
    std::function<bool()> metric; // the unit switch is on metric
    FinanceBoxes& boxes;          // where the page's boxes are bound
};

class FinancePage {
public:
    // What the page's control of that name shows; none when the page has no
    // such caption, box or list.
    std::optional<QString> shownText(const QString& name) const { return textShownBy(ctl(name)); }

protected:
    explicit FinancePage(const FinancePageContext& context);
    ~FinancePage() = default;

    QWidget* window() const { return m_parent; }
    // A caption or a box of the page, named; a box bound to the analysis.
    QLabel* lbl(const QString& name, const QString& text = QString());
    QLineEdit* edit(const QString& name);
    NumericBox* bind(QLineEdit* e, const BoxConfig& config, std::function<double()> get,
                     std::function<void(double)> set);
    // A control the page built, kept under its name (set before): the page
    // finds its own controls, never another page's or the window's.
    template <typename T> T* own(T* control) {
        m_controls.emplace(control->objectName(), control);
        return control;
    }
    template <typename T = QWidget> T* ctl(const QString& name) const {
        const auto it = m_controls.find(name);
        return it == m_controls.end() ? nullptr : qobject_cast<T*>(it->second);
    }
    NumericBox* box(const QString& objectName) const;
    QString T_(int id) const { return GetResourceText(id); }
    bool metric() const { return m_metric(); }

    FinanceModel& m;

private:
    QWidget* m_parent;
    std::function<bool()> m_metric;
    FinanceBoxes& m_boxes;
    std::map<QString, QWidget*> m_controls;
    std::map<QString, NumericBox*> m_ownBoxes;
};

} // namespace cvn::fin
