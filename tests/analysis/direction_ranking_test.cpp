// The optimiser dialog's arithmetic: normalising, weighting by the population deviation, the
// evaluation index and the ranks with ties.

#include "analysis/direction_ranking.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DirectionRanking, NormalisingGivesTheLowestCost1Point1AndEqualCostsZero) {
    const std::vector<double> n = normaliseCosts({10, 20, 30, 40, 50, 60});
    const std::vector<double> expected = {1.1, 0.9, 0.7, 0.5, 0.3, 0.1};
    for (std::size_t i = 0; i < n.size(); ++i) EXPECT_NEAR(n[i], expected[i], 1e-12) << i;
    EXPECT_EQ(normaliseCosts({7, 7, 7, 7, 7, 7}), std::vector<double>(6, 0.0));
    EXPECT_EQ(populationDeviation({}), 0.0);
    EXPECT_DOUBLE_EQ(populationDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);  // divides by n
}

TEST(DirectionRanking, SixEqualCostsOfOneMeasureGiveItNoWeight) {
    const DirectionRanking r =
        rankDirections({5, 5, 5, 5, 5, 5}, {1, 2, 3, 4, 5, 6}, {6, 1, 5, 2, 4, 3});
    EXPECT_EQ(r.normalised[DirectionRanking::kThinRegion], std::vector<double>(6, 0.0));
    EXPECT_EQ(r.weight[DirectionRanking::kThinRegion], 0.0);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(r.bar(DirectionRanking::kThinRegion, d), 0.0);
        // Each chart's bars are the three terms of the index.
        EXPECT_DOUBLE_EQ(r.index[static_cast<std::size_t>(d)],
                         (r.bar(0, d) + r.bar(1, d) + r.bar(2, d)) / 3.0);
    }
    // The same index as from the other two measures alone.
    const DirectionRanking two =
        rankDirections({0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}, {6, 1, 5, 2, 4, 3});
    EXPECT_EQ(r.index, two.index);
}

TEST(DirectionRanking, TiedBestCandidatesShareRankOneAndTheNextIsThird) {
    const DirectionRanking r =
        rankDirections({3, 1, 1, 2, 4, 5}, {0, 0, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 9});
    EXPECT_EQ(r.rank, (std::vector<int>{4, 1, 1, 3, 5, 6}));
    EXPECT_EQ(ranksOf({0.5, 0.5, 0.5, 0.1, 0.9, 0.1}), (std::vector<int>{2, 2, 2, 5, 1, 5}));
    // The weight is the normalised list's population deviation.
    const std::vector<double> a = r.normalised[DirectionRanking::kThinRegion];
    EXPECT_DOUBLE_EQ(r.weight[DirectionRanking::kThinRegion], populationDeviation(a));
    EXPECT_DOUBLE_EQ(r.bar(DirectionRanking::kThinRegion, 1), r.weight[0] * 1.1);
}
