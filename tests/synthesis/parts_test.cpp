// The parts of a designed network: capacitors rounded to a series, each
// part's stress at the transmitter's power (a resonator's coil and
// capacitor apart), the dielectric to buy, and coils wound through a model.
// Figures are worked by hand from the circuit or from the published
// datasheets the dielectric table names.
#include "synthesis/parts.h"

#include "analysis/atpower.h"
#include "analysis/design.h"
#include "analysis/variants.h"
#include "datafile/datafile.h"
#include "support/networkcases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace vortan {
namespace {

constexpr double kPf = 1e-12;
constexpr double kUh = 1e-6;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectFigure(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, expected == 0 ? 1e-9 : 1e-4 * std::abs(expected)) << what;
}

// E24 holds values E12 has not (1300, 2000 pF: one part where E12 needs a
// pair), and its pairs come closer (1600 + 75 pF for 1676,2 pF, 91 + 15
// for 106 pF). Expected parts found by trying every pair of the series by
// hand-written search outside the program; within 2 % one part is taken.
TEST(Parts, CapacitorRoundedInItsSeries)
{
    const struct {
        double pF;
        ESeries series;
        double first, second, total;
        double deviation;  // %
    } cases[] = {
        {1676.2, ESeries::E12, 1500, 180, 1680, 0.22670},
        {1676.2, ESeries::E24, 1600, 75, 1675, -0.071591},
        {1300, ESeries::E12, 1200, 100, 1300, 0},
        {1300, ESeries::E24, 1300, 0, 1300, 0},
        {2000, ESeries::E12, 1000, 1000, 2000, 0},
        {2000, ESeries::E24, 2000, 0, 2000, 0},
        {106, ESeries::E12, 100, 5.6, 105.6, -0.37736},
        {106, ESeries::E24, 91, 15, 106, 0},
        // 820 pF lies 2,16 % below 838,1 in both series: the pair
        {838.1, ESeries::E24, 820, 18, 838, -0.011932},
        // within 2 %: 1000 pF alone (-1,96 %)
        {1020, ESeries::E24, 1000, 0, 1000, -1.96078},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pF) + (c.series == ESeries::E12 ? " E12" : " E24"));
        const StandardPart s = ChooseCapacitor(c.pF * kPf, c.series);
        EXPECT_TRUE(s.inRange);
        EXPECT_NEAR(s.first / kPf, c.first, 1e-9 * c.pF);
        EXPECT_NEAR(s.second / kPf, c.second, 1e-9 * c.pF);
        EXPECT_NEAR(s.value / kPf, c.total, 1e-9 * c.pF);
        EXPECT_NEAR(s.deviationPercent, c.deviation, 1e-4);
        if (c.series == ESeries::E12) {
            // the build sheet's own choice is the same code
            const StandardPart sheet = ChooseStandardPart(c.pF * kPf, Part::Capacitor);
            EXPECT_EQ(sheet.first, s.first);
            EXPECT_EQ(sheet.second, s.second);
        }
    }
    // beyond the parts made (0,1 pF to 10 uF) the value itself, not in range
    const StandardPart tiny = ChooseCapacitor(0.01 * kPf, ESeries::E24);
    EXPECT_FALSE(tiny.inRange);
    EXPECT_EQ(tiny.value, 0.01 * kPf);
}

// The shipped table and the rule: the first series (C0G, then silver mica)
// made in the value up to the rating needed, a transmitting capacitor
// beyond. Ranges: KEMET C0G 0,5 pF-0,47 uF to 250 V, Vishay VJ HVArc Guard
// C0G 10 pF-8,2 nF to 2500 V, Vishay HV series C0G 15 pF-3,3 nF to 5000 V,
// Cornell Dubilier dipped mica 1-10 000 pF at 500 V.
TEST(Parts, DielectricFromTheDatasheetRanges)
{
    const struct {
        double pF;
        double volts;  // the least rating the part needs
        Dielectric expected;
    } cases[] = {
        {100, 400, Dielectric::C0G},
        {8200, 2500, Dielectric::C0G},          // both ends of HVArc Guard
        {10, 2500, Dielectric::C0G},
        {2200, 4000, Dielectric::C0G},          // the HV series above 2500 V
        {3300, 5000, Dielectric::C0G},
        {4700, 4000, Dielectric::Transmitting}, // above the HV series' 3,3 nF
        {1000, 6000, Dielectric::Transmitting}, // above every rating
        {5, 250, Dielectric::C0G},              // KEMET's small parts
        {5, 400, Dielectric::SilverMica},       // below the high-voltage C0G's 10 pF
        {5, 800, Dielectric::Transmitting},     // and above mica's 500 V
        {10000, 400, Dielectric::SilverMica},   // above C0G's 8,2 nF
        {10000, 600, Dielectric::Transmitting},
        {22000, 250, Dielectric::C0G},          // KEMET's large parts
        {22000, 300, Dielectric::Transmitting}, // above mica's 10 000 pF
        {0.5, 100, Dielectric::C0G},
        {0.4, 100, Dielectric::Transmitting},   // below every part made
        {470000, 100, Dielectric::C0G},
        {560000, 100, Dielectric::Transmitting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pF) + " pF, " + std::to_string(c.volts) + " V");
        EXPECT_EQ(ChooseDielectric(c.pF * kPf, c.volts), c.expected);
    }
    for (const DielectricRange& range : BuiltInDielectrics()) {
        SCOPED_TRACE(range.series);
        EXPECT_FALSE(range.source.empty());
        EXPECT_NE(range.dielectric, Dielectric::Transmitting);
    }
    for (const double bad : {0.0, -1e-12, kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(ChooseDielectric(bad, 100), std::invalid_argument) << bad;
    }
    for (const double bad : {-1.0, kNaN}) {
        EXPECT_THROW(ChooseDielectric(100 * kPf, bad), std::invalid_argument) << bad;
    }
}

// Order decides where ranges overlap: the first row that holds the part.
TEST(Parts, DielectricOfTheFirstRowThatHoldsThePart)
{
    const std::vector<DielectricRange> ranges = ParseDielectricTable(
        "dielectric,series,highest_volts,lowest_pf,highest_pf,source\n"
        "silver mica,a,500,1,1000,x\n"
        "C0G,b,1000,1,1000,y\n");
    EXPECT_EQ(ChooseDielectric(100 * kPf, 500, ranges), Dielectric::SilverMica);
    EXPECT_EQ(ChooseDielectric(100 * kPf, 501, ranges), Dielectric::C0G);
    EXPECT_EQ(ChooseDielectric(1001 * kPf, 100, ranges), Dielectric::Transmitting);
}

TEST(Parts, RefusesDielectricRowsThatAreNotSound)
{
    const std::string header = "dielectric,series,highest_volts,lowest_pf,highest_pf,source\n";
    const struct {
        const char* rows;
        const char* message;
    } cases[] = {
        // a class-2 ceramic has no place in an output network
        {"X7R,a,1000,100,1000,x\n", "line 2: expected C0G or silver mica, found \"X7R\""},
        {"C0G,,1000,10,1000,x\n", "line 2: expected a value in column series"},
        {"C0G,a,0,10,1000,x\n", "line 2: expected highest_volts above 0, found \"0\""},
        {"C0G,a,1000,0,1000,x\n", "line 2: expected lowest_pf above 0, found \"0\""},
        {"C0G,a,1000,1000,10,x\n", "line 2: expected highest_pf above lowest_pf 1000, found \"10\""},
        {"C0G,a,1000,10,1000,\n", "line 2: expected a value in column source"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        try {
            ParseDielectricTable(header + c.rows);
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// A plain PI's parts carry the figures the build sheet shows for it
// (FiguresAtPower): the exact PI of the L/PI window's start values at
// 3,8 MHz and 100 W with Q 200 and 1000, worked by hand in atpower_test
// (C1 100,63 V peak, L 4,302 A and 4,438 W, C2 200,0 V peak).
TEST(Parts, PlainPiAsTheBuildSheetHasIt)
{
    const Variant pi = CaseVariants(testing::ExactStartPi(), {200, 1000}).front();
    const AtPower sheet = FiguresAtPower(pi, 3.8e6, 100);
    const std::vector<DesignPart> parts = PartsAtPower(pi.lossy, 3.8e6, 100);
    ASSERT_EQ(parts.size(), 3u);
    const struct {
        const char* name;
        Part part;
        double peak, current, loss, leastRating, rating;
        Dielectric dielectric;
    } expected[] = {
        {"C1", Part::Capacitor, 100.629, 4.08758, 0.290854, 201.258, 250, Dielectric::C0G},
        {"L", Part::Inductor, 291.770, 4.30186, 4.43758, 0, 0, Dielectric::None},
        {"C2", Part::Capacitor, 200.0, 4.24264, 0.600, 400.0, 400, Dielectric::C0G},
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const DesignPart& p = parts[i];
        const PartAtPower& s = sheet.parts[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(p.name, expected[i].name);
        EXPECT_EQ(p.element, i);
        EXPECT_FALSE(p.partner);
        EXPECT_EQ(p.part, expected[i].part);
        EXPECT_EQ(p.designed, pi.lossy.elements[i].value);
        EXPECT_EQ(p.Q, pi.lossy.elements[i].Q);
        ExpectFigure(p.voltagePeak, expected[i].peak, "peak");
        ExpectFigure(p.currentRms, expected[i].current, "current");
        ExpectFigure(p.loss, expected[i].loss, "loss");
        ExpectFigure(p.leastRatingVolts, expected[i].leastRating, "least rating");
        EXPECT_EQ(p.ratingVolts, expected[i].rating);
        EXPECT_EQ(p.dielectric, expected[i].dielectric);
        // the very figures of the sheet
        EXPECT_DOUBLE_EQ(p.voltagePeak, s.voltagePeak);
        EXPECT_DOUBLE_EQ(p.currentRms, s.currentRms);
        EXPECT_DOUBLE_EQ(p.loss, s.loss);
        EXPECT_DOUBLE_EQ(p.leastRatingVolts, s.leastRatingVolts);
        EXPECT_EQ(p.ratingVolts, s.ratingVolts);
        EXPECT_FALSE(p.wound);
    }
}

// A resonator is two parts. At 1 MHz a coil of 100 ohm (15,915 uH) and a
// capacitor of 50 ohm (3183,1 pF), 50 ohm at both ends, 100 W in the load.
//  - In the line, the two in parallel (a trap): j100 ‖ −j50 = −j100 ohm.
//    The load's √2 A flows through it: 141,42 V across both; the coil
//    takes 141,42/100 = 1,414 A, the capacitor 141,42/50 = 2,828 A (the
//    two at 180°, their difference the line's current). With the coil's
//    Q 100 (1 + j100 ohm): Z = (1 + j100)(−j50)/(1 + j50) = 0,9996 −
//    j99,980 ohm, 141,400 V; the coil 141,400/100,005 = 1,41393 A and
//    1,41393² · 1 = 1,99920 W, the capacitor 141,400/50 = 2,82800 A.
//  - Shunted, the two in series: j100 − j50 = j50 ohm across the load's
//    70,711 V: 1,41421 A through both; the coil drops 141,42 V, the
//    capacitor 70,711 V (100 V peak, a 200 V rating). With the coil's
//    Q 100: |1 + j50| = 50,010 ohm, 1,41393 A; the coil 141,400 V and
//    1,99920 W, the capacitor 70,697 V.
TEST(Parts, ResonatorsCoilAndCapacitorEachWithItsOwnStress)
{
    const double f = 1e6;
    const double w = 2 * std::numbers::pi * f;
    const double L = 100 / w;
    const double C = 1 / (w * 50);
    const auto ladder = [&](Placement placement, double coilQ) {
        Element e;
        e.name = "L2";
        e.placement = placement;
        e.part = Part::Inductor;
        e.value = L;
        e.Q = coilQ;
        e.partner = C;
        return Ladder{50, 50, {e}};
    };
    struct Figures {
        double peak, current, loss;
    };
    const struct {
        const char* what;
        Ladder ladder;
        Figures coil, capacitor;
        double capacitorRating;
    } cases[] = {
        {"trap in the line, lossless", ladder(Placement::Series, kLossless),
         {200.0, 1.414214, 0}, {200.0, 2.828427, 0}, 400},
        {"trap in the line, coil Q 100", ladder(Placement::Series, 100),
         {141.400 * std::numbers::sqrt2, 1.41393, 1.99920}, {141.400 * std::numbers::sqrt2, 2.82800, 0}, 400},
        {"shunted, lossless", ladder(Placement::Shunt, kLossless),
         {200.0, 1.414214, 0}, {100.0, 1.414214, 0}, 200},
        {"shunted, coil Q 100", ladder(Placement::Shunt, 100),
         {141.400 * std::numbers::sqrt2, 1.41393, 1.99920}, {70.6965 * std::numbers::sqrt2, 1.41393, 0}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<DesignPart> parts = PartsAtPower(c.ladder, f, 100);
        ASSERT_EQ(parts.size(), 2u);
        const DesignPart& coil = parts[0];
        const DesignPart& capacitor = parts[1];
        EXPECT_EQ(coil.name, "L2");
        EXPECT_EQ(capacitor.name, "C2");
        EXPECT_EQ(coil.part, Part::Inductor);
        EXPECT_EQ(capacitor.part, Part::Capacitor);
        EXPECT_FALSE(coil.partner);
        EXPECT_TRUE(capacitor.partner);
        EXPECT_EQ(coil.element, 0u);
        EXPECT_EQ(capacitor.element, 0u);
        EXPECT_EQ(coil.designed, L);
        EXPECT_EQ(capacitor.designed, C);
        EXPECT_EQ(capacitor.Q, kLossless);
        ExpectFigure(coil.voltagePeak, c.coil.peak, "coil's peak");
        ExpectFigure(coil.currentRms, c.coil.current, "coil's current");
        ExpectFigure(coil.loss, c.coil.loss, "coil's loss");
        ExpectFigure(capacitor.voltagePeak, c.capacitor.peak, "capacitor's peak");
        ExpectFigure(capacitor.currentRms, c.capacitor.current, "capacitor's current");
        ExpectFigure(capacitor.loss, 0, "capacitor's loss");
        ExpectFigure(capacitor.leastRatingVolts, 2 * c.capacitor.peak, "least rating");
        EXPECT_EQ(capacitor.ratingVolts, c.capacitorRating);
        EXPECT_EQ(capacitor.dielectric, Dielectric::C0G);  // 3183 pF, 400 V at most
        EXPECT_EQ(coil.dielectric, Dielectric::None);
    }
}

// What the winder was asked and what it gave.
struct Asked {
    std::vector<CoilRequest> requests;
};

// The designed ladder the rounding tests start from: C1 1676,2 pF (E12:
// 1500 + 180), L2 2,0086 uH with its partner 838,1 pF (820 + 18), C3
// 1020 pF (1000 alone), 50 -> 50 ohm, lossless as designed.
Ladder DesignedForRounding()
{
    Element c1{"C1", Placement::Shunt, Part::Capacitor, 1676.2 * kPf};
    Element l2{"L2", Placement::Series, Part::Inductor, 2.008631 * kUh};
    l2.partner = 838.1 * kPf;
    Element c3{"C3", Placement::Shunt, Part::Capacitor, 1020 * kPf};
    return {50, 50, {c1, l2, c3}};
}

// The coil as the winder gives it goes into the ladder, where it gives a
// figure; the rest comes from the task. The winder is asked at the voltage
// and current the designed ladder puts on the coil at the PEP; the stress
// reported is the rounded ladder's.
TEST(Parts, RoundedWithTheCoilAsWound)
{
    const RoundingTask task{ESeries::E12, 3.65e6, 100, 200, 1000, {}};
    const Ladder designed = DesignedForRounding();
    const std::vector<DesignPart> designedStress = PartsAtPower(designed, task.f, task.pepWatts);
    const WoundCoil different{2.2 * kUh, 150, "T-106-2: 21 zw. drutu 1,0 mm", "pracuje", true};
    const WoundCoil noFigures{0, 0, "T-50-2: 20 zw.", "nie da się", false};
    const struct {
        const char* what;
        bool hasWinder;
        std::optional<WoundCoil> gives;
        double L;  // H into the ladder
        double Q;
    } cases[] = {
        {"a winder that gives another L and its Q", true, different, 2.2 * kUh, 150},
        {"a winder that cannot wind it", true, std::nullopt, 2.008631 * kUh, 200},
        {"a winding without figures", true, noFigures, 2.008631 * kUh, 200},
        {"no winder", false, std::nullopt, 2.008631 * kUh, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Asked asked;
        CoilWinder winder;
        if (c.hasWinder) {
            winder = [&](const CoilRequest& request) {
                asked.requests.push_back(request);
                return c.gives;
            };
        }
        const RoundedNetwork r = RoundParts(designed, task, winder);

        ASSERT_EQ(asked.requests.size(), c.hasWinder ? 1u : 0u);
        if (c.hasWinder) {
            const CoilRequest& q = asked.requests[0];
            EXPECT_EQ(q.name, "L2");
            EXPECT_EQ(q.L_H, 2.008631 * kUh);
            EXPECT_EQ(q.f_Hz, 3.65e6);
            EXPECT_EQ(q.power_W, 100);
            ExpectFigure(q.voltageRms, designedStress[1].voltagePeak / std::numbers::sqrt2, "asked voltage");
            ExpectFigure(q.currentRms, designedStress[1].currentRms, "asked current");
        }

        ASSERT_EQ(r.ladder.elements.size(), 3u);
        const Element& c1 = r.ladder.elements[0];
        const Element& l2 = r.ladder.elements[1];
        const Element& c3 = r.ladder.elements[2];
        EXPECT_NEAR(c1.value / kPf, 1680, 1e-9);
        EXPECT_NEAR(l2.partner / kPf, 838, 1e-9);
        EXPECT_NEAR(c3.value / kPf, 1000, 1e-9);
        EXPECT_EQ(c1.Q, 1000);
        EXPECT_EQ(l2.partnerQ, 1000);
        EXPECT_EQ(c3.Q, 1000);
        EXPECT_EQ(l2.value, c.L);
        EXPECT_EQ(l2.Q, c.Q);

        // the parts: C1, L2, its C2, C3; the stress is the rounded ladder's
        const std::vector<DesignPart> stress = PartsAtPower(r.ladder, task.f, task.pepWatts);
        ASSERT_EQ(r.parts.size(), 4u);
        const char* names[] = {"C1", "L2", "C2", "C3"};
        const double designedValues[] = {1676.2 * kPf, 2.008631 * kUh, 838.1 * kPf, 1020 * kPf};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(r.parts[i].name, names[i]);
            EXPECT_EQ(r.parts[i].designed, designedValues[i]);
            EXPECT_DOUBLE_EQ(r.parts[i].voltagePeak, stress[i].voltagePeak);
            EXPECT_DOUBLE_EQ(r.parts[i].currentRms, stress[i].currentRms);
            EXPECT_DOUBLE_EQ(r.parts[i].loss, stress[i].loss);
            EXPECT_EQ(r.parts[i].Q, stress[i].Q);
        }
        EXPECT_NEAR(r.parts[0].standard.first / kPf, 1500, 1e-9);
        EXPECT_NEAR(r.parts[0].standard.second / kPf, 180, 1e-9);
        EXPECT_NEAR(r.parts[2].standard.first / kPf, 820, 1e-9);
        EXPECT_NEAR(r.parts[2].standard.second / kPf, 18, 1e-9);
        EXPECT_FALSE(r.parts[3].standard.IsPair());
        const DesignPart& coil = r.parts[1];
        EXPECT_EQ(coil.standard.value, c.L);
        EXPECT_NEAR(coil.standard.deviationPercent, (c.L / (2.008631 * kUh) - 1) * 100, 1e-9);
        EXPECT_EQ(coil.wound.has_value(), c.gives.has_value());
        if (c.gives) {
            EXPECT_EQ(coil.wound->winding, c.gives->winding);
            EXPECT_EQ(coil.wound->works, c.gives->works);
        }
    }
}

// The wound coil of 2,2 uH (9,5 % above the designed one) moves the
// network's stress: the rounded ladder's parts, not the designed one's.
TEST(Parts, StressOfTheNetworkAsBuilt)
{
    const RoundingTask task{ESeries::E12, 3.65e6, 100, 200, 1000, {}};
    const auto winder = [](const CoilRequest&) { return std::optional(WoundCoil{2.2 * kUh, 150, "x", "", true}); };
    const RoundedNetwork r = RoundParts(DesignedForRounding(), task, winder);
    const std::vector<DesignPart> designed = PartsAtPower(DesignedForRounding(), task.f, task.pepWatts);
    EXPECT_GT(std::abs(r.parts[1].voltagePeak / designed[1].voltagePeak - 1), 0.01);
    EXPECT_GT(r.parts[1].loss, 0);  // Q 150: the coil loses
    EXPECT_EQ(designed[1].loss, 0);
}

// E24 rounds the same ladder otherwise (C1 1600 + 75 pF), and a pair takes
// the dielectric both its parts are made in: 106 pF in E12 is 100 + 5,6 pF;
// at 400 W across 50 ohm (200 V peak, a least rating of 400 V) 5,6 pF lies
// below the C0G series of that rating (10 pF and up): silver mica, though
// 105,6 pF alone is C0G.
TEST(Parts, RoundedInTheTasksSeriesAndAPairsDielectric)
{
    const RoundedNetwork e24 = RoundParts(DesignedForRounding(), {ESeries::E24, 3.65e6, 100, 200, 1000, {}});
    EXPECT_NEAR(e24.parts[0].standard.first / kPf, 1600, 1e-9);
    EXPECT_NEAR(e24.parts[0].standard.second / kPf, 75, 1e-9);
    EXPECT_NEAR(e24.ladder.elements[0].value / kPf, 1675, 1e-9);

    const Ladder one{50, 50, {{"C1", Placement::Shunt, Part::Capacitor, 106 * kPf}}};
    const RoundedNetwork r = RoundParts(one, {ESeries::E12, 3.65e6, 400, 200, 1000, {}});
    ASSERT_EQ(r.parts.size(), 1u);
    EXPECT_NEAR(r.parts[0].standard.second / kPf, 5.6, 1e-9);
    EXPECT_GT(r.parts[0].leastRatingVolts, 250);
    EXPECT_LT(r.parts[0].leastRatingVolts, 500);
    EXPECT_EQ(r.parts[0].dielectric, Dielectric::SilverMica);
    EXPECT_EQ(PartsAtPower(r.ladder, 3.65e6, 400)[0].dielectric, Dielectric::C0G);
}

TEST(Parts, RatedForTheWorstFrequencyOfTheBand)
{
    // a part is bought for the most it sees anywhere in the band, not at
    // its centre: each figure the largest of the three frequencies alone
    const Ladder designed = DesignedForRounding();
    const double at[] = {3.5e6, 3.65e6, 3.8e6};
    const std::vector<DesignPart> band = PartsAtPower(designed, 3.65e6, 100, std::vector<double>{3.5e6, 3.8e6});
    bool anyHigherAtAnEdge = false;
    for (std::size_t i = 0; i < band.size(); ++i) {
        double peak = 0, current = 0, least = 0;
        for (const double f : at) {
            const DesignPart p = PartsAtPower(designed, f, 100)[i];
            peak = std::max(peak, p.voltagePeak);
            current = std::max(current, p.currentRms);
            least = std::max(least, p.leastRatingVolts);
        }
        SCOPED_TRACE(band[i].name);
        EXPECT_DOUBLE_EQ(band[i].voltagePeak, peak);
        EXPECT_DOUBLE_EQ(band[i].currentRms, current);
        EXPECT_DOUBLE_EQ(band[i].leastRatingVolts, least);
        anyHigherAtAnEdge |= peak > PartsAtPower(designed, 3.65e6, 100)[i].voltagePeak;
    }
    EXPECT_TRUE(anyHigherAtAnEdge);
    const RoundedNetwork rounded = RoundParts(designed, {ESeries::E12, 3.65e6, 100, 200, 1000, {3.5e6, 3.8e6}});
    const std::vector<DesignPart> alone = PartsAtPower(rounded.ladder, 3.8e6, 100);
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_GE(rounded.parts[i].voltagePeak, alone[i].voltagePeak) << rounded.parts[i].name;
    }
}

TEST(Parts, RefusesTasksAndLaddersThatAreNotSound)
{
    const Ladder good = DesignedForRounding();
    Ladder noValue = good;
    noValue.elements[2].value = 0;
    const RoundingTask sound{ESeries::E12, 3.65e6, 100, 200, 1000, {}};
    const struct {
        const char* what;
        Ladder ladder;
        RoundingTask task;
    } cases[] = {
        {"no frequency", good, {ESeries::E12, 0, 100, 200, 1000, {}}},
        {"a frequency that is no number", good, {ESeries::E12, kNaN, 100, 200, 1000, {}}},
        {"no power", good, {ESeries::E12, 3.65e6, 0, 200, 1000, {}}},
        {"an endless power", good, {ESeries::E12, 3.65e6, std::numeric_limits<double>::infinity(), 200, 1000, {}}},
        {"a coil Q of 0", good, {ESeries::E12, 3.65e6, 100, 0, 1000, {}}},
        {"a capacitor Q that is no number", good, {ESeries::E12, 3.65e6, 100, 200, kNaN, {}}},
        {"a band edge of 0", good, {ESeries::E12, 3.65e6, 100, 200, 1000, {3.5e6, 0}}},
        {"a part of no value", noValue, sound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(RoundParts(c.ladder, c.task), std::invalid_argument);
    }
    EXPECT_THROW(PartsAtPower(good, 3.65e6, 0), std::invalid_argument);
    EXPECT_THROW(PartsAtPower(noValue, 3.65e6, 100), std::invalid_argument);
}

}  // namespace
}  // namespace vortan
