#pragma once

// The arithmetic of the optimiser dialog: each measure's six costs normalised so that the
// lowest gets 1.1 and the highest 0.1 (all zero when the six are equal), weighted by the
// population standard deviation of its normalised values, summed into an evaluation index
// per candidate, and ranked with ties sharing the better rank. Plain code.

#include <array>
#include <vector>

struct DirectionRanking {
    enum Measure { kThinRegion = 0, kOverhang = 1, kSupport = 2 };
    // Per measure (A thin region, B overhang, C support) the six normalised costs.
    std::array<std::vector<double>, 3> normalised;
    // Per measure the population standard deviation of its normalised costs.
    std::array<double, 3> weight{};
    // Per candidate: (weight A x A + weight B x B + weight C x C) / 3.
    std::vector<double> index;
    // Per candidate: 1 + the number of candidates with a higher index.
    std::vector<int> rank;

    // The bar of one measure in candidate's chart: its term of the index before the division.
    double bar(int measure, int candidate) const {
        return weight[static_cast<std::size_t>(measure)] *
               normalised[static_cast<std::size_t>(measure)][static_cast<std::size_t>(candidate)];
    }
};

// 1 - (x - min) / (max - min) + 0.1 per value; every value 0 when all are equal.
std::vector<double> normaliseCosts(const std::vector<double>& costs);
// Square root of the mean squared deviation from the mean (dividing by the count); 0 for none.
double populationDeviation(const std::vector<double>& values);
// Ranks from the descending order of the indices: the first position holding the same value.
std::vector<int> ranksOf(const std::vector<double>& index);

DirectionRanking rankDirections(const std::vector<double>& thinRegion,
                                const std::vector<double>& overhang,
                                const std::vector<double>& support);
