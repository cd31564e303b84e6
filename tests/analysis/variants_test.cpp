// The networks a case is compared as: which there are, what each is, why one
// cannot be built; the standard parts to buy; the coil model's Q; the title's
// figures.
#include "analysis/atpower.h"
#include "analysis/variants.h"
#include "support/networkcases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vortan {
namespace {

using testing::ExactStartPi;
using testing::HighPassL;
using testing::StartL;
using testing::StartPi;
using testing::StartTank;

using K = VariantKind;
using F = VariantFault;

struct Expected {
    VariantKind kind;
    VariantFault fault;
    std::vector<std::string> elements;  // names, from the source; none without a network
};

std::vector<std::string> Names(const Ladder& ladder)
{
    std::vector<std::string> names;
    for (const Element& e : ladder.elements) {
        names.push_back(e.name);
    }
    return names;
}

TEST(Variants, WhichNetworksACaseIsComparedAs)
{
    NetworkCase lowQ = StartPi();
    lowQ.loadedQ = 1;  // 1² + 1 does not exceed 200/50: no exact PI
    NetworkCase noScheme1 = StartTank();
    noScheme1.C1 = -1e-12;
    NetworkCase unsolved = StartTank();
    unsolved.dividerSolved = false;
    NetworkCase noCg = StartTank();
    noCg.tank.Cg = 0;
    const std::vector<std::string> pi{"C1", "L", "C2"};
    const std::vector<double> piOwn{1500e-12, 3.3e-6, 820e-12};
    struct Case {
        const char* what;
        NetworkCase network;
        std::vector<double> own;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"PI",
         StartPi(),
         {},
         {{K::WindowValues, F::None, pi}, {K::Exact, F::None, pi}, {K::WindowValuesE12, F::None, pi},
          {K::ExactE12, F::None, pi}}},
        {"PI with own values",
         StartPi(),
         piOwn,
         {{K::WindowValues, F::None, pi}, {K::Exact, F::None, pi}, {K::WindowValuesE12, F::None, pi},
          {K::ExactE12, F::None, pi}, {K::OwnValues, F::None, pi}}},
        {"PI, own values that do not fit it", StartPi(), {1e-9, 1e-6},
         {{K::WindowValues, F::None, pi}, {K::Exact, F::None, pi}, {K::WindowValuesE12, F::None, pi},
          {K::ExactE12, F::None, pi}}},
        {"PI at a Q with no exact design",
         lowQ,
         piOwn,
         {{K::WindowValues, F::None, pi}, {K::Exact, F::NoSolution, {}}, {K::WindowValuesE12, F::None, pi},
          {K::ExactE12, F::NoSolution, {}}, {K::OwnValues, F::None, pi}}},
        {"L, series coil first",
         StartL(),
         {},
         {{K::WindowValues, F::None, {"L", "C"}}, {K::Exact, F::None, {"L", "C"}},
          {K::WindowValuesE12, F::None, {"L", "C"}}, {K::ExactE12, F::None, {"L", "C"}}}},
        {"L, shunt coil across the input",
         HighPassL(),
         {},
         {{K::WindowValues, F::None, {"L", "C"}}, {K::Exact, F::None, {"L", "C"}},
          {K::WindowValuesE12, F::None, {"L", "C"}}, {K::ExactE12, F::None, {"L", "C"}}}},
        {"tank", StartTank(), {}, {{K::Scheme1, F::None, {"Cg", "C1", "L1", "C2"}}, {K::Scheme2, F::None, {"Cg", "L1", "C3", "C4"}}}},
        {"tank without a generator capacitance", noCg, {},
         {{K::Scheme1, F::None, {"C1", "L1", "C2"}}, {K::Scheme2, F::None, {"L1", "C3", "C4"}}}},
        {"tank, no own values", StartTank(), {1e-12, 1e-6, 1e-12, 1e-12},
         {{K::Scheme1, F::None, {"Cg", "C1", "L1", "C2"}}, {K::Scheme2, F::None, {"Cg", "L1", "C3", "C4"}}}},
        {"tank, scheme 1 negative", noScheme1, {}, {{K::Scheme1, F::NegativePart, {}}, {K::Scheme2, F::None, {"Cg", "L1", "C3", "C4"}}}},
        {"tank, scheme 2 unsolved", unsolved, {}, {{K::Scheme1, F::None, {"Cg", "C1", "L1", "C2"}}, {K::Scheme2, F::NoSolution, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Variant> variants = CaseVariants(c.network, {200, 1000}, c.own);
        ASSERT_EQ(variants.size(), c.expected.size());
        for (std::size_t i = 0; i < variants.size(); ++i) {
            SCOPED_TRACE(i);
            const Variant& v = variants[i];
            EXPECT_EQ(v.kind, c.expected[i].kind);
            EXPECT_EQ(v.fault, c.expected[i].fault);
            EXPECT_EQ(v.Buildable(), c.expected[i].fault == F::None);
            EXPECT_EQ(Names(v.lossy), c.expected[i].elements);
            EXPECT_EQ(Names(v.ideal), c.expected[i].elements);
            EXPECT_EQ(v.roles.size(), v.lossy.elements.size());
            EXPECT_EQ(v.Standard(), v.kind == K::WindowValuesE12 || v.kind == K::ExactE12);
        }
    }
}

// The window's values, the exact design and their E12 variants, as a builder
// would pick the nearest part on a log scale: the window's 1676,2 pF,
// 3,14 uH, 838,1 pF give 1800 pF, 3,3 uH, 820 pF; the exact 2406,0 pF,
// 2,009 uH, 1256,5 pF give 2200 pF, 2,2 uH, 1200 pF. The own values are the
// window's network with the values typed.
TEST(Variants, ValuesOfEachNetwork)
{
    const std::vector<double> own{1500e-12, 3.3e-6, 820e-12};
    const std::vector<Variant> v = CaseVariants(StartPi(), {200, 1000}, own);
    struct Row {
        VariantKind kind;
        double C1_pF, L_uH, C2_pF;
    };
    const Row rows[] = {
        {K::WindowValues, 1676.16, 3.14281, 838.082},
        {K::Exact, 2405.99, 2.00863, 1256.49},
        {K::WindowValuesE12, 1800, 3.3, 820},
        {K::ExactE12, 2200, 2.2, 1200},
        {K::OwnValues, 1500, 3.3, 820},
    };
    ASSERT_EQ(v.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].kind, rows[i].kind);
        for (const Ladder* ladder : {&v[i].ideal, &v[i].lossy}) {
            EXPECT_NEAR(ladder->elements[0].value * 1e12, rows[i].C1_pF, 0.01);
            EXPECT_NEAR(ladder->elements[1].value * 1e6, rows[i].L_uH, 1e-5);
            EXPECT_NEAR(ladder->elements[2].value * 1e12, rows[i].C2_pF, 0.01);
            EXPECT_EQ(ladder->source, 50);
            EXPECT_EQ(ladder->load, 200);
        }
        // the curves' faint companion has no losses; every figure has the Q entered
        EXPECT_EQ(v[i].ideal.elements[1].Q, kLossless);
        EXPECT_EQ(v[i].lossy.elements[0].Q, 1000);
        EXPECT_EQ(v[i].lossy.elements[1].Q, 200);
    }
    EXPECT_EQ(WindowValues(StartPi()), std::vector<double>({StartPi().pi.C1, StartPi().pi.L, StartPi().pi.C2}));
    EXPECT_TRUE(WindowValues(StartTank()).empty());

    // a tank's own Qo is its coil's; the lossless companion has none
    const std::vector<Variant> tank = CaseVariants(StartTank(), {200, 1000});
    EXPECT_EQ(tank[0].lossy.elements[2].Q, 100);
    EXPECT_EQ(tank[0].ideal.elements[2].Q, kLossless);
    EXPECT_EQ(tank[0].lossy.elements[1].Q, kLossless);
    EXPECT_EQ(tank[0].roles, std::vector<PartRole>({PartRole::GeneratorCapacitance, PartRole::Part,
                                                    PartRole::TankCoil, PartRole::Coupling}));
    EXPECT_EQ(tank[1].roles, std::vector<PartRole>({PartRole::GeneratorCapacitance, PartRole::TankCoil,
                                                    PartRole::Coupling, PartRole::Coupling}));
}

// The designed network comes last, after the own values, as it will be
// built: each part with the Q it was designed with (the coils' 100, the
// capacitors lossless), not the Q entered for the window's network; its
// lossless companion without any; every part one to buy. A coil model
// leaves its coils as they were wound. A tank shows none.
TEST(Variants, DesignedNetworkKeepsItsOwnParts)
{
    const NetworkCase trap = testing::TrapPi();
    const std::vector<Variant> v = CaseVariants(trap, {200, 1000}, std::vector<double>{1e-9, 5e-6, 1e-9});
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[4].kind, K::OwnValues);
    const Variant& designed = v[5];
    EXPECT_EQ(designed.kind, K::Designed);
    EXPECT_TRUE(designed.Buildable());
    EXPECT_FALSE(designed.Standard());
    EXPECT_EQ(Names(designed.lossy), std::vector<std::string>({"C1", "L2", "C3", "L4", "C5"}));
    EXPECT_EQ(designed.roles, std::vector<PartRole>(5, PartRole::Part));
    const std::vector<Element>& built = designed.lossy.elements;
    EXPECT_EQ(built[0].Q, kLossless);
    EXPECT_EQ(built[1].Q, 100);
    EXPECT_EQ(built[1].partner, trap.designed->ladder.elements[1].partner);
    EXPECT_EQ(built[1].partnerQ, kLossless);
    EXPECT_EQ(built[3].Q, 100);
    for (const Element& e : designed.ideal.elements) {
        EXPECT_EQ(e.Q, kLossless) << e.name;
        EXPECT_EQ(e.partnerQ, kLossless) << e.name;
    }
    EXPECT_EQ(designed.ideal.elements[1].partner, built[1].partner);
    // (the window's network keeps the Q entered)
    EXPECT_EQ(v[0].lossy.elements[1].Q, 200);
    // the parts as bought: no E12 part in their place
    EXPECT_EQ(WithStandardParts(designed).elements[1].value, 3.75e-6);

    Variant wound = designed;
    bool asked = false;
    EXPECT_TRUE(ApplyCoilQ(wound, trap.f, 100, [&](std::size_t, const Element&, double) {
        asked = true;
        return std::optional(ModelledCoil{50.0, 1e-6});
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(wound.lossy.elements[1].Q, 100);
    EXPECT_EQ(wound.lossy.elements[1].value, 3.75e-6);

    NetworkCase tank = StartTank();
    tank.designed = trap.designed;
    EXPECT_EQ(CaseVariants(tank, {200, 1000}).size(), 2u);
}

TEST(Variants, SchemeThatCannotBeBuiltNamesItsParts)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double C1, C2, C3, C4;
        VariantKind kind;
        std::vector<std::string> bad;
    };
    const Case cases[] = {
        {"C3 negative", 6.2e-12, 46e-12, -44.5e-12, 533.7e-12, K::Scheme2, {"C3"}},
        {"C4 not a number", 6.2e-12, 46e-12, 53.8e-12, kNaN, K::Scheme2, {"C4"}},
        {"both", 6.2e-12, 46e-12, -1e-12, 0, K::Scheme2, {"C3", "C4"}},
        {"C1 negative", -1e-12, 46e-12, 53.8e-12, 533.7e-12, K::Scheme1, {"C1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetworkCase n = StartTank();
        n.C1 = c.C1;
        n.C2 = c.C2;
        n.C3 = c.C3;
        n.C4 = c.C4;
        for (const Variant& v : CaseVariants(n, {})) {
            if (v.kind != c.kind) {
                continue;
            }
            EXPECT_EQ(v.fault, F::NegativePart);
            std::vector<std::string> names;
            for (const BadPart& p : v.badParts) {
                names.push_back(p.name);
            }
            EXPECT_EQ(names, c.bad);
            EXPECT_TRUE(v.lossy.elements.empty());
        }
    }
}

// The part or pair the build sheet names: the nearest E12 part when it lies
// within 2 %, else the E12 pair that comes closer (capacitors in parallel,
// coils in series).
TEST(Variants, StandardPartToBuy)
{
    struct Case {
        double value;  // pF or uH
        Part part;
        bool inRange;
        double first, second, total;
        double deviation;  // %
    };
    const Case cases[] = {
        // 1500 + 180 = 1680 pF, 0,23 % above; 1800 pF lies 7,4 % away
        {1676.2, Part::Capacitor, true, 1500, 180, 1680, 0.2267},
        // 820 pF lies 2,2 % below: 820 + 18 = 838 pF
        {838.1, Part::Capacitor, true, 820, 18, 838, -0.01193},
        // 1000 pF within 2 % (−1,96 %) alone; 1021 pF beyond: 1000 + 22
        {1020, Part::Capacitor, true, 1000, 0, 1000, -1.9608},
        {1021, Part::Capacitor, true, 1000, 22, 1022, 0.09794},
        // 2,2 uH 9,5 % above 2,009 uH: 1 + 1 uH, 0,43 % below
        {2.008631, Part::Inductor, true, 1, 1, 2, -0.42968},
        {0.6471, Part::Inductor, true, 0.47, 0.18, 0.65, 0.4482},
        {3.3, Part::Inductor, true, 3.3, 0, 3.3, 0},
        // below the smallest part made (0,1 pF) and above the largest coil (100 mH)
        {0.01, Part::Capacitor, false, 0, 0, 0.01, 0},
        {1e6, Part::Inductor, false, 0, 0, 1e6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const double scale = c.part == Part::Capacitor ? 1e-12 : 1e-6;
        const StandardPart s = ChooseStandardPart(c.value * scale, c.part);
        EXPECT_EQ(s.inRange, c.inRange);
        EXPECT_NEAR(s.first / scale, c.first, 1e-9 * c.value);
        EXPECT_NEAR(s.second / scale, c.second, 1e-9 * c.value);
        EXPECT_EQ(s.IsPair(), c.second > 0);
        EXPECT_NEAR(s.value / scale, c.total, 1e-9 * c.value);
        EXPECT_NEAR(s.deviationPercent, c.deviation, 1e-3);
    }
}

// The coil's Q from a model that depends on the coil's voltage: asked at the
// voltage with the Q the network has (206,31 V for the exact PI's coil at
// 100 W with Q 200, worked by hand in atpower_test), then again at the
// voltage its answer gives.
TEST(Variants, CoilModelAskedAtTheVoltageItsOwnQGives)
{
    std::vector<Variant> variants = CaseVariants(ExactStartPi(), {200, 1000});
    Variant& v = variants.front();
    const double L = v.lossy.elements[1].value;
    std::vector<double> asked;
    const auto model = [&](std::size_t element, const Element& coil, double voltageRms) -> std::optional<ModelledCoil> {
        EXPECT_EQ(element, 1u);
        EXPECT_EQ(coil.name, "L");
        asked.push_back(voltageRms);
        return ModelledCoil{50.0, 0};
    };
    ASSERT_TRUE(ApplyCoilQ(v, 3.8e6, 100, model));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NEAR(asked[0], 206.312, 0.01);
    // Q 50 loses more in the coil: the input voltage and the coil's rise
    EXPECT_GT(asked[1], asked[0]);
    EXPECT_EQ(v.lossy.elements[1].Q, 50);
    EXPECT_EQ(v.lossy.elements[1].value, L);  // no inductance of its own: the one asked for
    EXPECT_EQ(v.lossy.elements[0].Q, 1000);  // the capacitors keep theirs
    EXPECT_EQ(v.ideal.elements[1].Q, kLossless);

    // a model with no Q, or none that can be used, changes nothing
    for (const std::optional<ModelledCoil> none :
         {std::optional<ModelledCoil>{}, std::optional(ModelledCoil{0.0, 2e-6}),
          std::optional(ModelledCoil{std::numeric_limits<double>::infinity(), 2e-6})}) {
        Variant untouched = CaseVariants(ExactStartPi(), {200, 1000}).front();
        EXPECT_FALSE(ApplyCoilQ(untouched, 3.8e6, 100, [&](std::size_t, const Element&, double) { return none; }));
        EXPECT_EQ(untouched.lossy.elements[1].Q, 200);
        EXPECT_EQ(untouched.lossy.elements[1].value, L);
    }
}

// The coil that will be wound is the one analysed: the model winds the
// network's 2,01 uH as 2,41 uH (20 % more, as rounded turns on a toroid can
// give); both passes ask for the network's L, the second at the voltage of
// the network with the wound coil, and the network keeps the wound one. An
// inductance of 0 or one that is no number is the one asked for.
TEST(Variants, CoilModelBuildsTheNetworkWithTheWoundInductance)
{
    const Variant network = CaseVariants(ExactStartPi(), {200, 1000}).front();
    const double L = network.lossy.elements[1].value;
    std::vector<double> askedL;
    std::vector<double> volts;
    Variant v = network;
    ASSERT_TRUE(ApplyCoilQ(v, 3.8e6, 100, [&](std::size_t, const Element& coil, double voltageRms) {
        askedL.push_back(coil.value);
        volts.push_back(voltageRms);
        return std::optional(ModelledCoil{200, 1.2 * coil.value});
    }));
    ASSERT_EQ(askedL.size(), 2u);
    EXPECT_EQ(askedL[0], L);
    EXPECT_EQ(askedL[1], L);
    EXPECT_EQ(v.lossy.elements[1].value, 1.2 * L);
    EXPECT_EQ(v.ideal.elements[1].value, L);  // the lossless network stays the one designed
    // the same Q as the network had: only the wound L moves the second
    // voltage. XL = 47,96 ohm grows by 20 % to 57,55 ohm, off the match: the
    // coil's voltage is no longer the 206,31 V of the matched network
    EXPECT_NEAR(volts[0], 206.312, 0.01);
    EXPECT_GT(std::abs(volts[1] - volts[0]), 1.0);

    for (const double none : {0.0, -1e-6, std::numeric_limits<double>::quiet_NaN()}) {
        Variant asked = network;
        ASSERT_TRUE(ApplyCoilQ(asked, 3.8e6, 100, [&](std::size_t, const Element&, double) {
            return std::optional(ModelledCoil{120, none});
        }));
        EXPECT_EQ(asked.lossy.elements[1].value, L);
        EXPECT_EQ(asked.lossy.elements[1].Q, 120);
    }
}

TEST(Variants, TitleFiguresOfEachCase)
{
    const CaseTitle pi = TitleOf(StartPi());
    EXPECT_EQ(pi.kind, NetworkCase::Kind::Pi);
    EXPECT_EQ(pi.f, 3.8e6);
    EXPECT_EQ(pi.source, 50);
    EXPECT_EQ(pi.load, 200);
    EXPECT_EQ(pi.loadedQ, 6);
    const CaseTitle l = TitleOf(HighPassL());
    EXPECT_EQ(l.filter, LFilter::HighPass);
    EXPECT_EQ(l.source, 50);
    EXPECT_EQ(l.load, 12.5);
    const CaseTitle tank = TitleOf(StartTank());
    EXPECT_EQ(tank.source, 18000);
    EXPECT_EQ(tank.load, 50);
    EXPECT_EQ(tank.Qo, 100);
    EXPECT_EQ(tank.Cg, 1.7e-12);
}

}  // namespace
}  // namespace vortan
