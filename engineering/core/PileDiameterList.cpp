#include "engineering/core/PileDiameterList.h"

#include "common/core/Resources.h"

namespace cvn::modPileDiameterList {

int GetPileDiameterIndex(const QString& text) {
    for (int n = 1; n <= 8; ++n)
        if (GetResourceText(14449 + n) == text) return n;
    return 0;
}

} // namespace cvn::modPileDiameterList
