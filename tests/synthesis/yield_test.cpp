#include "synthesis/yield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace vortan {
namespace {

// A judge of one part's drawn value alone, so that the share it should
// give is known: with ±5 % drawn evenly, a capacitor within ±2,5 % of its
// value is met by half the builds, within ±4 % by 80 %.
BuildJudge WithinPercentOf(std::size_t element, double nominal, double percent)
{
    return [=](const Ladder& built) {
        const double off = 100 * std::abs(built.elements[element].value / nominal - 1);
        return BuildVerdict{off <= percent, percent - off};
    };
}

Ladder TwoParts()
{
    return {50, 50, {{"C1", Placement::Shunt, Part::Capacitor, 1e-9}, {"L1", Placement::Series, Part::Inductor, 1e-6}}};
}

TEST(Yield, ShareFollowsTheTolerancesSpread)
{
    const struct {
        double percent;
        double share;
    } cases[] = {{2.5, 0.5}, {4, 0.8}, {5, 1.0}, {0.5, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        const YieldResult result = RunYield(TwoParts(), {}, 20000, 7, WithinPercentOf(0, 1e-9, c.percent));
        // 20 000 builds: the share's standard error is at most 0,35 %
        EXPECT_NEAR(result.Share(), c.share, 0.015);
        EXPECT_LE(result.worstVerdict.figure, 0.01);  // the worst build lies at the band's edge
    }
}

// The same builds whatever the number of threads: build k has its own seed.
TEST(Yield, SameOnAnyNumberOfCores)
{
    const BuildJudge judge = WithinPercentOf(1, 1e-6, 3);
    const YieldResult one = RunYield(TwoParts(), {}, 3001, 42, judge, 1);
    for (const unsigned threads : {2u, 3u, 8u}) {
        SCOPED_TRACE(threads);
        const YieldResult many = RunYield(TwoParts(), {}, 3001, 42, judge, threads);
        EXPECT_EQ(many.meeting, one.meeting);
        EXPECT_EQ(many.worst.elements[1].value, one.worst.elements[1].value);
        EXPECT_EQ(many.costliest, one.costliest);
    }
    EXPECT_NE(RunYield(TwoParts(), {}, 3001, 43, judge, 1).meeting, one.meeting);  // another seed, other builds
}

// Holding the part that the verdict hangs on at its value makes every build
// meet: that part's tolerance costs the yield; the coil's costs none.
TEST(Yield, NamesThePartWhoseToleranceCostsMost)
{
    const YieldResult result = RunYield(TwoParts(), {}, 5000, 1, WithinPercentOf(1, 1e-6, 2.5));
    ASSERT_TRUE(result.costliest);
    EXPECT_EQ(*result.costliest, 1u);
    EXPECT_DOUBLE_EQ(result.shareWithoutCostliest, 1.0);
    // no tolerance on coils: every build meets, and nothing is named
    const YieldResult exact = RunYield(TwoParts(), {5, 0}, 5000, 1, WithinPercentOf(1, 1e-6, 2.5));
    EXPECT_EQ(exact.meeting, 5000);
    EXPECT_FALSE(exact.costliest);
}

// Two parts the verdict hangs on, each within ±2,5 % of its ±5 %: a quarter
// of the builds meet, and holding either raises it to a half. Of the 7500
// failed builds only 1000 are judged again, and the half is still found.
TEST(Yield, TheCostliestPartsShareFromSomeOfTheFailedBuilds)
{
    const BuildJudge both = [](const Ladder& built) {
        const double c = 100 * std::abs(built.elements[0].value / 1e-9 - 1);
        const double l = 100 * std::abs(built.elements[1].value / 1e-6 - 1);
        return BuildVerdict{c <= 2.5 && l <= 2.5, 2.5 - std::max(c, l)};
    };
    const YieldResult result = RunYield(TwoParts(), {}, 10000, 5, both, 2);
    EXPECT_NEAR(result.Share(), 0.25, 0.015);
    ASSERT_TRUE(result.costliest);
    EXPECT_NEAR(result.shareWithoutCostliest, 0.5, 0.03);
}

TEST(Yield, CancelStopsTheRun)
{
    std::atomic<bool> cancel{true};
    const YieldResult result = RunYield(TwoParts(), {}, 10000, 1, WithinPercentOf(0, 1e-9, 1), 2, &cancel);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(RunYield(TwoParts(), {}, 100, 1, WithinPercentOf(0, 1e-9, 1), 2).cancelled);
}

TEST(Yield, ResonatorsCapacitorIsDrawnToo)
{
    Ladder trap{50, 50, {{"L1", Placement::Series, Part::Inductor, 1e-6}}};
    trap.elements[0].partner = 1e-9;
    const YieldResult result = RunYield(trap, {5, 0}, 2000, 3, [](const Ladder& built) {
        const double off = 100 * std::abs(built.elements[0].partner / 1e-9 - 1);
        return BuildVerdict{off <= 2.5, 2.5 - off};
    });
    EXPECT_NEAR(result.Share(), 0.5, 0.04);
}

TEST(Yield, RefusesWhatIsNoRun)
{
    const BuildJudge judge = WithinPercentOf(0, 1e-9, 1);
    EXPECT_THROW(RunYield(TwoParts(), {}, 0, 1, judge), std::invalid_argument);
    EXPECT_THROW(RunYield(TwoParts(), {-1, 5}, 10, 1, judge), std::invalid_argument);
    EXPECT_THROW(RunYield(TwoParts(), {5, 100}, 10, 1, judge), std::invalid_argument);
}

}  // namespace
}  // namespace vortan
