// Touchstone files, as vector network analysers and circuit simulators
// save their sweeps: one- and two-port S, Y or Z parameters against
// frequency, read without any toolkit into S-parameters against the file's
// reference resistance.
//
// What is read. Version 1.1 (.s1p, .s2p, whose extension gives the number
// of ports): comments from '!' to the end of a line, wherever they stand;
// the option line "# <unit> <parameter> <format> R <ohms>", its entries in
// any order, each one optional (GHz, S, MA and R 50 when missing); the data,
// one point a frequency followed by its values, a 2-port's in the order
// N11 N21 N12 N22; Z and Y values normalised to R. Version 2.0, from a
// first line "[Version] 2.0": the keywords [Number of Ports], [Two-Port
// Data Order] (12_21 or 21_12), [Number of Frequencies] (checked against the
// data), [Reference] (one resistance a port, maybe on the following lines),
// [Matrix Format] (Full; for a 2-port also Lower or Upper),
// [Number of Noise Frequencies], [Network Data] … [End], the information
// block [Begin Information] … [End Information] skipped; Z and Y values in
// ohms and siemens. The noise data (after a 2-port's network data in
// version 1.1, the [Noise Data] block in 2.0) are skipped with a note.
// Either version: a UTF-8 byte-order mark, LF or CR LF, spaces and tabs
// anywhere between entries, keywords and options in upper or lower case; a
// point's values may go on over several lines, but every point starts a
// line of its own. Figures are read in the C locale whatever the process's
// (std::from_chars), and must be finite.
//
// Refused, with a TouchstoneError naming the line and what was expected
// there: any other number of ports than 1 and 2, a version other than 1.1
// and 2.0, an option or keyword not listed above (G and H parameters, mixed
// modes), a figure that is none or not finite, a point short of values or
// with more, a frequency below 0 or not above the one before, a count of
// frequencies other than the one stated, a Z or Y value that has no S
// (an impedance of −R), a file with no point. Nothing is half read: either
// the whole file or an error.
#pragma once

#include <complex>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vortan {

// A file that is not a sound Touchstone file. what() reads "line 4: expected
// …, found …" (just the reason for line 0, the file as a whole).
class TouchstoneError : public std::runtime_error {
public:
    TouchstoneError(int line, const std::string& what)
        : std::runtime_error(what), line_(line)
    {
    }
    int Line() const { return line_; }  // from 1; 0 for the file as a whole

private:
    int line_;
};

// The parameters a file holds, as it holds them (the result is S whatever
// they were).
enum class TouchstoneParameter { S, Y, Z };

// What the reader passed over and the user may want to know.
enum class TouchstoneNoteKind {
    NoiseDataSkipped,    // a 2-port's noise parameters, not read
    OptionLineIgnored,   // a further option line: only the first one counts
    InformationSkipped,  // version 2.0's [Begin Information] block
};
struct TouchstoneNote {
    TouchstoneNoteKind kind;
    int line;          // where it starts
    std::string text;  // in English, for a log; a window words it itself
};

struct TouchstoneData {
    int ports = 1;          // 1 or 2
    int version = 1;        // 1 (1.1 and 1.0) or 2 (2.0)
    TouchstoneParameter parameter = TouchstoneParameter::S;
    std::vector<double> reference_ohm;  // one a port, above 0
    std::vector<double> frequency_Hz;   // strictly increasing, from 0
    // ports² values a point, row by row: S11 for a 1-port; S11 S12 S21 S22
    // for a 2-port, whatever order the file wrote them in
    std::vector<std::complex<double>> s;
    std::vector<TouchstoneNote> notes;

    std::size_t Points() const { return frequency_Hz.size(); }
    // Sij at a point; row and column from 1
    std::complex<double> S(std::size_t point, int row, int column) const
    {
        return s[point * std::size_t(ports * ports) + std::size_t((row - 1) * ports + (column - 1))];
    }
};

// The number of ports an extension names: ".s1p" 1, ".S2P" 2, ".s4p" 4;
// 0 when the name ends in no such extension.
int TouchstonePortsFromName(std::string_view fileName);

// Reads a whole file's text, bytes as they are. `ports` is the number the
// file's name gives (TouchstonePortsFromName), which a version 1.1 file needs
// and a version 2.0 file must agree with unless it is 0. Throws
// TouchstoneError.
TouchstoneData ReadTouchstone(std::string_view text, int ports);

// The impedance at port 1 at each point, in ohms: Z = R·(1 + S11)/(1 − S11)
// against port 1's reference R. An open (S11 = 1) gives an infinite
// resistance: (inf, 0).
std::vector<std::complex<double>> OnePortImpedance(const TouchstoneData& data);

}  // namespace vortan
