#pragma once
// Small helpers the input pages share: resource texts, control names, the
// box context of a page, the settingUnits guard and writing display texts.

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/ui/pages/BHPageValues.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <functional>

namespace cvn::bhpages {

// The text of a resource id in the loaded language (empty when the library has none for it).
inline QString text(int id) {
    return ResourceTextOr(id, QString());
}

// objectName of a control: the bare name, or the name and "_<index>" for a control of an indexed group.
template <typename W> W* named(W* w, const char* name, int index = -1) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

// The box context of a page: the window's metric switch, its settingUnits
// flag and its stale mark. markStale false gives a box that never marks.
inline BoxContext boxContext(const BHPageValues& v, bool markStale = true) {
    BoxContext c;
    c.metric = v.metricCheck;
    BoreholeDesign* d = &v.design;
    c.settingUnits = [d] { return d->settingUnits; };
    if (markStale) c.markStale = v.markStale;
    return c;
}

// A box held to its input's box rule (BoreholeInputRules.h): the rule decides
// what is accepted, in place of the box's own range. An entry the rule
// refuses, or text that is no number, is not stored while it is typed (the
// design keeps its value); leaving the box leaves the value held before the
// entry, shows it and says why. The box follows the design: it always shows
// what the design holds.
inline BoxConfig ruled(BoxConfig c, BhInput input) {
    c.inputRule = boreholeBoxRule(input);
    c.variants |= VariantL;
    c.followsDesign = true;
    return c;
}

// A box whose input the design's kind of bore may hold narrower than its
// rule (a coaxial bore, a Quendra probe: boreholeBoxRule of the design). Its
// rule is taken again from the design when the focus enters the box and
// before the box judges the entry on leaving, so that the box refuses what
// the check before Calculate would refuse for the bore as it now stands.
class FollowsBore : public QObject {
public:
    FollowsBore(NumericBox* box, BhInput input, const BoreholeDesign& design)
        : QObject(box), m_box(box), m_input(input), m_design(design) {
        refresh();
        box->edit()->installEventFilter(this);
    }
    void refresh() { m_box->config().inputRule = boreholeBoxRule(m_input, m_design); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) refresh();
        return false;
    }

private:
    NumericBox* m_box;
    BhInput m_input;
    const BoreholeDesign& m_design;
};
inline NumericBox* followsBore(NumericBox* box, BhInput input, const BHPageValues& v) {
    new FollowsBore(box, input, v.design);
    return box;
}

// A box of a page (the box itself tells the user why it refused an entry).
inline NumericBox* told(NumericBox* box, const BHPageValues&) {
    return box;
}

// Sets settingUnits for its lifetime and then puts back the value it found.
class SettingUnitsScope {
public:
    explicit SettingUnitsScope(BoreholeDesign& d) : m_d(d), m_saved(d.settingUnits) { d.settingUnits = true; }
    ~SettingUnitsScope() { m_d.settingUnits = m_saved; }
    SettingUnitsScope(const SettingUnitsScope&) = delete;
    SettingUnitsScope& operator=(const SettingUnitsScope&) = delete;

private:
    BoreholeDesign& m_d;
    bool m_saved;
};

// Shows a box's member again, without running any change handling: a value
// written for display is never read back. What shows is the member through
// the box's own configuration (its unit and pattern), whatever text or value
// a page worked out for it: a box never shows another number than its
// design holds. Returns true when the text changed.
inline bool showText(NumericBox* box, const QString& = {}) {
    if (!box || !box->edit()) return false;
    const QString before = box->edit()->text();
    box->show();
    return box->edit()->text() != before;
}
inline bool showValue(NumericBox* box, double = 0, const QString& = {}) {
    return showText(box);
}

// Runs a function when the line edit loses the focus, before the box's own
// leaving handling (install after the NumericBox of the edit).
class BeforeLeave : public QObject {
public:
    BeforeLeave(QLineEdit* edit, std::function<void()> fn) : QObject(edit), m_fn(std::move(fn)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && m_fn) m_fn();
        return false;
    }

private:
    std::function<void()> m_fn;
};

} // namespace cvn::bhpages
