#pragma once
// What the surface water window's pages share: small builders of controls
// (each gets its objectName, "<name>" or "<name>_<index>"), the resource
// texts and colours, the box configuration helpers and SWPage, the base of
// every page.

#include "common/core/Resources.h"
#include "common/ui/NumericBox.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/ui/pages/SWPageContext.h"

#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace cvn::swui {

// The text of a resource id, or the English text when the library has none.
inline QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

inline const QColor kGrey(119, 119, 119);
inline const QColor kDarkBlue(48, 48, 136);
inline const QColor kDarkRed(187, 80, 80);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kPurple(128, 0, 128);
inline const QColor kLightPink(255, 192, 255);
inline const QColor kCaptionGrey(102, 102, 102);

inline void setTextColour(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

inline QString indexedName(const QString& name, int index) {
    return index < 0 ? name : name + QStringLiteral("_%1").arg(index);
}
// A control of type W under parent, with its name.
template <typename W> W* newNamed(QWidget* parent, const QString& name, int index = -1) {
    auto* w = new W(parent);
    w->setObjectName(indexedName(name, index));
    return w;
}
inline QLabel* newLabel(QWidget* parent, const QString& name, int index = -1) {
    return newNamed<QLabel>(parent, name, index);
}
inline QLineEdit* newEdit(QWidget* parent, const QString& name, int index = -1) {
    auto* e = newNamed<QLineEdit>(parent, name, index);
    e->setMaximumWidth(110);
    return e;
}
inline QPushButton* newButton(QWidget* parent, const QString& name, int index = -1) {
    auto* b = newNamed<QPushButton>(parent, name, index);
    b->setAutoFillBackground(true);
    return b;
}
inline QRadioButton* newRadio(QWidget* parent, const QString& name, int index = -1) {
    return newNamed<QRadioButton>(parent, name, index);
}
inline QGroupBox* newGroup(QWidget* parent, const QString& name, int index = -1) {
    return newNamed<QGroupBox>(parent, name, index);
}
// A box with its unit label beside it.
inline QWidget* withUnit(QWidget* box, QLabel* unit) {
    auto* w = new QWidget(box->parentWidget());
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    box->setParent(w);
    unit->setParent(w);
    h->addWidget(box);
    h->addWidget(unit);
    h->addStretch();
    return w;
}
// A form row of a box between its caption and its unit label; the three
// controls are created under parent with their names (and index).
inline void addUnitRow(QFormLayout* form, QWidget* parent, int index, QLabel*& label, const char* labelName,
                       QLineEdit*& edit, const char* editName, QLabel*& units, const char* unitsName) {
    edit = newEdit(parent, QString::fromLatin1(editName), index);
    label = newLabel(parent, QString::fromLatin1(labelName), index);
    units = newLabel(parent, QString::fromLatin1(unitsName), index);
    form->addRow(label, withUnit(edit, units));
}

// A box's configuration: how it reads, its unit, display pattern, range,
// the value that replaces a zero left in it, and its variants. (An entry
// out of range keeps the value held.)
inline BoxConfig cfg(ReadRule rule, UnitConversion unit, const char* pattern, std::optional<double> lo,
                     std::optional<double> hi, double zeroDefault, unsigned variants) {
    BoxConfig c;
    c.rule = rule;
    c.unit = unit;
    c.pattern = QString::fromLatin1(pattern);
    c.minValue = lo;
    c.maxValue = hi;
    c.zeroDefault = zeroDefault;
    c.variants = variants;
    return c;
}
// The design's rule for a box's input decides what it accepts: an entry the
// rule refuses, or text that is no number, is not stored while typing, and
// leaving the box leaves the value held before the entry and says why.
inline BoxConfig ruled(BoxConfig c, SwInput input) {
    c.inputRule = surfaceWaterRule(input);
    c.variants |= VariantL;
    c.followsDesign = true;
    return c;
}

// Sets settingUnits for its lifetime and then puts back the value it found.
class SettingUnitsScope {
public:
    explicit SettingUnitsScope(SurfaceWaterDesign& d) : m_d(d), m_saved(d.settingUnits) {
        d.settingUnits = true;
    }
    ~SettingUnitsScope() { m_d.settingUnits = m_saved; }
    SettingUnitsScope(const SettingUnitsScope&) = delete;
    SettingUnitsScope& operator=(const SettingUnitsScope&) = delete;

private:
    SurfaceWaterDesign& m_d;
    bool m_saved;
};

} // namespace cvn::swui

namespace cvn {

// The base of the window's pages: the window's context and the page's
// numeric boxes, each bound to a member of the design.
class SWPage : public QWidget {
public:
    explicit SWPage(SWPageContext& context, QWidget* parent = nullptr) : QWidget(parent), m_ctx(context) {}

protected:
    SurfaceWaterDesign& d() const { return m_ctx.design(); }
    bool metric() const { return m_ctx.metric(); }

protected:
    using QWidget::metric; // the paint device's overload, beside ours

    // A box of the page; one whose value takes no part in the calculation
    // (calculates false) marks nothing stale.
    NumericBox* box(QLineEdit* e, BoxConfig c, std::function<double()> get, std::function<void(double)> set,
                    bool calculates = true) {
        BoxContext context{[this] { return m_ctx.metric(); }, [this] { return d().settingUnits; },
                           [this] { m_ctx.MarkCalculationStale(); }};
        if (!calculates) context.markStale = nullptr;
        auto* b = new NumericBox(e, std::move(c), context, std::move(get), std::move(set), this);
        m_boxes.push_back(b);
        return b;
    }
    // Shows the values of these boxes again, in the current units.
    void showBoxes(std::initializer_list<QLineEdit*> edits) const {
        for (QLineEdit* e : edits)
            for (NumericBox* b : m_boxes)
                if (b->edit() == e) b->show();
    }

    SWPageContext& m_ctx;
    std::vector<NumericBox*> m_boxes;
};

} // namespace cvn
