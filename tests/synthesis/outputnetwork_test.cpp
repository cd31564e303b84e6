// The transmitter's output network: the band analysis against closed forms
// and a dense sweep, the PI-L worked by hand, the match and filter joined,
// the default tasks designed, rounded and their yield run, the ranking, the
// Cauer zero on the lowest harmonic, tasks that have no solution, threads,
// cancel and progress.
#include "synthesis/outputnetwork.h"

#include "support/outputtasks.h"
#include "synthesis/bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vortan {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The least of gain(f) − gain(k·f) over the band from a dense sweep with
// the full analysis: what the lean sampling must find.
double DenseLeast(const Ladder& ladder, double low, double high, int k)
{
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= 4000; ++i) {
        const double f = low + (high - low) * i / 4000;
        least = std::min(least, Analyse(ladder, f).gainDb - Analyse(ladder, k * f).gainDb);
    }
    return least;
}

double DenseWorstSwr(const Ladder& ladder, double low, double high)
{
    double worst = 1;
    for (int i = 0; i <= 4000; ++i) {
        worst = std::max(worst, Analyse(ladder, low + (high - low) * i / 4000).swr);
    }
    return worst;
}

double LowestZero(const Ladder& ladder)
{
    double lowest = std::numeric_limits<double>::infinity();
    for (const Element& e : ladder.elements) {
        if (e.IsResonator()) lowest = std::min(lowest, 1 / (kTwoPi * std::sqrt(e.value * e.partner)));
    }
    return lowest;
}

TEST(AnalyseOverBand, OneShuntCapacitorAgainstItsClosedForm)
{
    // between 50 Ω and 50 Ω a shunt C with ωCR/2 = 1 at 3,5 MHz
    // (C = 2/(2π·3,5 MHz·50 Ω) = 1818,91 pF): the gain is 1/(1 + (ωCR/2)²),
    // so k·f lies 10·log10((1 + k²)/2) dB below f at the bottom edge, the
    // least over the band; the SWR is worst at the top edge, where
    // |Γ| = a/√(1 + a²) with a = 3,8/3,5: SWR 6,5627
    OutputTask t = testing::EightyMetresTask();
    t.Ri = t.Ro = 50;
    const Ladder ladder{50, 50, {{"C1", Placement::Shunt, Part::Capacitor, 1818.9136e-12}}};
    const OverBand band = AnalyseOverBand(ladder, t);
    ASSERT_EQ(band.harmonics.size(), 4u);
    const double expected[] = {3.9794, 6.9897, 9.2942, 11.1394};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 2);
        EXPECT_EQ(band.harmonics[i].k, int(i) + 2);
        EXPECT_NEAR(band.harmonics[i].filterDb, expected[i], 1e-3);
        EXPECT_NEAR(band.harmonics[i].worstF, 3.5e6, 1);
        EXPECT_NEAR(band.harmonics[i].marginDb, expected[i] - 50, 1e-3);
    }
    EXPECT_NEAR(band.worstSwr, 6.5627, 1e-3);
    EXPECT_NEAR(band.worstSwrF, 3.8e6, 1);
    EXPECT_NEAR(band.marginDb, 3.9794 - 50, 1e-3);
    EXPECT_NEAR(band.efficiency, 1, 1e-12);
    EXPECT_FALSE(band.meets);

    // the amplifier's own levels: 30 dB down at 2f leaves the network 20 to give
    t.amplifierDbc = {-30, -40, -45, -50};
    const OverBand withLevels = AnalyseOverBand(ladder, t);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(withLevels.harmonics[i].belowCarrierDb, expected[i] - t.amplifierDbc[i], 1e-3);
        EXPECT_NEAR(withLevels.harmonics[i].filterDb, expected[i], 1e-3);
    }
    EXPECT_NEAR(withLevels.marginDb, 3.9794 + 30 - 50, 1e-3);
}

TEST(AnalyseOverBand, FindsACauerNotchsRisingSideWhereverTheZeroMoves)
{
    // the 80 m Cauer filter with its zero on 7,0 MHz, then its traps'
    // capacitors off by −8 … +10 %: the zero moves below, onto and above 2×
    // the bottom edge; the lean sampling finds each harmonic's least and the
    // worst SWR as a dense sweep of the full analysis does
    OutputTask t = testing::EightyMetresTask();
    t.Ri = t.Ro = 50;
    LowPassTask lp = TaskForBand(t.bandLow, t.bandHigh, 100);
    lp.coilQ = 200;
    lp.capacitorQ = 1000;
    const LowPassDesign cauer = DesignLowPass(lp, LowPassKind::Cauer, 0.1);
    ASSERT_TRUE(cauer.found) << cauer.detail;
    EXPECT_NEAR(LowestZero(cauer.ladder), 7.0e6, 7e3);
    for (double off : {-0.08, -0.03, 0.0, 0.03, 0.10}) {
        SCOPED_TRACE(off);
        Ladder moved = cauer.ladder;
        for (Element& e : moved.elements) {
            if (e.IsResonator()) e.partner *= 1 + off;
        }
        const OverBand band = AnalyseOverBand(moved, t);
        for (const HarmonicOverBand& h : band.harmonics) {
            SCOPED_TRACE(h.k);
            EXPECT_NEAR(h.filterDb, DenseLeast(moved, t.bandLow, t.bandHigh, h.k), 0.02);
        }
        EXPECT_NEAR(band.worstSwr, DenseWorstSwr(moved, t.bandLow, t.bandHigh), 1e-3);
    }
}

TEST(PiLNetwork, TubeAmplifierWorkedByHand)
{
    // 2500 Ω to 50 Ω at Q 12 and 3,75 MHz through √(2500·50) = 353,55 Ω:
    // the PI's Rv = 2500/145 = 17,241 Ω, its output Q √(353,55/17,241 − 1)
    // = 4,4166, so XC1 = 208,33 Ω, XL1 = 17,241·(12 + 4,4166) = 283,04 Ω,
    // XC2 = 80,05 Ω; the L's Q √(353,55/50 − 1) = 2,4640, its coil 123,20 Ω
    // and capacitor 143,49 Ω, in parallel with XC2: C1 = 203,72 pF,
    // L1 = 12,013 µH, C2 = 825,95 pF, L2 = 5,2287 µH
    EXPECT_NEAR(PiLIntermediate(2500, 50), 353.553, 1e-3);
    const auto pil = PiLNetwork(2500, 50, 12, 3.75e6, PiLIntermediate(2500, 50), {});
    ASSERT_TRUE(pil);
    ASSERT_EQ(pil->elements.size(), 4u);
    const Element* e = pil->elements.data();
    EXPECT_EQ(e[0].placement, Placement::Shunt);
    EXPECT_NEAR(e[0].value, 203.72e-12, 0.01e-12);
    EXPECT_EQ(e[1].placement, Placement::Series);
    EXPECT_NEAR(e[1].value, 12.013e-6, 0.001e-6);
    EXPECT_NEAR(e[2].value, 825.95e-12, 0.01e-12);
    EXPECT_NEAR(e[3].value, 5.2287e-6, 0.0001e-6);
    EXPECT_EQ(e[3].part, Part::Inductor);
    EXPECT_EQ(e[2].name, "C3");
    EXPECT_EQ(pil->source, 2500);
    EXPECT_EQ(pil->load, 50);
    // it matches at f
    EXPECT_NEAR(Analyse(*pil, 3.75e6).swr, 1, 1e-9);
    // G3RZP's 1800 Ω plate load (amps mailing list, 13 November 1998):
    // 300 Ω in the middle, the L's coil Q·50 Ω = √5·50 = 111,80 Ω at f
    EXPECT_NEAR(PiLIntermediate(1800, 50), 300, 1e-9);
    const auto rz = PiLNetwork(1800, 50, 12, 3.75e6, 300, {});
    ASSERT_TRUE(rz);
    EXPECT_NEAR(kTwoPi * 3.75e6 * rz->elements[3].value, 111.80, 0.01);
    // no L between equal resistances, no PI below the ratio's Q
    EXPECT_FALSE(PiLNetwork(50, 50, 5, 3.75e6, 50, {}));
    EXPECT_FALSE(PiLNetwork(2500, 50, 2, 3.75e6, PiLIntermediate(2500, 50), {}));
}

TEST(JoinLadders, CapacitorsAtOneNodeBecomeOnePart)
{
    // a match ending in a shunt C of Q 500 and a filter starting with one of
    // Q 1000: one capacitor of the sum, its loss the sum of theirs,
    // Q = (C1 + C2)/(C1/Q1 + C2/Q2) = 300 pF/(0,2 + 0,2) pF = 750
    const Ladder match{50, 200,
                       {{"L1", Placement::Series, Part::Inductor, 1e-6},
                        {"C2", Placement::Shunt, Part::Capacitor, 100e-12, 500}}};
    const Ladder filter{200, 200,
                        {{"C1", Placement::Shunt, Part::Capacitor, 200e-12, 1000},
                         {"L2", Placement::Series, Part::Inductor, 2e-6},
                         {"C3", Placement::Shunt, Part::Capacitor, 200e-12}}};
    const Ladder joined = JoinLadders(match, filter);
    ASSERT_EQ(joined.elements.size(), 4u);
    EXPECT_NEAR(joined.elements[1].value, 300e-12, 1e-18);
    EXPECT_NEAR(joined.elements[1].Q, 750, 1e-9);
    EXPECT_EQ(joined.elements[1].name, "C2");
    EXPECT_EQ(joined.elements[3].name, "C4");
    EXPECT_EQ(joined.source, 50);
    EXPECT_EQ(joined.load, 200);
    // a series coil then a shunt capacitor stay two parts
    const Ladder apart = JoinLadders(Ladder{50, 200, {match.elements[0]}}, filter);
    EXPECT_EQ(apart.elements.size(), 4u);
    EXPECT_EQ(apart.elements[1].value, 200e-12);
}

// Checks a design's first candidate as the builder would: found, the
// rounded network meets the limit with the margin, the yield holds, and a
// dense sweep of the full analysis agrees.
void ExpectSoundFirst(const OutputDesign& d)
{
    ASSERT_FALSE(d.candidates.empty()) << d.detail;
    const Candidate& best = d.candidates.front();
    ASSERT_TRUE(best.found) << d.detail;
    EXPECT_TRUE(best.roundedFigures.meets);
    EXPECT_GE(best.yield.Share(), kLeastYield);
    EXPECT_FALSE(best.lowYield);
    EXPECT_EQ(best.yield.builds, d.task.builds);
    const Ladder& l = best.rounded.ladder;
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(DenseLeast(l, d.task.bandLow, d.task.bandHigh, k), d.limitDb + d.task.marginDb - 0.02);
    }
    EXPECT_LE(DenseWorstSwr(l, d.task.bandLow, d.task.bandHigh), d.task.swr + 1e-3);
    EXPECT_GT(best.roundedFigures.efficiency, 0.8);
    EXPECT_LT(best.roundedFigures.efficiency, 1);
    EXPECT_EQ(best.partCount, [&] {
        int n = 0;
        for (const Element& e : l.elements) n += e.IsResonator() ? 2 : 1;
        return n;
    }());
}

TEST(DesignOutputNetwork, TheDefaultTasksGiveANetworkThatMeetsWithTheMargin)
{
    for (const OutputTask& task : {testing::EightyMetresTask(), testing::TwentyMetresTask()}) {
        SCOPED_TRACE(task.bandName);
        const OutputDesign d = DesignOutputNetwork(task);
        EXPECT_EQ(d.limitDb, 50);  // 43 + 10·log10(100) = 63 dB, the row's 50 below 30 MHz
        EXPECT_FALSE(d.cancelled);
        ExpectSoundFirst(d);
        // PI, PI-L, and three matches each with three filters, all tried
        EXPECT_EQ(d.candidates.size(), 11u);

        // the ranking: found before not found; the sound ones first, by
        // parts, efficiency and margin; those short of yield by their yield
        const auto sound = [](const Candidate& c) { return c.found && c.roundedFigures.meets && !c.lowYield; };
        for (std::size_t i = 1; i < d.candidates.size(); ++i) {
            const Candidate& a = d.candidates[i - 1];
            const Candidate& b = d.candidates[i];
            SCOPED_TRACE(i);
            EXPECT_GE(a.found, b.found);
            if (!a.found || !b.found) continue;
            EXPECT_GE(sound(a), sound(b));
            if (sound(a) != sound(b)) continue;
            EXPECT_GE(a.roundedFigures.meets, b.roundedFigures.meets);
            if (a.roundedFigures.meets != b.roundedFigures.meets) continue;
            if (!sound(a)) {
                EXPECT_GE(a.yield.Share(), b.yield.Share());
                if (a.yield.Share() != b.yield.Share()) continue;
            }
            EXPECT_LE(a.partCount, b.partCount);
            if (a.partCount == b.partCount) {
                EXPECT_GE(a.roundedFigures.efficiency, b.roundedFigures.efficiency);
            }
        }
        // each found one was analysed, rounded and its builds judged
        for (const Candidate& c : d.candidates) {
            if (!c.found) {
                EXPECT_NE(c.shortfall, CandidateShortfall::None);
                EXPECT_FALSE(c.detail.empty());
                continue;
            }
            EXPECT_TRUE(c.designedFigures.meets);
            EXPECT_EQ(c.yield.builds, 10000);
            EXPECT_EQ(c.lowYield, c.yield.Share() < kLeastYield);
            EXPECT_EQ(c.neededDb, 56);
        }
    }
}

TEST(DesignOutputNetwork, EveryAmateurBandFromATransistorATubeAndFiftyOhms)
{
    // 160 m to 6 m (above 30 MHz the general row: 63 dB at 100 W), from
    // 12,5 Ω, 50 Ω and a 2500 Ω plate load to 50 Ω: a network that meets,
    // and its figures as a dense sweep of the full analysis sees them
    for (const AmateurBand& band : BuiltInBands()) {
        for (double Ri : {12.5, 50.0, 2500.0}) {
            SCOPED_TRACE(band.name + " from " + std::to_string(Ri));
            OutputTask t;
            t.bandName = band.name;
            t.bandLow = band.low_Hz;
            t.bandHigh = band.high_Hz;
            t.Ri = Ri;
            t.Ro = 50;
            t.builds = 50;
            const OutputDesign d = DesignOutputNetwork(t);
            EXPECT_EQ(d.limitDb, band.low_Hz >= 30e6 ? 63 : 50);
            ASSERT_TRUE(d.candidates.front().found) << d.detail;
            const Candidate& c = d.candidates.front();
            EXPECT_TRUE(c.designedFigures.meets);
            EXPECT_GE(DenseLeast(c.designed, t.bandLow, t.bandHigh, 2), d.limitDb + t.marginDb - 0.02);
            EXPECT_LE(DenseWorstSwr(c.designed, t.bandLow, t.bandHigh), t.swr + 1e-3);
            // as rounded it meets too, where any candidate does
            const bool anyRoundedMeets = std::any_of(d.candidates.begin(), d.candidates.end(), [](const Candidate& x) {
                return x.found && x.roundedFigures.meets;
            });
            EXPECT_EQ(c.roundedFigures.meets, anyRoundedMeets);
        }
    }
}

TEST(DesignOutputNetwork, ThePiAtItsLeastQMeetsTheLimitWhereTheAmplifierHelps)
{
    // an amplifier 40 dB down at 2f (and more above) leaves the PI 16 dB to
    // give there: a Q that the band's SWR stands; the Q just below does not
    // meet
    OutputTask t = testing::EightyMetresTask();
    t.amplifierDbc = {-40, -45, -50, -50};
    t.builds = 200;
    const OutputDesign d = DesignOutputNetwork(t);
    const auto pi = std::find_if(d.candidates.begin(), d.candidates.end(),
                                 [](const Candidate& c) { return c.kind == CandidateKind::Pi; });
    ASSERT_NE(pi, d.candidates.end());
    ASSERT_TRUE(pi->found) << pi->detail;
    EXPECT_GE(pi->designedFigures.marginDb, 6);
    EXPECT_NEAR(pi->designedFigures.marginDb, 6, 0.05);  // the least Q: no more than it needs
    const double f = std::sqrt(t.bandLow * t.bandHigh);
    const auto below = ExactPi(t.Ri, t.Ro, pi->loadedQ * 0.98, f);
    ASSERT_TRUE(below);
    EXPECT_LT(AnalyseOverBand(PiLadder(*below, t.Ri, t.Ro, {t.coilQ, t.capacitorQ}), t).marginDb, 6);
    // the PI's values are ExactPi's at the band's centre
    const auto exact = ExactPi(t.Ri, t.Ro, pi->loadedQ, f);
    ASSERT_TRUE(exact);
    EXPECT_NEAR(pi->designed.elements[0].value, exact->C1, 1e-9 * exact->C1);
    EXPECT_NEAR(pi->designed.elements[1].value, exact->L, 1e-9 * exact->L);
    // with the coils' Q the efficiency is below 1
    EXPECT_LT(pi->designedFigures.efficiency, 1);
}

TEST(DesignOutputNetwork, OneFrequencyOfTheUsersOwn)
{
    // 3,65 MHz alone, an amplifier 20 dB down at every harmonic, lossless
    // parts: the PI matches there exactly at any Q, so the least Q that
    // meets the limit is found and its SWR is 1; the filters pass it
    OutputTask t = testing::EightyMetresTask();
    t.bandName.clear();
    t.bandLow = t.bandHigh = 3.65e6;
    t.amplifierDbc = {-20, -20, -20, -20};
    t.coilQ = t.capacitorQ = kLossless;
    t.builds = 200;
    const OutputDesign d = DesignOutputNetwork(t);
    const auto pi = std::find_if(d.candidates.begin(), d.candidates.end(),
                                 [](const Candidate& c) { return c.kind == CandidateKind::Pi; });
    ASSERT_NE(pi, d.candidates.end());
    ASSERT_TRUE(pi->found) << pi->detail;
    EXPECT_NEAR(pi->designedFigures.worstSwr, 1, 1e-6);
    EXPECT_NEAR(pi->designedFigures.marginDb, 6, 0.05);
    EXPECT_NEAR(pi->designedFigures.harmonics[0].worstF, 3.65e6, 1e-3);
    EXPECT_NEAR(pi->designedFigures.efficiency, 1, 1e-9);
    const int found = int(std::count_if(d.candidates.begin(), d.candidates.end(),
                                        [](const Candidate& c) { return c.found; }));
    EXPECT_GE(found, 4);
}

TEST(DesignOutputNetwork, TheCauerZeroSitsOnTwiceTheBottomEdge)
{
    // every Cauer candidate's lowest zero lies on 2 × 3,5 MHz; the classic
    // fault, its traps tuned to 2× the centre or the top edge instead,
    // leaves the lowest 2f on the notch's rising side: less attenuation
    // there, from the top edge some 6 dB less
    OutputTask t = testing::EightyMetresTask();
    t.builds = 100;
    const OutputDesign d = DesignOutputNetwork(t);
    int cauers = 0;
    for (const Candidate& c : d.candidates) {
        if (!c.found || c.filter != LowPassKind::Cauer || c.kind != CandidateKind::MatchAndFilter) continue;
        ++cauers;
        SCOPED_TRACE(int(c.match));
        EXPECT_NEAR(LowestZero(c.designed), 7.0e6, 7e3);
        const double right = AnalyseOverBand(c.designed, t).harmonics[0].marginDb;
        EXPECT_GE(right, t.marginDb);
        for (double misplacedAt : {(t.bandLow + t.bandHigh) / 2, t.bandHigh}) {
            SCOPED_TRACE(misplacedAt);
            Ladder wrong = c.designed;
            const double s = t.bandLow / misplacedAt;  // every zero × misplacedAt/bandLow
            for (Element& e : wrong.elements) {
                e.partner *= s * s;
            }
            EXPECT_NEAR(LowestZero(wrong), 2 * misplacedAt, 2e-3 * misplacedAt);
            const OverBand band = AnalyseOverBand(wrong, t);
            EXPECT_LT(band.harmonics[0].marginDb, right - (misplacedAt == t.bandHigh ? 3 : 0.2));
            EXPECT_NEAR(band.harmonics[0].worstF, t.bandLow, 1e3);
        }
    }
    EXPECT_GE(cauers, 1);
}

TEST(DesignOutputNetwork, TasksWithoutASolutionSayWhy)
{
    struct Row {
        const char* name;
        OutputTask task;
        CandidateShortfall pi;
        CandidateShortfall filters;
    };
    OutputTask equal = testing::EightyMetresTask();
    equal.Ro = 50;
    OutputTask octave = testing::EightyMetresTask();
    octave.bandHigh = 7.5e6;
    OutputTask margin = testing::EightyMetresTask();
    margin.marginDb = 200;
    const Row rows[] = {
        // between equal resistances the PI holds the band's SWR only at a Q
        // far below the one the limit needs; the filters alone do it (not
        // the Butterworth: 11 poles give 20·11·log10(7/4) ≈ 53 dB at 2f)
        {"Ri == Ro", equal, CandidateShortfall::RatioTooSmall, CandidateShortfall::None},
        // 2 × 3,5 MHz lies in a band up to 7,5 MHz
        {"an octave", octave, CandidateShortfall::NoQ, CandidateShortfall::LowPass},
        {"200 dB margin", margin, CandidateShortfall::NoQ, CandidateShortfall::Order},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OutputTask t = row.task;
        t.builds = 100;
        const OutputDesign d = DesignOutputNetwork(t);
        for (const Candidate& c : d.candidates) {
            SCOPED_TRACE(int(c.kind) * 100 + int(c.match) * 10 + int(c.filter));
            if (c.kind == CandidateKind::Pi) {
                EXPECT_FALSE(c.found);
                EXPECT_EQ(c.shortfall, row.pi) << c.detail;
                EXPECT_FALSE(c.detail.empty());
                EXPECT_EQ(c.neededDb, 50 + t.marginDb);
                EXPECT_LT(c.reachedDb, c.neededDb);
            } else if (c.kind == CandidateKind::MatchAndFilter && c.filter != LowPassKind::Butterworth) {
                EXPECT_EQ(c.found, row.filters == CandidateShortfall::None) << c.detail;
                if (row.filters != CandidateShortfall::None) {
                    EXPECT_EQ(c.shortfall, row.filters) << c.detail;
                    if (row.filters == CandidateShortfall::LowPass) {
                        EXPECT_EQ(c.filterShortfall, LowPassShortfall::HarmonicInBand);
                    }
                } else {
                    EXPECT_EQ(c.match, MatchKind::None);
                }
            }
        }
        if (row.filters != CandidateShortfall::None) {
            EXPECT_FALSE(d.candidates.front().found);
            EXPECT_FALSE(d.detail.empty());
        }
    }
    // the needed Q is said with the SWR there: PI between equal resistances
    OutputTask t = equal;
    t.builds = 100;
    const OutputDesign d = DesignOutputNetwork(t);
    const auto pi = std::find_if(d.candidates.begin(), d.candidates.end(),
                                 [](const Candidate& c) { return c.kind == CandidateKind::Pi; });
    ASSERT_NE(pi, d.candidates.end());
    if (pi->loadedQ > 0) {
        EXPECT_GT(pi->designedFigures.worstSwr, t.swr);
        EXPECT_GE(pi->designedFigures.marginDb, t.marginDb - 1e-6);
    }
}

TEST(DesignOutputNetwork, RefusesTasksThatAreNotSoundNamingTheInput)
{
    struct Row {
        const char* named;
        void (*spoil)(OutputTask&);
    };
    const Row rows[] = {
        {"band", [](OutputTask& t) { t.bandHigh = 3e6; }},
        {"band", [](OutputTask& t) { t.bandLow = 0; }},
        {"Ri", [](OutputTask& t) { t.Ri = -50; }},
        {"Ro", [](OutputTask& t) { t.Ro = std::numeric_limits<double>::infinity(); }},
        {"power", [](OutputTask& t) { t.pepWatts = 0; }},
        {"margin", [](OutputTask& t) { t.marginDb = std::nan(""); }},
        {"amplifier", [](OutputTask& t) { t.amplifierDbc = {-30, -30, -30, -30, -30}; }},
        {"amplifier", [](OutputTask& t) { t.amplifierDbc = {std::nan("")}; }},
        {"SWR", [](OutputTask& t) { t.swr = 1; }},
        {"tolerance", [](OutputTask& t) { t.tolerances.coilPercent = 100; }},
        {"tolerance", [](OutputTask& t) { t.tolerances.capacitorPercent = -1; }},
        {"coils' Q", [](OutputTask& t) { t.coilQ = 0; }},
        {"capacitors' Q", [](OutputTask& t) { t.capacitorQ = std::nan(""); }},
        {"ripple", [](OutputTask& t) { t.rippleDb = 0; }},
        {"builds", [](OutputTask& t) { t.builds = 0; }},
    };
    for (const Row& row : rows) {
        OutputTask t = testing::EightyMetresTask();
        row.spoil(t);
        SCOPED_TRACE(row.named);
        try {
            DesignOutputNetwork(t);
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(row.named), std::string::npos) << e.what();
        }
    }
}

TEST(DesignOutputNetwork, TheSameOnOneThreadAndOnFour)
{
    OutputTask t = testing::TwentyMetresTask();
    t.builds = 3000;
    const OutputDesign one = DesignOutputNetwork(t, {}, nullptr, {}, 1);
    const OutputDesign four = DesignOutputNetwork(t, {}, nullptr, {}, 4);
    ASSERT_EQ(one.candidates.size(), four.candidates.size());
    for (std::size_t i = 0; i < one.candidates.size(); ++i) {
        SCOPED_TRACE(i);
        const Candidate& a = one.candidates[i];
        const Candidate& b = four.candidates[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.match, b.match);
        EXPECT_EQ(a.filter, b.filter);
        EXPECT_EQ(a.order, b.order);
        EXPECT_EQ(a.loadedQ, b.loadedQ);
        EXPECT_EQ(a.yield.meeting, b.yield.meeting);
        EXPECT_EQ(a.yield.worstVerdict.figure, b.yield.worstVerdict.figure);
        EXPECT_EQ(a.yield.costliest, b.yield.costliest);
        EXPECT_EQ(a.yield.shareWithoutCostliest, b.yield.shareWithoutCostliest);
    }
}

TEST(DesignOutputNetwork, ProgressRisesToOneAndCancelStopsIt)
{
    OutputTask t = testing::EightyMetresTask();
    t.builds = 500;
    std::mutex lock;
    std::vector<double> seen;
    const OutputDesign d = DesignOutputNetwork(t, {}, nullptr, [&](double share) {
        std::lock_guard<std::mutex> hold(lock);
        seen.push_back(share);
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1);
    EXPECT_GE(seen.front(), 0);

    // cancelled before it starts: nothing tried
    std::atomic<bool> cancel{true};
    const OutputDesign none = DesignOutputNetwork(t, {}, &cancel);
    EXPECT_TRUE(none.cancelled);
    EXPECT_TRUE(none.candidates.empty());

    // cancelled from the progress, as a window's button does: it stops, and
    // keeps what it had
    cancel = false;
    const OutputDesign part = DesignOutputNetwork(t, {}, &cancel, [&](double share) {
        if (share > 0.3) cancel = true;
    });
    EXPECT_TRUE(part.cancelled);
    EXPECT_LT(part.candidates.size(), d.candidates.size());
    EXPECT_FALSE(part.candidates.empty());
}

TEST(JudgeBuild, TheFigureIsTheWorseOfTheMarginAndTheReturnLoss)
{
    // the shunt capacitor of the closed-form test: 3,98 dB at 2f, SWR 6,56
    // at the top edge; against a limit of 50 dB and a margin of 6 the
    // harmonic falls short by 52,02 dB, the return loss by
    // 20·log10(1/0,2) − 20·log10(1/0,7356) = 13,98 − 2,67 = 11,31 dB
    OutputTask t = testing::EightyMetresTask();
    t.Ri = t.Ro = 50;
    const Ladder ladder{50, 50, {{"C1", Placement::Shunt, Part::Capacitor, 1818.9136e-12}}};
    const BuildVerdict v = JudgeBuild(ladder, t);
    EXPECT_FALSE(v.meets);
    EXPECT_NEAR(v.figure, 3.9794 - 56, 1e-3);
    // an amplifier 100 dB down: the harmonics meet, the SWR is the worse
    t.amplifierDbc = {-100, -100, -100, -100};
    const BuildVerdict swr = JudgeBuild(ladder, t);
    EXPECT_FALSE(swr.meets);
    EXPECT_NEAR(swr.figure, -11.312, 2e-3);
}

}  // namespace
}  // namespace vortan
