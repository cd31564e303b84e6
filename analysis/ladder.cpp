#include "analysis/ladder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vortan {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Growing a run: its first step and its largest (0,17 %, 800 steps over two
// octaves), both as the natural logarithm of the ratio of neighbouring
// frequencies, and how close an edge is bisected to.
constexpr double kFirstStep = 1e-7;
constexpr double kLargestStep = 1.3862943611198906 / 800;  // ln 4 / 800
constexpr double kEdgeTolerance = 1e-9;

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

std::string Named(const Element& element)
{
    return element.name.empty() ? std::string("an element") : "element " + element.name;
}

void CheckElement(const Element& element)
{
    if (!Positive(element.value)) {
        throw std::invalid_argument(Named(element) + ": its value must be finite and above 0");
    }
    // infinity is a lossless part; 0 would be pure loss, and below 0 a part
    // that gives power
    if (!(element.Q > 0)) {
        throw std::invalid_argument(Named(element) + ": its Q must be above 0");
    }
    if (element.partner != 0) {
        // only an inductor takes a capacitor beside it, and that capacitor
        // must be a part
        if (element.part != Part::Inductor || !Positive(element.partner)) {
            throw std::invalid_argument(Named(element) + ": only an inductor takes a capacitor beside it, of a finite value above 0");
        }
        if (!(element.partnerQ > 0)) {
            throw std::invalid_argument(Named(element) + ": its capacitor's Q must be above 0");
        }
    }
}

// The next frequency from x towards limit, a step (of the natural logarithm)
// away or at the limit.
double Next(double x, double step, double limit)
{
    const double next = x * std::exp(limit >= x ? step : -step);
    return limit >= x ? std::min(next, limit) : std::max(next, limit);
}

// How far a run reaches from its start towards one limit: the last frequency
// where the condition was seen to hold and the first where it did not,
// bisected to kEdgeTolerance; or the limit itself.
struct Reach {
    double inside = 0;
    double outside = 0;
    bool beyond = false;

    double Edge() const { return beyond ? inside : std::sqrt(inside * outside); }
};

Reach Grow(double start, double limit, const std::function<bool(double)>& holds)
{
    Reach r{start, start, false};
    for (double step = kFirstStep;; step = std::min(2 * step, kLargestStep)) {
        if (r.inside == limit) {
            r.beyond = true;
            r.outside = limit;
            return r;
        }
        const double next = Next(r.inside, step, limit);
        if (!holds(next)) {
            r.outside = next;
            break;
        }
        r.inside = next;
    }
    while (std::abs(std::log(r.outside / r.inside)) > kEdgeTolerance) {
        const double middle = std::sqrt(r.inside * r.outside);
        (holds(middle) ? r.inside : r.outside) = middle;
    }
    return r;
}

FrequencyRun Between(const Reach& down, const Reach& up)
{
    return {down.Edge(), up.Edge(), down.beyond, up.beyond};
}

// Where fn is highest between a and c, by golden-section search on a
// logarithmic scale; fn should have one maximum there.
double Highest(double a, double c, const std::function<double(double)>& fn)
{
    constexpr double kGolden = 0.6180339887498949;
    double lo = std::log(std::min(a, c));
    double hi = std::log(std::max(a, c));
    double m1 = hi - kGolden * (hi - lo);
    double m2 = lo + kGolden * (hi - lo);
    double g1 = fn(std::exp(m1));
    double g2 = fn(std::exp(m2));
    while (hi - lo > kEdgeTolerance) {
        if (g1 < g2) {
            lo = m1;
            m1 = m2;
            g1 = g2;
            m2 = lo + kGolden * (hi - lo);
            g2 = fn(std::exp(m2));
        } else {
            hi = m2;
            m2 = m1;
            g2 = g1;
            m1 = hi - kGolden * (hi - lo);
            g1 = fn(std::exp(m1));
        }
    }
    return std::exp((lo + hi) / 2);
}

// The frequency of the highest transmission in reach of f, climbed to in
// growing steps from f and then found by golden-section search; `atLimit`
// when the transmission still rises at the limit.
struct Peak {
    double f = 0;
    bool atLimit = false;
};

Peak ClimbToPeak(double f, double lowLimit, double highLimit, const std::function<double(double)>& gain)
{
    double step = kFirstStep;
    const double below = f * std::exp(-step);
    const double above = f * std::exp(step);
    const double gBelow = gain(below);
    const double gF = gain(f);
    const double gAbove = gain(above);
    if (!(gAbove > gF) && !(gBelow > gF)) {
        return {Highest(below, above, gain), false};
    }
    const double limit = gAbove >= gBelow ? highLimit : lowLimit;
    double a = f;  // the last three points, rising from a to b
    double b = limit == highLimit ? above : below;
    double gB = std::max(gAbove, gBelow);
    for (;;) {
        if (b == limit) {
            return {limit, true};
        }
        step = std::min(2 * step, kLargestStep);
        const double c = Next(b, step, limit);
        const double gC = gain(c);
        if (gC <= gB) {
            return {Highest(a, c, gain), false};
        }
        a = b;
        b = c;
        gB = gC;
    }
}

// The frequency nearest f on the way to limit where the SWR meets swrLimit,
// or 0 for none. Between the steps a dip narrower than a step is caught
// where the SWR has a local minimum, found by golden-section search.
double NearestMeeting(double f, double limit, const std::function<double(double)>& swr, double swrLimit)
{
    const auto lower = [&](double x) { return -swr(x); };
    double a = f;  // the last three points
    double b = f;
    double sA = swr(f);
    double sB = sA;
    for (double step = kFirstStep; b != limit; step = std::min(2 * step, kLargestStep)) {
        const double c = Next(b, step, limit);
        const double sC = swr(c);
        if (sC <= swrLimit) {
            return c;
        }
        if (sB < sA && sB <= sC) {
            const double dip = Highest(a, c, lower);
            if (swr(dip) <= swrLimit) {
                return dip;
            }
        }
        a = b;
        sA = sB;
        b = c;
        sB = sC;
    }
    return 0;
}

}  // namespace

namespace {

// a / b without the library's care for infinities and NaNs, which the
// checked values here never are (b is never 0 but at a lossless resonance,
// handled where it can occur)
Complex Divide(Complex a, Complex b)
{
    const double d = std::norm(b);
    return {(a.real() * b.real() + a.imag() * b.imag()) / d, (a.imag() * b.real() - a.real() * b.imag()) / d};
}

// The impedance of a checked element at ω.
Complex ImpedanceAt(const Element& element, double w)
{
    switch (element.part) {
    case Part::Resistor:
        return {element.value, 0};
    case Part::Inductor: {
        const double X = w * element.value;
        const Complex coil(X / element.Q, X);
        if (!element.IsResonator()) {
            return coil;
        }
        const double Xc = 1 / (w * element.partner);
        const Complex capacitor(Xc / element.partnerQ, -Xc);
        if (element.placement == Placement::Shunt) {
            return coil + capacitor;  // the two in series to ground
        }
        // in the line the two in parallel: lossless at its resonance, open
        const Complex sum = coil + capacitor;
        return sum == Complex(0, 0) ? Complex(std::numeric_limits<double>::infinity(), 0) : Divide(coil * capacitor, sum);
    }
    case Part::Capacitor: {
        const double X = 1 / (w * element.value);
        return {X / element.Q, -X};
    }
    }
    return {};
}

}  // namespace

Complex Impedance(const Element& element, double f)
{
    CheckElement(element);
    return ImpedanceAt(element, kTwoPi * f);
}

namespace {

void CheckTerminations(const Ladder& ladder, double f)
{
    if (!Positive(ladder.source) || !Positive(ladder.load)) {
        throw std::invalid_argument("source and load resistances must be finite and above 0");
    }
    if (!Positive(f)) {
        throw std::invalid_argument("the frequency must be finite and above 0");
    }
}

// From the output back to the input: V and I at the output in, at the input
// out. A shunt branch adds its current, a series element its voltage drop.
// `states` (when given) takes each element's impedance, voltage and current.
void WalkBack(const Ladder& ladder, double f, ElementState* states, Complex& V, Complex& I)
{
    const double w = kTwoPi * f;
    for (std::size_t k = ladder.elements.size(); k-- > 0;) {
        CheckElement(ladder.elements[k]);
        const Complex Z = ImpedanceAt(ladder.elements[k], w);
        if (ladder.elements[k].placement == Placement::Shunt) {
            // the admittance apart from the chain of V and I, so that the
            // divisions of the elements overlap
            const Complex branch = V * Divide(1, Z);
            if (states) states[k] = {Z, V, branch};
            I += branch;
        } else {
            const Complex drop = I * Z;
            if (states) states[k] = {Z, drop, I};
            V += drop;
        }
    }
}

// From the load back to the input with 1 V on the load: V and I at the
// input in `V`, `I`, the elements' states (when given) unscaled.
void Chain(const Ladder& ladder, double f, ElementState* states, Complex& V, Complex& I)
{
    V = 1;
    I = 1 / ladder.load;
    WalkBack(ladder, f, states, V, I);
}

// The load takes 1/load with 1 V on it; the source of EMF V + I·source has
// |emf|²/(4·source) available.
double GainOf(const Ladder& ladder, Complex V, Complex I)
{
    const Complex emf = V + I * ladder.source;
    return 4 * ladder.source / (ladder.load * std::norm(emf));
}

Transmission Walk(const Ladder& ladder, double f, ElementState* states, Complex& V, Complex& I)
{
    Chain(ladder, f, states, V, I);
    Transmission t;
    t.f = f;
    t.Zin = std::isfinite(std::norm(V)) ? Divide(V, I) : V / I;
    t.swr = Swr(t.Zin, ladder.source);
    t.gain = GainOf(ladder, V, I);
    t.gainDb = 10 * std::log10(t.gain);
    t.efficiency = 1 / (ladder.load * (V * std::conj(I)).real());
    return t;
}

}  // namespace

double PowerGain(const Ladder& ladder, double f)
{
    CheckTerminations(ladder, f);
    Complex V, I;
    Chain(ladder, f, nullptr, V, I);
    return GainOf(ladder, V, I);
}

Transmission Transmit(const Ladder& ladder, double f)
{
    CheckTerminations(ladder, f);
    Complex V, I;
    return Walk(ladder, f, nullptr, V, I);
}

ChainMatrix Abcd(const Ladder& ladder, double f)
{
    if (!Positive(f)) {
        throw std::invalid_argument("the frequency must be finite and above 0");
    }
    // the first column with the output open (V2 = 1, I2 = 0), the second
    // with it shorted (V2 = 0, I2 = 1)
    ChainMatrix m{1, 0, 0, 1};
    WalkBack(ladder, f, nullptr, m.A, m.C);
    WalkBack(ladder, f, nullptr, m.B, m.D);
    return m;
}

namespace {

// A lossless resonator exactly at its resonance: an open in the line, or a
// short to ground, where the walk would divide by zero.
bool Breaks(const Element& element, double f)
{
    const Complex Z = Impedance(element, f);
    return element.placement == Placement::Series ? !std::isfinite(std::abs(Z)) : Z == Complex(0, 0);
}

Ladder Section(const Ladder& ladder, std::size_t from, std::size_t to)
{
    Ladder part;
    part.elements.assign(ladder.elements.begin() + static_cast<std::ptrdiff_t>(from),
                         ladder.elements.begin() + static_cast<std::ptrdiff_t>(to));
    return part;
}

}  // namespace

SParameters Scattering(const Ladder& ladder, double f, double reference)
{
    if (!Positive(reference)) {
        throw std::invalid_argument("the reference resistance must be finite and above 0");
    }
    if (!Positive(f)) {
        throw std::invalid_argument("the frequency must be finite and above 0");
    }
    std::size_t first = ladder.elements.size();
    std::size_t last = 0;
    for (std::size_t k = 0; k < ladder.elements.size(); ++k) {
        if (Breaks(ladder.elements[k], f)) {
            first = std::min(first, k);
            last = k;
        }
    }
    const double R = reference;
    SParameters s;
    if (first < ladder.elements.size()) {
        // Nothing passes. Each port sees the network up to the nearest open
        // or short: from port 1 with its far end open Zin = A/C, shorted B/D;
        // from port 2 with the near end open D/C, shorted B/A.
        const bool open1 = ladder.elements[first].placement == Placement::Series;
        const bool open2 = ladder.elements[last].placement == Placement::Series;
        const ChainMatrix l = Abcd(Section(ladder, 0, first), f);
        const ChainMatrix r = Abcd(Section(ladder, last + 1, ladder.elements.size()), f);
        s.s11 = open1 ? (l.A - l.C * R) / (l.A + l.C * R) : (l.B - l.D * R) / (l.B + l.D * R);
        s.s22 = open2 ? (r.D - r.C * R) / (r.D + r.C * R) : (r.B - r.A * R) / (r.B + r.A * R);
        return s;
    }
    const ChainMatrix m = Abcd(ladder, f);
    const Complex b = m.B / R;
    const Complex c = m.C * R;
    const Complex sum = m.A + b + c + m.D;
    s.s11 = (m.A + b - c - m.D) / sum;
    s.s21 = 2.0 / sum;
    s.s12 = 2.0 * (m.A * m.D - m.B * m.C) / sum;
    s.s22 = (-m.A + b - c + m.D) / sum;
    return s;
}

Response Analyse(const Ladder& ladder, double f)
{
    CheckTerminations(ladder, f);
    Response r;
    r.f = f;
    r.elements.resize(ladder.elements.size());
    Complex V, I;
    const Transmission t = Walk(ladder, f, r.elements.data(), V, I);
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
    r.Zin = t.Zin;
    r.swr = t.swr;
    r.gainDb = t.gainDb;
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
    const double gamma = std::sqrt(std::norm(Z - reference) / std::norm(Z + reference));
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

FrequencyRun GrowRun(double start, double lowLimit, double highLimit,
                     const std::function<bool(double)>& holds)
{
    if (!Positive(lowLimit) || !(lowLimit <= start) || !(start <= highLimit) || !std::isfinite(highLimit)) {
        throw std::invalid_argument("a run needs finite limits with 0 < low limit <= start <= high limit");
    }
    if (!holds(start)) {
        throw std::invalid_argument("a run needs a start where its condition holds");
    }
    return Between(Grow(start, lowLimit, holds), Grow(start, highLimit, holds));
}

Band SwrBand(const Ladder& ladder, double f, double limit)
{
    const auto swr = [&](double x) { return Analyse(ladder, x).swr; };
    const auto meets = [&](double x) { return swr(x) <= limit; };
    const double lowLimit = f / 2;
    const double highLimit = 2 * f;
    Band band;
    double start = f;
    if (meets(f)) {
        band.containsF = true;
    } else {
        const double below = NearestMeeting(f, lowLimit, swr, limit);
        const double above = NearestMeeting(f, highLimit, swr, limit);
        if (below == 0 && above == 0) {
            return band;
        }
        start = below == 0 || (above != 0 && above / f < f / below) ? above : below;
    }
    const FrequencyRun run = GrowRun(start, lowLimit, highLimit, meets);
    band.found = true;
    band.low = run.low;
    band.high = run.high;
    band.lowBeyond = run.lowBeyond;
    band.highBeyond = run.highBeyond;
    return band;
}

PeakBand MinusThreeDbBand(const Ladder& ladder, double f)
{
    const auto gain = [&](double x) { return Analyse(ladder, x).gainDb; };
    const double lowLimit = f / 2;
    const double highLimit = 2 * f;
    const Peak peak = ClimbToPeak(f, lowLimit, highLimit, gain);
    const double level = gain(peak.f) - 10 * std::log10(2.0);
    const FrequencyRun run = GrowRun(peak.f, lowLimit, highLimit, [&](double x) { return gain(x) >= level; });
    PeakBand band;
    band.peak = peak.f;
    band.low = run.low;
    band.high = run.high;
    band.lowBeyond = run.lowBeyond;
    band.highBeyond = run.highBeyond;
    band.found = !peak.atLimit && !run.lowBeyond && !run.highBeyond;
    return band;
}

LimitRow HarmonicLimitRow(double f)
{
    if (!Positive(f)) {
        throw std::invalid_argument("the frequency must be finite and above 0");
    }
    return f < 30e6 ? LimitRow::AmateurBelow30MHz : LimitRow::General;
}

double LimitRowCapDb(LimitRow row)
{
    return row == LimitRow::AmateurBelow30MHz ? 50 : 70;
}

namespace {

double LimitDb(double pepWatts, LimitRow row)
{
    if (!Positive(pepWatts)) {
        throw std::invalid_argument("the power must be finite and above 0");
    }
    return std::min(43 + 10 * std::log10(pepWatts), LimitRowCapDb(row));
}

}  // namespace

double HarmonicLimitDb(double pepWatts, double f)
{
    return LimitDb(pepWatts, HarmonicLimitRow(f));
}

double HarmonicLimitDb(double pepWatts)
{
    return LimitDb(pepWatts, LimitRow::AmateurBelow30MHz);
}

}  // namespace vortan
