// A variant of a network at the transmitter's power: what every part must
// stand (its voltage, current, reactive power and loss), where the power
// goes (the coil's and the capacitors' losses, the efficiency), the
// harmonics against the limit for the power, and the bands around f. Every
// view of a network (the response window's tables, the build sheet) shows
// these figures and computes none of its own. Watts are into the load,
// peak envelope power; frequencies in Hz; voltages and currents RMS unless
// named peak.
#pragma once

#include "analysis/ladder.h"
#include "analysis/variants.h"

#include <optional>
#include <string>
#include <vector>

namespace vortan {

// The limit on harmonics for the power: its row of ITU RR Appendix 3 (see
// HarmonicLimitDb), that row's fixed figure (50 dB below 30 MHz, 70 dB from
// there on) and what it asks at the power, the lesser of 43 + 10·log10(P/W)
// and that figure, in dB below the carrier. Throws std::invalid_argument as
// HarmonicLimitDb() does.
struct HarmonicLimit {
    LimitRow row = LimitRow::AmateurBelow30MHz;
    double capDb = 50;
    double dB = 50;
};
HarmonicLimit LimitAt(double pepWatts, double f);

struct PartAtPower {
    std::string name;
    Part part = Part::Inductor;
    PartRole role = PartRole::Part;
    double value = 0;          // F or H
    double reactance = 0;      // |X| at f, ohm
    double voltageRms = 0;     // V
    double voltagePeak = 0;    // V, √2 × RMS
    double currentRms = 0;     // A
    double reactivePower = 0;  // var, |V·I*| imaginary part
    double loss = 0;           // W: I²·R of the part's loss resistance
    // What to buy, for a part to buy (not a generator's own capacitance).
    StandardPart standard;
    // A capacitor's least voltage rating, kCapacitorVoltageMargin × peak,
    // and the common rating to buy (CapacitorRating(): 0 beyond the highest).
    double leastRatingVolts = 0;
    double ratingVolts = 0;

    // A resonator's capacitor (AtPower::partners): the element whose coil
    // it stands beside. Empty for a row of an element itself; a resonator's
    // element row holds its coil's own figures.
    std::optional<std::size_t> partnerOf;

    bool ToBuy() const { return role != PartRole::GeneratorCapacitance; }
};

// What the design calls a resonator's capacitor: "C2" beside "L2" (a coil's
// name without its leading L), else the coil's name and "C".
std::string PartnerName(const Element& coil);

// A resonator's two parts, each with its own voltage and current from the
// resonator's state at f: in the line the two in parallel share the
// voltage, shunted the two in series share the current. The capacitor is
// named PartnerName().
struct ResonatorParts {
    Element coil;
    Element capacitor;
    ElementState coilState;
    ElementState capacitorState;
};
ResonatorParts SplitResonator(const Element& resonator, const ElementState& state, double f);

// One part's figures from the state Analyse() gives it, scaled to the power
// (AtLoadPower()): its voltage, current, reactive power and loss, for a
// capacitor its least rating and the rating to buy, and for a part to buy
// its ChooseStandardPart(). FiguresAtPower() takes one for each element; a
// designed network's parts (synthesis/parts.h) one for a resonator's coil
// and one for its capacitor, each with its own state.
PartAtPower PartFigures(const Element& element, PartRole role, const ElementState& state);

struct HarmonicAtPower {
    int k = 2;           // of k·f
    double dBc = 0;      // transmission at k·f relative to f's (below the carrier: negative)
    double marginDb = 0; // how far below the limit it lies: −dBc − limit; below 0 it falls short by −marginDb

    bool Meets() const { return marginDb >= 0; }
};

struct AtPower {
    double f = 0;
    double watts = 0;
    Complex Zin;                // into the network at f, the load connected
    double swr = 1;             // of Zin against the source resistance
    double mismatchLossDb = 0;  // MismatchLossDb()
    double gainDb = 0;          // transmission at f (transducer gain)
    double inputPower = 0;      // W the source delivers into the network
    double efficiency = 1;      // watts / inputPower
    double coilLoss = 0;        // W, all coils
    double capacitorLoss = 0;   // W, all capacitors, a resonator's too
    // SWR at f with every part to buy replaced by its standard part or pair
    double standardPartsSwr = 1;
    HarmonicLimit limit;
    std::vector<HarmonicAtPower> harmonics;  // 2f … 5f
    // As the variant's elements; a resonator's row is its coil alone.
    std::vector<PartAtPower> parts;
    // Each resonator's capacitor, in the order of their elements.
    std::vector<PartAtPower> partners;

    // Every part to list: each element's row, a resonator's capacitor after
    // its coil.
    std::vector<const PartAtPower*> Rows() const;
    // The capacitor beside element e's coil; null for no resonator.
    const PartAtPower* PartnerOf(std::size_t element) const;

    // The tank's L1 (its circuit voltage is the coil's); null but for a tank.
    const PartAtPower* TankCoil() const;
};

// The variant's lossy network at f with `watts` in its load. Throws
// std::invalid_argument for a variant that cannot be built, a power not
// finite and above 0, and whatever Analyse() refuses.
AtPower FiguresAtPower(const Variant& variant, double f, double watts);

// The bands around f: the SWR bands for SWR 1,5 and 2 (PI and L), the −3 dB
// band of the transmission (a tank). Each is there only for the networks
// whose views show it. Throws as FiguresAtPower().
struct Bands {
    std::optional<Band> swr15;
    std::optional<Band> swr20;
    std::optional<PeakBand> minus3Db;
};
Bands VariantBands(const Variant& variant, double f);

}  // namespace vortan
