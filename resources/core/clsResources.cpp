#include "resources/core/clsResources.h"

#include "common/core/ResourceLibraryAbi.h"
#include "common/core/VbError.h"
#include "resources/core/StringTable.h"

#include <algorithm>

namespace cvnres {

const char* findText(int32_t id) {
    const StringEntry* begin = stringTable.entries;
    const StringEntry* end = begin + stringTable.count;
    const StringEntry* e =
        std::lower_bound(begin, end, id, [](const StringEntry& a, int32_t v) { return a.id < v; });
    if (e == end || e->id != id) return nullptr;
    return stringTable.blob + e->offset;
}

const Picture* findPicture(int32_t id) {
    for (int i = 0; i < pictureCount; ++i)
        if (pictures[i].id == id) return &pictures[i];
    return nullptr;
}

} // namespace cvnres

extern "C" __attribute__((visibility("default"))) const char* cvn_GetResourceString(int32_t id) {
    return cvnres::findText(id);
}

extern "C" __attribute__((visibility("default"))) const unsigned char* cvn_GetResourcePicture(int32_t id,
                                                                                              int32_t* size) {
    const cvnres::Picture* p = cvnres::findPicture(id);
    if (size) *size = p ? p->size : 0;
    return p ? p->bytes : nullptr;
}

// The entry points must keep the signatures the main program resolves.
static_assert(std::is_same_v<decltype(&cvn_GetResourceString), cvn_GetResourceString_fn>);
static_assert(std::is_same_v<decltype(&cvn_GetResourcePicture), cvn_GetResourcePicture_fn>);

namespace cvn {

QString clsResources::GetResourceString(int32_t& ResourceIndex) const {
    const char* text = cvnres::findText(ResourceIndex);
    if (!text) cvn::raise(cvn::ErrResourceNotFound);
    return QString::fromUtf8(text);
}

QImage clsResources::GetResourcePicture(int32_t& ResourceIndex) const {
    const cvnres::Picture* p = cvnres::findPicture(ResourceIndex);
    if (!p) cvn::raise(cvn::ErrResourceNotFound);
    QImage image;
    image.loadFromData(p->bytes, p->size, "BMP");
    return image;
}

} // namespace cvn
