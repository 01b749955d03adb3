#pragma once
// The data of one language library: its string table, generated from the
// language's text table at build time, and the pictures, the same in every
// library.

#include <cstddef>
#include <cstdint>

namespace cvnres {

struct StringEntry {
    int32_t id;
    uint32_t offset; // of the text's first byte in the table's blob
};

// Entries sorted by id; each text is UTF-8 and ends with a zero byte.
struct StringTable {
    const StringEntry* entries;
    size_t count;
    const char* blob;
};

struct Picture {
    int32_t id;
    const unsigned char* bytes; // a complete BMP file
    int32_t size;
};

extern const StringTable stringTable;
extern const Picture pictures[];
extern const int pictureCount;

// The text of an id, or nullptr when the table has none.
const char* findText(int32_t id);
// The picture of an id, or nullptr when there is none.
const Picture* findPicture(int32_t id);

} // namespace cvnres
