// A saved output-network design: a documented, versioned text file holding
// the task, the chosen candidate and its parts, written by the program and
// read back with errors that name the line. No toolkit here; the window
// writes the text with a file that replaces the old one only when whole.
//
// The format. UTF-8 text, one item a line; a line ends in LF or CR LF, and
// spaces and tabs around it are no part of it; a blank line, or one whose
// first character is '#', is a comment. The first line that is not one is
// the version, "vortan-design 1"; every further line is "key = value"
// (spaces around the key and around the value are no part of them). Each
// key below comes once and must be there, but `designed`, `rounded` and
// `part`, which come once for each element or part, in order:
//   the task (OutputTask)
//     band = 80 m                       bandName, maybe empty
//     band_low_hz = 3500000             bandLow, above 0
//     band_high_hz = 3800000            bandHigh, above 0
//     ri_ohm = 50                       Ri, above 0
//     ro_ohm = 50                       Ro, above 0
//     pep_w = 100                       pepWatts, above 0
//     margin_db = 6                     marginDb
//     amplifier_dbc = -35;-45           amplifierDbc at 2f, 3f … (at most four); empty: none
//     swr = 1.5                         swr
//     capacitor_tolerance_percent = 5   tolerances.capacitorPercent
//     coil_tolerance_percent = 5        tolerances.coilPercent
//     coil_q = 200                      coilQ, above 0
//     capacitor_q = 1000                capacitorQ, above 0
//     wind_coils = 1                    windCoils: 0 or 1
//     ripple_db = 0.1                   rippleDb
//     capacitor_series = E12            capacitorSeries: E6, E12 or E24
//     builds = 10000                    builds, a whole number from 1
//     seed = 1                          seed, a whole number from 0 to 2^64 − 1
//   the chosen candidate (Candidate)
//     kind = match-and-filter           pi, pi-l or match-and-filter
//     match = pi                        none, l, pi or pi-l
//     filter = cauer                    butterworth, chebyshev or cauer
//     filter_ripple_db = 0.1            rippleDb
//     order = 5                         order, a whole number from 0
//     loaded_q = 12                     loadedQ
//     designed_source_ohm = 50          designed.source, above 0
//     designed_load_ohm = 50            designed.load, above 0
//     designed = <name>;<S|P>;<C|L|R>;<value>;<Q>;<partner>;<partnerQ>
//                                       an element of `designed`, from the source:
//                                       S series, P shunt; C, L or R; value in F, H
//                                       or ohm above 0; Q above 0; partner in F, 0
//                                       for none; partnerQ above 0
//     rounded_source_ohm = 50           rounded.ladder.source
//     rounded_load_ohm = 50             rounded.ladder.load
//     rounded = …                       an element of rounded.ladder, as `designed`
//     part = <name>;<element>;<partner 0|1>;<C|L|R>;<S|P>;<designed>;<value>;<first>;<second>;<Q>;<winding>
//                                       a part of rounded.parts: its element (from 0
//                                       in rounded.ladder), 1 for the element's
//                                       partner capacitor, what it is and how it is
//                                       placed (as its element, which it must match),
//                                       the value designed, standard.value,
//                                       standard.first and .second (0: none), its Q,
//                                       and the winding text (empty: not wound).
// Figures are written in the C locale (std::to_chars, the shortest text that
// reads back the same double; a lossless Q is "inf"), whatever the
// process's locale, and read so (std::from_chars); none may be "nan", and
// only a Q may be "inf". Texts (the band, names, the winding) are written
// with '\' as "\\", ';' as "\;", a line feed as "\n", a carriage return
// as "\r", and a space or a tab at either end as "\s" or "\t", so that no
// text breaks its line and every one reads back as it was.
// What the file does not hold the program works out again: the candidate's
// figures, its yield and ranking, each part's stress and dielectric, a
// winding's verdict. Read back, the candidate is `found`, a part's
// standard.inRange is whether it has a first part and its deviation that of
// its value from the designed one, and a wound coil's L and Q are its part's
// value and Q.
//
// Reading refuses, with a DesignFileError that names the line: a first
// line that is no "vortan-design <version>" or a version below 1; a
// version above kDesignFileVersion (Newer(), before any other line is
// read); a line that is no "key = value", a key not named above, one given
// twice, a figure or word that is not one the key takes, a text with a '\'
// not followed by '\', ';', 'n', 'r', 's' or 't'; a part whose element is no element
// of the rounded ladder, whose partner flag names no resonator, or which is
// not what its element is. A key missing is refused with line 0 (the file
// as a whole). what() reads "line 4: …" (just the reason for line 0).
#pragma once

#include "synthesis/outputnetwork.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vortan {

inline constexpr int kDesignFileVersion = 1;

struct SavedDesign {
    OutputTask task;
    Candidate candidate;  // its kind, match, filter, order, Q, designed and rounded ladders, parts
};

class DesignFileError : public std::runtime_error {
public:
    DesignFileError(int line, const std::string& what)
        : std::runtime_error(what), line_(line)
    {
    }
    int Line() const { return line_; }  // from 1; 0 for the file as a whole
    // a newer version than this program reads: refused, not half read
    bool Newer() const { return newer_; }
    void SetNewer() { newer_ = true; }

private:
    int line_;
    bool newer_ = false;
};

std::string WriteDesignText(const SavedDesign& design);
// Throws DesignFileError for a text that is not a design of a version this
// program reads, or a line that is not sound.
SavedDesign ReadDesignText(std::string_view text);

}  // namespace vortan
