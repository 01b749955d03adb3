#include "designframe/core/DesignCommon.h"

namespace cvn {

DesignCommon::DesignCommon(const DesignCommon&) = default;
DesignCommon& DesignCommon::operator=(const DesignCommon&) = default;
DesignCommon::~DesignCommon() = default;

} // namespace cvn
