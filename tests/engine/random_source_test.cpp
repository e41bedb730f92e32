// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The fifty draws advance the generator, so calls after this continue the sequence.
std::vector<std::int32_t> FirstDraws(MersenneRandomSource& random, std::int32_t n)
{
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.Random(n));
    }
    return draws;
}

TEST(MersenneRandomSource, reseedingRepeatsTheSequenceAndAnotherSeedDoesNot)
{
    MersenneRandomSource random;
    random.Seed(7);
    const auto first = FirstDraws(random, 1000);
    // Reseeding with the same value must restart the same fifty draws.
    random.Seed(7);
    EXPECT_EQ(FirstDraws(random, 1000), first);
    random.Seed(8);
    // A different seed need only differ in one of the fifty draws.
    EXPECT_NE(FirstDraws(random, 1000), first);
}

struct BoundCase {
    const char* name;
    std::int32_t n;
    std::int32_t highest;
};

// An n of 1 allows only 0. The rows with n of 0 or below set highest to 0, which together with the
// lower check of 0 demands exactly 0.
class MersenneRandomBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(MersenneRandomBounds, staysBelowN)
{
    MersenneRandomSource random;
    random.Seed(3);
    for (const std::int32_t k : FirstDraws(random, GetParam().n)) {
        EXPECT_GE(k, 0);
        EXPECT_LE(k, GetParam().highest);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bounds, MersenneRandomBounds,
                         ::testing::Values(BoundCase{"one", 1, 0}, BoundCase{"two", 2, 1},
                                           BoundCase{"largest", INT32_MAX, INT32_MAX - 1},
                                           BoundCase{"zeroIsNoRange", 0, 0},
                                           BoundCase{"negativeIsNoRange", -5, 0}),
                         RowName());
// clang-format on

} // namespace
