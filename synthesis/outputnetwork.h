// The transmitter's output network that meets the harmonic limit: for a
// band (or a frequency), the resistances, the power and the limit, every
// candidate (the PI at the loaded Q the limit needs, the PI-L, and an L,
// PI or PI-L match followed by a low-pass filter), each analysed across the
// band and at 2f … 5f by the two-port analysis of analysis/ladder.h,
// rounded to parts a builder can buy, analysed again, its tolerance yield
// run, and ranked. No toolkit here; frequencies in Hz, resistances in ohms.
#pragma once

#include "analysis/design.h"
#include "analysis/ladder.h"
#include "synthesis/lowpass.h"
#include "synthesis/parts.h"
#include "synthesis/yield.h"
#include "values/eseries.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vortan {

struct OutputTask {
    std::string bandName;   // "80 m"; empty for a frequency of the user's own
    double bandLow = 0;     // Hz; bandLow == bandHigh: one frequency
    double bandHigh = 0;
    double Ri = 50;         // ohm, the amplifier's load line
    double Ro = 50;         // ohm, the antenna
    double pepWatts = 100;
    double marginDb = 6;    // asked beyond the limit
    // The amplifier's own levels at 2f … 5f in dBc (negative); empty where
    // not known: the network alone must then give the whole attenuation.
    std::vector<double> amplifierDbc;
    double swr = 1.5;       // the in-band SWR to hold
    Tolerances tolerances;  // ±% of capacitors and coils
    double coilQ = 200;     // unloaded, where no coil model winds the coils
    double capacitorQ = 1000;
    bool windCoils = true;  // coils wound through the coil model (their Q from it)
    double rippleDb = 0.1;  // Chebyshev and Cauer
    ESeries capacitorSeries = ESeries::E12;
    int builds = 10000;     // Monte Carlo builds per candidate
    std::uint64_t seed = 1;
};

// The ITU RR Appendix 3 limit the task asks at its power: that of the
// band's edge that asks the more (the row changes at 30 MHz).
double TaskLimitDb(const OutputTask& task);

enum class CandidateKind {
    Pi,              // the PI network alone, at the loaded Q the limit needs
    PiL,             // PI then L (the tube amplifier's PI-L)
    MatchAndFilter,  // a match to Ro, then a low-pass filter between Ro and Ro
};
enum class MatchKind { None, L, Pi, PiL };  // None: Ri equals Ro, the filter alone

// A network's figures across the band: the worst in-band SWR, each
// harmonic's least attenuation over the band (the network alone, and with
// the amplifier's levels where given), the efficiency at the band's worst
// frequency.
struct OverBand {
    double worstSwr = 1;
    double worstSwrF = 0;
    std::vector<HarmonicOverBand> harmonics;  // 2f … 5f
    double marginDb = 0;     // the least margin against the limit (with the amplifier's levels when given)
    double efficiency = 1;   // the least over the band
    bool meets = false;      // SWR held and every harmonic meets the limit plus the task's margin
};

// The network's figures over the task's band. Fast enough for the yield
// runs: it analyses the band at a few frequencies and the harmonics where
// their least attenuation lies, by the sampling the low-pass filter's design
// uses (FiguresOverBand, lowpass.h), on the transmission Analyse() computes
// (Transmit). The limit is TaskLimitDb's. Throws what Analyse() throws.
OverBand AnalyseOverBand(const Ladder& ladder, const OutputTask& task);

// What a yield build is judged by: it meets when AnalyseOverBand's `meets`
// does; its figure, in dB, is the worse of the margin beyond the task's
// (marginDb − task.marginDb) and the return loss beyond the task SWR's
// (−20·log10 |Γ| at the worst SWR less that at task.swr): below 0 it falls
// short by so much.
BuildVerdict JudgeBuild(const Ladder& built, const OutputTask& task);

// The PI-L: a PI from Ri to `intermediate` with the loaded Q at the PI's
// larger end (ExactPi), then an L (series coil, shunt capacitor across the
// larger of `intermediate` and Ro) to Ro, at f; the PI's C2 and the L's
// capacitor at the same node are one part. Named by position (C1, L2, C3,
// L4 …). Coils take q.coil, capacitors q.capacitor. Empty where ExactPi or
// ExactL has no network (intermediate equal to Ro, a Q too low).
std::optional<Ladder> PiLNetwork(double Ri, double Ro, double Q, double f, double intermediate, PartQ q);

// The intermediate resistance the PI-L candidates use: the geometric mean
// √(Ri·Ro), as G3RZP suggests for the tube amplifier's PI-L (the amps
// mailing list, "Pi-L networks", 13 November 1998), which leaves the L a Q
// of √(√(Ri/Ro) − 1): from 1800 Ω to 50 Ω through 300 Ω, √5 = 2,24 (the
// post's "Q of 5" is its square).
double PiLIntermediate(double Ri, double Ro);

// The match followed by the filter as one ladder from the match's source to
// the filter's load: a shunt capacitor ending the match and the filter's
// first shunt capacitor stand at the same node and become one part (the
// two values added, its Q that of the pair). Named by position.
Ladder JoinLadders(const Ladder& first, const Ladder& second);

// Why a candidate has no network, and what would make one possible.
enum class CandidateShortfall {
    None,
    // PI, PI-L: Ri equals Ro, so that the PI has the loaded Q at both ends
    // and the Q the limit needs does not hold the band's SWR (loadedQ the
    // Q needed, designedFigures the network there, reachedDb what the
    // largest Q that holds the SWR gives at shortHarmonic); the PI-L, whose
    // L needs two resistances, has no network at all then
    RatioTooSmall,
    NoQ,            // PI, PI-L: no loaded Q holds the SWR over the band and meets the limit (the figures as above; loadedQ 0 when no Q up to kMaxLoadedQ meets the limit)
    LowPass,        // the filter: see filterShortfall
    Order,          // no order up to kMaxLowPassOrder meets the limit with the margin
    Parts,          // its parts cannot be bought or wound as designed (detail says why)
    Cancelled,
};

struct Candidate {
    CandidateKind kind = CandidateKind::Pi;
    MatchKind match = MatchKind::None;  // MatchAndFilter
    LowPassKind filter = LowPassKind::Chebyshev;
    double rippleDb = 0;
    int order = 0;          // the filter's
    double loadedQ = 0;     // PI and PI-L (and a PI or PI-L match): the Q it is designed at (the least that meets)
    double intermediateOhm = 0;  // PI-L and a PI-L match: the resistance between the PI and the L
    bool found = false;
    CandidateShortfall shortfall = CandidateShortfall::None;
    std::string detail;     // English, for logs and tests; a view writes its own text from the figures
    double neededDb = 0;    // the limit plus the margin
    double reachedDb = 0;   // the least attenuation reached (shortfall NoQ, Order)
    int shortHarmonic = 0;
    LowPassShortfall filterShortfall = LowPassShortfall::None;  // shortfall LowPass: the filter's (HarmonicInBand, Ripple, ZeroPlacement)

    Ladder designed;        // computed values, the parts' Q (task's)
    OverBand designedFigures;
    RoundedNetwork rounded; // as bought and wound
    OverBand roundedFigures;
    YieldResult yield;      // of the rounded network over the tolerances
    bool lowYield = false;  // below kLeastYield
    int partCount = 0;      // parts to buy, a resonator's two counted
    // the part nearest its rating: the most of peak voltage over the rating
    // bought (capacitors), and its name
    std::string worstPart;
    double worstStress = 0; // 0 … 1 within its rating; above 1 beyond the highest common rating
};

inline constexpr double kLeastYield = 0.95;

// A rounded candidate's figures: the band analysis of c.rounded, the parts
// counted, the part nearest its rating, the yield run over the task's
// tolerances (cancelled: shortfall Cancelled). What every found candidate
// gets after rounding, and what a design read from a file is shown with.
// Throws what AnalyseOverBand() throws.
void EvaluateRounded(Candidate& c, const OutputTask& task, const std::atomic<bool>* cancel = nullptr,
                     unsigned threads = 0);
// The highest loaded Q a PI or PI-L is designed at: tube amplifiers use 10
// to 15, and above some 30 the tank's circulating current and its loss grow
// past what parts stand.
inline constexpr double kMaxLoadedQ = 30;

struct OutputDesign {
    OutputTask task;
    double limitDb = 0;
    // The found ones ranked, best first, then those not found (with why) in
    // the order they were tried (PI, PI-L, then each match with Butterworth,
    // Chebyshev, Cauer). Among the found: first those whose rounded network
    // meets the task with a yield of kLeastYield at least, then those whose
    // rounded network meets with a lower yield, then the rest; within the
    // first, by fewer parts, then by the higher least efficiency (rounded),
    // then by the larger least margin (rounded); within the others, by the
    // higher yield first, then as the first.
    std::vector<Candidate> candidates;
    bool cancelled = false;
    // none found: why, in English, for logs and tests
    std::string detail;
};

// Progress from 0 to 1, called from the worker threads.
using DesignProgress = std::function<void(double share)>;

// The whole task: every candidate and order, rounding, the yield runs
// spread over `threads` threads (0: every core; the result is the same on
// any number). Stops soon after `cancel` turns true (cancelled set, the
// candidates so far kept). Throws std::invalid_argument, naming the input,
// for a task that is not sound (a band not 0 < low ≤ high, a resistance,
// power, SWR above 1, tolerance in [0, 100), Q, ripple, builds ≥ 1 not
// sound, more than four amplifier levels, figures not finite).
OutputDesign DesignOutputNetwork(const OutputTask& task, const CoilWinder& winder = {},
                                 const std::atomic<bool>* cancel = nullptr,
                                 const DesignProgress& progress = {}, unsigned threads = 0);

}  // namespace vortan
