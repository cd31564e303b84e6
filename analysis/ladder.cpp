#include "analysis/ladder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vortan {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Bisection between a frequency that meets a condition and one that does
// not, on a logarithmic scale, to 1 part in 10^6.
template <typename Meets>
double Edge(double inside, double outside, Meets meets)
{
    for (int i = 0; i < 60 && std::abs(outside / inside - 1) > 1e-6; ++i) {
        const double middle = std::sqrt(inside * outside);
        (meets(middle) ? inside : outside) = middle;
    }
    return std::sqrt(inside * outside);
}

// The points of the search grid between f/2 and 2f, f among them.
std::vector<double> SearchGrid(double f)
{
    return LogFrequencies(f / 2, 2 * f, 801);
}

}  // namespace

Complex Impedance(const Element& element, double f)
{
    const double w = kTwoPi * f;
    switch (element.part) {
    case Part::Resistor:
        return {element.value, 0};
    case Part::Inductor: {
        const double X = w * element.value;
        return {X / element.Q, X};
    }
    case Part::Capacitor: {
        const double X = 1 / (w * element.value);
        return {X / element.Q, -X};
    }
    }
    return {};
}

Response Analyse(const Ladder& ladder, double f)
{
    if (!(ladder.source > 0) || !(ladder.load > 0)) {
        throw std::invalid_argument("source and load resistances must be above 0");
    }
    if (!(f > 0)) {
        throw std::invalid_argument("the frequency must be above 0");
    }
    Response r;
    r.f = f;
    r.elements.resize(ladder.elements.size());

    // From the load back to the input with 1 V on the load: a shunt branch
    // adds its current, a series element its voltage drop.
    Complex V = 1;
    Complex I = 1 / ladder.load;
    for (std::size_t k = ladder.elements.size(); k-- > 0;) {
        ElementState& s = r.elements[k];
        s.Z = Impedance(ladder.elements[k], f);
        if (ladder.elements[k].placement == Placement::Shunt) {
            s.V = V;
            s.I = V / s.Z;
            I += s.I;
        } else {
            s.V = I * s.Z;
            s.I = I;
            V += s.V;
        }
    }
    // then scaled to a source of 1 V EMF
    const Complex emf = V + I * ladder.source;
    const Complex scale = 1.0 / emf;
    for (ElementState& s : r.elements) {
        s.V *= scale;
        s.I *= scale;
    }
    r.Vin = V * scale;
    r.Iin = I * scale;
    r.Vload = scale;
    r.Zin = V / I;
    r.swr = Swr(r.Zin, ladder.source);
    const double loadPower = std::norm(r.Vload) / ladder.load;
    const double available = 1 / (4 * ladder.source);
    r.gainDb = 10 * std::log10(loadPower / available);
    return r;
}

Response AtLoadPower(const Response& response, double loadResistance, double watts)
{
    const double k = std::sqrt(watts * loadResistance) / std::abs(response.Vload);
    Response r = response;
    for (ElementState& s : r.elements) {
        s.V *= k;
        s.I *= k;
    }
    r.Vin *= k;
    r.Iin *= k;
    r.Vload *= k;
    return r;
}

double Swr(Complex Z, double reference)
{
    const double gamma = std::abs((Z - reference) / (Z + reference));
    return gamma < 1 ? (1 + gamma) / (1 - gamma) : std::numeric_limits<double>::infinity();
}

double MismatchLossDb(Complex Z, double reference)
{
    const double gamma = std::abs((Z - reference) / (Z + reference));
    return -10 * std::log10(1 - gamma * gamma);
}

std::vector<double> LogFrequencies(double from, double to, int n)
{
    if (!(from > 0) || !(to > from) || n < 2) {
        throw std::invalid_argument("a sweep needs 0 < from < to and two points");
    }
    std::vector<double> f(static_cast<std::size_t>(n));
    const double ratio = std::log(to / from);
    for (int i = 0; i < n; ++i) {
        f[static_cast<std::size_t>(i)] = from * std::exp(ratio * i / (n - 1));
    }
    f.back() = to;
    return f;
}

std::vector<Response> Sweep(const Ladder& ladder, std::span<const double> frequencies)
{
    std::vector<Response> responses;
    responses.reserve(frequencies.size());
    for (double f : frequencies) {
        responses.push_back(Analyse(ladder, f));
    }
    return responses;
}

Band SwrBand(const Ladder& ladder, double f, double limit)
{
    const std::vector<double> grid = SearchGrid(f);
    const auto meets = [&](double x) { return Analyse(ladder, x).swr <= limit; };

    // the grid point nearest f (on the log scale) that meets the limit
    const std::size_t centre = grid.size() / 2;
    std::size_t best = grid.size();
    for (std::size_t d = 0; d <= centre && best == grid.size(); ++d) {
        for (std::size_t k : {centre - d, centre + d}) {
            if (k < grid.size() && meets(grid[k])) {
                best = k;
                break;
            }
        }
    }
    Band band;
    if (best == grid.size()) {
        return band;
    }
    band.found = true;
    std::size_t lo = best;
    while (lo > 0 && meets(grid[lo - 1])) {
        --lo;
    }
    std::size_t hi = best;
    while (hi + 1 < grid.size() && meets(grid[hi + 1])) {
        ++hi;
    }
    band.low = lo > 0 ? Edge(grid[lo], grid[lo - 1], meets) : grid[lo];
    band.high = hi + 1 < grid.size() ? Edge(grid[hi], grid[hi + 1], meets) : grid[hi];
    band.lowBeyond = lo == 0;
    band.highBeyond = hi + 1 == grid.size();
    band.containsF = band.low <= f && f <= band.high;
    return band;
}

PeakBand MinusThreeDbBand(const Ladder& ladder, double f)
{
    const std::vector<double> grid = SearchGrid(f);
    const auto gain = [&](double x) { return Analyse(ladder, x).gainDb; };
    std::size_t top = 0;
    double best = -std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const double g = gain(grid[k]);
        if (g > best) {
            best = g;
            top = k;
        }
    }
    // the peak itself, refined by golden-section search between its neighbours
    double a = grid[top > 0 ? top - 1 : 0];
    double b = grid[std::min(top + 1, grid.size() - 1)];
    for (int i = 0; i < 80 && b / a - 1 > 1e-9; ++i) {
        const double m1 = a + (b - a) * 0.381966;
        const double m2 = a + (b - a) * 0.618034;
        if (gain(m1) < gain(m2)) {
            a = m1;
        } else {
            b = m2;
        }
    }
    PeakBand band;
    band.peak = (a + b) / 2;
    const double level = gain(band.peak) - 10 * std::log10(2.0);
    const auto meets = [&](double x) { return gain(x) >= level; };
    std::size_t lo = top;
    while (lo > 0 && meets(grid[lo - 1])) {
        --lo;
    }
    std::size_t hi = top;
    while (hi + 1 < grid.size() && meets(grid[hi + 1])) {
        ++hi;
    }
    if (top == 0 || top + 1 == grid.size()) {
        return band;  // not a resonance: the peak is at the search range's end
    }
    band.found = true;
    band.lowBeyond = lo == 0;
    band.highBeyond = hi + 1 == grid.size();
    band.low = band.lowBeyond ? grid[lo] : Edge(grid[lo], grid[lo - 1], meets);
    band.high = band.highBeyond ? grid[hi] : Edge(grid[hi], grid[hi + 1], meets);
    return band;
}

double HarmonicLimitDb(double watts)
{
    return std::min(43 + 10 * std::log10(watts), 50.0);
}

LimitRow HarmonicLimitRow(double f)
{
    return f < 30e6 ? LimitRow::AmateurBelow30MHz : LimitRow::General;
}

double HarmonicLimitDb(double pepWatts, double f)
{
    const double cap = HarmonicLimitRow(f) == LimitRow::AmateurBelow30MHz ? 50.0 : 70.0;
    return std::min(43 + 10 * std::log10(pepWatts), cap);
}

}  // namespace vortan
