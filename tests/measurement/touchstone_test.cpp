// The Touchstone reader on test files written by hand: every format, unit,
// parameter and version, the defaults, the line ends and marks analyser
// programs write, against figures worked by hand and against the figures
// scikit-rf worked out for the same files (data/reference.csv, made by
// make_reference.py); and every malformed file refused on its line.
#include "measurement/touchstone.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <complex>
#include <fstream>
#include <locale>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace vortan {
namespace {

using Complex = std::complex<double>;

std::string DataPath(const std::string& name) { return std::string(VORTAN_TOUCHSTONE_DATA) + "/" + name; }

std::string FileText(const std::string& name)
{
    std::ifstream file(DataPath(name), std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TouchstoneData ReadFile(const std::string& name)
{
    return ReadTouchstone(FileText(name), TouchstonePortsFromName(name));
}

void ExpectNear(Complex actual, Complex expected, const std::string& what)
{
    const double tolerance = 1e-12 * std::max(1.0, std::abs(expected));
    EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what;
    EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what;
}

struct PointCase {
    double frequency_Hz;
    Complex s11, s12, s21, s22;  // the last three for a 2-port only
    Complex z;                   // at port 1, ohms
};

struct FileCase {
    const char* file;
    int ports;
    int version;
    TouchstoneParameter parameter;
    std::vector<double> references;
    std::vector<PointCase> points;
    bool noiseNote;
};

const Complex j(0, 1);

// The figures by hand. A DB pair: −6.0206 dB is |S| = 10^(−6.0206/20) = 0.5,
// at −90° S = −j0.5, Z = 50(1 − j0.5)/(1 + j0.5) = 50(0.75 − j)/1.25 = 30 − j40.
// A Z of 25 + j25 Ω against 50 Ω, z = 0.5 + j0.5: S = (z − 1)/(z + 1)
// = (−0.5 + j0.5)(1.5 − j0.5)/2.5 = (−0.5 + j)/2.5 = −0.2 + j0.4.
// A 50 Ω shunt resistor between 25 Ω ports (its Z matrix all 50 Ω): the
// input sees 50 ∥ 25 = 16.67 Ω, S11 = (16.67 − 25)/(16.67 + 25) = −0.2 and
// S21 = 1 + S11 = 0.8. A series resistor R between 50 Ω ports, as Y
// normalised (1, −1; −1, 1)·50/R: S11 = R/(R + 100), S21 = 100/(R + 100).
const std::vector<FileCase> kFiles = {
    {"ri_hz.s1p", 1, 1, TouchstoneParameter::S, {50},
     {// Z = 50(1.2 − j0.1)/(0.8 + j0.1) = 50(0.95 − j0.2)/0.65
      {1e6, 0.2 - 0.1 * j, {}, {}, {}, 50.0 * (0.95 - 0.2 * j) / 0.65},
      {2e6, 0, {}, {}, {}, 50},
      // 50(0.5 + j0.5)/(1.5 − j0.5) = 20(0.5 + j)
      {3e6, -0.5 + 0.5 * j, {}, {}, {}, 10.0 + 20.0 * j}},
     false},
    {"ma_khz.s1p", 1, 1, TouchstoneParameter::S, {75},
     {// 0.5 at 90°: 75(1 + j0.5)/(1 − j0.5) = 75(0.75 + j)/1.25
      {3.5e6, 0.5 * j, {}, {}, {}, 45.0 + 60.0 * j},
      {3.6e6, 0.2, {}, {}, {}, 75 * 1.2 / 0.8}},
     false},
    {"db_mhz.s1p", 1, 1, TouchstoneParameter::S, {50},
     {{14e6, -0.5 * j, {}, {}, {}, 30.0 - 40.0 * j},
      // −20 dB at 180°: S = −0.1, Z = 50·0.9/1.1
      {21e6, -0.1, {}, {}, {}, 50 * 0.9 / 1.1}},
     false},
    {"z_ghz.s1p", 1, 1, TouchstoneParameter::Z, {50},
     {{0.1e9, -0.2 + 0.4 * j, {}, {}, {}, 25.0 + 25.0 * j}, {0.2e9, 0, {}, {}, {}, 50}},
     false},
    {"y_ma.s1p", 1, 1, TouchstoneParameter::Y, {50},
     {// y = 2: S = (1 − y)/(1 + y) = −1/3, Z = 50/2
      {7e6, -1.0 / 3, {}, {}, {}, 25},
      // y = −j0.5: S = (1 + j0.5)/(1 − j0.5) = 0.6 + j0.8, Z = 50/y = j100
      {7.1e6, 0.6 + 0.8 * j, {}, {}, {}, 100.0 * j}},
     false},
    {"defaults.s1p", 1, 1, TouchstoneParameter::S, {50},
     {// GHz, MA, 50 Ω: 50·1.6/0.4 and 50·0.4/1.6
      {1.5e9, 0.6, {}, {}, {}, 200},
      {2e9, -0.6, {}, {}, {}, 12.5}},
     false},
    {"partial_options.s1p", 1, 1, TouchstoneParameter::S, {75}, {{10e6, 0.2, {}, {}, {}, 112.5}}, false},
    // RI against 25 Ω: 25(1 + j0.6)/(1 − j0.6) = 25(0.64 + j1.2)/1.36
    {"options_any_order.s1p", 1, 1, TouchstoneParameter::S, {25},
     {{1e6, 0.6 * j, {}, {}, {}, 25.0 * (0.64 + 1.2 * j) / 1.36}},
     false},
    {"crlf_bom_tabs.s1p", 1, 1, TouchstoneParameter::S, {50},
     {{3.5e6, 0.2 - 0.1 * j, {}, {}, {}, 50.0 * (0.95 - 0.2 * j) / 0.65}, {7e6, 0, {}, {}, {}, 50}},
     false},
    // N11 N21 N12 N22; the second point over two lines
    {"v1.s2p", 2, 1, TouchstoneParameter::S, {50, 50},
     {{10e6, 0.1 + 0.2 * j, 0.5 + 0.6 * j, 0.3 + 0.4 * j, 0.7 + 0.8 * j, 50.0 * (1.1 + 0.2 * j) / (0.9 - 0.2 * j)},
      {20e6, 0.11 + 0.12 * j, 0.31 + 0.32 * j, 0.21 + 0.22 * j, 0.41 + 0.42 * j,
       50.0 * (1.11 + 0.12 * j) / (0.89 - 0.12 * j)}},
     false},
    // 10 dB at 90°: j·10^0.5; −30 dB: 10^−1.5; −15 dB at 180°: −10^−0.75
    {"noise.s2p", 2, 1, TouchstoneParameter::S, {50, 50},
     {{1e9, 0.1, std::pow(10, -1.5), std::sqrt(10.0) * j, -std::pow(10, -0.75), 50 * 1.1 / 0.9},
      {2e9, 0.1, std::pow(10, -1.5), std::pow(10, 0.3) * std::polar(1.0, std::numbers::pi / 3), -std::pow(10, -0.75),
       50 * 1.1 / 0.9}},
     true},
    {"y.s2p", 2, 1, TouchstoneParameter::Y, {50, 50},
     {{1e6, 1.0 / 3, 2.0 / 3, 2.0 / 3, 1.0 / 3, 100}, {2e6, 0.5, 0.5, 0.5, 0.5, 150}},
     false},
    // N11 N12 N21 N22; port 2's reference on the line after [Reference]
    {"v2_12_21.s2p", 2, 2, TouchstoneParameter::S, {50, 75},
     {{1e6, 0.5, 0.1 * j, -0.9 * j, -0.4, 150}, {2e6, 0.25, 0.2 * j, -0.8 * j, -0.3, 50 * 1.25 / 0.75}},
     false},
    {"v2_21_12_noise.s2p", 2, 2, TouchstoneParameter::S, {50, 50},
     {{1e9, 0.1, 0.3, 0.2, 0.4, 50 * 1.1 / 0.9}},
     true},
    // Z in ohms in version 2
    {"v2_z.s1p", 1, 2, TouchstoneParameter::Z, {50},
     {{1e6, -0.2 + 0.4 * j, {}, {}, {}, 25.0 + 25.0 * j}, {2e6, 0, {}, {}, {}, 50}},
     false},
    // 0.04 S is 25 Ω
    {"v2_y.s1p", 1, 2, TouchstoneParameter::Y, {50}, {{1e6, -1.0 / 3, {}, {}, {}, 25}}, false},
    {"v2_z.s2p", 2, 2, TouchstoneParameter::Z, {25, 25}, {{1e6, -0.2, 0.8, 0.8, -0.2, 25 * 0.8 / 1.2}}, false},
    // N11 N21 N22, S12 = S21
    {"v2_lower.s2p", 2, 2, TouchstoneParameter::S, {50, 50}, {{5e6, 0.1, 0.2, 0.2, 0.3, 50 * 1.1 / 0.9}}, false},
};

TEST(Touchstone, FilesReadAsWorkedByHand)
{
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.file);
        const TouchstoneData data = ReadFile(c.file);
        EXPECT_EQ(data.ports, c.ports);
        EXPECT_EQ(data.version, c.version);
        EXPECT_EQ(data.parameter, c.parameter);
        EXPECT_EQ(data.reference_ohm, c.references);
        ASSERT_EQ(data.Points(), c.points.size());
        ASSERT_EQ(data.s.size(), c.points.size() * std::size_t(c.ports * c.ports));
        const std::vector<Complex> z = OnePortImpedance(data);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const PointCase& p = c.points[i];
            const std::string at = "point " + std::to_string(i);
            EXPECT_DOUBLE_EQ(data.frequency_Hz[i], p.frequency_Hz) << at;
            ExpectNear(data.S(i, 1, 1), p.s11, at + " S11");
            if (c.ports == 2) {
                ExpectNear(data.S(i, 1, 2), p.s12, at + " S12");
                ExpectNear(data.S(i, 2, 1), p.s21, at + " S21");
                ExpectNear(data.S(i, 2, 2), p.s22, at + " S22");
            }
            ExpectNear(z[i], p.z, at + " Z");
        }
        bool noise = false;
        for (const TouchstoneNote& note : data.notes) noise |= note.kind == TouchstoneNoteKind::NoiseDataSkipped;
        EXPECT_EQ(noise, c.noiseNote);
    }
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    return fields;
}

// Every point scikit-rf read, as it read it.
TEST(Touchstone, AgreesWithScikitRf)
{
    std::ifstream csv(DataPath("reference.csv"));
    ASSERT_TRUE(csv);
    std::string line;
    bool header = false;
    int rows = 0;
    for (int number = 1; std::getline(csv, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            header = true;
            continue;
        }
        const std::vector<std::string> f = Fields(line);
        ASSERT_EQ(f.size(), 13u) << "reference.csv line " << number;
        SCOPED_TRACE(f[0] + " point " + f[1]);
        const TouchstoneData data = ReadFile(f[0]);
        const std::size_t point = std::stoul(f[1]);
        ASSERT_LT(point, data.Points());
        const auto value = [&f](int field) { return Complex(std::stod(f[field]), std::stod(f[field + 1])); };
        EXPECT_NEAR(data.frequency_Hz[point], std::stod(f[2]), 1e-6);
        ExpectNear(data.S(point, 1, 1), value(3), "S11");
        if (data.ports == 2) {
            ExpectNear(data.S(point, 2, 1), value(5), "S21");
            ExpectNear(data.S(point, 1, 2), value(7), "S12");
            ExpectNear(data.S(point, 2, 2), value(9), "S22");
        }
        const Complex z = OnePortImpedance(data)[point];
        const Complex expected = value(11);
        EXPECT_NEAR(std::abs(z - expected), 0, 1e-9 * std::max(1.0, std::abs(expected)));
        ++rows;
    }
    EXPECT_TRUE(rows > 0) << "reference.csv holds no figures";
}

// The same file in the C locale whatever the process's: a decimal comma
// in C and C++ changes nothing.
TEST(Touchstone, FiguresInTheCLocaleWhateverTheProcesssLocale)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    const bool polish = std::setlocale(LC_ALL, "pl_PL.UTF-8") != nullptr;
    const TouchstoneData data = ReadTouchstone("# MHz S RI R 50\n3.5 0.25 -0.125\n", 1);
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    SCOPED_TRACE(polish ? "pl_PL.UTF-8" : "the C++ locale only");
    EXPECT_EQ(data.frequency_Hz.at(0), 3.5e6);
    EXPECT_EQ(data.S(0, 1, 1), Complex(0.25, -0.125));
}

TEST(Touchstone, PortsFromTheFileName)
{
    const struct {
        const char* name;
        int ports;
    } cases[] = {
        {"antenna.s1p", 1}, {"FILTER.S2P", 2}, {"coupler.s4p", 4}, {"a.b.s12p", 12}, {"notes.txt", 0},
        {"s2p", 0},         {"x.sp", 0},       {"x.sxp", 0},       {"dir.s2p/file", 0}, {"x.s0p", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TouchstonePortsFromName(c.name), c.ports) << c.name;
}

// An open reads as an infinite resistance, not as a NaN.
TEST(Touchstone, OpenGivesAnInfiniteResistance)
{
    const std::vector<Complex> z = OnePortImpedance(ReadTouchstone("# Hz S RI\n1 1 0\n2 -1 0\n", 1));
    EXPECT_EQ(z[0], Complex(INFINITY, 0));
    EXPECT_EQ(z[1], Complex(0, 0));
}

struct Malformed {
    const char* name;
    const char* text;
    int ports;  // as the file's name gives them
    int line;
    const char* says;  // a part of the message
};

const Malformed kMalformed[] = {
    {"empty", "", 1, 0, "no data"},
    {"only comments", "! nothing\n\n   ! here\n", 1, 0, "no data"},
    {"no point after the options", "# MHz S RI R 50\n! none\n", 1, 2, "at least one point"},
    {"version 1 without ports from its name", "# MHz S RI\n1 0 0\n", 0, 0, ".s1p or .s2p"},
    {"four ports", "# MHz S RI\n1 0 0\n", 4, 0, "4 ports"},
    {"unknown option", "# MHz Q RI\n1 0 0\n", 1, 1, "found \"Q\""},
    {"hybrid parameters", "! h\n# MHz H RI\n1 0 0\n", 2, 2, "hybrid"},
    {"R without its value", "# MHz S RI R\n1 0 0\n", 1, 1, "after R"},
    {"R of 0", "# MHz S RI R 0\n1 0 0\n", 1, 1, "above 0"},
    {"R not a figure", "# MHz S RI R fifty\n1 0 0\n", 1, 1, "\"fifty\""},
    {"an option twice", "# MHz S RI kHz\n1 0 0\n", 1, 1, "\"kHz\" again"},
    {"not a figure", "# MHz S RI\n1 0 0\n2 0.5 x\n", 1, 3, "found \"x\""},
    {"a decimal comma", "# MHz S RI\n1 0,5 0\n", 1, 2, "\"0,5\""},
    {"nan", "# MHz S RI\n1 nan 0\n", 1, 2, "\"nan\""},
    {"infinity", "# MHz S RI\n1 0 inf\n", 1, 2, "\"inf\""},
    {"a figure beyond a double", "# MHz S RI\n1 1e999 0\n", 1, 2, "\"1e999\""},
    {"a decibel figure too large", "# MHz S DB\n1 1e308 0\n", 1, 2, "finite"},
    {"a frequency too large for its unit", "# GHz S RI\n1e300 0 0\n", 1, 2, "frequency"},
    {"a point short at the end", "# MHz S RI\n1 0 0\n2 0.5\n", 1, 3, "3 figures"},
    {"a 2-port point short", "# MHz S RI\n1 0 0 0 0\n  0 0 0\n", 2, 2, "9 figures"},
    {"too many figures", "# MHz S RI\n1 0 0 0.5\n", 1, 2, "\"0.5\""},
    {"a point ending mid-line", "# MHz S RI\n1 0 0 0 0\n0 0 0 0 2\n", 2, 3, "end of the line"},
    {"frequency falling", "# MHz S RI\n2 0 0\n\n1 0 0\n", 1, 4, "must increase"},
    {"frequency repeated", "# MHz S RI\n2 0 0\n2 0 0\n", 1, 3, "must increase"},
    {"2-port frequency falling, no noise", "# MHz S RI\n2 0 0 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 0\n", 2, 3,
     "must increase"},
    {"noise line short", "# MHz S RI\n2 0 0 0 0 0 0 0 0\n1 1 0.5 0 0.2\n2 1\n", 2, 4, "five figures"},
    {"negative frequency", "# MHz S RI\n-1 0 0\n", 1, 2, "from 0"},
    {"option line after the data", "1 0 0\n# MHz S RI\n", 1, 2, "before the data"},
    {"a keyword without [Version]", "# MHz S RI\n[Number of Ports] 1\n1 0 0\n", 1, 2, "no keywords"},
    {"Z of -R has no S", "# MHz Z RI\n1 0.5 0\n2 -1 0\n", 1, 3, "no S"},
    {"Y of -1/R has no S", "# MHz Y RI\n1 -1 0\n", 1, 2, "no S"},
    {"version 2.1", "[Version] 2.1\n", 2, 1, "\"2.1\""},
    {"another keyword first", "[Number of Ports] 1\n[Version] 2.0\n", 1, 1, "[Version] 2.0"},
    {"a keyword unclosed", "[Version 2.0\n", 1, 1, "square brackets"},
    {"version 2 of four ports", "[Version] 2.0\n[Number of Ports] 4\n", 0, 2, "4 ports"},
    {"version 2 against its name", "[Version] 2.0\n[Number of Ports] 1\n", 2, 2, "2 ports as the file's name"},
    {"ports not a number", "[Version] 2.0\n[Number of Ports] two\n", 0, 2, "\"two\""},
    {"no [Number of Frequencies]",
     "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Network Data]\n1 0 0\n[End]\n", 1, 4,
     "[Number of Frequencies] before"},
    {"no [Number of Ports]", "[Version] 2.0\n[Number of Frequencies] 1\n[Network Data]\n", 1, 3,
     "[Number of Ports] before"},
    {"no two-port order",
     "[Version] 2.0\n[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n", 2, 4,
     "[Two-Port Data Order] before"},
    {"a two-port order not known",
     "[Version] 2.0\n[Number of Ports] 2\n[Two-Port Data Order] 11_22\n", 2, 3, "\"11_22\""},
    {"frequencies fewer than stated",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 3\n[Network Data]\n1 0 0\n2 0 0\n[End]\n", 1, 7,
     "expected 3 frequencies"},
    {"frequencies more than stated",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n2 0 0\n[End]\n", 1, 7,
     "expected 1 frequencies"},
    {"no [End]", "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n", 1, 5,
     "[End]"},
    {"no [Network Data]", "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n", 1, 3,
     "[Network Data]"},
    {"something after [End]",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n[End]\n2 0 0\n", 1, 7,
     "after [End]"},
    {"a reference short",
     "[Version] 2.0\n[Number of Ports] 2\n[Reference] 50\n[Two-Port Data Order] 12_21\n", 2, 4,
     "2 references"},
    {"a reference too many", "[Version] 2.0\n[Number of Ports] 1\n[Reference] 50 75\n", 1, 3, "\"75\" besides"},
    {"a reference of 0",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Reference] 0\n[Network Data]\n", 1, 5,
     "above 0"},
    {"a reference before the ports", "[Version] 2.0\n[Reference] 50\n", 1, 2, "[Number of Ports] before"},
    {"an unknown keyword", "[Version] 2.0\n[Number of Ports] 1\n[Colour] red\n", 1, 3, "\"[Colour] red\""},
    {"mixed modes", "[Version] 2.0\n[Number of Ports] 2\n[Mixed-Mode Order] D2,1 C2,1\n", 2, 3, "mixed modes"},
    {"data before [Network Data]", "[Version] 2.0\n[Number of Ports] 1\n1 0 0\n", 1, 3, "before [Network Data]"},
    {"a keyword among the data",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n[Reference] 50\n", 1,
     6, "[Noise Data] or [End]"},
    {"a point short before [End]",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0\n[End]\n", 1, 5,
     "3 figures"},
    {"information not closed", "[Version] 2.0\n[Begin Information]\n[Number of Ports] 1\n", 1, 2,
     "[End Information]"},
};

TEST(Touchstone, MalformedFilesRefusedOnTheirLine)
{
    for (const Malformed& c : kMalformed) {
        SCOPED_TRACE(c.name);
        try {
            const TouchstoneData data = ReadTouchstone(c.text, c.ports);
            ADD_FAILURE() << "read " << data.Points() << " points";
        } catch (const TouchstoneError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
            if (c.line > 0) {
                EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u)
                    << error.what();
            }
        }
    }
}

// The information block and later option lines are passed over with a
// note; version 2's keywords in any case and spacing; its ports from
// [Number of Ports] when the file's name gives none.
TEST(Touchstone, SkippedPartsNoted)
{
    const TouchstoneData data = ReadTouchstone("[VERSION] 2.0\n"
                                               "# khz s db r 50\n"
                                               "# MHz Z RI R 75\n"
                                               "[Begin Information]\n"
                                               "[Manufacturer] Acme\n"
                                               "[End Information]\n"
                                               "[number  OF  ports]\t1\n"
                                               "[NUMBER OF FREQUENCIES] 1\n"
                                               "[NETWORK DATA]\n"
                                               "1000 -20 180\n"
                                               "[END]\n",
                                               0);
    EXPECT_EQ(data.ports, 1);
    ASSERT_EQ(data.Points(), 1u);
    EXPECT_EQ(data.frequency_Hz[0], 1e6);
    ExpectNear(data.S(0, 1, 1), -0.1, "S11 from the first option line");
    EXPECT_EQ(data.reference_ohm, std::vector<double>{50});
    std::vector<TouchstoneNoteKind> kinds;
    std::vector<int> lines;
    for (const TouchstoneNote& note : data.notes) {
        kinds.push_back(note.kind);
        lines.push_back(note.line);
    }
    EXPECT_EQ(kinds, (std::vector<TouchstoneNoteKind>{TouchstoneNoteKind::OptionLineIgnored,
                                                      TouchstoneNoteKind::InformationSkipped}));
    EXPECT_EQ(lines, (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace vortan
