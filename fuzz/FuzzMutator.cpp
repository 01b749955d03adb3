// libFuzzer's hook for the targets' own mutation: most runs replace one
// number of one line by a boundary value (LineMutation.h), the rest take
// libFuzzer's byte-level mutation with the target's dictionary.
#include "fuzz/LineMutation.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    if (seed % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string out =
        cvn::fuzz::replaceOneNumber(std::string_view(reinterpret_cast<const char*>(data), size), seed);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
