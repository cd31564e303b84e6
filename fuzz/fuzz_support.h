// Shared by the fuzz targets: turning fuzzer bytes into texts and reporting
// a broken property in a form that names the input.
#pragma once

#include "arithmetic/numeric.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vortan::fuzz {

// Readable form of a text for a failure report: ASCII as is, the rest as \uXXXX.
inline std::string Printable(TextView text)
{
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

// A broken property ends the run: libFuzzer keeps the input as a crash file.
[[noreturn]] inline void Fail(const char* property, const std::string& details)
{
    std::fprintf(stderr, "property broken: %s\n  %s\n", property, details.c_str());
    std::fflush(stderr);
    std::abort();
}

// The separators under which the program runs.
inline char16_t SeparatorOf(std::uint8_t byte)
{
    return (byte & 1) != 0 ? u'.' : u',';
}

}  // namespace vortan::fuzz
