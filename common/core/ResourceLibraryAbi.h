#pragma once
// The plain C entry points that every language library exports. The main
// program loads one library at run time and calls these two functions only.
//
// cvn_GetResourceString: the UTF-8 text of a resource id, or a null pointer
// when the library has no text for it. The text stays valid while the
// library is loaded.
// cvn_GetResourcePicture: the bytes of the picture of a resource id (a
// complete BMP file), with its length in *size, or a null pointer when the
// library has no such picture.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef const char* (*cvn_GetResourceString_fn)(int32_t id);
typedef const unsigned char* (*cvn_GetResourcePicture_fn)(int32_t id, int32_t* size);

#ifdef __cplusplus
}
#endif

#define CVN_RESOURCE_STRING_SYMBOL "cvn_GetResourceString"
#define CVN_RESOURCE_PICTURE_SYMBOL "cvn_GetResourcePicture"
