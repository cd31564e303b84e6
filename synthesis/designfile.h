// A saved output-network design: a documented, versioned text file holding
// the task, the chosen candidate and its parts, written by the program and
// read back with errors that name the line. No toolkit here; the window
// writes the text with a file that replaces the old one only when whole.
//
// The format, UTF-8, one item a line, '#' starts a comment line:
//   vortan-design 1
//   band = 80 m
//   band_low_hz = 3500000
//   … (the task's fields, the candidate's kind, match, filter, ripple, order, Q)
//   part = <name>;<element>;<partner 0|1>;<C|L>;<S|P: series or shunt>;<designed>;<value>;<first>;<second>;<Q>;<winding>
// Figures are written in the C locale with enough digits to read back the
// same double.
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
    int Line() const { return line_; }  // 1-based; 0 for the file as a whole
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
