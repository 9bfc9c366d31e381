#pragma once

// Limits on the stages whose work grows with a setting rather than with the models: a skirt or
// brim of very many rings, a raft of very many lines, a support grid over a scene of very many
// overlapping faces. Past its limit a stage throws EngineBudgetExceeded; the processor turns it
// into a message instead of letting the run work for minutes or exhaust the memory.

#include <cstdint>
#include <stdexcept>

// Points of all skirt or brim rings together (16 bytes each): far beyond any skirt that fits
// on a bed, yet a few hundred megabytes at most.
constexpr std::int64_t kSkirtPointBudget = 16'000'000;
// Rings of one skirt or brim: a tenth of a millimetre wide, they would cross a two-metre bed.
constexpr std::int64_t kSkirtRingBudget = 20'000;
// Lines of all raft layers together (base, interface and surface layers), estimated from the
// raft's extent and the line spacings before any is made.
constexpr std::int64_t kRaftLineBudget = 4'000'000;
// Surface crossings stored by the support grid (16 bytes each while collected, again in the
// table): a scene that crosses a 400 µm column hundreds of times over a whole bed.
constexpr std::int64_t kSupportHitBudget = 16'000'000;

class EngineBudgetExceeded : public std::runtime_error {
public:
    explicit EngineBudgetExceeded(const char* what) : std::runtime_error(what) {}
};
