#include "measurement/export.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vortan {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void ExpectNear(Complex actual, Complex expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.real(), expected.real(), 1e-14);
    EXPECT_NEAR(actual.imag(), expected.imag(), 1e-14);
}

TEST(Export, FigureIsShortestAndReadsBackTheSameDouble)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {50, "50"},
        {0, "0"},
        {1e-9, "1e-9"},
        {2.2e-6, "2.2e-6"},
        {-2.5e-7, "-2.5e-7"},
        {1e6, "1e6"},        // shorter than 1000000
        {7.1e6, "7100000"},  // as long as 7.1e+06: the plain form
        {1e21, "1e21"},
        {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"},  // the smallest subnormal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = ExportFigure(c.x);
        EXPECT_EQ(text, c.text);
        double back = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(ec, std::errc());
        EXPECT_EQ(end, text.data() + text.size());
        EXPECT_EQ(back, c.x);
    }
}

TEST(Export, ScatteringOfHandWorkedTwoPorts)
{
    constexpr double f = 1e6;
    const double C25 = 1 / (kTwoPi * f * 25);    // 25 ohm of reactance at f
    const double L100 = 100 / (kTwoPi * f);      // 100 ohm
    const struct {
        const char* name;
        std::vector<Element> elements;
        Complex s11, s21, s12, s22;
    } cases[] = {
        // z = 50/50 = 1 in the line: S11 = z/(2 + z) = 1/3, S21 = 2/(2 + z)
        {"series 50 ohm", {{"R1", Placement::Series, Part::Resistor, 50}}, 1.0 / 3, 2.0 / 3, 2.0 / 3, 1.0 / 3},
        // y = 50·j/25 = 2j across the line: S11 = −y/(2 + y) = −1/(1 − j)
        // = −(1 + j)/2, S21 = 2/(2 + y) = 1/(1 + j) = (1 − j)/2
        {"shunt capacitor of 25 ohm", {{"C1", Placement::Shunt, Part::Capacitor, C25}},
         {-0.5, -0.5}, {0.5, -0.5}, {0.5, -0.5}, {-0.5, -0.5}},
        // z = 2j: S11 = 2j/(2 + 2j) = (1 + j)/2, S21 = 2/(2 + 2j) = (1 − j)/2
        {"series inductor of 100 ohm", {{"L1", Placement::Series, Part::Inductor, L100}},
         {0.5, 0.5}, {0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}},
        // port 1 sees 50 + 50 || 50 = 75 ohm, Γ = 25/125 = 1/5; port 2 sees
        // 50 || 100 = 100/3 ohm, Γ = (100/3 − 50)/(100/3 + 50) = −1/5;
        // ABCD = [2 50; 1/50 1], S21 = 2/(2 + 1 + 1 + 1) = 2/5
        {"series then shunt 50 ohm",
         {{"R1", Placement::Series, Part::Resistor, 50}, {"R2", Placement::Shunt, Part::Resistor, 50}},
         0.2, 0.4, 0.4, -0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // the ladder's own terminations play no part
        const SParameters s = Scattering({12.5, 600, c.elements}, f, 50);
        ExpectNear(s.s11, c.s11, "S11");
        ExpectNear(s.s21, c.s21, "S21");
        ExpectNear(s.s12, c.s12, "S12");
        ExpectNear(s.s22, c.s22, "S22");
    }
}

// Lossless and lossy ladders with both kinds of resonator.
std::vector<Ladder> SomeLadders()
{
    return {
        // a low-pass PI, 50 to 200 ohm near 7 MHz
        {50, 200, {{"C1", Placement::Shunt, Part::Capacitor, 680e-12},
                   {"L1", Placement::Series, Part::Inductor, 1.5e-6},
                   {"C2", Placement::Shunt, Part::Capacitor, 330e-12}}},
        // a trap in the line at 14 MHz and one to ground at 21 MHz
        {50, 50, {{"L1", Placement::Series, Part::Inductor, 1e-6, kLossless, 1 / (std::pow(kTwoPi * 14e6, 2) * 1e-6)},
                  {"C1", Placement::Shunt, Part::Capacitor, 220e-12},
                  {"L2", Placement::Shunt, Part::Inductor, 0.5e-6, kLossless, 1 / (std::pow(kTwoPi * 21e6, 2) * 0.5e-6)},
                  {"L3", Placement::Series, Part::Inductor, 0.8e-6}}},
        // the same with losses, and resistors
        {50, 75, {{"R1", Placement::Series, Part::Resistor, 10},
                  {"L1", Placement::Series, Part::Inductor, 1e-6, 150, 1 / (std::pow(kTwoPi * 14e6, 2) * 1e-6), 800},
                  {"C1", Placement::Shunt, Part::Capacitor, 220e-12, 1000},
                  {"L2", Placement::Shunt, Part::Inductor, 0.5e-6, 90, 1 / (std::pow(kTwoPi * 21e6, 2) * 0.5e-6), 500},
                  {"R2", Placement::Shunt, Part::Resistor, 1000}}},
    };
}

TEST(Export, ScatteringIsReciprocalAndALosslessLadderKeepsThePower)
{
    const std::vector<Ladder> ladders = SomeLadders();
    for (std::size_t n = 0; n < ladders.size(); ++n) {
        const bool lossless = n < 2;
        for (const double f : LogFrequencies(1e5, 1e8, 61)) {
            SCOPED_TRACE("ladder " + std::to_string(n) + " at " + std::to_string(f) + " Hz");
            const SParameters s = Scattering(ladders[n], f, 50);
            EXPECT_LT(std::abs(s.s12 - s.s21), 1e-12 * (1 + std::abs(s.s21)));
            const double out1 = std::norm(s.s11) + std::norm(s.s21);
            const double out2 = std::norm(s.s22) + std::norm(s.s12);
            if (lossless) {
                EXPECT_NEAR(out1, 1, 1e-12);
                EXPECT_NEAR(out2, 1, 1e-12);
            } else {
                EXPECT_LT(out1, 1);
                EXPECT_LT(out2, 1);
            }
        }
    }
}

TEST(Export, ScatteringAgreesWithTheAnalysisBetweenEqualTerminations)
{
    // Between a source and load of the reference itself, the 1 V EMF puts
    // 1/2 V on a matched load: S21 = 2·Vload, and S11 is Zin's reflection.
    for (Ladder ladder : SomeLadders()) {
        ladder.source = ladder.load = 50;
        for (const double f : {3e6, 7.1e6, 13.9e6, 21.2e6, 28e6}) {
            SCOPED_TRACE(f);
            const Response r = Analyse(ladder, f);
            const SParameters s = Scattering(ladder, f, 50);
            EXPECT_LT(std::abs(s.s21 - 2.0 * r.Vload), 1e-12);
            EXPECT_LT(std::abs(s.s11 - (r.Zin - 50.0) / (r.Zin + 50.0)), 1e-12);
        }
    }
}

// A lossless resonator tuned so that at f it is exactly an open in the line
// (series) or a short to ground (shunt): its capacitor moved by the least
// steps from 1/(ω²L) until its impedance says so.
Element Tuned(Placement placement, double L, double f)
{
    const double nominal = 1 / (std::pow(kTwoPi * f, 2) * L);
    for (int step = 0; step < 1000; ++step) {
        for (const double toward : {0.0, std::numeric_limits<double>::infinity()}) {
            double C = nominal;
            for (int k = 0; k < step; ++k) {
                C = std::nextafter(C, toward);
            }
            Element e{"L", placement, Part::Inductor, L, kLossless, C};
            const Complex Z = Impedance(e, f);
            if (placement == Placement::Series ? std::isinf(std::abs(Z)) : Z == Complex(0, 0)) {
                return e;
            }
        }
    }
    ADD_FAILURE() << "no capacitor tunes it exactly";
    return {};
}

TEST(Export, ALosslessResonatorAtItsResonanceLetsNothingThrough)
{
    constexpr double f = 14e6;
    const double C50 = 1 / (kTwoPi * f * 50);  // 50 ohm of reactance at f
    const double L50 = 50 / (kTwoPi * f);
    const struct {
        const char* name;
        Ladder ladder;
        Complex s11, s22;
    } cases[] = {
        // port 1 sees C1 alone, −50j: Γ = (−j − 1)/(−j + 1) = −j; port 2
        // sees R3, 100 ohm: Γ = 50/150
        {"open in the line",
         {50, 50, {{"C1", Placement::Shunt, Part::Capacitor, C50}, Tuned(Placement::Series, 1e-6, f),
                   {"R3", Placement::Shunt, Part::Resistor, 100}}},
         {0, -1}, 1.0 / 3},
        // port 1 sees R1 to the short, 100 ohm: Γ = 1/3; port 2 sees L3 to
        // it, +50j: Γ = (j − 1)/(j + 1) = j
        {"short to ground",
         {50, 50, {{"R1", Placement::Series, Part::Resistor, 100}, Tuned(Placement::Shunt, 0.5e-6, f),
                   {"L3", Placement::Series, Part::Inductor, L50}}},
         1.0 / 3, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SParameters s = Scattering(c.ladder, f, 50);
        ExpectNear(s.s11, c.s11, "S11");
        ExpectNear(s.s22, c.s22, "S22");
        EXPECT_EQ(s.s21, Complex(0, 0));
        EXPECT_EQ(s.s12, Complex(0, 0));
        // and the same as the figures beside it
        const SParameters near = Scattering(c.ladder, f * (1 + 1e-9), 50);
        EXPECT_LT(std::abs(near.s11 - s.s11), 1e-6);
        EXPECT_LT(std::abs(near.s22 - s.s22), 1e-6);
        EXPECT_LT(std::abs(near.s21), 1e-6);
    }
}

TEST(Export, TouchstoneFileOfASeriesResistor)
{
    // 100 ohm between 50 ohm ports: z = 2, S11 = S22 = 2/4, S21 = S12 = 2/4
    const Ladder ladder{50, 200, {{"R1", Placement::Series, Part::Resistor, 100}}};
    const double f[] = {1e6, 2.5e6};
    EXPECT_EQ(TouchstoneS2p(ladder, f, 50, {"Dzielnik\nrezystorowy", "2027-01-05"}),
              "! Vortan: S-parameters of a ladder network\n"
              "! Network: Dzielnik rezystorowy\n"
              "! Date: 2027-01-05\n"
              "! The network alone between two ports of 50 ohm, port 1 at the source's end;\n"
              "! its own source (50 ohm) and load (200 ohm) are not part of it.\n"
              "! f/Hz, then S11 S21 S12 S22 each as real and imaginary part\n"
              "# Hz S RI R 50\n"
              "1e6 0.5 0 0.5 0 0.5 0 0.5 0\n"
              "2500000 0.5 0 0.5 0 0.5 0 0.5 0\n");
}

TEST(Export, TouchstoneFiguresReadBackAsComputed)
{
    const Ladder ladder = SomeLadders()[2];
    const std::vector<double> f = LogFrequencies(1e6, 3e7, 7);
    std::istringstream in(TouchstoneS2p(ladder, f, 75, {"x", "y"}));
    in.imbue(std::locale::classic());
    std::string line;
    std::size_t k = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '!' || line[0] == '#') {
            continue;
        }
        ASSERT_LT(k, f.size());
        std::istringstream fields(line);
        double figures[9];
        for (double& x : figures) {
            std::string word;
            fields >> word;
            std::from_chars(word.data(), word.data() + word.size(), x);
        }
        const SParameters s = Scattering(ladder, f[k], 75);
        EXPECT_EQ(figures[0], f[k]);
        const Complex read[] = {{figures[1], figures[2]}, {figures[3], figures[4]}, {figures[5], figures[6]}, {figures[7], figures[8]}};
        EXPECT_EQ(read[0], s.s11);
        EXPECT_EQ(read[1], s.s21);
        EXPECT_EQ(read[2], s.s12);
        EXPECT_EQ(read[3], s.s22);
        ++k;
    }
    EXPECT_EQ(k, f.size());
}

TEST(Export, TouchstoneRefusesWhatIsNoSweep)
{
    const Ladder ladder = SomeLadders()[0];
    const std::vector<double> empty;
    const double twice[] = {1e6, 1e6};
    const double falling[] = {2e6, 1e6};
    const double zero[] = {0, 1e6};
    const double infinite[] = {1e6, INFINITY};
    const double good[] = {1e6};
    EXPECT_THROW(TouchstoneS2p(ladder, empty, 50, {}), std::invalid_argument);
    EXPECT_THROW(TouchstoneS2p(ladder, twice, 50, {}), std::invalid_argument);
    EXPECT_THROW(TouchstoneS2p(ladder, falling, 50, {}), std::invalid_argument);
    EXPECT_THROW(TouchstoneS2p(ladder, zero, 50, {}), std::invalid_argument);
    EXPECT_THROW(TouchstoneS2p(ladder, infinite, 50, {}), std::invalid_argument);
    EXPECT_THROW(TouchstoneS2p(ladder, good, 0, {}), std::invalid_argument);
    EXPECT_THROW(TouchstoneS2p(ladder, good, NAN, {}), std::invalid_argument);
    Ladder bad = ladder;
    bad.elements[1].value = 0;
    EXPECT_THROW(TouchstoneS2p(bad, good, 50, {}), std::invalid_argument);
}

TEST(Export, SpiceDeckOfALadderWithTraps)
{
    const Ladder ladder{50, 200, {
        {"C1", Placement::Shunt, Part::Capacitor, 1e-9},
        {"L2 (|| C2)", Placement::Series, Part::Inductor, 2.2e-6, kLossless, 1e-10},
        {"trap", Placement::Shunt, Part::Inductor, 1e-6, kLossless, 2.5e-10},
        {"C1", Placement::Series, Part::Capacitor, 4.7e-10},  // a second C1
        {"", Placement::Shunt, Part::Resistor, 1000},
    }};
    EXPECT_EQ(SpiceNetlist(ladder, {7e6, 1e6, 3e7, 50}, {"Filtr\r\ntestowy", "2027-01-05"}),
              "* Vortan: Filtr  testowy\n"
              "* Date: 2027-01-05\n"
              "* A 1 V AC source behind the source resistance (node 1), the network from node 2 to node 5, the load across node 5.\n"
              "* Every part is lossless.\n"
              "Vsource 1 0 AC 1\n"
              "Rsource 1 2 50\n"
              "C1 2 0 1e-9\n"
              "L2 2 3 2.2e-6\n"
              "C2 2 3 1e-10\n"
              "Ltrap 3 4 1e-6\n"
              "Ctrap 4 0 2.5e-10\n"
              "C1_2 3 5 4.7e-10\n"
              "R5 5 0 1000\n"
              "Rload 5 0 200\n"
              ".ac dec 50 1e6 3e7\n"
              ".end\n");
}

// The lines of a deck that are not comments, split into words.
std::vector<std::vector<std::string>> DeckLines(const std::string& deck)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(deck);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '*') {
            continue;
        }
        std::istringstream words(line);
        lines.emplace_back();
        for (std::string w; words >> w;) {
            lines.back().push_back(w);
        }
    }
    return lines;
}

double Value(const std::string& text)
{
    double x = NAN;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

TEST(Export, SpiceLossesAsSeriesResistancesFromQAtTheGivenFrequency)
{
    // At 1 MHz: 1 µH of Q 100 has 6,2832 ohm of reactance, 0,062832 ohm of
    // loss; 1 nF of Q 500 159,155 ohm, 0,31831 ohm; the shunt trap's 2 µH of
    // Q 50 12,566 ohm, 0,25133 ohm, its 100 pF of Q 200 1591,55 ohm, 7,9577 ohm.
    const Ladder ladder{50, 50, {
        {"L1", Placement::Series, Part::Inductor, 1e-6, 100},
        {"C2", Placement::Shunt, Part::Capacitor, 1e-9, 500},
        {"L3", Placement::Shunt, Part::Inductor, 2e-6, 50, 1e-10, 200},
        {"R4", Placement::Series, Part::Resistor, 10, 3},  // a resistor's Q is not used
    }};
    const std::string deck = SpiceNetlist(ladder, {1e6, 1e5, 1e7, 20}, {"n", "d"});
    EXPECT_NE(deck.find("* A part's loss is a series resistance from its Q taken at 1e6 Hz.\n"), std::string::npos);
    const struct {
        const char* name;
        const char* a;
        const char* b;
        double value;
    } expected[] = {
        {"Vsource", "1", "0", NAN},
        {"Rsource", "1", "2", 50},
        {"L1", "2", "4", 1e-6},  // node 3 is where the line goes on
        {"RL1", "4", "3", 0.06283185307179587},
        {"C2", "3", "5", 1e-9},
        {"RC2", "5", "0", 0.3183098861837907},
        {"L3", "3", "6", 2e-6},
        {"RL3", "6", "7", 0.25132741228718347},
        {"C3", "7", "8", 1e-10},
        {"RC3", "8", "0", 7.957747154594767},
        {"R4", "3", "9", 10},
        {"Rload", "9", "0", 50},
    };
    const auto lines = DeckLines(deck);
    ASSERT_EQ(lines.size(), std::size(expected) + 2);  // and .ac, .end
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(expected[k].name);
        ASSERT_GE(lines[k].size(), 4u);
        EXPECT_EQ(lines[k][0], expected[k].name);
        EXPECT_EQ(lines[k][1], expected[k].a);
        EXPECT_EQ(lines[k][2], expected[k].b);
        if (!std::isnan(expected[k].value)) {
            EXPECT_NEAR(Value(lines[k][3]), expected[k].value, expected[k].value * 1e-13);
        }
    }
    EXPECT_EQ(lines[std::size(expected)], (std::vector<std::string>{".ac", "dec", "20", "1e5", "1e7"}));
}

TEST(Export, SpiceNamesAreLegalAndUnique)
{
    const struct {
        const char* wanted;
        Part part;
        const char* name;
    } cases[] = {
        {"C2 (|| L2)", Part::Capacitor, "C2"},   // cut at the first character SPICE does not take
        {"x1", Part::Inductor, "Lx1"},           // the kind's letter put first
        {"l7", Part::Inductor, "l7"},            // in either case
        {"\xc5\x81" "1", Part::Capacitor, "C1"},  // "Ł1": nothing legal, its place instead
        {"Rload", Part::Resistor, "Rload_2"},     // the load's own name taken
        {"rsource", Part::Resistor, "rsource_2"}, // without regard to case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const Ladder ladder{50, 50, {{c.wanted, Placement::Series, c.part, 1e-6}}};
        const auto lines = DeckLines(SpiceNetlist(ladder, {1e6, 1e5, 1e7, 10}, {}));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2][0], c.name);
    }
}

TEST(Export, SpiceRefusesWhatCannotBeSimulated)
{
    const Ladder ladder = SomeLadders()[0];
    EXPECT_NO_THROW(SpiceNetlist(ladder, {1e6, 1e5, 1e7, 10}, {}));
    const SpiceSweep bad[] = {
        {0, 1e5, 1e7, 10}, {NAN, 1e5, 1e7, 10}, {1e6, 0, 1e7, 10},
        {1e6, 1e7, 1e7, 10}, {1e6, 1e5, INFINITY, 10}, {1e6, 1e5, 1e7, 0},
    };
    for (const SpiceSweep& s : bad) {
        EXPECT_THROW(SpiceNetlist(ladder, s, {}), std::invalid_argument);
    }
    Ladder open = ladder;
    open.load = 0;
    EXPECT_THROW(SpiceNetlist(open, {1e6, 1e5, 1e7, 10}, {}), std::invalid_argument);
    Ladder badQ = ladder;
    badQ.elements[0].Q = 0;
    EXPECT_THROW(SpiceNetlist(badQ, {1e6, 1e5, 1e7, 10}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace vortan
