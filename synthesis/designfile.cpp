#include "synthesis/designfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace vortan {

namespace {

constexpr std::string_view kHeader = "vortan-design";

// Every key a design holds once, in the order they are written.
constexpr std::string_view kKeys[] = {
    "band", "band_low_hz", "band_high_hz", "ri_ohm", "ro_ohm", "pep_w", "margin_db", "amplifier_dbc", "swr",
    "capacitor_tolerance_percent", "coil_tolerance_percent", "coil_q", "capacitor_q", "wind_coils", "ripple_db",
    "capacitor_series", "builds", "seed", "kind", "match", "filter", "filter_ripple_db", "order", "loaded_q",
    "designed_source_ohm", "designed_load_ohm", "rounded_source_ohm", "rounded_load_ohm",
};

// The keys that come once for each element or part.
constexpr std::string_view kDesigned = "designed";
constexpr std::string_view kRounded = "rounded";
constexpr std::string_view kPart = "part";

constexpr std::size_t kMostAmplifierLevels = 4;

// ---- writing

std::string Figure(double x)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

template <typename Integer>
std::string Whole(Integer x)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // a space at either end would be taken for the line's own
        if ((i == 0 || i + 1 == text.size()) && (c == ' ' || c == '\t')) {
            out += c == ' ' ? "\\s" : "\\t";
            continue;
        }
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

const char* PlacementWord(Placement p)
{
    return p == Placement::Series ? "S" : "P";
}

const char* PartWord(Part p)
{
    switch (p) {
    case Part::Capacitor:
        return "C";
    case Part::Inductor:
        return "L";
    case Part::Resistor:
        return "R";
    }
    return "";
}

const char* SeriesWord(ESeries s)
{
    switch (s) {
    case ESeries::E6:
        return "E6";
    case ESeries::E12:
        return "E12";
    case ESeries::E24:
        return "E24";
    }
    return "";
}

const char* KindWord(CandidateKind k)
{
    switch (k) {
    case CandidateKind::Pi:
        return "pi";
    case CandidateKind::PiL:
        return "pi-l";
    case CandidateKind::MatchAndFilter:
        return "match-and-filter";
    }
    return "";
}

const char* MatchWord(MatchKind m)
{
    switch (m) {
    case MatchKind::None:
        return "none";
    case MatchKind::L:
        return "l";
    case MatchKind::Pi:
        return "pi";
    case MatchKind::PiL:
        return "pi-l";
    }
    return "";
}

const char* FilterWord(LowPassKind k)
{
    switch (k) {
    case LowPassKind::Butterworth:
        return "butterworth";
    case LowPassKind::Chebyshev:
        return "chebyshev";
    case LowPassKind::Cauer:
        return "cauer";
    }
    return "";
}

void Line(std::string& out, std::string_view key, std::string_view value)
{
    out.append(key);
    out += " = ";
    out.append(value);
    out += '\n';
}

void Elements(std::string& out, std::string_view key, const Ladder& ladder)
{
    for (const Element& e : ladder.elements) {
        Line(out, key,
             Escaped(e.name) + ';' + PlacementWord(e.placement) + ';' + PartWord(e.part) + ';' + Figure(e.value) +
                 ';' + Figure(e.Q) + ';' + Figure(e.partner) + ';' + Figure(e.partnerQ));
    }
}

// ---- reading

[[noreturn]] void Refuse(int line, const std::string& why)
{
    throw DesignFileError(line, line > 0 ? "line " + std::to_string(line) + ": " + why : why);
}

std::string_view Trimmed(std::string_view s)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The fields of a value split at each ';' that is not escaped, each with
// its escapes undone.
std::vector<std::string> Fields(std::string_view value, int line)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ';') {
            fields.emplace_back();
            continue;
        }
        if (c != '\\') {
            fields.back() += c;
            continue;
        }
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        switch (next) {
        case '\\':
        case ';':
            fields.back() += next;
            break;
        case 'n':
            fields.back() += '\n';
            break;
        case 'r':
            fields.back() += '\r';
            break;
        case 's':
            fields.back() += ' ';
            break;
        case 't':
            fields.back() += '\t';
            break;
        default:
            Refuse(line, "expected \\\\, \\;, \\n, \\r, \\s or \\t after a backslash");
        }
        ++i;
    }
    return fields;
}

// One "key = value" line as read.
struct Entry {
    int line = 0;
    std::string key;
    std::string value;
};

class Reader {
public:
    explicit Reader(std::map<std::string, Entry, std::less<>> keys) : keys_(std::move(keys)) {}

    const Entry& Get(std::string_view key) const
    {
        const auto it = keys_.find(key);
        if (it == keys_.end()) {
            Refuse(0, "missing key \"" + std::string(key) + "\"");
        }
        return it->second;
    }

    std::string Text(std::string_view key) const
    {
        const Entry& e = Get(key);
        const std::vector<std::string> fields = Fields(e.value, e.line);
        if (fields.size() != 1) {
            Refuse(e.line, "expected one text for " + e.key + ", found a ';' in it");
        }
        return fields.front();
    }

    double Number(std::string_view key) const
    {
        const Entry& e = Get(key);
        return FigureOf(e.value, e.line, e.key, false);
    }

    double Positive(std::string_view key, bool endless = false) const
    {
        const Entry& e = Get(key);
        const double x = FigureOf(e.value, e.line, e.key, endless);
        if (!(x > 0)) {
            Refuse(e.line, "expected " + e.key + " above 0, found \"" + e.value + "\"");
        }
        return x;
    }

    template <typename Integer>
    Integer WholeNumber(std::string_view key, Integer least) const
    {
        const Entry& e = Get(key);
        return WholeOf<Integer>(e.value, e.line, e.key, least);
    }

    bool Flag(std::string_view key) const
    {
        const Entry& e = Get(key);
        if (e.value == "0" || e.value == "1") {
            return e.value == "1";
        }
        Refuse(e.line, "expected 0 or 1 for " + e.key + ", found \"" + e.value + "\"");
    }

    template <typename Enum, std::size_t N>
    Enum Word(std::string_view key, const std::pair<std::string_view, Enum> (&words)[N]) const
    {
        const Entry& e = Get(key);
        std::string expected;
        for (const auto& [word, value] : words) {
            if (e.value == word) {
                return value;
            }
            expected += (expected.empty() ? "" : ", ") + std::string(word);
        }
        Refuse(e.line, "expected one of " + expected + " for " + e.key + ", found \"" + e.value + "\"");
    }

    std::vector<double> Figures(std::string_view key) const
    {
        const Entry& e = Get(key);
        std::vector<double> out;
        if (e.value.empty()) {
            return out;
        }
        for (const std::string& field : Fields(e.value, e.line)) {
            out.push_back(FigureOf(field, e.line, e.key, false));
        }
        return out;
    }

    static double FigureOf(std::string_view text, int line, const std::string& what, bool endless)
    {
        const std::string_view t = Trimmed(text);
        double x = 0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), x);
        if (t.empty() || error != std::errc() || end != t.data() + t.size() || std::isnan(x) ||
            (std::isinf(x) && !(endless && x > 0))) {
            Refuse(line, "expected a figure for " + what + ", found \"" + std::string(text) + "\"");
        }
        return x;
    }

    template <typename Integer>
    static Integer WholeOf(std::string_view text, int line, const std::string& what, Integer least)
    {
        const std::string_view t = Trimmed(text);
        Integer x = 0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), x);
        if (t.empty() || error != std::errc() || end != t.data() + t.size() || x < least) {
            Refuse(line, "expected a whole number from " + std::to_string(least) + " for " + what + ", found \"" +
                             std::string(text) + "\"");
        }
        return x;
    }

private:
    std::map<std::string, Entry, std::less<>> keys_;
};

Element ElementOf(const Entry& e)
{
    const std::vector<std::string> f = Fields(e.value, e.line);
    if (f.size() != 7) {
        Refuse(e.line, "expected " + e.key + " = <name>;<S|P>;<C|L|R>;<value>;<Q>;<partner>;<partnerQ>, found " +
                           std::to_string(f.size()) + " fields");
    }
    Element el;
    el.name = f[0];
    if (f[1] == "S" || f[1] == "P") {
        el.placement = f[1] == "S" ? Placement::Series : Placement::Shunt;
    } else {
        Refuse(e.line, "expected S or P for the element's placement, found \"" + f[1] + "\"");
    }
    if (f[2] == "C") {
        el.part = Part::Capacitor;
    } else if (f[2] == "L") {
        el.part = Part::Inductor;
    } else if (f[2] == "R") {
        el.part = Part::Resistor;
    } else {
        Refuse(e.line, "expected C, L or R for the element's part, found \"" + f[2] + "\"");
    }
    el.value = Reader::FigureOf(f[3], e.line, "the element's value", false);
    el.Q = Reader::FigureOf(f[4], e.line, "the element's Q", true);
    el.partner = Reader::FigureOf(f[5], e.line, "the element's partner", false);
    el.partnerQ = Reader::FigureOf(f[6], e.line, "the element's partner's Q", true);
    if (!(el.value > 0)) {
        Refuse(e.line, "expected the element's value above 0, found \"" + f[3] + "\"");
    }
    if (!(el.Q > 0) || !(el.partnerQ > 0)) {
        Refuse(e.line, "expected the element's Qs above 0");
    }
    if (el.partner < 0 || (el.partner > 0 && el.part != Part::Inductor)) {
        Refuse(e.line, "expected a partner of 0, or above 0 beside a coil, found \"" + f[5] + "\"");
    }
    return el;
}

struct PartLine {
    DesignPart part;
    Placement placement = Placement::Series;
    int line = 0;
};

PartLine PartOf(const Entry& e)
{
    const std::vector<std::string> f = Fields(e.value, e.line);
    if (f.size() != 11) {
        Refuse(e.line,
               "expected part = <name>;<element>;<partner 0|1>;<C|L|R>;<S|P>;<designed>;<value>;<first>;<second>;<Q>;"
               "<winding>, found " +
                   std::to_string(f.size()) + " fields");
    }
    PartLine p;
    p.line = e.line;
    DesignPart& d = p.part;
    d.name = f[0];
    d.element = Reader::WholeOf<std::size_t>(f[1], e.line, "the part's element", 0);
    if (f[2] != "0" && f[2] != "1") {
        Refuse(e.line, "expected 0 or 1 for the part's partner flag, found \"" + f[2] + "\"");
    }
    d.partner = f[2] == "1";
    if (f[3] == "C") {
        d.part = Part::Capacitor;
    } else if (f[3] == "L") {
        d.part = Part::Inductor;
    } else if (f[3] == "R") {
        d.part = Part::Resistor;
    } else {
        Refuse(e.line, "expected C, L or R for the part, found \"" + f[3] + "\"");
    }
    if (f[4] != "S" && f[4] != "P") {
        Refuse(e.line, "expected S or P for the part's placement, found \"" + f[4] + "\"");
    }
    p.placement = f[4] == "S" ? Placement::Series : Placement::Shunt;
    d.designed = Reader::FigureOf(f[5], e.line, "the part's designed value", false);
    d.standard.value = Reader::FigureOf(f[6], e.line, "the part's value", false);
    d.standard.first = Reader::FigureOf(f[7], e.line, "the part's first part", false);
    d.standard.second = Reader::FigureOf(f[8], e.line, "the part's second part", false);
    d.Q = Reader::FigureOf(f[9], e.line, "the part's Q", true);
    if (!(d.designed > 0) || !(d.standard.value > 0) || d.standard.first < 0 || d.standard.second < 0 ||
        !(d.Q > 0)) {
        Refuse(e.line, "expected the part's values and Q above 0 (its first and second parts at least 0)");
    }
    d.standard.inRange = d.standard.first > 0;
    d.standard.deviationPercent = DeviationPercent(d.standard.value, d.designed);
    if (!f[10].empty()) {
        d.wound = WoundCoil{d.standard.value, d.Q, f[10], {}, true};
    }
    return p;
}

// A part must be one of its element's: the element itself, or a
// resonator's capacitor.
void CheckPart(const PartLine& p, const Ladder& rounded)
{
    const DesignPart& d = p.part;
    if (d.element >= rounded.elements.size()) {
        Refuse(p.line, "part " + d.name + " refers to no element " + std::to_string(d.element) +
                           " of the rounded ladder (it has " + std::to_string(rounded.elements.size()) + ")");
    }
    const Element& e = rounded.elements[d.element];
    if (d.partner && !e.IsResonator()) {
        Refuse(p.line, "part " + d.name + " is the partner of element " + std::to_string(d.element) +
                           ", which has none");
    }
    const Part expected = d.partner ? Part::Capacitor : e.part;
    if (d.part != expected || p.placement != e.placement) {
        Refuse(p.line, "part " + d.name + " is not what element " + std::to_string(d.element) + " is");
    }
}

}  // namespace

std::string WriteDesignText(const SavedDesign& design)
{
    const OutputTask& t = design.task;
    const Candidate& c = design.candidate;
    std::string out;
    out += kHeader;
    out += ' ' + Whole(kDesignFileVersion) + '\n';
    out += "# Vortan: an output network's design (task, chosen candidate, parts)\n";
    Line(out, "band", Escaped(t.bandName));
    Line(out, "band_low_hz", Figure(t.bandLow));
    Line(out, "band_high_hz", Figure(t.bandHigh));
    Line(out, "ri_ohm", Figure(t.Ri));
    Line(out, "ro_ohm", Figure(t.Ro));
    Line(out, "pep_w", Figure(t.pepWatts));
    Line(out, "margin_db", Figure(t.marginDb));
    std::string levels;
    for (const double level : t.amplifierDbc) {
        levels += (levels.empty() ? "" : ";") + Figure(level);
    }
    Line(out, "amplifier_dbc", levels);
    Line(out, "swr", Figure(t.swr));
    Line(out, "capacitor_tolerance_percent", Figure(t.tolerances.capacitorPercent));
    Line(out, "coil_tolerance_percent", Figure(t.tolerances.coilPercent));
    Line(out, "coil_q", Figure(t.coilQ));
    Line(out, "capacitor_q", Figure(t.capacitorQ));
    Line(out, "wind_coils", t.windCoils ? "1" : "0");
    Line(out, "ripple_db", Figure(t.rippleDb));
    Line(out, "capacitor_series", SeriesWord(t.capacitorSeries));
    Line(out, "builds", Whole(t.builds));
    Line(out, "seed", Whole(t.seed));

    Line(out, "kind", KindWord(c.kind));
    Line(out, "match", MatchWord(c.match));
    Line(out, "filter", FilterWord(c.filter));
    Line(out, "filter_ripple_db", Figure(c.rippleDb));
    Line(out, "order", Whole(c.order));
    Line(out, "loaded_q", Figure(c.loadedQ));
    Line(out, "designed_source_ohm", Figure(c.designed.source));
    Line(out, "designed_load_ohm", Figure(c.designed.load));
    Elements(out, kDesigned, c.designed);
    Line(out, "rounded_source_ohm", Figure(c.rounded.ladder.source));
    Line(out, "rounded_load_ohm", Figure(c.rounded.ladder.load));
    Elements(out, kRounded, c.rounded.ladder);
    for (const DesignPart& p : c.rounded.parts) {
        const Placement placement = p.element < c.rounded.ladder.elements.size()
                                        ? c.rounded.ladder.elements[p.element].placement
                                        : Placement::Series;
        Line(out, kPart,
             Escaped(p.name) + ';' + Whole(p.element) + ';' + (p.partner ? "1" : "0") + ';' + PartWord(p.part) +
                 ';' + PlacementWord(placement) + ';' + Figure(p.designed) + ';' + Figure(p.standard.value) + ';' +
                 Figure(p.standard.first) + ';' + Figure(p.standard.second) + ';' + Figure(p.Q) + ';' +
                 Escaped(p.wound ? p.wound->winding : std::string()));
    }
    return out;
}

SavedDesign ReadDesignText(std::string_view text)
{
    // a byte-order mark some editors put first
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::map<std::string, Entry, std::less<>> keys;
    std::vector<Entry> designed;
    std::vector<Entry> rounded;
    std::vector<Entry> parts;
    bool versionRead = false;
    int line = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++line;
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        const std::string_view l = Trimmed(raw);
        if (l.empty() || l.front() == '#') {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        if (!versionRead) {
            // the version first, and nothing else of a newer file
            const std::string found(l);
            if (!l.starts_with(kHeader) || l.size() == kHeader.size() ||
                (l[kHeader.size()] != ' ' && l[kHeader.size()] != '\t')) {
                Refuse(line, "expected \"vortan-design " + std::to_string(kDesignFileVersion) +
                                 "\" on the first line, found \"" + found + "\": not a Vortan design");
            }
            const std::string_view number = Trimmed(l.substr(kHeader.size()));
            int version = 0;
            const auto [vend, error] = std::from_chars(number.data(), number.data() + number.size(), version);
            if (error == std::errc::result_out_of_range && !number.starts_with('-')) {
                version = std::numeric_limits<int>::max();
            } else if (error != std::errc() || vend != number.data() + number.size()) {
                Refuse(line, "expected a version number after vortan-design, found \"" + found + "\"");
            }
            if (version > kDesignFileVersion) {
                DesignFileError newer(line, "line " + std::to_string(line) + ": a design of version " +
                                                std::string(number) + ", newer than this program reads (" +
                                                std::to_string(kDesignFileVersion) + ")");
                newer.SetNewer();
                throw newer;
            }
            if (version < 1) {
                Refuse(line, "expected a version from 1 to " + std::to_string(kDesignFileVersion) + ", found \"" +
                                 found + "\"");
            }
            versionRead = true;
            if (end == text.size()) {
                break;
            }
            continue;
        }
        const std::size_t equals = l.find('=');
        if (equals == std::string_view::npos) {
            Refuse(line, "expected key = value, found \"" + std::string(l) + "\"");
        }
        Entry entry{line, std::string(Trimmed(l.substr(0, equals))), std::string(Trimmed(l.substr(equals + 1)))};
        if (entry.key == kDesigned) {
            designed.push_back(std::move(entry));
        } else if (entry.key == kRounded) {
            rounded.push_back(std::move(entry));
        } else if (entry.key == kPart) {
            parts.push_back(std::move(entry));
        } else if (std::find(std::begin(kKeys), std::end(kKeys), entry.key) == std::end(kKeys)) {
            Refuse(line, "unknown key \"" + entry.key + "\"");
        } else if (const auto earlier = keys.find(entry.key); earlier != keys.end()) {
            Refuse(line, "key \"" + entry.key + "\" given twice (first on line " +
                             std::to_string(earlier->second.line) + ")");
        } else {
            std::string key = entry.key;
            keys.emplace(std::move(key), std::move(entry));
        }
        if (end == text.size()) {
            break;
        }
    }
    if (!versionRead) {
        Refuse(0, "expected \"vortan-design " + std::to_string(kDesignFileVersion) +
                      "\" on the first line, found none: not a Vortan design");
    }

    const Reader r(std::move(keys));
    SavedDesign d;
    OutputTask& t = d.task;
    t.bandName = r.Text("band");
    t.bandLow = r.Positive("band_low_hz");
    t.bandHigh = r.Positive("band_high_hz");
    t.Ri = r.Positive("ri_ohm");
    t.Ro = r.Positive("ro_ohm");
    t.pepWatts = r.Positive("pep_w");
    t.marginDb = r.Number("margin_db");
    t.amplifierDbc = r.Figures("amplifier_dbc");
    if (t.amplifierDbc.size() > kMostAmplifierLevels) {
        Refuse(r.Get("amplifier_dbc").line, "expected at most four amplifier levels (2f to 5f)");
    }
    t.swr = r.Number("swr");
    t.tolerances.capacitorPercent = r.Number("capacitor_tolerance_percent");
    t.tolerances.coilPercent = r.Number("coil_tolerance_percent");
    t.coilQ = r.Positive("coil_q", true);
    t.capacitorQ = r.Positive("capacitor_q", true);
    t.windCoils = r.Flag("wind_coils");
    t.rippleDb = r.Number("ripple_db");
    t.capacitorSeries =
        r.Word<ESeries>("capacitor_series", {{"E6", ESeries::E6}, {"E12", ESeries::E12}, {"E24", ESeries::E24}});
    t.builds = r.WholeNumber<int>("builds", 1);
    t.seed = r.WholeNumber<std::uint64_t>("seed", 0);

    Candidate& c = d.candidate;
    c.found = true;
    c.kind = r.Word<CandidateKind>("kind", {{"pi", CandidateKind::Pi},
                                            {"pi-l", CandidateKind::PiL},
                                            {"match-and-filter", CandidateKind::MatchAndFilter}});
    c.match = r.Word<MatchKind>(
        "match", {{"none", MatchKind::None}, {"l", MatchKind::L}, {"pi", MatchKind::Pi}, {"pi-l", MatchKind::PiL}});
    c.filter = r.Word<LowPassKind>("filter", {{"butterworth", LowPassKind::Butterworth},
                                              {"chebyshev", LowPassKind::Chebyshev},
                                              {"cauer", LowPassKind::Cauer}});
    c.rippleDb = r.Number("filter_ripple_db");
    c.order = r.WholeNumber<int>("order", 0);
    c.loadedQ = r.Number("loaded_q");
    c.designed.source = r.Positive("designed_source_ohm");
    c.designed.load = r.Positive("designed_load_ohm");
    for (const Entry& e : designed) {
        c.designed.elements.push_back(ElementOf(e));
    }
    c.rounded.ladder.source = r.Positive("rounded_source_ohm");
    c.rounded.ladder.load = r.Positive("rounded_load_ohm");
    for (const Entry& e : rounded) {
        c.rounded.ladder.elements.push_back(ElementOf(e));
    }
    for (const Entry& e : parts) {
        const PartLine p = PartOf(e);
        CheckPart(p, c.rounded.ladder);
        c.rounded.parts.push_back(p.part);
    }
    return d;
}

}  // namespace vortan
