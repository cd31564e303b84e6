#include "synthesis/outputnetwork.h"

#include "analysis/atpower.h"
#include "analysis/rating.h"
#include "synthesis/detailtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vortan {

namespace {

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

// Where ExactPi designs the network and the parts are taken: the band's
// centre on the logarithmic scale, the geometric mean of its edges.
double Centre(const OutputTask& task)
{
    return std::sqrt(task.bandLow * task.bandHigh);
}

double ReturnLossDb(double swr)
{
    return -20 * std::log10((swr - 1) / (swr + 1));
}

bool SwrHeld(double swr, const OutputTask& task)
{
    return swr <= task.swr * (1 + 1e-9);
}

void Validate(const OutputTask& task)
{
    const auto fail = [](const std::string& what) { throw std::invalid_argument("output network task: " + what); };
    if (!Positive(task.bandLow) || !Positive(task.bandHigh) || task.bandHigh < task.bandLow) {
        fail("the band must be 0 < bottom edge <= top edge");
    }
    if (!Positive(task.Ri)) fail("Ri must be finite and above 0");
    if (!Positive(task.Ro)) fail("Ro must be finite and above 0");
    if (!Positive(task.pepWatts)) fail("the power must be finite and above 0");
    if (!std::isfinite(task.marginDb)) fail("the margin must be finite");
    if (task.amplifierDbc.size() > 4) fail("at most four amplifier levels, of 2f to 5f");
    for (double level : task.amplifierDbc) {
        if (!std::isfinite(level)) fail("the amplifier's levels must be finite");
    }
    if (!std::isfinite(task.swr) || task.swr <= 1) fail("the SWR to hold must be finite and above 1");
    for (double percent : {task.tolerances.capacitorPercent, task.tolerances.coilPercent}) {
        if (!(percent >= 0 && percent < 100)) fail("a tolerance must lie from 0 up to 100 %");
    }
    if (!(task.coilQ > 0)) fail("the coils' Q must be above 0");
    if (!(task.capacitorQ > 0)) fail("the capacitors' Q must be above 0");
    if (!Positive(task.rippleDb)) fail("the ripple must be finite and above 0");
    if (task.builds < 1) fail("the builds must be 1 at least");
}

PartQ TaskQ(const OutputTask& task)
{
    return {task.coilQ, task.capacitorQ};
}

void NameByPosition(Ladder& ladder)
{
    for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
        Element& e = ladder.elements[i];
        e.name = (e.part == Part::Capacitor ? "C" : e.part == Part::Inductor ? "L" : "R") + std::to_string(i + 1);
    }
}

int PartCount(const Ladder& ladder)
{
    int parts = 0;
    for (const Element& e : ladder.elements) {
        parts += e.IsResonator() ? 2 : 1;
    }
    return parts;
}

// A candidate's network for a loaded Q; empty where none exists at that Q.
using QNetwork = std::function<std::optional<Ladder>(double Q)>;

// The least loaded Q from `low` up to kMaxLoadedQ whose network meets the
// harmonics with the margin, and whether the band's SWR holds there. The
// harmonics' margin rises with the Q and the band's SWR with it.
struct QSearch {
    bool found = false;
    bool harmonicsMet = false;  // some Q meets the harmonics
    double Q = 0;               // the least that meets them
    Ladder ladder;
    OverBand figures;
    // the largest Q that holds the SWR and what it gives (reached); 0 when none does
    double swrQ = 0;
    double reachedDb = 0;
    int shortHarmonic = 0;
};

const HarmonicOverBand* WorstHarmonic(const OverBand& figures)
{
    const HarmonicOverBand* worst = nullptr;
    for (const HarmonicOverBand& h : figures.harmonics) {
        if (!worst || h.marginDb < worst->marginDb) worst = &h;
    }
    return worst;
}

QSearch LeastQ(const QNetwork& network, double low, const OutputTask& task)
{
    QSearch search;
    const auto at = [&](double Q, Ladder& ladder, OverBand& figures) {
        const auto built = network(Q);
        if (!built) return false;
        ladder = *built;
        figures = AnalyseOverBand(ladder, task);
        return true;
    };
    Ladder ladder;
    OverBand figures;
    const double high = kMaxLoadedQ;
    if (!(low < high)) return search;
    // the harmonics: the least Q that meets them, by bisection
    if (at(high, ladder, figures) && figures.marginDb >= task.marginDb) {
        search.harmonicsMet = true;
        double lo = low, hi = high;
        Ladder ladderLow;
        OverBand figuresLow;
        if (at(lo, ladderLow, figuresLow) && figuresLow.marginDb >= task.marginDb) {
            hi = lo;
            ladder = ladderLow;
            figures = figuresLow;
        } else {
            while (hi - lo > 1e-4 * hi) {
                const double mid = (lo + hi) / 2;
                Ladder l;
                OverBand f;
                if (at(mid, l, f) && f.marginDb >= task.marginDb) {
                    hi = mid;
                    ladder = std::move(l);
                    figures = std::move(f);
                } else {
                    lo = mid;
                }
            }
        }
        search.Q = hi;
        search.ladder = ladder;
        search.figures = figures;
        if (SwrHeld(figures.worstSwr, task)) {
            search.found = true;
            return search;
        }
    }
    // none meets both: the largest Q that holds the SWR, and what it reaches
    Ladder l;
    OverBand f;
    if (at(low, l, f) && SwrHeld(f.worstSwr, task)) {
        double lo = low, hi = search.harmonicsMet ? search.Q : high;
        OverBand best = f;
        while (hi - lo > 1e-4 * hi) {
            const double mid = (lo + hi) / 2;
            if (at(mid, l, f) && SwrHeld(f.worstSwr, task)) {
                lo = mid;
                best = f;
            } else {
                hi = mid;
            }
        }
        search.swrQ = lo;
        if (const HarmonicOverBand* worst = WorstHarmonic(best)) {
            search.reachedDb = worst->belowCarrierDb;
            search.shortHarmonic = worst->k;
        }
    }
    if (!search.harmonicsMet) {
        search.figures = figures;  // at the highest Q
        if (const HarmonicOverBand* worst = WorstHarmonic(figures); worst && search.swrQ == 0) {
            search.reachedDb = worst->belowCarrierDb;
            search.shortHarmonic = worst->k;
        }
    }
    return search;
}

// The least Q of a PI between resistances of the ratio r: above the L's
// √(r − 1), where the PI's capacitor at its smaller end would vanish.
double LeastPiQ(double r)
{
    return std::max(1.02 * std::sqrt(std::max(r - 1, 0.0)), 0.5);
}

std::optional<Ladder> PiNetwork(double Ri, double Ro, double Q, double f, PartQ q)
{
    const auto pi = ExactPi(Ri, Ro, Q, f);
    if (!pi) return std::nullopt;
    Ladder ladder = PiLadder(*pi, Ri, Ro, q);
    NameByPosition(ladder);
    return ladder;
}

// A PI or PI-L found by its Q: the candidate's fields from the search.
void FromSearch(const QSearch& search, const OutputTask& task, Candidate& c)
{
    c.neededDb = TaskLimitDb(task) + task.marginDb;
    c.found = search.found;
    c.loadedQ = search.harmonicsMet ? search.Q : 0;
    c.designed = search.ladder;
    c.designedFigures = search.figures;
    if (search.found) return;
    c.reachedDb = search.reachedDb;
    c.shortHarmonic = search.shortHarmonic;
    const bool equal = std::abs(task.Ri - task.Ro) <= 1e-9 * task.Ri;
    c.shortfall = equal ? CandidateShortfall::RatioTooSmall : CandidateShortfall::NoQ;
    if (search.harmonicsMet) {
        c.detail = "the limit with the margin needs a loaded Q of " + DetailFigure(search.Q, 2) + ", where the band's SWR is " +
                   DetailFigure(search.figures.worstSwr, 2) + " (at most " + DetailFigure(task.swr, 2) + ")";
    } else {
        c.detail = "no loaded Q up to " + DetailFigure(kMaxLoadedQ, 0) + " meets " + DetailFigure(c.neededDb) + " dB";
    }
    if (search.swrQ > 0) {
        c.detail += "; the largest Q that holds the SWR, " + DetailFigure(search.swrQ, 2) + ", gives " +
                    DetailFigure(search.reachedDb) + " dB at " + std::to_string(search.shortHarmonic) + "f";
    } else {
        c.detail += "; no Q holds the SWR over the band";
    }
    if (equal) {
        c.detail += "; between equal resistances the PI has the loaded Q at both ends: a low-pass filter does it";
    }
}

Candidate PiCandidate(const OutputTask& task)
{
    Candidate c;
    c.kind = CandidateKind::Pi;
    const double f = Centre(task);
    const double r = std::max(task.Ri, task.Ro) / std::min(task.Ri, task.Ro);
    const QSearch search =
        LeastQ([&](double Q) { return PiNetwork(task.Ri, task.Ro, Q, f, TaskQ(task)); }, LeastPiQ(r), task);
    FromSearch(search, task, c);
    return c;
}

// The PI-L's least Q: its PI's, between Ri and the intermediate resistance.
double LeastPiLQ(double Ri, double intermediate)
{
    return LeastPiQ(std::max(Ri, intermediate) / std::min(Ri, intermediate));
}

Candidate PiLCandidate(const OutputTask& task)
{
    Candidate c;
    c.kind = CandidateKind::PiL;
    const double f = Centre(task);
    const double mid = PiLIntermediate(task.Ri, task.Ro);
    c.intermediateOhm = mid;
    c.neededDb = TaskLimitDb(task) + task.marginDb;
    if (std::abs(task.Ri - task.Ro) <= 1e-9 * task.Ri) {
        c.shortfall = CandidateShortfall::RatioTooSmall;
        c.detail = "Ri equals Ro: the PI-L's L has no resistances to transform between; a low-pass filter does it";
        return c;
    }
    const QSearch search =
        LeastQ([&](double Q) { return PiLNetwork(task.Ri, task.Ro, Q, f, mid, TaskQ(task)); }, LeastPiLQ(task.Ri, mid),
               task);
    FromSearch(search, task, c);
    return c;
}

// The match from Ri to Ro at the band's centre, for a loaded Q (PI, PI-L;
// not used by the L); empty where none.
std::optional<Ladder> Match(MatchKind kind, const OutputTask& task, double Q)
{
    const double f = Centre(task);
    switch (kind) {
    case MatchKind::None:
        return Ladder{task.Ri, task.Ro, {}};
    case MatchKind::L: {
        const auto l = ExactL(task.Ri, task.Ro, LFilter::LowPass, f);
        if (!l) return std::nullopt;
        return LLadder(*l, task.Ri, task.Ro, TaskQ(task));
    }
    case MatchKind::Pi: {
        const auto pi = ExactPi(task.Ri, task.Ro, Q, f);
        if (!pi) return std::nullopt;
        return PiLadder(*pi, task.Ri, task.Ro, TaskQ(task));
    }
    case MatchKind::PiL:
        return PiLNetwork(task.Ri, task.Ro, Q, f, PiLIntermediate(task.Ri, task.Ro), TaskQ(task));
    }
    return std::nullopt;
}

// The filter between Ro and Ro for the task's band, limit, margin and SWR.
LowPassTask FilterTask(const OutputTask& task)
{
    LowPassTask filter;
    filter.bandLow = task.bandLow;
    // a frequency of the user's own: the filter's passband must reach it
    filter.bandHigh = task.bandHigh > task.bandLow ? task.bandHigh : task.bandLow * (1 + 1e-6);
    filter.source = filter.load = task.Ro;
    filter.limitDb = TaskLimitDb(task);
    filter.marginDb = task.marginDb;
    filter.swr = task.swr;
    filter.coilQ = task.coilQ;
    filter.capacitorQ = task.capacitorQ;
    filter.amplifierDbc = task.amplifierDbc;
    return filter;
}

Candidate MatchAndFilterCandidate(const OutputTask& task, MatchKind match, LowPassKind filter)
{
    Candidate c;
    c.kind = CandidateKind::MatchAndFilter;
    c.match = match;
    c.filter = filter;
    c.rippleDb = filter == LowPassKind::Butterworth ? 0 : task.rippleDb;
    c.neededDb = TaskLimitDb(task) + task.marginDb;
    if (match == MatchKind::PiL) c.intermediateOhm = PiLIntermediate(task.Ri, task.Ro);
    const bool byQ = match == MatchKind::Pi || match == MatchKind::PiL;
    const double r = std::max(task.Ri, task.Ro) / std::min(task.Ri, task.Ro);
    const double leastQ = match == MatchKind::Pi ? LeastPiQ(r) : LeastPiLQ(task.Ri, PiLIntermediate(task.Ri, task.Ro));
    const int first = filter == LowPassKind::Cauer ? 3 : 1;
    bool anyFilter = false;
    std::string filterDetail;
    for (int order = first; order <= kMaxLowPassOrder; order += 2) {
        const LowPassDesign lp = DesignLowPassOrder(FilterTask(task), filter, task.rippleDb, order);
        if (lp.ladder.elements.empty()) {
            c.filterShortfall = lp.shortfall;
            filterDetail = lp.detail;
            if (lp.shortfall != LowPassShortfall::ZeroPlacement) break;  // no order can
            continue;
        }
        anyFilter = true;
        const auto whole = [&](double Q) -> std::optional<Ladder> {
            const auto m = Match(match, task, Q);
            if (!m) return std::nullopt;
            return JoinLadders(*m, lp.ladder);
        };
        c.order = order;
        if (byQ) {
            const QSearch search = LeastQ(whole, leastQ, task);
            c.designed = search.ladder;
            c.designedFigures = search.figures;
            c.loadedQ = search.harmonicsMet ? search.Q : 0;
            if (search.found) {
                c.found = true;
                return c;
            }
        } else if (const auto ladder = whole(0)) {
            c.designed = *ladder;
            c.designedFigures = AnalyseOverBand(c.designed, task);
            if (c.designedFigures.meets) {
                c.found = true;
                return c;
            }
        }
    }
    if (!anyFilter) {
        c.shortfall = CandidateShortfall::LowPass;
        c.detail = filterDetail;
        return c;
    }
    c.shortfall = CandidateShortfall::Order;
    if (const HarmonicOverBand* worst = WorstHarmonic(c.designedFigures)) {
        c.shortHarmonic = worst->k;
        c.reachedDb = worst->belowCarrierDb;
    }
    c.detail = "no order up to " + std::to_string(kMaxLowPassOrder) + " meets " + DetailFigure(c.neededDb) + " dB at " +
               std::to_string(c.shortHarmonic) + "f with SWR <= " + DetailFigure(task.swr, 2) + " (order " +
               std::to_string(c.order) + " gives " + DetailFigure(c.reachedDb) + " dB, SWR " +
               DetailFigure(c.designedFigures.worstSwr, 2) + ")";
    return c;
}

// Rounded, analysed again, its yield run: what a found candidate is shown with.
void Finish(Candidate& c, const OutputTask& task, const CoilWinder& winder, const std::atomic<bool>* cancel,
            unsigned threads)
{
    RoundingTask rounding;
    rounding.capacitorSeries = task.capacitorSeries;
    rounding.f = Centre(task);
    if (task.bandHigh > task.bandLow) {
        rounding.alsoStressAt = {task.bandLow, task.bandHigh};
    }
    rounding.pepWatts = task.pepWatts;
    rounding.coilQ = task.coilQ;
    rounding.capacitorQ = task.capacitorQ;
    try {
        c.rounded = RoundParts(c.designed, rounding, task.windCoils ? winder : CoilWinder{});
    } catch (const std::exception& error) {
        c.found = false;
        c.shortfall = CandidateShortfall::Parts;
        c.detail = std::string("its parts cannot be rounded: ") + error.what();
        return;
    }
    EvaluateRounded(c, task, cancel, threads);
}

bool Better(const Candidate& a, const Candidate& b)
{
    if (a.found != b.found) return a.found;
    if (!a.found) return false;  // kept in the order tried
    const bool aSound = a.roundedFigures.meets && !a.lowYield;
    const bool bSound = b.roundedFigures.meets && !b.lowYield;
    if (aSound != bSound) return aSound;
    // then those that meet as rounded, their yield short
    if (a.roundedFigures.meets != b.roundedFigures.meets) return a.roundedFigures.meets;
    // among those whose yield falls short, the one more builds of which
    // work: a builder would rather add a part than rebuild half his boards
    if (!aSound && a.yield.Share() != b.yield.Share()) return a.yield.Share() > b.yield.Share();
    if (a.partCount != b.partCount) return a.partCount < b.partCount;
    if (a.roundedFigures.efficiency != b.roundedFigures.efficiency) {
        return a.roundedFigures.efficiency > b.roundedFigures.efficiency;
    }
    return a.roundedFigures.marginDb > b.roundedFigures.marginDb;
}

}  // namespace

double TaskLimitDb(const OutputTask& task)
{
    return std::max(LimitAt(task.pepWatts, task.bandLow).dB, LimitAt(task.pepWatts, task.bandHigh).dB);
}

OverBand AnalyseOverBand(const Ladder& ladder, const OutputTask& task)
{
    BandFigures figures = FiguresOverBand(ladder, task.bandLow, task.bandHigh, task.amplifierDbc, TaskLimitDb(task));
    OverBand band;
    band.worstSwr = figures.worstSwr;
    band.worstSwrF = figures.worstSwrF;
    band.harmonics = std::move(figures.harmonics);
    band.marginDb = figures.marginDb;
    band.efficiency = figures.leastEfficiency;
    band.meets = SwrHeld(band.worstSwr, task) && band.marginDb >= task.marginDb;
    return band;
}

void EvaluateRounded(Candidate& c, const OutputTask& task, const std::atomic<bool>* cancel, unsigned threads)
{
    c.roundedFigures = AnalyseOverBand(c.rounded.ladder, task);
    c.partCount = PartCount(c.rounded.ladder);
    c.worstStress = 0;
    c.worstPart.clear();
    const double highest = CommonCapacitorRatings().back();
    for (const DesignPart& part : c.rounded.parts) {
        if (part.part != Part::Capacitor) continue;
        const double stress = part.ratingVolts > 0 ? part.voltagePeak / part.ratingVolts
                                                   : part.leastRatingVolts / highest;
        if (stress > c.worstStress) {
            c.worstStress = stress;
            c.worstPart = part.name;
        }
    }
    c.yield = RunYield(
        c.rounded.ladder, task.tolerances, task.builds, task.seed,
        [&task](const Ladder& built) { return JudgeBuild(built, task); }, threads, cancel);
    if (c.yield.cancelled) {
        c.found = false;
        c.shortfall = CandidateShortfall::Cancelled;
        c.detail = "cancelled";
        return;
    }
    c.lowYield = c.yield.Share() < kLeastYield;
}

BuildVerdict JudgeBuild(const Ladder& built, const OutputTask& task)
{
    const OverBand band = AnalyseOverBand(built, task);
    const double harmonics = band.marginDb - task.marginDb;
    const double swr = band.worstSwr <= 1 ? std::numeric_limits<double>::infinity()
                                          : ReturnLossDb(band.worstSwr) - ReturnLossDb(task.swr);
    return {band.meets, std::min(harmonics, swr)};
}

double PiLIntermediate(double Ri, double Ro)
{
    return std::sqrt(Ri * Ro);
}

Ladder JoinLadders(const Ladder& first, const Ladder& second)
{
    Ladder joined{first.source, second.load, first.elements};
    std::size_t from = 0;
    if (!joined.elements.empty() && !second.elements.empty()) {
        Element& last = joined.elements.back();
        const Element& next = second.elements.front();
        const auto shuntCapacitor = [](const Element& e) {
            return e.placement == Placement::Shunt && e.part == Part::Capacitor && !e.IsResonator();
        };
        if (shuntCapacitor(last) && shuntCapacitor(next)) {
            // in parallel: the values add, and so do the losses (C/Q each)
            const double value = last.value + next.value;
            last.Q = value / (last.value / last.Q + next.value / next.Q);
            last.value = value;
            from = 1;
        }
    }
    joined.elements.insert(joined.elements.end(), second.elements.begin() + static_cast<std::ptrdiff_t>(from),
                           second.elements.end());
    NameByPosition(joined);
    return joined;
}

std::optional<Ladder> PiLNetwork(double Ri, double Ro, double Q, double f, double intermediate, PartQ q)
{
    const auto pi = ExactPi(Ri, intermediate, Q, f);
    const auto l = ExactL(intermediate, Ro, LFilter::LowPass, f);
    if (!pi || !l) return std::nullopt;
    return JoinLadders(PiLadder(*pi, Ri, intermediate, q), LLadder(*l, intermediate, Ro, q));
}

OutputDesign DesignOutputNetwork(const OutputTask& task, const CoilWinder& winder, const std::atomic<bool>* cancel,
                                 const DesignProgress& progress, unsigned threads)
{
    Validate(task);
    OutputDesign design;
    design.task = task;
    design.limitDb = TaskLimitDb(task);

    // what is tried, in this order
    struct Try {
        CandidateKind kind;
        MatchKind match;
        LowPassKind filter;
    };
    std::vector<Try> tries{{CandidateKind::Pi, MatchKind::None, LowPassKind::Chebyshev},
                           {CandidateKind::PiL, MatchKind::None, LowPassKind::Chebyshev}};
    const bool equal = std::abs(task.Ri - task.Ro) <= 1e-9 * task.Ri;
    const std::vector<MatchKind> matches =
        equal ? std::vector<MatchKind>{MatchKind::None} : std::vector<MatchKind>{MatchKind::L, MatchKind::Pi, MatchKind::PiL};
    for (MatchKind m : matches) {
        for (LowPassKind f : {LowPassKind::Butterworth, LowPassKind::Chebyshev, LowPassKind::Cauer}) {
            tries.push_back({CandidateKind::MatchAndFilter, m, f});
        }
    }

    // two steps a candidate, its design and its yield (the longer)
    const double steps = 4.0 * tries.size();
    double done = 0;
    const auto advance = [&](double by) {
        done += by;
        if (progress) progress(std::min(done / steps, 1.0));
    };
    const auto cancelled = [&] { return cancel && cancel->load(std::memory_order_relaxed); };

    for (const Try& t : tries) {
        if (cancelled()) {
            design.cancelled = true;
            break;
        }
        Candidate c = t.kind == CandidateKind::Pi    ? PiCandidate(task)
                      : t.kind == CandidateKind::PiL ? PiLCandidate(task)
                                                     : MatchAndFilterCandidate(task, t.match, t.filter);
        advance(1);
        if (c.found) {
            Finish(c, task, winder, cancel, threads);
            if (c.shortfall == CandidateShortfall::Cancelled) design.cancelled = true;
        }
        advance(3);
        design.candidates.push_back(std::move(c));
        if (design.cancelled) break;
    }
    std::stable_sort(design.candidates.begin(), design.candidates.end(), Better);
    if (design.candidates.empty() || !design.candidates.front().found) {
        design.detail = design.cancelled ? "cancelled" : "no candidate meets the task";
        for (const Candidate& c : design.candidates) {
            if (!c.detail.empty()) design.detail += "; " + c.detail;
        }
    }
    if (progress && !design.cancelled) progress(1);
    return design;
}

}  // namespace vortan
