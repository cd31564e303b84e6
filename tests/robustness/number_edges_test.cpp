// Result texts at the edges of the extended range still read back as the
// numbers they show, and reading them never yields a value that is not finite.

#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace vortan {
namespace {

std::string Narrow(const Text& text)
{
    return std::string(text.begin(), text.end());
}

constexpr std::string_view kPatterns[] = {" %3.1f", " %3.2f", " %3.3f", " %4.1f", " %3f"};

TEST(NumberEdges, ResultTextsReadBackAcrossTheExtendedRange)
{
    const long double cases[] = {
        kExtendedMax,
        -kExtendedMax,
        0xf.ffffffffffffffep+16380L,  // the one below
        1.18973149535723176e4932L,  // the largest 18-digit decimal in range
        kExtendedMinNormal,
        kExtendedDenormMin,
        -kExtendedDenormMin,
        1e18L,
        999999999999999999.5L,
        -0.0L,
    };
    for (char16_t separator : {u',', u'.'}) {
        for (long double value : cases) {
            for (std::string_view pattern : kPatterns) {
                const Text text = FormatResult(pattern, value, separator);
                SCOPED_TRACE(std::string(pattern) + " of " + std::to_string(value) + ": \"" +
                             Narrow(text) + "\"");
                const auto shown = ParseReal(text, separator);
                ASSERT_TRUE(shown.has_value());
                EXPECT_TRUE(std::isfinite(*shown));
                EXPECT_EQ(FormatResult(pattern, *shown, separator), text);
            }
        }
    }
}

TEST(NumberEdges, TheTopOfTheRangeKeepsItsDigitsInRange)
{
    // Rounded to 18 digits the largest value would be 1,18973149535723177E4932,
    // which lies beyond the range and so is no number to read.
    EXPECT_EQ(Narrow(FormatResult(" %3.1f", kExtendedMax, u',')),
              " 1,18973149535723176E4932");
    EXPECT_EQ(Narrow(FormatResult(" %4.1f", -kExtendedMax, u'.')),
              " -1.18973149535723176E4932");
    EXPECT_FALSE(ParseReal(u"1,18973149535723177E4932", u',').has_value());
}

}  // namespace
}  // namespace vortan
