// A transmitter's harmonic low-pass filter between two equal resistances:
// a normalised prototype scaled to a ladder, and the design for a band, a
// limit on harmonics and an in-band SWR, each candidate judged by the same
// two-port analysis (analysis/ladder.h) the response window shows. No
// toolkit here; frequencies in Hz, resistances in ohms.
#pragma once

#include "analysis/ladder.h"
#include "synthesis/prototype.h"

#include <optional>
#include <string>
#include <vector>

namespace vortan {

// The prototype at `sourceOhm` with its 1 rad/s edge at cutoffHz: shunt
// capacitors C = g/(2π·fc·R), series inductors L = g·R/(2π·fc), a Cauer
// partner (F) scaled as a capacitor and set beside its inductor, in
// parallel. Coils take coilQ, capacitors (partners too) capacitorQ. The
// load is g[n+1]·R when the last element is a shunt capacitor and R/g[n+1]
// when it is a series inductor (g[n+1] is then a conductance: an even-order
// Chebyshev between 1 Ω and 1/g[n+1] Ω has its ripple, and with g[n+1] Ω it
// has not). Names C1, L2, C3 … by position. Throws std::invalid_argument for
// a prototype of no element, a g or partner not finite or below 0 (g not
// above 0), and a resistance, frequency or Q not above 0.
Ladder ScalePrototype(const Prototype& prototype, double sourceOhm, double cutoffHz,
                      double coilQ, double capacitorQ);

enum class LowPassKind { Butterworth, Chebyshev, Cauer };

struct LowPassTask {
    double bandLow = 0;   // Hz, the band's bottom edge
    double bandHigh = 0;  // Hz, its top edge
    double source = 50;   // ohm
    double load = 50;     // ohm; the filter is for equal resistances
    double limitDb = 50;  // below the carrier at every harmonic (LimitAt)
    double marginDb = 6;  // asked beyond the limit
    double swr = 1.5;     // the in-band SWR to hold
    // The room kept in the cutoff for the parts' tolerance: the SWR is held
    // up to bandHigh·(1 + guard), so that parts that come out high (which
    // lower the cutoff by about their tolerance) still hold it in the band.
    double guard = 0.05;
    double coilQ = kLossless;
    double capacitorQ = kLossless;
    // The amplifier's own levels at 2f, 3f, 4f, 5f in dBc (below the
    // carrier: negative); empty where not known, and the filter must then
    // give the whole attenuation.
    std::vector<double> amplifierDbc;
};

// A task for the band at the peak envelope power between `ohm` at both
// ends: the limit of LimitAt() at the edge that asks the more (the row
// changes at 30 MHz), the defaults otherwise. Throws as LimitAt().
LowPassTask TaskForBand(double bandLow, double bandHigh, double pepWatts, double ohm = 50);

// A harmonic's least attenuation over the band.
struct HarmonicOverBand {
    int k = 2;                 // of k·f
    double worstF = 0;         // the fundamental in the band where it is least, Hz
    double filterDb = 0;       // the filter alone: gain at f over gain at k·f, dB (positive)
    double belowCarrierDb = 0; // with the amplifier's own level; filterDb when none is given
    double marginDb = 0;       // belowCarrierDb − the limit; the task asks marginDb ≥ its margin
};

// A ladder's figures over a band from `low` to `high` (low == high: one
// frequency): the worst SWR, the least efficiency, and each harmonic's least
// attenuation with its margin against limitDb. The one sampling that the
// filter's design and the output network's band analysis share, lean
// enough for a yield's builds: the SWR at nine frequencies across the band,
// the worst refined between its neighbours; each harmonic at the band's
// edges, and where a transmission zero (a resonator's) lies at or below
// k·[low, high], searched between the zeros, whose loss falls from each
// zero to one least and rises to the next: a notch that moves off 2× the
// bottom edge leaves its rising side in the harmonic band, and that is
// found. Throws what Transmit() throws, and std::invalid_argument for more
// than four amplifier levels.
struct BandFigures {
    double worstSwr = 1;
    double worstSwrF = 0;
    double leastEfficiency = 1;
    std::vector<HarmonicOverBand> harmonics;  // 2f … 5f
    double marginDb = 0;                      // the least of the harmonics'
};
BandFigures FiguresOverBand(const Ladder& ladder, double low, double high,
                            const std::vector<double>& amplifierDbc, double limitDb);

enum class LowPassShortfall {
    None,
    HarmonicInBand,  // the band is an octave or wider: 2× its bottom edge lies in it
    Ripple,          // the ripple alone gives an SWR above the task's (rippleSwr)
    ZeroPlacement,   // Cauer: no prototype puts its first zero on 2× the bottom edge
    Order,           // no odd order up to kMaxLowPassOrder meets the limit with the margin
};

inline constexpr int kMaxLowPassOrder = 11;

// The SWR an equal-ripple passband of rippleDb gives at its ripple's peaks:
// |Γ|² = 1 − 10^(−ripple/10).
double ChebyshevRippleSwr(double rippleDb);

struct LowPassDesign {
    LowPassKind kind = LowPassKind::Chebyshev;
    double rippleDb = 0;
    bool found = false;
    bool filterAlone = true;  // no amplifier levels were given

    // The design found, or with shortfall Order the best tried (the highest
    // order); empty ladder for the other shortfalls.
    Ladder ladder;
    int order = 0;
    double cutoff = 0;        // Hz: the prototype's 1 rad/s edge (−3 dB for Butterworth, the ripple edge otherwise)
    double stopbandEdge = 0;  // Cauer: the prototype's stopband edge, rad/s
    double firstZero = 0;     // Cauer: the lowest transmission zero, Hz
    double worstSwr = 1;      // over the band
    double worstSwrF = 0;
    std::vector<HarmonicOverBand> harmonics;  // 2f … 5f
    double marginDb = 0;      // the least of the harmonics' margins against the limit
    double efficiency = 1;    // at the band's centre
    int parts = 0;            // coils and capacitors, partners included

    // Why not, and what would make it possible.
    LowPassShortfall shortfall = LowPassShortfall::None;
    double rippleSwr = 1;        // Ripple: the SWR of the ripple; the largest ripple that holds the task's SWR is maxRippleDb
    double maxRippleDb = 0;
    int shortHarmonic = 0;       // Order: the harmonic furthest from the limit at the highest order
    double neededDb = 0;         // Order: the limit plus the margin
    double reachedDb = 0;        // Order: what the highest order gives at shortHarmonic
    // Order, Butterworth or Chebyshev: a Cauer filter meets the task (of the
    // same ripple; for Butterworth of 0,1 dB or half the ripple that holds
    // the SWR, whichever is less), and its order
    bool cauerMeets = false;
    int cauerOrder = 0;
    std::string detail;          // English, for logs and tests; a view writes its own text from the figures
};

// The lowest odd order up to kMaxLowPassOrder of the kind whose worst SWR
// over the band holds the task's and whose least attenuation at 2f … 5f of
// every frequency of the band meets the limit plus the margin. Odd orders
// only: between equal resistances an even-order Chebyshev ladder does not
// exist (its load is not its source), nor the classic even-order Cauer one,
// and an odd ladder starts and
// ends in a capacitor, one coil fewer than the even one above it.
//
// The cutoff is the lowest that holds the SWR (with the parts' Qs) up to
// bandHigh·(1 + guard): for Butterworth where its SWR rises to the task's;
// for Chebyshev and Cauer, whose passband holds the ripple's SWR, the ripple
// edge lies where the SWR past it reaches the task's, a little above the
// band's top edge when the ripple's SWR is close to the task's. A Cauer
// stopband edge is chosen so that the first transmission zero lands on 2×
// the band's bottom edge, the lowest harmonic frequency. rippleDb is not
// used for Butterworth. Throws std::invalid_argument for a band not 0 <
// low < high, resistances not above 0 or not equal, an SWR not above 1, a
// ripple not above 0 (Chebyshev, Cauer), a guard below 0, a Q not above 0,
// more than four amplifier levels, figures not finite.
LowPassDesign DesignLowPass(const LowPassTask& task, LowPassKind kind, double rippleDb);

// The filter DesignLowPass tries at one odd order (from 1, Cauer from 3,
// up to kMaxLowPassOrder), judged as it judges it: found when it meets the
// task; shortfall HarmonicInBand or Ripple as DesignLowPass's, ZeroPlacement
// for a Cauer order whose first zero cannot be put on 2× the bottom edge,
// and Order when it does not meet. For a network of which the filter is a
// part, judged whole. Throws as DesignLowPass, and std::invalid_argument
// for an order not odd or out of that range.
LowPassDesign DesignLowPassOrder(const LowPassTask& task, LowPassKind kind, double rippleDb, int order);

}  // namespace vortan
