// Linear ladder networks of series and shunt R, L and C between a source
// resistance and a load resistance: impedances, transmission, SWR, the
// voltage across and the current through every element, frequency sweeps.
// This is analysis beside the windows' own results, in ordinary double
// precision; frequencies in Hz, values in ohms, henries and farads.
#pragma once

#include <complex>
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
// follows the reactance), which is close enough over a few octaves.
struct Element {
    std::string name;
    Placement placement = Placement::Series;
    Part part = Part::Inductor;
    double value = 0;  // ohm, H or F
    double Q = kLossless;
};

// Elements in order from the source to the load.
struct Ladder {
    double source = 50;  // ohm
    double load = 50;    // ohm
    std::vector<Element> elements;
};

// The element's impedance at f; +inf·j for a capacitor at 0 Hz.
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
// Throws std::invalid_argument for a source or load resistance not above 0,
// or a negative or zero frequency.
Response Analyse(const Ladder& ladder, double f);

// The same response scaled so that the load takes `watts`.
Response AtLoadPower(const Response& response, double loadResistance, double watts);

double Swr(Complex Z, double reference);
// Reflection loss in dB (positive): the share of available power turned back.
double MismatchLossDb(Complex Z, double reference);

// n ≥ 2 points from `from` to `to` evenly spaced on a logarithmic scale.
std::vector<double> LogFrequencies(double from, double to, int n);

std::vector<Response> Sweep(const Ladder& ladder, std::span<const double> frequencies);

// A range of frequencies around f where the SWR stays at or below a limit.
struct Band {
    bool found = false;
    bool containsF = false;  // false: the nearest such range misses f
    double low = 0;
    double high = 0;
    bool lowBeyond = false;   // the band goes on below f/2: low is only f/2
    bool highBeyond = false;  // the band goes on above 2f: high is only 2f
    double Width() const { return high - low; }
};

// The contiguous range where SWR ≤ limit nearest to f, looked for between
// f/2 and 2f, with its edges to 1 part in 10^6.
Band SwrBand(const Ladder& ladder, double f, double limit);

// The −3 dB band of the transmission around its peak near f (between f/2
// and 2f), with the edges to 1 part in 10^6.
struct PeakBand {
    bool found = false;
    double peak = 0;  // frequency of the highest transmission
    double low = 0;
    double high = 0;
    bool lowBeyond = false;   // as in Band
    bool highBeyond = false;
    double Width() const { return high - low; }
};
PeakBand MinusThreeDbBand(const Ladder& ladder, double f);

// The attenuation of spurious emissions that ITU Radio Regulations,
// Appendix 3 (table II, space services excluded, below 30 MHz) asks of an
// amateur station: 43 + 10·log10(P/W) dB or 50 dB, whichever is less
// stringent. Mean power in W, > 0.
double HarmonicLimitDb(double watts);

// The rows of that table: below 30 MHz 43 + 10·log10(P/W) dB or 50 dB, above
// 43 + 10·log10(P/W) dB or 70 dB, whichever is less stringent; P the peak
// envelope power.
enum class LimitRow { AmateurBelow30MHz, General };
LimitRow HarmonicLimitRow(double f);
double HarmonicLimitDb(double pepWatts, double f);

}  // namespace vortan
