// A ladder network written out for other programs: as a Touchstone 1.1
// file of its S-parameters (.s2p) and as a SPICE deck (.cir) that ngspice
// and LTspice read. Plain text in the C locale, whatever the user's.
#pragma once

#include "analysis/ladder.h"

#include <span>
#include <string>

namespace vortan {

// What a file says about itself in its comments; the date as the caller
// writes it. A line break in either becomes a space.
struct ExportHeader {
    std::string network;
    std::string date;
};

// The figure as the shortest text that reads back as the same double, in
// the C locale, the exponent without "+" or leading zeros ("1e-9", "50").
std::string ExportFigure(double x);

// The ladder's S-parameters (Scattering()) between two ports of `reference`
// ohms at each frequency, as a Touchstone 1.1 two-port file: the option
// line "# Hz S RI R <reference>" and one line "f S11 S21 S12 S22" per
// frequency, real and imaginary parts. Throws std::invalid_argument for no
// frequencies, frequencies not finite, not above 0 or not increasing, and
// for whatever Scattering() refuses.
std::string TouchstoneS2p(const Ladder& ladder, std::span<const double> frequencies, double reference,
                          const ExportHeader& header);

// A SPICE deck's analysis: an AC sweep of `pointsPerDecade` points a decade
// from `from` to `to` Hz; each part's loss a series resistance from its Q at
// `qFrequency` Hz.
struct SpiceSweep {
    double qFrequency = 0;
    double from = 0;
    double to = 0;
    int pointsPerDecade = 100;
};

// The ladder as a SPICE deck: a 1 V AC source (node 1) behind the ladder's
// source resistance, the elements from node 2 on, the load resistor at the
// last node, nodes numbered from the source (the line's next node before the
// inner nodes of the parts that lead to it). A resonator is its coil and capacitor, side by side
// in the line or in series to ground. Element names come from the
// elements' own, cut to the letters, digits and "_" they begin with,
// starting with the letter SPICE reads as the part's kind, and unique.
// Throws std::invalid_argument for a source or load resistance not finite or
// not above 0, an element Impedance() refuses, or a sweep not 0 < from < to
// (finite), with a Q frequency not finite or not above 0 or no points.
std::string SpiceNetlist(const Ladder& ladder, const SpiceSweep& sweep, const ExportHeader& header);

}  // namespace vortan
