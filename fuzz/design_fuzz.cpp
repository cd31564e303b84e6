// The design file's reader on any text: it either reads a design, whose
// text as written reads back to the same text, or refuses with a
// DesignFileError that names a line of the text (0 for the whole); any
// other exception, a crash or a line beyond the text is a fault.
//
// Input: the text itself, bytes as they are.

#include "synthesis/designfile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* property, std::string_view text)
{
    std::fprintf(stderr, "property broken: %s\n  text of %zu bytes\n", property, text.size());
    std::fflush(stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        const vortan::SavedDesign design = vortan::ReadDesignText(text);
        const std::string written = vortan::WriteDesignText(design);
        if (vortan::WriteDesignText(vortan::ReadDesignText(written)) != written) {
            Fail("a design read back writes the same text", text);
        }
    } catch (const vortan::DesignFileError& error) {
        if (error.Line() < 0 || error.Line() > lines) {
            Fail("a refusal names a line of the text", text);
        }
    } catch (...) {
        Fail("nothing but a DesignFileError leaves the reader", text);
    }
    return 0;
}
