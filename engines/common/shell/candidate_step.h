// The shape of a design search's candidate checks: a candidate drive goes through named steps, each of which
// lets it go on or refuses it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace engines {

// Why a step refused a candidate drive: the rejection counter it adds 1 to, or none when the candidate is
// passed over without being counted.
struct Refusal {
    std::optional<int> counter;
};

// What a step returns: nothing when the candidate goes on to the next step.
using StepResult = std::optional<Refusal>;

inline StepResult rejectedUnder(int counter) { return Refusal{counter}; }
inline StepResult passedOver() { return Refusal{}; }

// Adds the refusal to its counter, when it has one.
template <std::size_t N>
void countRefusal(const Refusal& refusal, std::array<int, N>& counts) {
    if (refusal.counter)
        ++counts[static_cast<std::size_t>(*refusal.counter)];
}

} // namespace engines
