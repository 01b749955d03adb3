#pragma once
// The design kinds and methods as the program offers them, for tests that
// run every one through the real windows: the kinds are the File menu's
// "New ..." items that open a design window, the methods those its method
// list offers, so that a kind or method added later is run too.

#include "DesignWindowsFixture.h"

#include "common/core/Resources.h"
#include "common/tests/RuleCoverage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <optional>

namespace cvn::app::test {

// The File menu's "New ..." items, none of them run.
inline QStringList newItems(DesignWindows& t) {
    QStringList items;
    for (QAction* a : t.w->findChildren<QAction*>())
        if (a->objectName().startsWith(QLatin1String("New")) && !items.contains(a->objectName()))
            items << a->objectName();
    items.sort();
    return items;
}

// Those that open a design window, each tried on a program with no window open.
inline QStringList designItems(DesignWindows& t) {
    QStringList items;
    for (const QString& name : newItems(t)) {
        t.trigger(name.toLatin1().constData());
        if (DesignWindows::D(t.w->ActiveForm())) items << name;
        t.closeAll();
    }
    return items;
}

// The methods a design window's method list offers; one (-1) without a list.
inline QList<int> methodsOf(QWidget* design) {
    auto* list = design->findChild<QComboBox*>(QStringLiteral("CATimeModeCbox_1"));
    if (!list) return {-1};
    QList<int> methods;
    for (int i = 0; i < list->count(); ++i)
        methods << i;
    return methods;
}

// The methods of each design item: {item, method}.
inline QList<std::pair<QString, int>> everyKindAndMethod(DesignWindows& t) {
    QList<std::pair<QString, int>> out;
    for (const QString& item : designItems(t)) {
        t.trigger(item.toLatin1().constData());
        for (const int method : methodsOf(t.w->ActiveForm()))
            out.push_back({item, method});
        t.closeAll();
    }
    return out;
}

// Chooses a method from the design's list (nothing without a list). The
// Hourly method (2) runs one year, its question whether to run a long
// calculation answered Yes.
inline void chooseMethod(DesignWindows& t, QWidget* design, int method) {
    if (method < 0) return;
    if (method == 2) {
        t.yesTo << GetResourceText(11805).left(30);
        if (auto* years = design->findChild<QLineEdit*>(QStringLiteral("SOTimeText_0")))
            coverage::typeAsUser(years, QStringLiteral("1"));
    }
    auto* list = design->findChild<QComboBox*>(QStringLiteral("CATimeModeCbox_1"));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(method);
    emit list->activated(method);
    QApplication::processEvents();
}

inline void chooseFromList(DesignWindows& t, QWidget* design, const char* list, const QString& text) {
    auto* box = t.in<QComboBox>(design, QString::fromLatin1(list));
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << list << " " << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
    QApplication::processEvents();
}
inline void chooseFluid(DesignWindows& t, QWidget* design, const QString& name) {
    chooseFromList(t, design, "FLFluidTypeCombo", name);
}
inline void chooseFreezingPoint(DesignWindows& t, QWidget* design, const QString& text) {
    chooseFromList(t, design, "FLFreezePointCombo", text);
}
inline void automaticEntry(DesignWindows& t, QWidget* design, bool on) {
    auto* check = t.in<QCheckBox>(design, QStringLiteral("FLAutoEntryCheck"));
    if (check->isChecked() != on) check->click();
    QApplication::processEvents();
}

// A number as the English display writes it.
inline std::optional<double> shownNumber(const QString& text) {
    bool ok = false;
    const double v = QString(text).remove(u',').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The lowest unit inlet or outlet the results panel shows, F.
inline std::optional<double> lowestShownUnitTemperature(QWidget* design) {
    static const QRegularExpression field(QStringLiteral("^CAUnit(Inlet|Outlet)Label_\\d+$"));
    std::optional<double> lowest;
    for (QLabel* l : design->findChildren<QLabel*>(field))
        if (const std::optional<double> v = shownNumber(l->text()); v && (!lowest || *v < *lowest))
            lowest = v;
    return lowest;
}

} // namespace cvn::app::test
