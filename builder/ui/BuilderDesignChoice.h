#pragma once
// One open design window the builder's import can choose: form type 0
// borehole, 1 horizontal, 2 surface water, its slot 1..50 and its caption.

#include <QString>

namespace cvn {

struct BuilderDesignChoice {
    int formType = 0;
    int slot = 0;
    QString caption;
};

} // namespace cvn
