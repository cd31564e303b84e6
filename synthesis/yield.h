// How many builds of a network meet what it is designed for when every part
// comes within its tolerance: a Monte Carlo run over the parts' values.
// No toolkit here.
#pragma once

#include "analysis/ladder.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vortan {

// Each part's value is drawn evenly within ±tolerance of its own (a part
// may lie anywhere in its tolerance band; an even spread is the cautious
// reading of a datasheet's ±5 %), capacitors and coils each with theirs, a
// resonator's capacitor with the capacitors'. Resistors stay as they are.
struct Tolerances {
    double capacitorPercent = 5;
    double coilPercent = 5;
};

// What a build is judged by: true when it meets the design's aims, and a
// figure to rank builds by (the smaller the worse: the margin in dB, say).
struct BuildVerdict {
    bool meets = false;
    double figure = 0;
};
using BuildJudge = std::function<BuildVerdict(const Ladder&)>;

struct YieldResult {
    int builds = 0;
    int meeting = 0;
    double Share() const { return builds > 0 ? double(meeting) / builds : 0; }
    Ladder worst;            // the build with the smallest figure
    BuildVerdict worstVerdict;
    // The part whose tolerance costs most: with it at its own value and the
    // rest drawn as before, the share rises most; its index in the ladder's
    // elements and that share. Empty when holding no part raises the share.
    // Only the builds that failed are judged again with a part held (of
    // more than 1000, 1000 spread evenly among them, the share they give
    // taken for all): one that met with every part drawn is taken to meet
    // with one of them at its own value.
    std::optional<std::size_t> costliest;
    double shareWithoutCostliest = 0;
    bool cancelled = false;  // stopped by `cancel`: the figures are of no use
};

// `builds` builds of `ladder`, build k drawn from its own generator seeded
// with (seed, k), so that the result is the same on any number of
// processor cores; the builds run on `threads` threads (0: as many as the
// machine has). `judge` must be safe to call from several threads at once.
// Stops soon after `cancel` (when given) turns true, with `cancelled` set.
// Throws std::invalid_argument for builds below 1 or a tolerance not in
// [0, 100).
YieldResult RunYield(const Ladder& ladder, const Tolerances& tolerances, int builds, std::uint64_t seed,
                     const BuildJudge& judge, unsigned threads = 0, const std::atomic<bool>* cancel = nullptr);

}  // namespace vortan
