// The transmitter's output network that meets the harmonic limit: for a
// band (or a frequency), the resistances, the power and the limit, every
// candidate (the PI at the loaded Q the limit needs, the PI-L, and an L,
// PI or PI-L match followed by a low-pass filter), each analysed across the
// band and at 2f … 5f by the two-port analysis of analysis/ladder.h,
// rounded to parts a builder can buy, analysed again, its tolerance yield
// run, and ranked. No toolkit here; frequencies in Hz, resistances in ohms.
#pragma once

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
// their least attenuation lies. Throws what Analyse() throws.
OverBand AnalyseOverBand(const Ladder& ladder, const OutputTask& task);

// Why a candidate has no network, and what would make one possible.
enum class CandidateShortfall {
    None,
    RatioTooSmall,  // Ri and Ro too close for a PI at the needed Q… (detail says)
    NoQ,            // PI: no loaded Q holds the SWR over the band and meets the limit
    LowPass,        // the filter: see lowPass.shortfall
    Order,          // no order up to kMaxLowPassOrder meets the limit with the margin
    Cancelled,
};

struct Candidate {
    CandidateKind kind = CandidateKind::Pi;
    MatchKind match = MatchKind::None;  // MatchAndFilter
    LowPassKind filter = LowPassKind::Chebyshev;
    double rippleDb = 0;
    int order = 0;          // the filter's
    double loadedQ = 0;     // PI and PI-L (and a PI or PI-L match): the Q it is designed at
    bool found = false;
    CandidateShortfall shortfall = CandidateShortfall::None;
    std::string detail;     // English, for logs and tests; a view writes its own text from the figures
    double neededDb = 0;    // the limit plus the margin
    double reachedDb = 0;   // the least attenuation reached (shortfall NoQ, Order)
    int shortHarmonic = 0;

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

struct OutputDesign {
    OutputTask task;
    double limitDb = 0;
    // the found ones ranked, best first, then those not found (with why)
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
