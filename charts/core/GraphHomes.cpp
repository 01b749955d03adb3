#include "charts/core/GraphHomes.h"

#include "common/core/Resources.h"

namespace cvn {

ChartTextSource resourceTextSource() {
    return [](int id) { return GetResourceText(id); };
}

namespace {

DesignHome lookUp(const DesignDirectory& designs, const QString& caption, bool withHorizontal,
                  Qt::CaseSensitivity cs, bool* seen) {
    if (seen) *seen = false;
    for (int slot = 1; slot <= kDesignSlots; ++slot) {
        for (int kind = 0; kind <= (withHorizontal ? 1 : 0); ++kind) {
            if (!designs.designExists(kind, slot)) continue;
            if (seen) *seen = true;
            if (designs.designCaption(kind, slot).compare(caption, cs) == 0) return DesignHome{kind, slot};
        }
    }
    return {};
}

} // namespace

DesignHome findResultsGraphHome(const DesignDirectory& designs, const QString& caption) {
    return lookUp(designs, caption, true, Qt::CaseInsensitive, nullptr);
}

DesignHome findComparisonHome(const DesignDirectory& designs, const QString& caption) {
    return lookUp(designs, caption, false, Qt::CaseSensitive, nullptr);
}

DesignHome findHybridSummaryHome(const DesignDirectory& designs, const QString& caption,
                                 bool* anyDesignOpen) {
    bool seen = false;
    DesignHome home = lookUp(designs, caption, true, Qt::CaseSensitive, &seen);
    if (home.found()) seen = true;
    if (anyDesignOpen) *anyDesignOpen = seen;
    return home;
}

} // namespace cvn
