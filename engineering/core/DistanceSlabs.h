#pragma once
// The pair distances of a field with no grid shape, grouped by slabs of
// distance: the pairs are sorted by their distance into slabs of 0.1 m
// buckets, and each slab takes its own pairs in the pair order as the plain
// pass takes them, with the buckets of its neighbours' edges beside its own.
// A slab's state stays in the processor's caches whatever the field's
// extent, and the slabs are taken side by side on several threads.

#include "engineering/core/BoreField.h"

#include <cstdint>
#include <vector>

namespace cvn::modGFunction {

// How the distances are cut, in 0.1 m buckets: each slab's width (a power
// of two up to 8192, 0 to let the field choose) and the buckets of each
// neighbour it takes beside its own (4 or more; 0 for the usual 32); and
// the pairs of a chunk and the slabs of a pass (0 for the usual). Only
// tests set them.
struct SlabCut {
    int slabBuckets = 0;
    int edgeBuckets = 0;
    int64_t chunkPairs = 0;
    int64_t passSlabs = 0;
};

struct SlabGrouping {
    enum class Outcome {
        Grouped,       // groups holds the groups of the plain pass
        NotApplicable, // too many bores or distances too wide for the slabs
        EdgesDisagree, // two slabs saw the representatives at their common edge differently
        Unfinished,    // the memory for the slabs ran out
    };
    Outcome outcome = Outcome::NotApplicable;
    std::vector<DistanceGroup> groups;
};

// The groups GroupBoreDistances gives for a field with no grid shape, or the
// reason there are none. progress (0..50) may be null; it is set on the
// calling thread only.
SlabGrouping groupBySlabs(const BoreField& field, GFunctionProgress* progress, SlabCut cut = {});

// The groups GroupBoreDistances gives for a field with no grid shape: by
// the slabs (cut so) when trySlabs holds and they group it, else by the
// table. progress (0..50) may be null; it never goes back, not even where
// the table starts again after the slabs.
std::vector<DistanceGroup> groupFieldWithoutGrid(const BoreField& field, GFunctionProgress* progress,
                                                 bool trySlabs, SlabCut cut = {});

// Whether the slabs pay for a field with no grid shape: its distances span
// more 0.1 m buckets than a table of them keeps in the caches, or too few
// of its pairs share a bucket for such a table to pay.
bool slabsPay(const BoreField& field);

} // namespace cvn::modGFunction
