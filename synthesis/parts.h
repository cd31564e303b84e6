// The parts a builder buys for a designed network: each computed value
// rounded to a standard capacitor (or a parallel pair) or wound as a coil
// through a coil model, and what each part must stand at the transmitter's
// power. No toolkit here; values in F and H, frequencies in Hz.
#pragma once

#include "analysis/ladder.h"
#include "analysis/variants.h"
#include "values/eseries.h"

#include <functional>
#include <optional>
#include <span>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vortan {

// What a coil model makes of a coil the network needs: asked with the L it
// needs at f, the voltage across it and the current through it at the PEP,
// and the power the network carries.
struct CoilRequest {
    std::string name;  // "L2"
    double L_H = 0;
    double f_Hz = 0;
    double voltageRms = 0;
    double currentRms = 0;
    double power_W = 0;
};

// The coil as it will be wound.
struct WoundCoil {
    double L_H = 0;  // what the winding gives at f (the network is analysed with it)
    double Q = 0;    // its unloaded Q there
    std::string winding;     // how to wind it, UTF-8, in the view's words: "T-106-2: 15 zw. drutu 1,6 mm"
    std::string verdict;     // the model's flux and heat verdict, UTF-8: its conclusion line
    bool works = true;       // false: the model says it cannot work at this drive
};

// Empty when the model cannot wind the coil (the design then keeps the
// task's coil Q and the computed L, and says the coil has no winding).
// Called from the design's worker thread, one call at a time.
using CoilWinder = std::function<std::optional<WoundCoil>(const CoilRequest&)>;

enum class Dielectric {
    None,        // a coil
    C0G,         // C0G/NP0 ceramic (class 1)
    SilverMica,  // silver mica
    Transmitting // beyond what small parts stand: a transmitting (mica, vacuum or ceramic doorknob) capacitor
};

// One part to buy: an element of the ladder, or the capacitor beside a
// resonator's coil (`partner`).
struct DesignPart {
    std::string name;          // "C1", "L2", "C2" for L2's partner
    std::size_t element = 0;   // its element in the ladder
    bool partner = false;      // the element's partner capacitor
    Part part = Part::Capacitor;
    double designed = 0;       // F or H as computed
    StandardPart standard;     // capacitors: the E-series part or pair; coils: value = the wound L
    double Q = kLossless;      // the Q it is analysed with
    // at the PEP: the most over the frequencies the stress is taken at
    double voltagePeak = 0;
    double currentRms = 0;
    double loss = 0;           // W
    double leastRatingVolts = 0;  // capacitors: kCapacitorVoltageMargin × peak
    double ratingVolts = 0;       // the common rating to buy; 0 beyond the highest
    Dielectric dielectric = Dielectric::None;
    // coils
    std::optional<WoundCoil> wound;  // empty: no winding (typed Q, computed L)
};

struct RoundingTask {
    ESeries capacitorSeries = ESeries::E12;
    double f = 0;          // Hz, the band's centre: where the coils are wound for and the stress is taken
    double pepWatts = 100; // into the load
    double coilQ = kLossless;       // where no winding gives one
    double capacitorQ = kLossless;
    // Hz, where the stress is taken as well (the band's edges): each part is
    // rated for the most it sees at any of them
    std::vector<double> alsoStressAt;
};

struct RoundedNetwork {
    Ladder ladder;                  // as bought and wound, with the parts' Q
    std::vector<DesignPart> parts;  // in the ladder's order, a resonator's coil then its capacitor
};

// The ladder rounded: every capacitor (partners too) to its nearest value of
// the series when that lies within kSingleTolerancePercent, else the pair in
// parallel that comes closer; every coil wound through `winder` (when given)
// at the voltage and current the designed ladder puts on it at the PEP, or
// else kept at its computed L with the task's coil Q. Then the stress of
// every part in the rounded ladder at f and alsoStressAt at the PEP. A wound coil's L and
// Q go into the ladder where they are figures that can be used (an L
// finite and above 0, a Q above 0), the computed L and the task's coil Q
// where not. Capacitors take the task's capacitor Q. Every part keeps its
// designed value; `standard` is a capacitor's part or pair (a pair's
// dielectric is the less common of its two parts'), a coil's L as wound
// (or computed), and `wound` what the winder gave, if anything. Throws
// std::invalid_argument for a ladder Analyse() refuses or a task not sound
// (f or the power not finite and above 0, a Q not above 0).
RoundedNetwork RoundParts(const Ladder& designed, const RoundingTask& task, const CoilWinder& winder = {});

// Every part's stress in `ladder` at f with pepWatts in the load (parts
// listed as RoundParts does, `standard` and `wound` left empty; `designed`
// and Q are the ladder's own). A part alone has the state Analyse() gives
// its element, as FiguresAtPower() reports it; of a resonator, the coil and
// the capacitor in the line both take the element's voltage, each its own
// current, and shunted both carry its current, each with its own voltage.
// A capacitor has its least rating, the common rating to buy
// (CapacitorRating()) and ChooseDielectric() for its value and that least
// rating. Throws std::invalid_argument for a power not finite and above 0
// and what Analyse() refuses.
// At `also` as well, each part's figures the most it sees at any (throws
// std::invalid_argument for one not finite and above 0).
std::vector<DesignPart> PartsAtPower(const Ladder& ladder, double f, double pepWatts,
                                     std::span<const double> also = {});

// The dielectric for a capacitor of `farads` that must stand `leastRatingVolts`:
// never a class-2 ceramic in an output network (its capacitance moves with
// voltage and heat, and it is lossy). That of the first series of
// BuiltInDielectrics() made in the value and up to the rating; Transmitting
// beyond them all. Throws std::invalid_argument for a value not finite and
// above 0 or a rating not finite and at least 0, and DataFileError as
// BuiltInDielectrics().
Dielectric ChooseDielectric(double farads, double leastRatingVolts);
// The dielectric of a capacitor as bought: a pair's is the less common of
// its two parts' (both must be made in it).
Dielectric BoughtDielectric(const StandardPart& bought, double leastRatingVolts);

// A series of C0G or silver mica capacitors: the values and the ratings it
// is made in, from a manufacturer's datasheet.
struct DielectricRange {
    Dielectric dielectric = Dielectric::C0G;
    std::string series;        // "Vishay VJ HVArc Guard (surface mount MLCC)"
    double highestVolts = 0;   // its highest DC rating
    double lowestFarads = 0;   // the smallest value it is made in
    double highestFarads = 0;  // the largest
    std::string source;
};

// The same among `ranges`, in their order.
Dielectric ChooseDielectric(double farads, double leastRatingVolts, std::span<const DielectricRange> ranges);

// Reads the table of series (a data file, datafile/datafile.h): the header
// "dielectric,series,highest_volts,lowest_pf,highest_pf,source", one series
// a row in the order they are chosen. Throws DataFileError naming the line
// of a dielectric other than "C0G" or "silver mica", a row with no series or
// no source, a rating not above 0, or values not 0 < lowest < highest.
std::vector<DielectricRange> ParseDielectricTable(std::string_view text);

// The text of data/capacitor-dielectrics.csv as compiled in.
std::string_view DielectricsCsv();
// Its series, read when first asked for (safely from several threads).
// Throws DataFileError, each time asked, when the text is not sound.
const std::vector<DielectricRange>& BuiltInDielectrics();

// The nearest value of the series, or the parallel pair that comes closer,
// as ChooseStandardPart() does for E12 (it is ChooseStandardPart() in the
// series).
StandardPart ChooseCapacitor(double farads, ESeries series);

}  // namespace vortan
