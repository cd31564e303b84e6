#include "synthesis/yield.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <thread>

namespace vortan {

namespace {

// A build's own generator: SplitMix64 (Steele, Lea & Flood, "Fast
// splittable pseudorandom number generators", OOPSLA 2014), whose state is
// one word, so that seeding it for each build costs nothing beside the
// build's analysis (a Mersenne Twister's 312 words cost more than the
// analysis itself); its outputs pass BigCrush.
struct BuildGenerator {
    std::uint64_t state;
    std::uint64_t operator()()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
};

// An even draw in [−1, 1) from the generator's 53 high bits: the standard
// distributions may differ between libraries, the generator may not.
double Spread(BuildGenerator& generator)
{
    return double(generator() >> 11) * 0x1.0p-53 * 2 - 1;
}

// Build k of the ladder; `held` keeps that element (and its partner) at
// its own value, SIZE_MAX none.
Ladder Build(const Ladder& ladder, const Tolerances& tolerances, std::uint64_t seed, int k, std::size_t held)
{
    // (seed, k) mixed into the one word: the seed's stream, build k's place on it
    BuildGenerator mix{seed};
    BuildGenerator generator{mix() ^ (std::uint64_t(k) * 0xD1B54A32D192ED03u)};
    Ladder built = ladder;
    const double coil = tolerances.coilPercent / 100;
    const double capacitor = tolerances.capacitorPercent / 100;
    for (std::size_t e = 0; e < built.elements.size(); ++e) {
        Element& part = built.elements[e];
        // every build draws the same numbers whichever part is held
        const double first = Spread(generator);
        const double second = Spread(generator);
        if (e == held || part.part == Part::Resistor) {
            continue;
        }
        part.value *= 1 + first * (part.part == Part::Inductor ? coil : capacitor);
        if (part.IsResonator()) {
            part.partner *= 1 + second * capacitor;
        }
    }
    return built;
}

struct Tally {
    int meeting = 0;
    bool haveWorst = false;
    int worstBuild = 0;
    BuildVerdict worst;
};

// The failed builds judged again with each part held, at most.
constexpr int kMostJudgedAgain = 1000;

bool Cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Judges the builds listed in `which` (all when empty), on `threads`
// threads; `failed`, when given, marks the builds that do not meet.
Tally Count(const Ladder& ladder, const Tolerances& tolerances, int builds, std::uint64_t seed,
            const BuildJudge& judge, unsigned threads, std::size_t held, const std::atomic<bool>* cancel,
            const std::vector<int>& which, std::vector<char>* failed)
{
    const int count = which.empty() ? builds : int(which.size());
    threads = std::max(1u, std::min<unsigned>(threads, unsigned(count)));
    std::vector<Tally> parts(threads);
    const auto work = [&](unsigned t) {
        Tally& tally = parts[t];
        for (int i = int(t); i < count && !Cancelled(cancel); i += int(threads)) {
            const int k = which.empty() ? i : which[std::size_t(i)];
            const BuildVerdict verdict = judge(Build(ladder, tolerances, seed, k, held));
            tally.meeting += verdict.meets ? 1 : 0;
            if (failed) (*failed)[std::size_t(k)] = verdict.meets ? 0 : 1;
            // the worst by figure, the lower build on a tie: the same on any cores
            if (!tally.haveWorst || verdict.figure < tally.worst.figure ||
                (verdict.figure == tally.worst.figure && k < tally.worstBuild)) {
                tally.haveWorst = true;
                tally.worst = verdict;
                tally.worstBuild = k;
            }
        }
    };
    if (threads == 1) {
        work(0);
    } else {
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back(work, t);
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
    }
    Tally all;
    for (const Tally& tally : parts) {
        all.meeting += tally.meeting;
        if (tally.haveWorst && (!all.haveWorst || tally.worst.figure < all.worst.figure ||
                                (tally.worst.figure == all.worst.figure && tally.worstBuild < all.worstBuild))) {
            all.haveWorst = true;
            all.worst = tally.worst;
            all.worstBuild = tally.worstBuild;
        }
    }
    return all;
}

}  // namespace

YieldResult RunYield(const Ladder& ladder, const Tolerances& tolerances, int builds, std::uint64_t seed,
                     const BuildJudge& judge, unsigned threads, const std::atomic<bool>* cancel)
{
    if (builds < 1) {
        throw std::invalid_argument("a yield needs one build at least");
    }
    for (const double percent : {tolerances.capacitorPercent, tolerances.coilPercent}) {
        if (!(percent >= 0 && percent < 100)) {
            throw std::invalid_argument("a tolerance must lie from 0 up to 100 %");
        }
    }
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads = std::min<unsigned>(threads, unsigned(builds));
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::vector<char> failed(std::size_t(builds), 0);
    const Tally all = Count(ladder, tolerances, builds, seed, judge, threads, kNone, cancel, {}, &failed);
    YieldResult result;
    if (Cancelled(cancel)) {
        result.cancelled = true;
        return result;
    }
    result.builds = builds;
    result.meeting = all.meeting;
    result.worst = Build(ladder, tolerances, seed, all.worstBuild, kNone);
    result.worstVerdict = all.worst;
    if (result.meeting < builds) {
        // with one part held only the builds that failed are judged again: a
        // build that meets with every part drawn is taken to meet with one
        // of them at its own value, nearer the network as designed
        std::vector<int> again;
        for (int k = 0; k < builds; ++k) {
            if (failed[std::size_t(k)]) again.push_back(k);
        }
        // of many failed builds a share tells as well as all of them: every
        // n-th, the same ones on any cores
        const int failedCount = int(again.size());
        if (failedCount > kMostJudgedAgain) {
            std::vector<int> some;
            for (int i = 0; i < kMostJudgedAgain; ++i) {
                some.push_back(again[std::size_t(std::int64_t(i) * failedCount / kMostJudgedAgain)]);
            }
            again = std::move(some);
        }
        for (std::size_t e = 0; e < ladder.elements.size(); ++e) {
            if (ladder.elements[e].part == Part::Resistor) {
                continue;
            }
            const Tally held = Count(ladder, tolerances, builds, seed, judge, threads, e, cancel, again, nullptr);
            if (Cancelled(cancel)) {
                result.cancelled = true;
                return result;
            }
            const double rescued = double(held.meeting) * failedCount / double(again.size());
            const double share = (result.meeting + rescued) / builds;
            if (share > result.Share() && (!result.costliest || share > result.shareWithoutCostliest)) {
                result.costliest = e;
                result.shareWithoutCostliest = share;
            }
        }
    }
    return result;
}

}  // namespace vortan
