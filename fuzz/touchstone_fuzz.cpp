// The Touchstone reader on any text: it either reads a file whose
// frequencies increase from 0 and whose values and references are all
// finite, one set of S-parameters a point, or refuses with a
// TouchstoneError that names a line of the text (0 for the whole); any
// other exception, a crash or a line beyond the text is a fault.
//
// Input: one byte for the number of ports the file's name would give
// (its value modulo 4: 0 for a name without them, 1, 2, or 3 to be refused),
// then the text itself, bytes as they are.

#include "measurement/touchstone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* property, std::string_view text)
{
    std::fprintf(stderr, "property broken: %s\n  text of %zu bytes\n", property, text.size());
    std::fflush(stderr);
    std::abort();
}

bool Finite(std::complex<double> value) { return std::isfinite(value.real()) && std::isfinite(value.imag()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const int ports = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        const vortan::TouchstoneData file = vortan::ReadTouchstone(text, ports);
        if (file.ports != 1 && file.ports != 2) Fail("one or two ports", text);
        if (ports != 0 && file.ports != ports) Fail("as many ports as the name gives", text);
        if (file.Points() == 0) Fail("at least one point", text);
        if (file.s.size() != file.Points() * std::size_t(file.ports * file.ports)) {
            Fail("ports² values a point", text);
        }
        if (file.reference_ohm.size() != std::size_t(file.ports)) Fail("a reference a port", text);
        for (double r : file.reference_ohm) {
            if (!(r > 0) || !std::isfinite(r)) Fail("references finite and above 0", text);
        }
        for (std::size_t i = 0; i < file.Points(); ++i) {
            const double f = file.frequency_Hz[i];
            if (!std::isfinite(f) || f < 0) Fail("frequencies finite, from 0", text);
            if (i > 0 && !(f > file.frequency_Hz[i - 1])) Fail("frequencies increase", text);
        }
        if (!std::all_of(file.s.begin(), file.s.end(), Finite)) Fail("S-parameters finite", text);
        for (const std::complex<double> z : vortan::OnePortImpedance(file)) {
            if (std::isnan(z.real()) || std::isnan(z.imag())) Fail("an impedance, maybe infinite, never NaN", text);
        }
    } catch (const vortan::TouchstoneError& error) {
        if (error.Line() < 0 || error.Line() > lines) Fail("a refusal names a line of the text", text);
    } catch (...) {
        Fail("nothing but a TouchstoneError leaves the reader", text);
    }
    return 0;
}
