// The trimmer asks the allocator only every so many frames and trims only when enough is free.
#include "platform/core/HeapTrimmer.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using Platform::Core::HeapTrimmer;

TEST(HeapTrimmer, TrimsOnlyOnItsFramesAndOnlyWhenEnoughIsFree) {
    std::size_t free = 0;
    int asked = 0, trims = 0;
    HeapTrimmer trimmer({[&] { return ++asked, free; }, [&] { ++trims; }}, 10, 1000);
    struct Step {
        std::size_t free;
        int frames;
        int asked, trims;  // totals after the frames
    };
    const std::vector<Step> steps{
            {5000, 9, 0, 0},   // plenty free, but not yet its frame
            {5000, 1, 1, 1},   // the tenth frame: asked, trimmed
            {999, 10, 2, 1},   // asked again ten frames on: too little to bother
            {1000, 10, 3, 2},  // at the threshold: trimmed
            {0, 25, 5, 2},     // two more checks in 25 frames, nothing free
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        free = steps[i].free;
        for (int f = 0; f < steps[i].frames; ++f)
            trimmer.Frame();
        EXPECT_EQ(asked, steps[i].asked) << "step " << i;
        EXPECT_EQ(trims, steps[i].trims) << "step " << i;
    }
}

}  // namespace
