// The figures at power of reference networks, each worked by hand from the
// circuit: from the load back to the source, a shunt branch adding its
// current V/Z and a series part its voltage I·Z, each part's loss
// resistance R = X/Q; then the load's power sets the scale.
#include "analysis/atpower.h"
#include "analysis/variants.h"
#include "support/networkcases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace vortan {
namespace {

using testing::ExactStartPi;
using testing::HighPassL;
using testing::StartTank;

struct PartFigures {
    const char* name;
    PartRole role;
    double reactance;  // ohm
    double voltageRms;
    double voltagePeak;
    double currentRms;
    double reactivePower;  // var
    double loss;           // W
};

struct Reference {
    const char* what;
    NetworkCase network;
    PartQ q;
    VariantKind kind;
    std::vector<PartFigures> parts;
    double swr;
    double inputPower;  // W
    double coilLoss;    // W
    double capacitorLoss;
    double efficiency;  // %
};

// Relative to the figure, or absolute for one that is 0.
void ExpectFigure(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, expected == 0 ? 1e-9 : 1e-3 * std::abs(expected)) << what;
}

const Variant& Find(const std::vector<Variant>& variants, VariantKind kind)
{
    for (const Variant& v : variants) {
        if (v.kind == kind) {
            return v;
        }
    }
    throw std::logic_error("no such variant");
}

TEST(AtPower, ReferenceNetworksWorkedByHand)
{
    const PartQ lossless{};
    const PartQ usual{200, 1000};
    const Reference references[] = {
        // The exact PI, lossless, 100 W: matched, so 100 W enters at 50 ohm:
        // V1 = √(100·50) = 70,71 V, V2 = √(100·200) = 141,42 V. I_C1 =
        // 70,71/17,41 = 4,062 A, I_C2 = 141,42/33,33 = 4,243 A, the coil
        // carries the load's 0,7071 A and I_C2 at right angles: √(0,7071² +
        // 4,243²) = 4,301 A, and drops 4,301·47,96 = 206,28 V. Each part's
        // reactive power I²·X.
        {"exact PI without losses",
         ExactStartPi(),
         lossless,
         VariantKind::WindowValues,
         {{"C1", PartRole::Part, 17.4078, 70.7107, 100.0, 4.06202, 287.228, 0},
          {"L", PartRole::Part, 47.9583, 206.276, 291.719, 4.30116, 887.228, 0},
          {"C2", PartRole::Part, 33.3333, 141.421, 200.0, 4.24264, 600.0, 0}},
         1.0, 100, 0, 0, 100},
        // The same with the coil's Q 200 and the capacitors' 1000: ZC2 =
        // 0,0333 − j33,333, ZL = 0,2398 + j47,958, ZC1 = 0,0174 − j17,408 ohm.
        // V2 = 141,42 V; I_C2 = V2/ZC2 = 0,0042 + j4,2426 A (loss 4,243²·
        // 0,0333 = 0,600 W); I_L = V2/200 + I_C2 = 0,7113 + j4,2426 A, 4,302 A
        // (loss 4,302²·0,2398 = 4,438 W); V_L = I_L·ZL = −203,30 + j35,13 V,
        // 206,31 V; V1 = V2 + V_L = −61,88 + j35,13 V, 71,16 V; I_C1 =
        // 71,16/17,408 = 4,088 A (loss 0,291 W). The source gives 100 W and
        // the losses: 105,33 W, 94,94 %. Zin = V1/(I_L + I_C1) = 48,02 −
        // j1,52 ohm: SWR 1,052.
        {"exact PI, Q 200 and 1000",
         ExactStartPi(),
         usual,
         VariantKind::WindowValues,
         {{"C1", PartRole::Part, 17.4078, 71.1556, 100.629, 4.08758, 290.854, 0.290854},
          {"L", PartRole::Part, 47.9583, 206.312, 291.770, 4.30186, 887.515, 4.43758},
          {"C2", PartRole::Part, 33.3333, 141.421, 200.0, 4.24264, 599.999, 0.600},
          },
         1.0523, 105.328, 4.43758, 0.890854, 94.9411},
        // The L from 50 to 12,5 ohm at 7,1 MHz: the load's 2,828 A (√(100/12,5))
        // through the capacitor, 0,0217 − j21,65 ohm with its Q 1000, drops
        // 0,06 − j61,24 V (61,24 V, loss 2,828²·0,0217 = 0,173 W); the input
        // V1 = 35,36 + 0,06 − j61,24 V, 70,74 V (70,71 without losses),
        // drives 70,74/28,87 = 2,4505 A through the coil, whose Q 200 makes
        // 0,1443 ohm of it: 2,4505²·0,1443 = 0,867 W.
        {"L, Q 200 and 1000",
         HighPassL(),
         usual,
         VariantKind::WindowValues,
         {{"L", PartRole::Part, 28.8675, 70.7413, 100.043, 2.45052, 173.351, 0.86675},
          {"C", PartRole::Part, 21.6506, 61.2373, 86.6026, 2.82843, 173.205, 0.173205}},
         1.0096, 101.040, 0.86675, 0.173205, 98.9707},
        // The LC matching window's scheme 1 at 3,65 MHz, capacitors lossless,
        // the coil's Qo 100: the load's 1,4142 A through C2 (947,34 ohm)
        // drops 1339,74 V; the tank V = 70,71 − j1339,74 V, 1341,60 V
        // (1897,3 V peak), across Cg (25649 ohm), C1 (6995,0 ohm) and L1
        // (8,10 + j810,02 ohm): 0,0523 A, 0,1918 A and 1,6562 A; L1 loses
        // 1,6562²·8,10 = 22,22 W: 122,22 W from the source, 81,8 %.
        {"tank, scheme 1",
         StartTank(),
         lossless,
         VariantKind::Scheme1,
         {{"Cg", PartRole::GeneratorCapacitance, 25649.5, 1341.60, 1897.31, 0.0523055, 70.1734, 0},
          {"C1", PartRole::Part, 6995.03, 1341.60, 1897.31, 0.191793, 257.310, 0},
          {"L1", PartRole::TankCoil, 810.025, 1341.60, 1897.31, 1.65616, 2221.80, 22.2180},
          {"C2", PartRole::Coupling, 947.336, 1339.74, 1894.67, 1.41421, 1894.67, 0}},
         1.22228, 122.218, 22.2180, 0, 81.8210},
        // Scheme 2: C4 (81,70 ohm) across the load takes 70,71/81,70 =
        // 0,8655 A, C3 (810,93 ohm) carries 1,4142 + j0,8655 A, 1,6580 A, and
        // drops 1344,55 V; the tank V = 70,71 + 701,86 − j1146,84 V,
        // 1382,78 V (1955,5 V peak); L1 1382,78/810,06 = 1,7070 A, 23,60 W.
        {"tank, scheme 2",
         StartTank(),
         lossless,
         VariantKind::Scheme2,
         {{"Cg", PartRole::GeneratorCapacitance, 25649.5, 1382.78, 1955.55, 0.0539114, 74.5470, 0},
          {"L1", PartRole::TankCoil, 810.025, 1382.78, 1955.55, 1.70700, 2360.29, 23.6029},
          {"C3", PartRole::Coupling, 810.931, 1344.55, 1901.49, 1.65804, 2229.32, 0},
          {"C4", PartRole::Coupling, 81.6995, 70.7107, 100.0, 0.865497, 61.2004, 0}},
         1.17013, 123.603, 23.6029, 0, 80.9043},
    };
    for (const Reference& r : references) {
        SCOPED_TRACE(r.what);
        const std::vector<Variant> variants = CaseVariants(r.network, r.q);
        const AtPower p = FiguresAtPower(Find(variants, r.kind), r.network.f, 100);
        ASSERT_EQ(p.parts.size(), r.parts.size());
        for (std::size_t e = 0; e < r.parts.size(); ++e) {
            const PartFigures& want = r.parts[e];
            const PartAtPower& got = p.parts[e];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.name, want.name);
            EXPECT_EQ(got.role, want.role);
            ExpectFigure(got.reactance, want.reactance, "X");
            ExpectFigure(got.voltageRms, want.voltageRms, "U rms");
            ExpectFigure(got.voltagePeak, want.voltagePeak, "U peak");
            ExpectFigure(got.currentRms, want.currentRms, "I rms");
            ExpectFigure(got.reactivePower, want.reactivePower, "reactive power");
            ExpectFigure(got.loss, want.loss, "loss");
        }
        ExpectFigure(p.swr, r.swr, "SWR");
        ExpectFigure(p.inputPower, r.inputPower, "input power");
        ExpectFigure(p.coilLoss, r.coilLoss, "coil loss");
        ExpectFigure(p.capacitorLoss, r.capacitorLoss, "capacitor loss");
        ExpectFigure(100 * p.efficiency, r.efficiency, "efficiency");
        // what the source gives is what the load takes and the parts lose
        EXPECT_NEAR(p.inputPower, 100 + p.coilLoss + p.capacitorLoss, 1e-9 * p.inputPower);
    }
}

// The designed network of two PI sections, its first coil a trap for 2f
// (testing::TrapPi), at 100 W with its own Q (coils 100, capacitors
// lossless), worked back from the load: V5 = 70,71 V; L4 (0,5 + j50 ohm)
// carries V5·(1/50 + j/50) = 1,414 + j1,414 A, 2,000 A, and loses
// 2²·0,5 = 2,000 W; node 3 stands at V5 + I·ZL4 = 0,707 + j71,42 V,
// 71,42 V, so C3 (−j25) takes 2,857 A. The trap (L2 ‖ C2) carries the
// sum, 2,040 A, and drops 102,00 V, the same across its coil (j37,5 +
// 0,375 ohm: 2,720 A, loss 2,720²·0,375 = 2,774 W) and its capacitor
// (−j150: 0,680 A); C1 at 72,38 V, 1,448 A. Lossless, the figures would
// be 70,7 V, 2 A, 100 V, 2,67 A and 0,67 A. The source gives 104,77 W:
// 95,44 %. At the harmonics, the same circuit at k·ω: 2f, the trap's
// resonance, −66,05 dBc (its coil's Q 100 leaves 15 kohm across it), 3f
// −44,58, 4f −50,38, 5f −55,62 dBc.
TEST(AtPower, DesignedTrapEachPartOnItsOwn)
{
    const NetworkCase trap = testing::TrapPi();
    // the window's Q does not reach the designed parts
    const std::vector<Variant> variants = CaseVariants(trap, {200, 1000});
    const AtPower p = FiguresAtPower(Find(variants, VariantKind::Designed), trap.f, 100);
    const PartFigures parts[] = {
        {"C1", PartRole::Part, 50, 72.3767, 102.356, 1.44753, 104.768, 0},
        {"L2", PartRole::Part, 37.5, 102.0045, 144.256, 2.71998, 277.437, 2.77437},
        {"C3", PartRole::Part, 25, 71.4213, 101.005, 2.85685, 204.04, 0},
        {"L4", PartRole::Part, 50, 100.005, 141.428, 2.0, 200.0, 2.0},
        {"C5", PartRole::Part, 50, 70.7107, 100.0, 1.41421, 100.0, 0},
    };
    const PartFigures partner{"C2", PartRole::Part, 150, 102.0045, 144.256, 0.680030, 69.3662, 0};
    const auto expect = [](const PartAtPower& got, const PartFigures& want, Part part) {
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.part, part);
        ExpectFigure(got.reactance, want.reactance, "X");
        ExpectFigure(got.voltageRms, want.voltageRms, "U rms");
        ExpectFigure(got.voltagePeak, want.voltagePeak, "U peak");
        ExpectFigure(got.currentRms, want.currentRms, "I rms");
        ExpectFigure(got.reactivePower, want.reactivePower, "reactive power");
        ExpectFigure(got.loss, want.loss, "loss");
    };
    ASSERT_EQ(p.parts.size(), std::size(parts));
    for (std::size_t e = 0; e < std::size(parts); ++e) {
        expect(p.parts[e], parts[e], parts[e].name[0] == 'C' ? Part::Capacitor : Part::Inductor);
        EXPECT_EQ(p.parts[e].partnerOf, std::nullopt);
    }
    ASSERT_EQ(p.partners.size(), 1u);
    expect(p.partners[0], partner, Part::Capacitor);
    EXPECT_EQ(p.partners[0].partnerOf, std::optional<std::size_t>(1));
    EXPECT_EQ(p.PartnerOf(1), &p.partners[0]);
    EXPECT_EQ(p.PartnerOf(3), nullptr);
    // its capacitor bought for its own peak voltage: 2 × 144,3 = 289 V, 300 V
    EXPECT_NEAR(p.partners[0].value, 1 / (1e7 * 150), 1e-18);
    EXPECT_NEAR(p.partners[0].leastRatingVolts, 288.51, 0.01);
    EXPECT_EQ(p.partners[0].ratingVolts, 300);
    // the parts to list, each resonator's capacitor after its coil
    std::vector<std::string> rows;
    for (const PartAtPower* row : p.Rows()) {
        rows.push_back(row->name);
    }
    EXPECT_EQ(rows, std::vector<std::string>({"C1", "L2", "C2", "C3", "L4", "C5"}));
    // designed as bought: each part is its own standard part
    EXPECT_TRUE(p.parts[1].standard.inRange);
    EXPECT_EQ(p.parts[1].standard.value, 3.75e-6);
    EXPECT_EQ(p.parts[1].standard.deviationPercent, 0);
    EXPECT_FALSE(p.parts[1].standard.IsPair());

    ExpectFigure(p.swr, 1.00706, "SWR");
    ExpectFigure(p.inputPower, 104.774, "input power");
    ExpectFigure(p.coilLoss, 4.77437, "coil loss");
    ExpectFigure(p.capacitorLoss, 0, "capacitor loss");
    ExpectFigure(100 * p.efficiency, 95.4432, "efficiency");
    const double dBc[] = {-66.0527, -44.5847, -50.3809, -55.6160};
    ASSERT_EQ(p.harmonics.size(), std::size(dBc));
    for (std::size_t h = 0; h < std::size(dBc); ++h) {
        EXPECT_NEAR(p.harmonics[h].dBc, dBc[h], 1e-3) << h + 2 << "f";
    }
    // the SWR bands as of any PI
    const Bands bands = VariantBands(Find(variants, VariantKind::Designed), trap.f);
    EXPECT_TRUE(bands.swr15 && bands.swr15->found && bands.swr15->containsF);
    EXPECT_TRUE(bands.swr20 && bands.swr20->found);
    EXPECT_FALSE(bands.minus3Db);
}

TEST(AtPower, PartnerTakesItsCoilsName)
{
    const auto named = [](const char* name) {
        Element coil;
        coil.name = name;
        return PartnerName(coil);
    };
    EXPECT_EQ(named("L2"), "C2");
    EXPECT_EQ(named("L12"), "C12");
    EXPECT_EQ(named("L"), "LC");
    EXPECT_EQ(named("Ltrap"), "Ctrap");
    EXPECT_EQ(named("X1"), "X1C");
}

// A trap shunted to ground (the coil and its capacitor in series) at 100 W
// into 50 ohm across the load: one current through both, 70,71 V across the
// pair. The coil j100 + 1 ohm (Q 100), the capacitor −j50 (lossless): the
// pair 1 + j50 ohm, 1,4139 A; the coil 141,39 V, the capacitor 70,70 V.
TEST(AtPower, ShuntTrapSharesItsCurrent)
{
    NetworkCase c = testing::TrapPi();
    c.designed->ladder.elements = {{"L1", Placement::Shunt, Part::Inductor, 100 / 1e7, 100, 1 / (1e7 * 50)}};
    const AtPower p = FiguresAtPower(Find(CaseVariants(c, {}), VariantKind::Designed), c.f, 100);
    ASSERT_EQ(p.parts.size(), 1u);
    ASSERT_EQ(p.partners.size(), 1u);
    const double I = std::sqrt(5000.0) / std::abs(Complex(1, 50));
    ExpectFigure(p.parts[0].currentRms, I, "coil I");
    ExpectFigure(p.partners[0].currentRms, I, "capacitor I");
    ExpectFigure(p.parts[0].voltageRms, I * std::abs(Complex(1, 100)), "coil U");
    ExpectFigure(p.partners[0].voltageRms, I * 50, "capacitor U");
    ExpectFigure(p.parts[0].loss, I * I * 1, "coil loss");
    EXPECT_EQ(p.partners[0].name, "C1");
}

// The tank's coil is the one that carries its circulating current and whose
// voltage is the tank's; the PI has none.
TEST(AtPower, TankCoilIsL1)
{
    const std::vector<Variant> tank = CaseVariants(StartTank(), {});
    for (VariantKind kind : {VariantKind::Scheme1, VariantKind::Scheme2}) {
        const AtPower p = FiguresAtPower(Find(tank, kind), 3.65e6, 100);
        ASSERT_NE(p.TankCoil(), nullptr);
        EXPECT_EQ(p.TankCoil()->name, "L1");
    }
    const AtPower pi = FiguresAtPower(CaseVariants(ExactStartPi(), {}).front(), 3.8e6, 100);
    EXPECT_EQ(pi.TankCoil(), nullptr);
}

// Voltages go with the square root of the power, currents too, losses and
// reactive power with the power itself.
TEST(AtPower, FiguresScaleWithThePower)
{
    const Variant v = CaseVariants(ExactStartPi(), {200, 1000}).front();
    const AtPower at100 = FiguresAtPower(v, 3.8e6, 100);
    const AtPower at1 = FiguresAtPower(v, 3.8e6, 1);
    for (std::size_t e = 0; e < at100.parts.size(); ++e) {
        EXPECT_NEAR(at1.parts[e].voltagePeak * 10, at100.parts[e].voltagePeak, 1e-9 * at100.parts[e].voltagePeak);
        EXPECT_NEAR(at1.parts[e].currentRms * 10, at100.parts[e].currentRms, 1e-9 * at100.parts[e].currentRms);
        EXPECT_NEAR(at1.parts[e].loss * 100, at100.parts[e].loss, 1e-9 * at100.parts[e].loss);
    }
    EXPECT_NEAR(at1.efficiency, at100.efficiency, 1e-12);
    for (const double watts : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(FiguresAtPower(v, 3.8e6, watts), std::invalid_argument) << watts;
    }
    Variant missing;
    missing.fault = VariantFault::NoSolution;
    EXPECT_THROW(FiguresAtPower(missing, 3.8e6, 100), std::invalid_argument);
}

// The limit's row follows the frequency (below 30 MHz the amateur row's
// 50 dB, from 30 MHz the general 70 dB), and the power asks 43 + 10·log P
// dB where that is less.
TEST(AtPower, HarmonicLimitRowAndFigure)
{
    struct Case {
        double watts;
        double f;
        LimitRow row;
        double capDb;
        double dB;
    };
    const Case cases[] = {
        {100, 3.8e6, LimitRow::AmateurBelow30MHz, 50, 50},      // 63 asked, 50 the row's
        {1, 3.8e6, LimitRow::AmateurBelow30MHz, 50, 43},        // 43 + 0
        {5, 29.99e6, LimitRow::AmateurBelow30MHz, 50, 49.9897},  // 43 + 6,99
        {1000, 29.99e6, LimitRow::AmateurBelow30MHz, 50, 50},
        {100, 30e6, LimitRow::General, 70, 63},                 // 43 + 20
        {1000, 50e6, LimitRow::General, 70, 70},                // 73 asked, 70 the row's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.watts) + " W at " + std::to_string(c.f));
        const HarmonicLimit limit = LimitAt(c.watts, c.f);
        EXPECT_EQ(limit.row, c.row);
        EXPECT_EQ(limit.capDb, c.capDb);
        EXPECT_NEAR(limit.dB, c.dB, 1e-4);
    }
    EXPECT_THROW(LimitAt(0, 3.8e6), std::invalid_argument);
    EXPECT_THROW(LimitAt(100, 0), std::invalid_argument);
}

// The exact PI at 2f … 5f: the same walk with the reactances scaled (XL·k,
// XC/k) gives the load's share of the source's available power; relative to
// that at f, −27,71, −39,72, −47,67 and −53,69 dB. The limit at 100 W asks
// 50 dB: 2f to 4f fall short, 5f meets it.
TEST(AtPower, HarmonicsAgainstTheLimit)
{
    const AtPower p = FiguresAtPower(CaseVariants(ExactStartPi(), {200, 1000}).front(), 3.8e6, 100);
    struct Row {
        int k;
        double dBc;
        bool meets;
    };
    const Row rows[] = {{2, -27.7072, false}, {3, -39.7188, false}, {4, -47.6695, false}, {5, -53.6865, true}};
    ASSERT_EQ(p.harmonics.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].k);
        EXPECT_EQ(p.harmonics[i].k, rows[i].k);
        EXPECT_NEAR(p.harmonics[i].dBc, rows[i].dBc, 1e-3);
        EXPECT_NEAR(p.harmonics[i].marginDb, -rows[i].dBc - 50, 1e-3);
        EXPECT_EQ(p.harmonics[i].Meets(), rows[i].meets);
    }
    EXPECT_NEAR(p.gainDb, -0.2283, 1e-4);
}

// The SWR with the parts the build sheet names to buy. The exact PI's
// 2406,0 pF lies 8,6 % from 2200 pF: 1200 pF || 1200 pF = 2400 pF; its
// 2,009 uH 9,5 % from 2,2 uH: 1 uH + 1 uH; its 1256,5 pF 4,5 % from
// 1200 pF: 1200 pF || 56 pF. The walk with 2400 pF, 2 uH and 1256 pF gives
// Zin and an SWR of 1,067. The tank's schemes: 4,7 || 1,5 pF, 33 + 2,2 uH,
// 39 || 6,8 pF (SWR 1,287 against 18 kohm); 33 + 2,2 uH, 47 || 6,8 pF,
// 470 || 68 pF (1,163); the generator's own Cg stays.
TEST(AtPower, SwrWithTheStandardPartsToBuy)
{
    struct Case {
        const char* what;
        NetworkCase network;
        PartQ q;
        VariantKind kind;
        double swr;
    };
    const Case cases[] = {
        {"exact PI", ExactStartPi(), {200, 1000}, VariantKind::WindowValues, 1.06687},
        {"L", HighPassL(), {200, 1000}, VariantKind::WindowValues, 1.00744},
        {"tank, scheme 1", StartTank(), {}, VariantKind::Scheme1, 1.28716},
        {"tank, scheme 2", StartTank(), {}, VariantKind::Scheme2, 1.16255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Variant> variants = CaseVariants(c.network, c.q);
        EXPECT_NEAR(FiguresAtPower(Find(variants, c.kind), c.network.f, 100).standardPartsSwr, c.swr, 1e-4);
    }
}

TEST(AtPower, BandsOfTheNetworksThatShowThem)
{
    const Bands pi = VariantBands(CaseVariants(ExactStartPi(), {200, 1000}).front(), 3.8e6);
    ASSERT_TRUE(pi.swr15 && pi.swr20);
    EXPECT_FALSE(pi.minus3Db);
    // the wider limit holds over a wider band, both around f
    EXPECT_TRUE(pi.swr15->containsF && pi.swr20->containsF);
    EXPECT_LT(pi.swr20->low, pi.swr15->low);
    EXPECT_GT(pi.swr20->high, pi.swr15->high);
    const Bands tank = VariantBands(CaseVariants(StartTank(), {}).front(), 3.65e6);
    EXPECT_FALSE(tank.swr15 || tank.swr20);
    ASSERT_TRUE(tank.minus3Db);
    EXPECT_TRUE(tank.minus3Db->found);
}

}  // namespace
}  // namespace vortan
