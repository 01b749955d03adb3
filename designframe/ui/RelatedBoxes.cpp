// Boxes held to a rule over two inputs: what they accept and why they refuse.
#include "designframe/ui/RelatedBoxes.h"

#include <utility>

namespace cvn {

void holdToRelation(BoxConfig& config, std::function<double()> held, RelatedRefusal refusal) {
    const std::function<bool(double)> before = config.accepts;
    const std::function<QString(double, bool)> beforeWhy = config.refusedWhy;
    const std::optional<InputRule> rule = config.inputRule;
    // (A box held by its input's rule judges nothing but the rule and what
    // it accepts: its own range, if it names one, has no say.)
    config.accepts = [before, held, refusal](double v) {
        if (before && !before(v)) return false;
        return v == held() || !refusal(v, false);
    };
    config.refusedWhy = [beforeWhy, refusal, rule](double v, bool metric) {
        if (std::optional<QString> why = refusal(v, metric)) return *why;
        if (beforeWhy) return beforeWhy(v, metric);
        return rule ? rule->refusal(v, metric) : QString();
    };
}

} // namespace cvn
