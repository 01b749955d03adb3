// libFuzzer's hook for the targets' own mutation: most runs replace one
// number of one line by a boundary value (LineMutation.h), the rest take
// libFuzzer's byte-level mutation with the target's dictionary. Six runs
// in eight take the next step of the walk over the rules of the reader's
// field list (a random edit where a target gives none), one a random edit.
#include "fuzz/LineMutation.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    if (seed % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string out =
        seed % 8 == 1 ? cvn::fuzz::replaceOneNumber(input, seed) : cvn::fuzz::nextRuledEdit(input);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
