#pragma once
// What the builder window's pages share: the hooks the window hands every
// page (the model, the units, the flag of controls being filled, and the
// other pages' and the overview's procedures a page's commands run), and the
// small helpers of their controls (names, pipe lists, captions, boxes).

#include "builder/core/BuilderModel.h"
#include "common/core/InputRules.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace cvn {

class NumericBox;

// Set by the window before the pages are built (window, model, updating,
// metric) and wired once they all are. A page reaches the others and the
// overview only through these; none knows the window class.
struct BuilderPageHooks {
    QWidget* window = nullptr; // message boxes' parent
    psb::BuilderModel* model = nullptr;
    bool* updatingControls = nullptr; // set while the window fills its controls
    std::function<bool()> metric;

    // The overview: the module design review and the system report.
    std::function<void()> checkCircuitLengthHeadLoss;
    std::function<void()> checkModuleFlushing;
    std::function<void()> reviewModuleDesign;
    std::function<void()> reportVariables;
    std::function<void()> reportSwitchVariables;
    std::function<void(const QString&)> showManifoldCount; // the overview's manifold count
    // The window's Save and Reset commands.
    std::function<void(bool)> fileCommandsEnabled;
    // The "no manifolds" frames of the module and manifold pages.
    std::function<void(bool)> noManifoldsShown;

    // The module page.
    std::function<void()> moduleVariables;
    std::function<void()> moduleSwitchVariables;
    std::function<void()> showFirstModule; // the list's first module, with its handling
    std::function<void()> hideNoModules;
    std::function<void()> hideModuleSummary;
    std::function<void(const QString&)> showActiveManifoldName;
    // The module page's module count caption and circuit separation caption.
    std::function<void(const QString&)> showModuleNumberCaption;
    std::function<void(const QString&)> showModuleSeparationCaption;

    // The manifold page.
    std::function<void()> manifoldVariables;
    std::function<void()> manifoldSwitchVariables;
    std::function<void(int)> selectManifoldQuietly;      // the list's row, without its handling
    std::function<void(const QString&)> showModuleCount; // the manifold's module count
    // A manifold of more than one module cannot be flow-through: off clears the option.
    std::function<void(bool)> allowFlowThrough;
    // The pages' "Extra" captions beside the extra length boxes, which the
    // window fills; each page adds its own as it builds them.
    QList<QLabel*> extraCaptions;
};

namespace psbui {

template <class T> T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
QString arrayName(const char* name, int index);
// An "Extra" caption (lblExtra_<index>), added to the hooks' list.
QLabel* extraCaption(BuilderPageHooks& h, int index);
QString rt(int id);
// The length unit's word (metres or feet).
QString unitWord(bool metric);
// Runs a function when a widget receives an event of a type (after the
// widget's own handling has been offered it).
void onEvent(QWidget* w, QEvent::Type type, std::function<void()> f);
// Runs a function when a widget loses the focus.
inline void onFocusLeave(QWidget* w, std::function<void()> f) {
    onEvent(w, QEvent::FocusOut, std::move(f));
}
// A count box's reading: the whole text as one whole number in the user's
// locale; none for anything else (part of a text is never taken: "12abc",
// "5.5.5" and 3.7 are no count) or a count the count rule refuses.
std::optional<int> readCount(const QString& text);

QComboBox* pipeList(const QString& name);
QStringList pipeSizeNames();
// The pipe types in the order the lists show them; the 13 Japanese types only
// with the Japanese library.
QStringList pipeTypeNames();
void fillList(QComboBox* c, const QStringList& entries, const QString& shown);

// A list with its six commands packed close above it: btn<stem>New, Copy,
// Remove, Renumber, Clear and Summary, and the list lst<stem>.
struct ListCommands {
    QPushButton *add, *copy, *remove, *sort, *clear, *summary;
    QListWidget* list;
};
ListCommands listColumn(QBoxLayout* into, const QString& stem);
// A list's summary table, hidden until its Summary button shows it.
QTreeWidget* summaryTable(const QString& name);
// The frame that covers a page while it has nothing to show, hidden; its
// caption goes to `label` for the page to fill.
QWidget* nothingFrame(const QString& frameName, const QString& labelName, QLabel** label = nullptr);

// A list's summary shown or hidden by its Summary button: while it shows,
// the list's New and other commands are off; with no entry chosen it hides.
void toggleSummary(QTreeWidget* summary, int currentRow, QPushButton* newButton,
                   const QList<QPushButton*>& others, const std::function<void()>& fill);
// One row of a summary: the name, a count and three lengths in feet.
struct SummaryRow {
    QString name;
    int count = 0;
    std::array<double, 3> lengths{};
};
// A summary filled with its rows under the captions of headerIds (the three
// lengths' with the unit), the lengths in the user's units, sorted by name in
// the order its header shows.
void fillSummary(QTreeWidget* summary, bool metric, const std::array<int, 5>& headerIds,
                 const QList<SummaryRow>& rows);

// A length box bound to a model member (none while there is no record), held
// to the builder's length, extra-length or separation rule by its name.
NumericBox* lengthBox(const BuilderPageHooks& h, QObject* parent, QLineEdit* edit, double maxFt,
                      double zeroDefault, bool alwaysReformat, std::function<double*()> member);
// Holds a box to its rule from the builder's rules, within the box's own
// range: a refused entry (text that is no number included) leaves what the
// system held, and the box says why, naming the input.
void bindRule(NumericBox* box, InputRule rule);
// A box the focus only passes through keeps what the system holds: its zero
// rule is for a 0 the user typed, not for a 0 the system holds (a new
// system's runout lengths and flow). Leaving a box changes nothing unless
// the user typed into it.
void keepUntilTyped(NumericBox* box);
// Holds a count box, which the page reads by steps of its own, to its rule:
// a typed count the rule refuses (a fraction and text that is no whole
// number included) is said, naming the input by its caption, and the box
// keeps the count it held.
void guardCount(QObject* parent, QLineEdit* edit, int captionId);

} // namespace psbui
} // namespace cvn
