#include "synthesis/lowpass.h"

#include "analysis/atpower.h"
#include "synthesis/detailtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vortan {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kFirstHarmonic = 2;
constexpr int kLastHarmonic = 5;

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

// The least of f over [a, b] by golden section, `steps` steps (each
// shrinks the bracket to 0,618 of it); f should have one least there. The
// ends themselves are not looked at.
template <typename F>
std::pair<double, double> Least(F&& f, double a, double b, int steps)
{
    const double r = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - r * (b - a), x2 = a + r * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < steps && b - a > 1e-9 * b; ++i) {
        if (f1 < f2) {
            b = x2, x2 = x1, f2 = f1;
            x1 = b - r * (b - a), f1 = f(x1);
        } else {
            a = x1, x1 = x2, f1 = f2;
            x2 = a + r * (b - a), f2 = f(x2);
        }
    }
    return f1 < f2 ? std::pair{x1, f1} : std::pair{x2, f2};
}

// The least of f over [a, b], where f has one least and is fa at a and fb
// at b: at an end when f rises from it (a step of 0,1 % of the span shows
// which way f goes), else by golden section. An end on a transmission zero
// is not looked at so: with losses the notch's top lies a little beside
// the zero, and f may rise from it for a step before it falls.
template <typename F>
std::pair<double, double> LeastOnPiece(F&& f, double a, double b, double fa, double fb, int steps, bool aOnZero = false,
                                       bool bOnZero = false)
{
    const double h = 1e-3 * (b - a);
    if (!aOnZero && !(f(a + h) < fa)) return {a, fa};
    if (!bOnZero && !(f(b - h) < fb)) return {b, fb};
    auto least = Least(f, a, b, steps);
    if (fa < least.second) least = {a, fa};
    if (fb < least.second) least = {b, fb};
    return least;
}

// Frequencies across the band at which the SWR is looked at before the
// worst is refined between its neighbours (the edges, the centre and the
// quarters: the band lies in the passband, where a Chebyshev ripple has a
// period or two across it), and the golden-section steps of each
// refinement: 0,618^9 leaves a bracket of 1,3 % of the span, where a smooth
// least or worst lies within far less than 0,01 dB of the one found.
constexpr int kBandPoints = 5;
constexpr int kRefineSteps = 9;

double RippleForSwr(double swr)
{
    const double rho = (swr - 1) / (swr + 1);
    return -10 * std::log10(1 - rho * rho);
}

// The normalised frequency at which the SWR of the prototype scaled to the
// task reaches the task's, from below: the cutoff is then the guarded band
// top over it. The SWR is held below `from` (the ripple edge) and rises past it.
double CutoffFor(const Prototype& prototype, const LowPassTask& task, double from)
{
    const double top = task.bandHigh * (1 + task.guard);
    const auto swrAt = [&](double w) {
        return Analyse(ScalePrototype(prototype, task.source, top / w, task.coilQ, task.capacitorQ), top).swr;
    };
    // losses or a trap may lift the SWR at the edge: walk down to where it holds
    double lo = from;
    while (swrAt(lo) > task.swr && lo > 1e-3) {
        lo /= 1.25;
    }
    if (swrAt(lo) > task.swr) {
        return top / from;  // it holds nowhere; the band's SWR will say so
    }
    double hi = lo;
    do {
        lo = hi;
        hi *= 1.25;
    } while (swrAt(hi) <= task.swr && hi < 100);
    for (int i = 0; i < 60 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (swrAt(mid) <= task.swr ? lo : hi) = mid;
    }
    return top / lo;
}

double LowestZero(const Prototype& prototype)
{
    double lowest = 0;
    for (double z : prototype.zeros) {
        if (z > 0 && (lowest == 0 || z < lowest)) lowest = z;
    }
    return lowest;
}

// The ladder analysed over the band and at its harmonics.
void Judge(const LowPassTask& task, LowPassDesign& design)
{
    const Ladder& ladder = design.ladder;
    BandFigures figures = FiguresOverBand(ladder, task.bandLow, task.bandHigh, task.amplifierDbc, task.limitDb);
    design.worstSwr = figures.worstSwr;
    design.worstSwrF = figures.worstSwrF;
    design.harmonics = std::move(figures.harmonics);
    design.marginDb = figures.marginDb;
    const double centre = (task.bandLow + task.bandHigh) / 2;
    design.efficiency = Transmit(ladder, centre).efficiency;
    design.parts = 0;
    for (const Element& e : ladder.elements) {
        design.parts += e.IsResonator() ? 2 : 1;
    }
}

bool Meets(const LowPassTask& task, const LowPassDesign& design)
{
    return design.worstSwr <= task.swr * (1 + 1e-9) && design.marginDb >= task.marginDb;
}

// The Cauer prototype of the order whose first zero, scaled with the cutoff
// that holds the SWR, lands on 2× the band's bottom edge; the stopband edge
// is bisected (the zero rises with it). Empty when none does.
std::optional<Prototype> CauerOnSecondHarmonic(const LowPassTask& task, int order, double rippleDb,
                                               double& cutoff, double& edge)
{
    const double target = 2 * task.bandLow;
    // the first zero in Hz minus the target, or NaN where no prototype
    const auto miss = [&](double ws, std::optional<Prototype>& p, double& fc) {
        p = CauerPrototype(order, rippleDb, ws);
        if (!p || LowestZero(*p) <= 0) return std::numeric_limits<double>::quiet_NaN();
        fc = CutoffFor(*p, task, 1);
        return fc * LowestZero(*p) - target;
    };
    std::optional<Prototype> p;
    double fc = 0;
    // a coarse walk up from just above the ripple edge to the first edge
    // whose zero reaches the target, then bisection between it and the one before
    double lo = 0, hi = 0;
    bool anyBelow = false;
    for (double ws = 1.01; ws < 20; ws *= 1.1) {
        const double m = miss(ws, p, fc);
        if (std::isnan(m)) {
            anyBelow = false;
            continue;
        }
        if (m < 0) {
            lo = ws;
            anyBelow = true;
            continue;
        }
        if (!anyBelow) return std::nullopt;  // even the lowest zero lies above 2× the bottom edge
        hi = ws;
        break;
    }
    if (hi == 0) return std::nullopt;
    for (int i = 0; i < 50 && hi - lo > 1e-10 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        const double m = miss(mid, p, fc);
        if (std::isnan(m)) return std::nullopt;
        (m < 0 ? lo : hi) = mid;
    }
    edge = (lo + hi) / 2;
    if (std::isnan(miss(edge, p, fc))) return std::nullopt;
    cutoff = fc;
    return p;
}

void Check(const LowPassTask& task, LowPassKind kind, double rippleDb)
{
    const auto fail = [](const std::string& what) { throw std::invalid_argument("low-pass task: " + what); };
    if (!Positive(task.bandLow) || !Positive(task.bandHigh) || task.bandHigh <= task.bandLow) {
        fail("the band must be 0 < bottom edge < top edge");
    }
    if (!Positive(task.source) || !Positive(task.load)) fail("the resistances must be finite and above 0");
    if (std::abs(task.source - task.load) > 1e-9 * task.source) fail("the filter is for equal resistances");
    if (!std::isfinite(task.swr) || task.swr <= 1) fail("the SWR to hold must be above 1");
    if (!std::isfinite(task.limitDb) || !std::isfinite(task.marginDb)) fail("the limit and the margin must be finite");
    if (!std::isfinite(task.guard) || task.guard < 0) fail("the guard must be finite and not below 0");
    if (!(task.coilQ > 0) || !(task.capacitorQ > 0)) fail("the Qs must be above 0");
    if (task.amplifierDbc.size() > kLastHarmonic - kFirstHarmonic + 1) fail("at most four amplifier levels, 2f to 5f");
    for (double a : task.amplifierDbc) {
        if (!std::isfinite(a)) fail("the amplifier's levels must be finite");
    }
    if (kind != LowPassKind::Butterworth && !Positive(rippleDb)) fail("the ripple must be finite and above 0");
}

}  // namespace

BandFigures FiguresOverBand(const Ladder& ladder, double low, double high,
                            const std::vector<double>& amplifierDbc, double limitDb)
{
    if (amplifierDbc.size() > static_cast<std::size_t>(kLastHarmonic - kFirstHarmonic + 1)) {
        throw std::invalid_argument("at most four amplifier levels, of 2f to 5f");
    }
    BandFigures figures;
    const bool one = !(high > low);
    const int n = one ? 1 : kBandPoints;
    double x[kBandPoints], gain[kBandPoints];  // gains as ratios
    int worst = 0;
    double worstSwr = 0;
    figures.leastEfficiency = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        x[i] = i == n - 1 ? (one ? low : high) : low + (high - low) * i / (n - 1);
        const Transmission t = Transmit(ladder, x[i]);
        gain[i] = t.gain;
        figures.leastEfficiency = std::min(figures.leastEfficiency, t.efficiency);
        if (i == 0 || t.swr > worstSwr) worst = i, worstSwr = t.swr;
    }
    figures.worstSwr = worstSwr;
    figures.worstSwrF = x[worst];
    if (!one) {
        // the worst between the worst sample's neighbours, by the same search
        // for a least (of −SWR); at the band's edge on one side only
        const auto negSwr = [&](double y) { return -Transmit(ladder, y).swr; };
        std::pair<double, double> refined{x[worst], -worstSwr};
        if (worst == 0) {
            refined = LeastOnPiece(negSwr, x[0], x[1], -worstSwr, negSwr(x[1]), kRefineSteps);
        } else if (worst == n - 1) {
            refined = LeastOnPiece(negSwr, x[n - 2], x[n - 1], negSwr(x[n - 2]), -worstSwr, kRefineSteps);
        } else {
            refined = Least(negSwr, x[worst - 1], x[worst + 1], kRefineSteps);
        }
        if (-refined.second > figures.worstSwr) figures.worstSwr = -refined.second, figures.worstSwrF = refined.first;
    }

    // the transmission zeros: a series L‖C blocks, a shunt L+C shorts, at its resonance
    double zeros[16];
    int zeroCount = 0;
    for (const Element& e : ladder.elements) {
        if (e.IsResonator() && zeroCount < 16) zeros[zeroCount++] = 1 / (kTwoPi * std::sqrt(e.value * e.partner));
    }
    std::sort(zeros, zeros + zeroCount);

    figures.marginDb = std::numeric_limits<double>::infinity();
    for (int k = kFirstHarmonic; k <= kLastHarmonic; ++k) {
        // as a ratio of the gains, in dB at the end
        const auto attenuation = [&](double y) { return PowerGain(ladder, y) / PowerGain(ladder, k * y); };
        double worstF = low;
        double att = gain[0] / PowerGain(ladder, k * low);
        if (!one) {
            const double atHigh = gain[n - 1] / PowerGain(ladder, k * high);
            if (atHigh < att) att = atHigh, worstF = high;
            // the band split at the zeros that fall in k·[low, high]; a piece
            // is searched when a zero lies at or below its top (below every
            // zero the loss only rises towards the first)
            double from = low;
            double atFrom = gain[0] / PowerGain(ladder, k * low);
            for (int z = 0; z <= zeroCount; ++z) {
                const double edge = z < zeroCount ? zeros[z] / k : high;
                if (z < zeroCount && edge <= from) continue;
                const double to = std::min(edge, high);
                const double atTo = to >= high ? atHigh : attenuation(to);
                if (zeroCount > 0 && zeros[0] <= k * to) {
                    const auto onZero = [&](double y) {
                        for (int j = 0; j < zeroCount; ++j) {
                            if (std::abs(zeros[j] - k * y) <= 0.01 * k * (to - from)) return true;
                        }
                        return false;
                    };
                    const auto [f, least] = LeastOnPiece(attenuation, from, to, atFrom, atTo, kRefineSteps,
                                                         onZero(from), onZero(to));
                    if (least < att) att = least, worstF = f;
                }
                if (to >= high) break;
                from = to;
                atFrom = atTo;
            }
        }
        HarmonicOverBand h;
        h.k = k;
        h.worstF = worstF;
        h.filterDb = 10 * std::log10(att);
        const std::size_t i = static_cast<std::size_t>(k - kFirstHarmonic);
        h.belowCarrierDb = h.filterDb - (i < amplifierDbc.size() ? amplifierDbc[i] : 0.0);
        h.marginDb = h.belowCarrierDb - limitDb;
        figures.marginDb = std::min(figures.marginDb, h.marginDb);
        figures.harmonics.push_back(h);
    }
    return figures;
}

Ladder ScalePrototype(const Prototype& prototype, double sourceOhm, double cutoffHz, double coilQ,
                      double capacitorQ)
{
    const int n = prototype.Order();
    if (n < 1) throw std::invalid_argument("prototype: no element");
    if (!Positive(sourceOhm) || !Positive(cutoffHz)) {
        throw std::invalid_argument("prototype: the resistance and the cutoff must be finite and above 0");
    }
    if (!(coilQ > 0) || !(capacitorQ > 0)) throw std::invalid_argument("prototype: the Qs must be above 0");
    for (double g : prototype.g) {
        if (!Positive(g)) throw std::invalid_argument("prototype: every g must be finite and above 0");
    }
    const double w = kTwoPi * cutoffHz;
    Ladder ladder;
    ladder.source = sourceOhm;
    for (int i = 1; i <= n; ++i) {
        const double g = prototype.g[static_cast<std::size_t>(i)];
        const double p = static_cast<std::size_t>(i) < prototype.partner.size() ? prototype.partner[static_cast<std::size_t>(i)] : 0;
        if (!std::isfinite(p) || p < 0) throw std::invalid_argument("prototype: a partner must be finite and not below 0");
        Element e;
        if (i % 2 == 1) {
            e.name = "C" + std::to_string(i);
            e.placement = Placement::Shunt;
            e.part = Part::Capacitor;
            e.value = g / (w * sourceOhm);
            e.Q = capacitorQ;
            if (p > 0) throw std::invalid_argument("prototype: a partner only beside a series inductor");
        } else {
            e.name = "L" + std::to_string(i);
            e.placement = Placement::Series;
            e.part = Part::Inductor;
            e.value = g * sourceOhm / w;
            e.Q = coilQ;
            if (p > 0) {
                e.partner = p / (w * sourceOhm);
                e.partnerQ = capacitorQ;
            }
        }
        ladder.elements.push_back(e);
    }
    const double last = prototype.g[static_cast<std::size_t>(n + 1)];
    ladder.load = n % 2 == 1 ? last * sourceOhm : sourceOhm / last;
    return ladder;
}

LowPassTask TaskForBand(double bandLow, double bandHigh, double pepWatts, double ohm)
{
    LowPassTask task;
    task.bandLow = bandLow;
    task.bandHigh = bandHigh;
    task.source = task.load = ohm;
    task.limitDb = std::max(LimitAt(pepWatts, bandLow).dB, LimitAt(pepWatts, bandHigh).dB);
    return task;
}

namespace {

// What stops every order before any is tried: a band of an octave, a ripple
// above the SWR. False with the design's shortfall set.
bool CanTry(const LowPassTask& task, LowPassKind kind, double rippleDb, LowPassDesign& design)
{
    design.kind = kind;
    design.rippleDb = kind == LowPassKind::Butterworth ? 0 : rippleDb;
    design.filterAlone = task.amplifierDbc.empty();
    design.neededDb = task.limitDb + task.marginDb;

    if (2 * task.bandLow <= task.bandHigh) {
        design.shortfall = LowPassShortfall::HarmonicInBand;
        design.detail = "2f of the band's bottom edge lies in the band: no low-pass filter passes the band and stops it";
        return false;
    }
    if (kind != LowPassKind::Butterworth) {
        design.rippleSwr = ChebyshevRippleSwr(rippleDb);
        design.maxRippleDb = RippleForSwr(task.swr);
        if (design.rippleSwr > task.swr) {
            design.shortfall = LowPassShortfall::Ripple;
            design.detail = "a ripple of " + DetailFigure(rippleDb, 3) + " dB gives SWR " + DetailFigure(design.rippleSwr, 2) +
                            " in the passband; at most " + DetailFigure(design.maxRippleDb, 3) + " dB holds SWR " +
                            DetailFigure(task.swr, 2);
            return false;
        }
    }
    return true;
}

// The filter of one order, judged; false (the design untouched) for a
// Cauer order whose zero cannot be placed.
bool TryOrder(const LowPassTask& task, LowPassKind kind, double rippleDb, int order, LowPassDesign& design)
{
    LowPassDesign candidate = design;
    Prototype prototype;
    double cutoff = 0;
    if (kind == LowPassKind::Cauer) {
        double edge = 0;
        const auto p = CauerOnSecondHarmonic(task, order, rippleDb, cutoff, edge);
        if (!p) return false;
        prototype = *p;
        candidate.stopbandEdge = edge;
        candidate.firstZero = cutoff * LowestZero(prototype);
    } else {
        prototype = kind == LowPassKind::Butterworth ? ButterworthPrototype(order) : ChebyshevPrototype(order, rippleDb);
        // Butterworth's SWR rises from DC; the others hold the ripple's up to 1 rad/s
        cutoff = CutoffFor(prototype, task, kind == LowPassKind::Butterworth ? 1e-3 : 1);
    }
    candidate.ladder = ScalePrototype(prototype, task.source, cutoff, task.coilQ, task.capacitorQ);
    candidate.order = order;
    candidate.cutoff = cutoff;
    Judge(task, candidate);
    candidate.found = Meets(task, candidate);
    design = std::move(candidate);
    return true;
}

}  // namespace

LowPassDesign DesignLowPassOrder(const LowPassTask& task, LowPassKind kind, double rippleDb, int order)
{
    Check(task, kind, rippleDb);
    if (order % 2 == 0 || order < (kind == LowPassKind::Cauer ? 3 : 1) || order > kMaxLowPassOrder) {
        throw std::invalid_argument("low-pass task: the order must be odd, from 1 (Cauer 3) up to " +
                                    std::to_string(kMaxLowPassOrder));
    }
    LowPassDesign design;
    if (!CanTry(task, kind, rippleDb, design)) return design;
    if (!TryOrder(task, kind, rippleDb, order, design)) {
        design.shortfall = LowPassShortfall::ZeroPlacement;
        design.detail = "no Cauer prototype of order " + std::to_string(order) + " puts its first zero on " +
                        DetailFigure(2 * task.bandLow / 1e6, 3) + " MHz";
        return design;
    }
    if (!design.found) {
        design.shortfall = LowPassShortfall::Order;
        design.detail = "order " + std::to_string(order) + " does not meet the task";
    }
    return design;
}

double ChebyshevRippleSwr(double rippleDb)
{
    const double rho = std::sqrt(1 - std::pow(10.0, -rippleDb / 10));
    return (1 + rho) / (1 - rho);
}

LowPassDesign DesignLowPass(const LowPassTask& task, LowPassKind kind, double rippleDb)
{
    Check(task, kind, rippleDb);
    LowPassDesign design;
    if (!CanTry(task, kind, rippleDb, design)) return design;

    const int first = kind == LowPassKind::Cauer ? 3 : 1;
    bool anyZero = false;
    for (int order = first; order <= kMaxLowPassOrder; order += 2) {
        if (!TryOrder(task, kind, rippleDb, order, design)) continue;
        anyZero = true;
        if (design.found) return design;
    }

    if (kind == LowPassKind::Cauer && !anyZero) {
        design.ladder = {};
        design.order = 0;
        design.harmonics.clear();
        design.shortfall = LowPassShortfall::ZeroPlacement;
        design.detail = "no Cauer prototype up to order " + std::to_string(kMaxLowPassOrder) +
                        " puts its first zero on " + DetailFigure(2 * task.bandLow / 1e6, 3) +
                        " MHz while its passband holds SWR " + DetailFigure(task.swr, 2) + " up to " +
                        DetailFigure(task.bandHigh * (1 + task.guard) / 1e6, 3) + " MHz";
        return design;
    }
    design.shortfall = LowPassShortfall::Order;
    const HarmonicOverBand* worst = nullptr;
    for (const HarmonicOverBand& h : design.harmonics) {
        if (!worst || h.marginDb < worst->marginDb) worst = &h;
    }
    if (worst) {
        design.shortHarmonic = worst->k;
        design.reachedDb = worst->belowCarrierDb;
    }
    if (kind != LowPassKind::Cauer) {
        const LowPassDesign cauer = DesignLowPass(task, LowPassKind::Cauer, kind == LowPassKind::Butterworth
                                                                                ? std::min(0.1, RippleForSwr(task.swr) / 2)
                                                                                : rippleDb);
        design.cauerMeets = cauer.found;
        design.cauerOrder = cauer.order;
    }
    design.detail = "no order up to " + std::to_string(kMaxLowPassOrder) + " meets " + DetailFigure(design.neededDb) +
                    " dB at " + std::to_string(design.shortHarmonic) + "f with SWR <= " + DetailFigure(task.swr, 2) +
                    " (order " + std::to_string(design.order) + " gives " + DetailFigure(design.reachedDb) + " dB)";
    if (design.worstSwr > task.swr * (1 + 1e-9)) {
        design.detail += "; the band's SWR " + DetailFigure(design.worstSwr, 2) + " is above the task's";
    }
    if (design.cauerMeets) {
        design.detail += "; a Cauer filter of order " + std::to_string(design.cauerOrder) + " meets it";
    }
    const double reachableMargin = design.reachedDb - task.limitDb;
    if (reachableMargin >= 0) {
        design.detail += "; a margin of " + DetailFigure(reachableMargin) + " dB would be met";
    } else {
        design.detail += "; the limit itself is out of reach by " + DetailFigure(-reachableMargin) + " dB";
    }
    if (design.filterAlone) {
        design.detail += "; the amplifier's own harmonic levels, when known, lower what the filter must give";
    }
    return design;
}

}  // namespace vortan
