/*
 * Turns each measure's raw costs per candidate into one ranking. Each measure is normalised so its
 * lowest cost scores highest, then weighted by how spread its normalised values are. The weighted
 * terms are averaged per candidate and the candidates are ranked by that index. A measure whose
 * costs are all equal normalises to zeros, gets weight 0 and drops out of the index.
 */
#include "analysis/direction_ranking.h"

#include <algorithm>
#include <cmath>
#include <functional>

std::vector<double> normaliseCosts(const std::vector<double>& costs) {
    std::vector<double> result(costs.size(), 0.0);
    if (costs.empty()) return result;
    const auto bounds = std::minmax_element(costs.begin(), costs.end());
    const double low = *bounds.first;
    const double high = *bounds.second;
    // Equal costs would divide by zero below, so they all score 0 instead.
    if (high == low) return result;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        // Example: costs {2, 4, 6} give low 2 and high 6, hence 1.1, 0.6 and 0.1.
        result[i] = 1.0 - (costs[i] - low) / (high - low) + 0.1;
    }
    return result;
}

double populationDeviation(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    double mean = 0.0;
    for (double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size()));
}

std::vector<int> ranksOf(const std::vector<double>& index) {
    std::vector<double> sorted = index;
    std::sort(sorted.begin(), sorted.end(), std::greater<double>());
    std::vector<int> ranks(index.size(), 0);
    for (std::size_t i = 0; i < index.size(); ++i) {
        // find returns the first equal value in the descending copy, so ties share the better
        // rank: index {0.5, 0.8, 0.5} sorts to {0.8, 0.5, 0.5} and ranks as 2, 1, 2.
        const auto at = std::find(sorted.begin(), sorted.end(), index[i]);
        ranks[i] = 1 + static_cast<int>(at - sorted.begin());
    }
    return ranks;
}

DirectionRanking rankDirections(const std::vector<double>& thinRegion,
                                const std::vector<double>& overhang,
                                const std::vector<double>& support) {
    DirectionRanking ranking;
    ranking.normalised = {normaliseCosts(thinRegion), normaliseCosts(overhang),
                          normaliseCosts(support)};
    // A measure that separates the candidates more counts more: normalised {1.1, 0.1} has mean 0.6
    // and weight 0.5.
    for (std::size_t m = 0; m < 3; ++m)
        ranking.weight[m] = populationDeviation(ranking.normalised[m]);
    // Using the shortest input keeps bar's lookups in range, since each normalised vector is as
    // long as its own input.
    const std::size_t count = std::min({thinRegion.size(), overhang.size(), support.size()});
    ranking.index.assign(count, 0.0);
    for (std::size_t d = 0; d < count; ++d) {
        ranking.index[d] =
            (ranking.bar(0, static_cast<int>(d)) + ranking.bar(1, static_cast<int>(d)) +
             ranking.bar(2, static_cast<int>(d))) /
            3.0;
    }
    ranking.rank = ranksOf(ranking.index);
    return ranking;
}
