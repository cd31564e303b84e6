// The saved design: every field of the task and the chosen candidate back
// as written, figures in the C locale whatever the process's, and every
// refusal naming its line.
#include "synthesis/designfile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace vortan {
namespace {

// Every field away from its default, the figures ones whose decimal text
// is long (1/3 of a microhenry), texts with what would break a line.
SavedDesign FullDesign()
{
    SavedDesign d;
    OutputTask& t = d.task;
    t.bandName = " 80 m; R1 \\ edited\nby hand\t";
    t.bandLow = 3.5e6;
    t.bandHigh = 3.8e6;
    t.Ri = 12.5;
    t.Ro = 50;
    t.pepWatts = 100;
    t.marginDb = 6.5;
    t.amplifierDbc = {-35.5, -45, -52.25};
    t.swr = 1.4;
    t.tolerances = {2, 10};
    t.coilQ = 180.5;
    t.capacitorQ = kLossless;
    t.windCoils = false;
    t.rippleDb = 0.0432;
    t.capacitorSeries = ESeries::E24;
    t.builds = 5000;
    t.seed = std::numeric_limits<std::uint64_t>::max();

    Candidate& c = d.candidate;
    c.kind = CandidateKind::MatchAndFilter;
    c.match = MatchKind::PiL;
    c.filter = LowPassKind::Cauer;
    c.rippleDb = 0.177;
    c.order = 5;
    c.loadedQ = 12.3;
    c.designed = {12.5, 50,
                  {{"C1", Placement::Shunt, Part::Capacitor, 1.0 / 3 * 1e-9, 1000},
                   {"L2", Placement::Series, Part::Inductor, 1.0 / 3 * 1e-6, 180.5, 2.2e-10 / 7, kLossless},
                   {"C3", Placement::Shunt, Part::Capacitor, 6.02e-10, kLossless},
                   {"R4", Placement::Series, Part::Resistor, 0.1}}};
    c.rounded.ladder = {12.5, 50.0000001,
                        {{"C1", Placement::Shunt, Part::Capacitor, 3.3e-10, 1000},
                         {"L2", Placement::Series, Part::Inductor, 3.41e-7, 151.25, 3.1e-11, 1000},
                         {"L3", Placement::Shunt, Part::Inductor, 1e-6, 90, 1e-9, 500},
                         {"R4", Placement::Series, Part::Resistor, 0.1}}};
    DesignPart c1;
    c1.name = "C1";
    c1.element = 0;
    c1.part = Part::Capacitor;
    c1.designed = 1.0 / 3 * 1e-9;
    c1.standard = {true, 3.3e-10, 3.3e-10, 0, 0};
    c1.Q = 1000;
    DesignPart l2;
    l2.name = "L2";
    l2.element = 1;
    l2.part = Part::Inductor;
    l2.designed = 1.0 / 3 * 1e-6;
    l2.standard = {true, 3.41e-7, 3.41e-7, 0, 0};
    l2.Q = 151.25;
    l2.wound = WoundCoil{3.41e-7, 151.25, "T-50-2: 9 zw.; drut 0,8 mm\\DNE\nnawinąć ciasno\r ", {}, true};
    DesignPart c2;
    c2.name = "C2";
    c2.element = 1;
    c2.partner = true;
    c2.part = Part::Capacitor;
    c2.designed = 2.2e-10 / 7;
    c2.standard = {true, 3.1e-11, 2.7e-11, 3.9e-12, 0};
    c2.Q = 1000;
    DesignPart l3;  // not wound: the computed L and the typed Q
    l3.name = "L3";
    l3.element = 2;
    l3.part = Part::Inductor;
    l3.designed = 1e-6;
    l3.standard = {true, 1e-6, 1e-6, 0, 0};
    l3.Q = 90;
    DesignPart c3;  // beyond the parts made
    c3.name = "C3";
    c3.element = 2;
    c3.partner = true;
    c3.part = Part::Capacitor;
    c3.designed = 1e-9;
    c3.standard = {false, 1e-9, 0, 0, 0};
    c3.Q = 500;
    DesignPart r4;  // a loss the ladder models, bought as it is
    r4.name = "R4";
    r4.element = 3;
    r4.part = Part::Resistor;
    r4.designed = 0.1;
    r4.standard = {false, 0.1, 0, 0, 0};
    c.rounded.parts = {c1, l2, c2, l3, c3, r4};
    return d;
}

void ExpectSameLadder(const Ladder& read, const Ladder& written)
{
    EXPECT_EQ(read.source, written.source);
    EXPECT_EQ(read.load, written.load);
    ASSERT_EQ(read.elements.size(), written.elements.size());
    for (std::size_t i = 0; i < read.elements.size(); ++i) {
        const Element& r = read.elements[i];
        const Element& w = written.elements[i];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(r.name, w.name);
        EXPECT_EQ(r.placement, w.placement);
        EXPECT_EQ(r.part, w.part);
        EXPECT_EQ(r.value, w.value);
        EXPECT_EQ(r.Q, w.Q);
        EXPECT_EQ(r.partner, w.partner);
        EXPECT_EQ(r.partnerQ, w.partnerQ);
    }
}

void ExpectSameDesign(const SavedDesign& read, const SavedDesign& written)
{
    const OutputTask& r = read.task;
    const OutputTask& w = written.task;
    EXPECT_EQ(r.bandName, w.bandName);
    EXPECT_EQ(r.bandLow, w.bandLow);
    EXPECT_EQ(r.bandHigh, w.bandHigh);
    EXPECT_EQ(r.Ri, w.Ri);
    EXPECT_EQ(r.Ro, w.Ro);
    EXPECT_EQ(r.pepWatts, w.pepWatts);
    EXPECT_EQ(r.marginDb, w.marginDb);
    EXPECT_EQ(r.amplifierDbc, w.amplifierDbc);
    EXPECT_EQ(r.swr, w.swr);
    EXPECT_EQ(r.tolerances.capacitorPercent, w.tolerances.capacitorPercent);
    EXPECT_EQ(r.tolerances.coilPercent, w.tolerances.coilPercent);
    EXPECT_EQ(r.coilQ, w.coilQ);
    EXPECT_EQ(r.capacitorQ, w.capacitorQ);
    EXPECT_EQ(r.windCoils, w.windCoils);
    EXPECT_EQ(r.rippleDb, w.rippleDb);
    EXPECT_EQ(r.capacitorSeries, w.capacitorSeries);
    EXPECT_EQ(r.builds, w.builds);
    EXPECT_EQ(r.seed, w.seed);

    const Candidate& rc = read.candidate;
    const Candidate& wc = written.candidate;
    EXPECT_TRUE(rc.found);
    EXPECT_EQ(rc.kind, wc.kind);
    EXPECT_EQ(rc.match, wc.match);
    EXPECT_EQ(rc.filter, wc.filter);
    EXPECT_EQ(rc.rippleDb, wc.rippleDb);
    EXPECT_EQ(rc.order, wc.order);
    EXPECT_EQ(rc.loadedQ, wc.loadedQ);
    {
        SCOPED_TRACE("designed");
        ExpectSameLadder(rc.designed, wc.designed);
    }
    {
        SCOPED_TRACE("rounded");
        ExpectSameLadder(rc.rounded.ladder, wc.rounded.ladder);
    }
    ASSERT_EQ(rc.rounded.parts.size(), wc.rounded.parts.size());
    for (std::size_t i = 0; i < rc.rounded.parts.size(); ++i) {
        const DesignPart& p = rc.rounded.parts[i];
        const DesignPart& q = wc.rounded.parts[i];
        SCOPED_TRACE(q.name);
        EXPECT_EQ(p.name, q.name);
        EXPECT_EQ(p.element, q.element);
        EXPECT_EQ(p.partner, q.partner);
        EXPECT_EQ(p.part, q.part);
        EXPECT_EQ(p.designed, q.designed);
        EXPECT_EQ(p.standard.value, q.standard.value);
        EXPECT_EQ(p.standard.first, q.standard.first);
        EXPECT_EQ(p.standard.second, q.standard.second);
        EXPECT_EQ(p.standard.inRange, q.standard.inRange);
        EXPECT_NEAR(p.standard.deviationPercent, (q.standard.value / q.designed - 1) * 100, 1e-9);
        EXPECT_EQ(p.Q, q.Q);
        ASSERT_EQ(p.wound.has_value(), q.wound.has_value());
        if (q.wound) {
            EXPECT_EQ(p.wound->winding, q.wound->winding);
            EXPECT_EQ(p.wound->L_H, p.standard.value);
            EXPECT_EQ(p.wound->Q, p.Q);
        }
    }
}

// The number of the first line that starts with `start`, from 1.
int LineOf(const std::string& text, const std::string& start)
{
    int line = 1;
    for (std::size_t at = 0; at < text.size(); ++line) {
        const std::size_t end = text.find('\n', at);
        if (text.compare(at, start.size(), start) == 0) {
            return line;
        }
        if (end == std::string::npos) {
            break;
        }
        at = end + 1;
    }
    ADD_FAILURE() << "no line starts with " << start;
    return -1;
}

// The text with the line that starts with `start` replaced by `with`
// (which may be several lines, or none; a line's end is added).
std::string Replaced(const std::string& text, const std::string& start, const std::string& with)
{
    const std::size_t at = text.rfind('\n' + start) + 1;
    const std::size_t end = text.find('\n', at);
    const bool ended = with.empty() || with.back() == '\n';
    return text.substr(0, at) + with + (ended ? "" : "\n") + text.substr(end + 1);
}

TEST(DesignFile, EveryFieldReadBackAsWritten)
{
    const SavedDesign written = FullDesign();
    const std::string text = WriteDesignText(written);
    const SavedDesign read = ReadDesignText(text);
    ExpectSameDesign(read, written);
    EXPECT_EQ(WriteDesignText(read), text);

    // the lines as the format documents them
    EXPECT_EQ(text.substr(0, text.find('\n')), "vortan-design 1");
    for (const char* line : {
             "band = \\s80 m\\; R1 \\\\ edited\\nby hand\\t\n",
             "amplifier_dbc = -35.5;-45;-52.25\n",
             "capacitor_q = inf\n",
             "wind_coils = 0\n",
             "capacitor_series = E24\n",
             "seed = 18446744073709551615\n",
             "kind = match-and-filter\n",
             "match = pi-l\n",
             "filter = cauer\n",
             "designed = L2;S;L;3.333333333333333e-07;180.5;3.142857142857143e-11;inf\n",
             "rounded = L3;P;L;1e-06;90;1e-09;500\n",
             "part = L2;1;0;L;S;3.333333333333333e-07;3.41e-07;3.41e-07;0;151.25;"
             "T-50-2: 9 zw.\\; drut 0,8 mm\\\\DNE\\nnawinąć ciasno\\r\\s\n",
             "part = R4;3;0;R;S;0.1;0.1;0;0;inf;\n",
             "part = C2;1;1;C;S;3.142857142857143e-11;3.1e-11;2.7e-11;3.9e-12;1000;\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }

    // an empty band, no amplifier levels, a candidate of no parts
    SavedDesign plain;
    plain.task.bandLow = plain.task.bandHigh = 7.1e6;
    plain.candidate.found = true;
    ExpectSameDesign(ReadDesignText(WriteDesignText(plain)), plain);
}

// A numeric locale with a decimal comma (Polish, in C and in C++) changes
// nothing: the text is the C locale's and reads back the same.
TEST(DesignFile, FiguresInTheCLocaleWhateverTheProcesssLocale)
{
    const SavedDesign design = FullDesign();
    const std::string inC = WriteDesignText(design);

    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
        char do_thousands_sep() const override { return ' '; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    const bool polish = std::setlocale(LC_ALL, "pl_PL.UTF-8") != nullptr;
    const std::string inPolish = WriteDesignText(design);
    const SavedDesign read = ReadDesignText(inC);
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);

    EXPECT_EQ(inPolish, inC) << (polish ? "pl_PL.UTF-8" : "the C++ locale only");
    ExpectSameDesign(read, design);
}

TEST(DesignFile, WindowsLineEndsReadTheSame)
{
    const SavedDesign design = FullDesign();
    const std::string text = WriteDesignText(design);
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ExpectSameDesign(ReadDesignText(crlf), design);
    // and a fault is named on the same line
    const std::string bad = Replaced(text, "pep_w = ", "pep_w = many");
    std::string badCrlf;
    for (const char c : bad) {
        badCrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    try {
        ReadDesignText(badCrlf);
        ADD_FAILURE() << "accepted";
    } catch (const DesignFileError& error) {
        EXPECT_EQ(error.Line(), LineOf(text, "pep_w = "));
    }
}

// A newer file is refused on its version line with the reason, before any
// other line is looked at (the rest here would be refused otherwise).
TEST(DesignFile, NewerVersionRefusedBeforeAnythingIsRead)
{
    const struct {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"vortan-design 2\ncolour = red\npart = ;;\n", 1,
         "line 1: a design of version 2, newer than this program reads (1)"},
        {"# saved by a newer Vortan\r\n\r\nvortan-design 17\r\nwhatever\r\n", 3,
         "line 3: a design of version 17, newer than this program reads (1)"},
        {"vortan-design 99999999999999999999\n", 1,
         "line 1: a design of version 99999999999999999999, newer than this program reads (1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadDesignText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const DesignFileError& error) {
            EXPECT_TRUE(error.Newer());
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Each fault refused with the line it stands on, and the reason.
TEST(DesignFile, RefusalsNameTheLine)
{
    const std::string good = WriteDesignText(FullDesign());
    const int pep = LineOf(good, "pep_w = ");
    const int seed = LineOf(good, "seed = ");
    const int firstPart = LineOf(good, "part = ");
    const int lastLine = LineOf(good, "part = R4;");
    const int ri = LineOf(good, "ri_ohm = ");
    const int series = LineOf(good, "capacitor_series = ");
    const int builds = LineOf(good, "builds = ");
    const int rounded = LineOf(good, "rounded = C1;");
    const struct {
        const char* what;
        std::string text;
        int line;
        std::string message;
    } cases[] = {
        {"an unknown key", good + "colour = red\n", lastLine + 1,
         "line " + std::to_string(lastLine + 1) + ": unknown key \"colour\""},
        {"a decimal comma", Replaced(good, "pep_w = ", "pep_w = 100,5"), pep,
         "line " + std::to_string(pep) + ": expected a figure for pep_w, found \"100,5\""},
        {"no number", Replaced(good, "pep_w = ", "pep_w = nan"), pep,
         "line " + std::to_string(pep) + ": expected a figure for pep_w, found \"nan\""},
        {"endless where only a Q may be", Replaced(good, "pep_w = ", "pep_w = inf"), pep,
         "line " + std::to_string(pep) + ": expected a figure for pep_w, found \"inf\""},
        {"a power of 0", Replaced(good, "pep_w = ", "pep_w = 0"), pep,
         "line " + std::to_string(pep) + ": expected pep_w above 0, found \"0\""},
        {"a key missing", Replaced(good, "seed = ", ""), 0, "missing key \"seed\""},
        {"a key twice", Replaced(good, "seed = ", "seed = 1\nri_ohm = 50\n"), seed + 1,
         "line " + std::to_string(seed + 1) + ": key \"ri_ohm\" given twice (first on line " +
             std::to_string(ri) + ")"},
        {"no key = value", Replaced(good, "seed = ", "seed 1\n"), seed,
         "line " + std::to_string(seed) + ": expected key = value, found \"seed 1\""},
        {"a series not made", Replaced(good, "capacitor_series = ", "capacitor_series = E48\n"), series,
         "line " + std::to_string(series) + ": expected one of E6, E12, E24 for capacitor_series, found \"E48\""},
        {"no builds", Replaced(good, "builds = ", "builds = 0\n"), builds,
         "line " + std::to_string(builds) + ": expected a whole number from 1 for builds, found \"0\""},
        {"an element of six fields", Replaced(good, "rounded = C1;", "rounded = C1;P;C;3.3e-10;1000;0\n"), rounded,
         "line " + std::to_string(rounded) +
             ": expected rounded = <name>;<S|P>;<C|L|R>;<value>;<Q>;<partner>;<partnerQ>, found 6 fields"},
        {"an element of no value", Replaced(good, "rounded = C1;", "rounded = C1;P;C;0;1000;0;inf\n"), rounded,
         "line " + std::to_string(rounded) + ": expected the element's value above 0, found \"0\""},
        {"a part of no element", Replaced(good, "part = C1;", "part = C1;7;0;C;P;3e-10;3.3e-10;3.3e-10;0;1000;\n"),
         firstPart,
         "line " + std::to_string(firstPart) +
             ": part C1 refers to no element 7 of the rounded ladder (it has 4)"},
        {"a partner of no resonator",
         Replaced(good, "part = C1;", "part = C1;0;1;C;P;3e-10;3.3e-10;3.3e-10;0;1000;\n"), firstPart,
         "line " + std::to_string(firstPart) + ": part C1 is the partner of element 0, which has none"},
        {"a coil where the element is a capacitor",
         Replaced(good, "part = C1;", "part = C1;0;0;L;P;3e-10;3.3e-10;3.3e-10;0;1000;\n"), firstPart,
         "line " + std::to_string(firstPart) + ": part C1 is not what element 0 is"},
        {"a shunt part of a series element",
         Replaced(good, "part = C1;", "part = C1;0;0;C;S;3e-10;3.3e-10;3.3e-10;0;1000;\n"), firstPart,
         "line " + std::to_string(firstPart) + ": part C1 is not what element 0 is"},
        {"an escape that is none",
         Replaced(good, "part = C1;", "part = C1;0;0;C;P;3e-10;3.3e-10;3.3e-10;0;1000;a\\qb\n"), firstPart,
         "line " + std::to_string(firstPart) + ": expected \\\\, \\;, \\n, \\r, \\s or \\t after a backslash"},
        {"not a design", "<html>\n", 1,
         "line 1: expected \"vortan-design 1\" on the first line, found \"<html>\": not a Vortan design"},
        {"a header run together", "vortan-design1\n", 1,
         "line 1: expected \"vortan-design 1\" on the first line, found \"vortan-design1\": not a Vortan design"},
        {"an empty text", "", 0, "expected \"vortan-design 1\" on the first line, found none: not a Vortan design"},
        {"comments only", "# nothing\n\n", 0,
         "expected \"vortan-design 1\" on the first line, found none: not a Vortan design"},
        {"version 0", "vortan-design 0\n", 1, "line 1: expected a version from 1 to 1, found \"vortan-design 0\""},
        {"no version number", "vortan-design one\n", 1,
         "line 1: expected a version number after vortan-design, found \"vortan-design one\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ReadDesignText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const DesignFileError& error) {
            EXPECT_FALSE(error.Newer());
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace vortan
