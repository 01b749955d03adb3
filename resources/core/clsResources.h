#pragma once
// The one class of a language library. Every library holds its own copy, with
// its own language's texts; the main program uses the plain C entry points of
// common/core/ResourceLibraryAbi.h, which answer from the same tables.

#include <QImage>
#include <QString>
#include <cstdint>

namespace cvn {

#if defined(CVN_RESOURCE_LIBRARY)
#define CVN_RESOURCE_EXPORT __attribute__((visibility("default")))
#else
#define CVN_RESOURCE_EXPORT
#endif

class CVN_RESOURCE_EXPORT clsResources {
public:
    // The text of a resource id. An id without text raises error 326
    // (cvn::VbError); no empty or substitute text is returned.
    QString GetResourceString(int32_t& ResourceIndex) const;
    // The picture of a resource id. An id without picture raises error 326.
    QImage GetResourcePicture(int32_t& ResourceIndex) const;
};

} // namespace cvn
