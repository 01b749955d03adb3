#include "designframe/core/DesignSaveSteps.h"

#include <utility>

namespace cvn {

namespace {
DesignSaveStepHook& hook() {
    static DesignSaveStepHook h;
    return h;
}
} // namespace

void setDesignSaveStepHook(DesignSaveStepHook h) {
    hook() = std::move(h);
}

void reachedDesignSaveStep(DesignSaveStep step) {
    if (hook()) hook()(step);
}

} // namespace cvn
