#include "measurement/export.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <vector>

namespace vortan {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

// A header text on one comment line.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

std::string ExportFigure(double x)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    // "e+06" → "e6", "e-09" → "e-9"
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+') {
        exponent.erase(0, 1);
    }
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e) + (negative ? "e-" : "e") + exponent;
}

std::string TouchstoneS2p(const Ladder& ladder, std::span<const double> frequencies, double reference,
                          const ExportHeader& header)
{
    if (frequencies.empty()) {
        throw std::invalid_argument("a Touchstone file needs at least one frequency");
    }
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        if (!Positive(frequencies[k]) || (k > 0 && !(frequencies[k] > frequencies[k - 1]))) {
            throw std::invalid_argument("the frequencies must be finite, above 0 and increasing");
        }
    }
    if (!Positive(reference)) {
        throw std::invalid_argument("the reference resistance must be finite and above 0");
    }
    const std::string ref = ExportFigure(reference);
    std::string out;
    out += "! Vortan: S-parameters of a ladder network\n";
    out += "! Network: " + OneLine(header.network) + "\n";
    out += "! Date: " + OneLine(header.date) + "\n";
    out += "! The network alone between two ports of " + ref + " ohm, port 1 at the source's end;\n";
    out += "! its own source (" + ExportFigure(ladder.source) + " ohm) and load (" + ExportFigure(ladder.load) +
           " ohm) are not part of it.\n";
    out += "! f/Hz, then S11 S21 S12 S22 each as real and imaginary part\n";
    out += "# Hz S RI R " + ref + "\n";
    for (const double f : frequencies) {
        const SParameters s = Scattering(ladder, f, reference);
        out += ExportFigure(f);
        for (const Complex x : {s.s11, s.s21, s.s12, s.s22}) {
            out += ' ';
            out += ExportFigure(x.real());
            out += ' ';
            out += ExportFigure(x.imag());
        }
        out += '\n';
    }
    return out;
}

namespace {

// Element names SPICE reads: the kind's letter first, then letters, digits
// and "_"; unique without regard to case, as SPICE compares them.
class Names {
public:
    Names()
    {
        for (const char* reserved : {"Vsource", "Rsource", "Rload"}) {
            taken_.insert(Upper(reserved));
        }
    }

    // The name from `wanted` (its leading run of legal characters), with
    // `letter` put before it unless it already starts so; `fallback` when
    // nothing of it is legal.
    std::string Make(const std::string& wanted, char letter, const std::string& fallback)
    {
        std::string base;
        for (const char c : wanted) {
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_') || static_cast<unsigned char>(c) >= 0x80) {
                break;
            }
            base += c;
        }
        if (base.empty()) {
            base = fallback;
        }
        if (std::toupper(static_cast<unsigned char>(base.front())) != letter) {
            base.insert(base.begin(), letter);
        }
        std::string name = base;
        for (int k = 2; taken_.count(Upper(name)) != 0; ++k) {
            name = base + "_" + std::to_string(k);
        }
        taken_.insert(Upper(name));
        return name;
    }

private:
    static std::string Upper(std::string s)
    {
        for (char& c : s) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return s;
    }

    std::set<std::string> taken_;
};

// A two-terminal part on a deck line, its loss resistance (0 for none)
// written in series after it.
struct Component {
    std::string name;
    double value = 0;
    double loss = 0;
    std::string lossName;
};

class Deck {
public:
    int NewNode() { return next_++; }

    // The parts in series from node `from` to node `to`, an inner node
    // between each two.
    void Chain(int from, int to, const std::vector<Component>& parts)
    {
        std::vector<std::pair<std::string, double>> lines;
        for (const Component& part : parts) {
            lines.emplace_back(part.name, part.value);
            if (part.loss > 0) {
                lines.emplace_back(part.lossName, part.loss);
            }
        }
        int at = from;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int end = k + 1 == lines.size() ? to : NewNode();
            Line(lines[k].first, at, end, lines[k].second);
            at = end;
        }
    }

    void Line(const std::string& name, int a, int b, double value)
    {
        text += name + ' ' + std::to_string(a) + ' ' + std::to_string(b) + ' ' + ExportFigure(value) + '\n';
    }

    std::string text;

private:
    int next_ = 3;  // 1 the source, 2 the network's input
};

}  // namespace

std::string SpiceNetlist(const Ladder& ladder, const SpiceSweep& sweep, const ExportHeader& header)
{
    if (!Positive(ladder.source) || !Positive(ladder.load)) {
        throw std::invalid_argument("source and load resistances must be finite and above 0");
    }
    if (!Positive(sweep.qFrequency)) {
        throw std::invalid_argument("the frequency of the parts' Q must be finite and above 0");
    }
    if (!Positive(sweep.from) || !(sweep.to > sweep.from) || !std::isfinite(sweep.to) || sweep.pointsPerDecade < 1) {
        throw std::invalid_argument("an AC sweep needs 0 < from < to, finite, and a point a decade at least");
    }
    const double w = kTwoPi * sweep.qFrequency;
    Names names;
    Deck deck;
    bool lossy = false;
    const auto loss = [&](double reactance, double Q) {
        if (Q == kLossless) {
            return 0.0;
        }
        lossy = true;
        return reactance / Q;
    };
    int node = 2;
    for (std::size_t k = 0; k < ladder.elements.size(); ++k) {
        const Element& e = ladder.elements[k];
        Impedance(e, sweep.qFrequency);  // refuses what cannot be analysed
        const std::string index = std::to_string(k + 1);
        std::vector<Component> parts;
        switch (e.part) {
        case Part::Resistor:
            parts.push_back({names.Make(e.name, 'R', index), e.value, 0, {}});
            break;
        case Part::Inductor:
            parts.push_back({names.Make(e.name, 'L', index), e.value, loss(w * e.value, e.Q), {}});
            break;
        case Part::Capacitor:
            parts.push_back({names.Make(e.name, 'C', index), e.value, loss(1 / (w * e.value), e.Q), {}});
            break;
        }
        Component capacitor;
        if (e.IsResonator()) {
            // the capacitor beside coil "L2" is "C2"
            std::string coil = parts.front().name;
            coil.erase(0, 1);
            capacitor = {names.Make("C" + coil, 'C', index), e.partner, loss(1 / (w * e.partner), e.partnerQ), {}};
        }
        // a part's loss resistor takes its name after the part
        for (Component* p : {&parts.front(), e.IsResonator() ? &capacitor : nullptr}) {
            if (p != nullptr && p->loss > 0) {
                p->lossName = names.Make("R" + p->name, 'R', index);
            }
        }
        if (e.placement == Placement::Series) {
            const int to = deck.NewNode();
            deck.Chain(node, to, parts);
            if (e.IsResonator()) {
                deck.Chain(node, to, {capacitor});
            }
            node = to;
        } else {
            if (e.IsResonator()) {
                parts.push_back(capacitor);
            }
            deck.Chain(node, 0, parts);
        }
    }
    std::string out;
    out += "* Vortan: " + OneLine(header.network) + "\n";
    out += "* Date: " + OneLine(header.date) + "\n";
    out += "* A 1 V AC source behind the source resistance (node 1), the network from node 2 to node " +
           std::to_string(node) + ", the load across node " + std::to_string(node) + ".\n";
    out += lossy ? "* A part's loss is a series resistance from its Q taken at " + ExportFigure(sweep.qFrequency) + " Hz.\n"
                 : std::string("* Every part is lossless.\n");
    out += "Vsource 1 0 AC 1\n";
    out += "Rsource 1 2 " + ExportFigure(ladder.source) + "\n";
    out += deck.text;
    out += "Rload " + std::to_string(node) + " 0 " + ExportFigure(ladder.load) + "\n";
    out += ".ac dec " + std::to_string(sweep.pointsPerDecade) + ' ' + ExportFigure(sweep.from) + ' ' +
           ExportFigure(sweep.to) + "\n";
    out += ".end\n";
    return out;
}

}  // namespace vortan
