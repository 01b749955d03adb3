#pragma once
// Small helpers the pages of the horizontal window share: resource texts,
// control names, the box configurations, captions and the fluid lists.

#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/ui/HZDesignHost.h"
#include "horizontal/ui/pages/HZPageContext.h"

#include <functional>

#include <QScrollArea>

namespace cvn::hz::pages {

// The text of a resource id in the loaded language, or the English text.
inline QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

// objectName of a control: the bare name, or the name and "_<index>" for a control of an indexed group.
template <typename W> W* named(W* w, const char* name, int index = -1) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

inline QString unitCaption(const QString& text, const QString& unit) {
    return text + QStringLiteral(" (") + unit + QStringLiteral("):");
}

// A box bound by the design's rule for its input: the rule decides what is
// accepted. An entry the rule refuses, or text that is no number, is not
// stored while it is typed (the design keeps its value); leaving the box
// leaves the value held before the entry, shows it and says why. Leaving
// with a zero the rule takes gives the rule's default, unless zero stays.
inline BoxConfig ruled(const InputRule& rule, const char* pattern = "###0.0",
                       unsigned variants = VariantNone) {
    BoxConfig c;
    c.unit = rule.unit;
    c.inputRule = rule;
    c.followsDesign = true;
    variants |= VariantL;
    c.zeroDefault = rule.replacement.value_or(0.0);
    c.pattern = QString::fromLatin1(pattern);
    c.variants = variants;
    return c;
}

// A zero entered stays zero on leaving (a layer left out of the slab section).
inline BoxConfig zeroStays(BoxConfig c) {
    c.variants |= VariantZ;
    return c;
}

// The value an input held when an entry into its box began: noted by the
// box's setter at the entry's first store, dropped when the box is left.
struct EntryStart {
    std::optional<double> value;
    void note(double held) {
        if (!value) value = held;
    }
};

// Leaving a box whose entry makes a value the layout derives (a field's
// width or trench number, the slab's pipe lines, an input power) leave the
// rule its file reads it by: the entry is refused, naming it, and the input
// takes back the value it held before the entry. True when it was refused.
inline bool refuseDerivedEntry(HZPageContext& ctx, EntryStart& start,
                               const std::function<void(double)>& set) {
    const std::optional<double> before = std::exchange(start.value, std::nullopt);
    const std::optional<QString> why = derivedRefusal(ctx.design(), ctx.metric());
    if (!why) return false;
    if (before) set(*before);
    MsgBox(ctx.messageParent(), *why, vbExclamation);
    return true;
}

// One page in a scroll area, so that a page taller than the window scrolls.
inline QWidget* scrolled(QWidget* page) {
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// The units captions share.
inline QString temperatureUnit(bool metric) {
    return metric ? rt(2205, "°C") : rt(2206, "°F");
}

// The results of the side that does not control the design are grey; the
// heading of the side that does is blue for cooling (0), red for heating (1).
inline QString otherSideStyle() {
    return QStringLiteral("color: rgb(119,119,119);");
}
inline QString controllingHeadStyle(int mode) {
    return mode == 0 ? QStringLiteral("color: rgb(48,48,136);") : QStringLiteral("color: rgb(187,80,80);");
}

// The address of a table page (fluids, pipes) in the units of the main window's menu.
inline QString tablePageAddress(const HZDesignHost& host, const QString& table) {
    return languageHelpPage(languageTablePageName(table, host.metricMenuChecked()));
}

// The address of a help page in the loaded language.
inline QString helpPageAddress(const QString& page) {
    return languageHelpPage(page + QStringLiteral(".htm"));
}

// The freezing points and design temperatures the fluid lists offer (°F).
inline constexpr int kFreezingPoints[7] = {32, 30, 25, 20, 15, 10, 5};
inline constexpr int kDesignTemperatures[7] = {50, 40, 32, 30, 25, 20, 15};

} // namespace cvn::hz::pages
