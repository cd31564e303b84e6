// Linear ladder networks of series and shunt R, L and C between a source
// resistance and a load resistance: impedances, transmission, SWR, the
// voltage across and the current through every element, frequency sweeps.
// This is analysis beside the windows' own results, in ordinary double
// precision; frequencies in Hz, values in ohms, henries and farads.
#pragma once

#include <complex>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace vortan {

using Complex = std::complex<double>;

enum class Placement { Series, Shunt };
enum class Part { Resistor, Inductor, Capacitor };

inline constexpr double kLossless = std::numeric_limits<double>::infinity();

// One element; its unloaded Q holds at every frequency (the loss resistance
// follows the reactance), which is close enough over a few octaves. A value
// must be finite and above 0 and Q above 0 (kLossless for none) for the
// element to be analysed; a resistor's Q is not used.
struct Element {
    std::string name;
    Placement placement = Placement::Series;
    Part part = Part::Inductor;
    double value = 0;  // ohm, H or F
    double Q = kLossless;
    // An inductor with a capacitor of this value (F) beside it makes a
    // resonator: in series with the line, the two in parallel (a trap that
    // blocks its resonance); shunted, the two in series (a trap that shorts
    // it). 0: a single part. The capacitor's own Q is partnerQ.
    double partner = 0;
    double partnerQ = kLossless;

    bool IsResonator() const { return partner > 0; }
};

// Elements in order from the source to the load.
struct Ladder {
    double source = 50;  // ohm
    double load = 50;    // ohm
    std::vector<Element> elements;
};

// The element's impedance at f; +inf·j for a capacitor at 0 Hz. Throws
// std::invalid_argument for a value not finite or not above 0, or a Q not
// above 0 or NaN.
Complex Impedance(const Element& element, double f);

// Voltage across an element and current through it (rms phasors).
struct ElementState {
    Complex Z;
    Complex V;
    Complex I;

    // Re and Im of V·I*: the power it dissipates and its reactive power.
    double Loss() const { return (V * std::conj(I)).real(); }
    double Reactive() const { return (V * std::conj(I)).imag(); }
};

struct Response {
    double f = 0;
    Complex Zin;       // looking into the network with the load connected
    double swr = 1;    // of Zin against the source resistance
    double gainDb = 0; // transducer gain: load power over the source's available power
    Complex Vin;       // at the input terminals
    Complex Iin;
    Complex Vload;
    std::vector<ElementState> elements;  // as Ladder::elements

    double InputPower() const { return (Vin * std::conj(Iin)).real(); }
};

// The network at f driven by a source of 1 V rms EMF behind its resistance.
// Throws std::invalid_argument, naming what is wrong, for a source or load
// resistance or a frequency not finite or not above 0, and for an element
// Impedance() refuses. So do Sweep() and the bands, which build on it.
Response Analyse(const Ladder& ladder, double f);

// The transmission alone: what Analyse() gives of Zin, the SWR and the gain,
// and the efficiency (load power over the power into the network), from the
// same computation without the elements' states, for the loops that analyse
// a network at many frequencies (a band, the harmonics, a yield's builds).
// Throws as Analyse().
struct Transmission {
    double f = 0;
    Complex Zin;
    double swr = 1;
    double gain = 1;    // transducer gain, a ratio
    double gainDb = 0;  // the same in dB
    double efficiency = 1;
};
Transmission Transmit(const Ladder& ladder, double f);
// The transducer gain alone, a ratio (10·log10 of it is Analyse()'s gainDb).
double PowerGain(const Ladder& ladder, double f);

// The ladder as a two-port apart from its terminations: its chain (ABCD)
// matrix, V1 = A·V2 + B·I2 and I1 = C·V2 + D·I2 with I2 flowing out to the
// load, from the same walk from the load back to the source as Analyse().
// Throws std::invalid_argument for a frequency not finite or not above 0 and
// for an element Impedance() refuses.
struct ChainMatrix {
    Complex A, B, C, D;
};
ChainMatrix Abcd(const Ladder& ladder, double f);

// The S-parameters of the two-port between two ports of `reference` ohms
// (not the ladder's own source and load), port 1 at the source's end. A
// lossless resonator exactly at its resonance (an open in the line, a short
// to ground) lets nothing through: S21 = S12 = 0, and each port sees the
// network up to it. Throws as Abcd() and for a reference not finite or not
// above 0.
struct SParameters {
    Complex s11, s21, s12, s22;
};
SParameters Scattering(const Ladder& ladder, double f, double reference);

// The same response scaled so that the load takes `watts`.
Response AtLoadPower(const Response& response, double loadResistance, double watts);

double Swr(Complex Z, double reference);
// Reflection loss in dB (positive): the share of available power turned back.
double MismatchLossDb(Complex Z, double reference);

// n ≥ 2 points from `from` to `to` evenly spaced on a logarithmic scale.
std::vector<double> LogFrequencies(double from, double to, int n);

std::vector<Response> Sweep(const Ladder& ladder, std::span<const double> frequencies);

// A run of frequencies where a condition holds, and whether it goes on past
// the limits it was looked for within.
struct FrequencyRun {
    double low = 0;
    double high = 0;
    bool lowBeyond = false;   // it still holds at the lower limit; low is that limit
    bool highBeyond = false;  // it still holds at the upper limit; high is that limit
};

// The run around `start` where `holds` does, between lowLimit and highLimit.
// Grows outwards from start in steps that begin at 10^-7 of the frequency
// and double up to 0,17 %, then bisects each edge to 10^-9 of it: a run of
// any width is found, while a gap in it narrower than 0,17 % may be stepped
// over. Throws std::invalid_argument unless 0 < lowLimit ≤ start ≤
// highLimit, all finite, and the condition holds at start.
FrequencyRun GrowRun(double start, double lowLimit, double highLimit,
                     const std::function<bool(double)>& holds);

// A range of frequencies around f where the SWR stays at or below a limit.
struct Band {
    bool found = false;
    bool containsF = false;  // false: the nearest such range misses f
    double low = 0;
    double high = 0;
    bool lowBeyond = false;   // the range goes on below f/2; low is f/2
    bool highBeyond = false;  // the range goes on above 2f; high is 2f
    double Width() const { return high - low; }
};

// The contiguous range where SWR ≤ limit nearest to f (on a logarithmic
// scale), looked for between f/2 and 2f, with its edges as GrowRun() finds
// them. When f misses the limit the range is looked for in the same growing
// steps outwards from f, a narrower dip at each local minimum of the SWR
// between them.
Band SwrBand(const Ladder& ladder, double f, double limit);

// The −3 dB band of the transmission around its peak near f. The peak is
// climbed to from f, however narrow; `found` when it lies between f/2 and
// 2f and so do both frequencies where the transmission has fallen by
// 10·log10(2) dB from it. `peak` holds the frequency of the highest
// transmission reached even when not found (f/2 or 2f when the transmission
// still rises there); low and high and the flags are as of SwrBand().
struct PeakBand {
    bool found = false;
    double peak = 0;
    double low = 0;
    double high = 0;
    bool lowBeyond = false;
    bool highBeyond = false;
    double Width() const { return high - low; }
};
PeakBand MinusThreeDbBand(const Ladder& ladder, double f);

// The attenuation of spurious emissions, harmonics among them, that ITU
// Radio Regulations Appendix 3 (table of spurious domain emission limits)
// asks of an amateur station, in dB below the fundamental. The row follows
// the operating frequency f: below 30 MHz the amateur services' row,
// 43 + 10·log10(P/W) dB or 50 dB; from 30 MHz on the general row,
// 43 + 10·log10(P/W) dB or 70 dB; whichever is less stringent. P is the
// peak envelope power supplied to the antenna. Throws std::invalid_argument
// for a power or frequency not finite or not above 0.
enum class LimitRow { AmateurBelow30MHz, General };
LimitRow HarmonicLimitRow(double f);
// The row's fixed figure: 50 dB for the amateur services below 30 MHz, 70 dB
// for the general row.
double LimitRowCapDb(LimitRow row);
double HarmonicLimitDb(double pepWatts, double f);
// The row below 30 MHz, whatever the frequency.
double HarmonicLimitDb(double pepWatts);

}  // namespace vortan
