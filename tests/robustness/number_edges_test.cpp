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
    const Ext cases[] = {
        Ext::Max(),
        -Ext::Max(),
        Ext::Scaled(~std::uint64_t{1}, 16384 - 64),  // the one below
        1.18973149535723176e4932_x,  // the largest 18-digit decimal in range
        Ext::MinNormal(),
        Ext::DenormMin(),
        -Ext::DenormMin(),
        1e18_x,
        999999999999999999.5_x,
        Ext(-0.0),
    };
    for (char16_t separator : {u',', u'.'}) {
        for (const Ext& value : cases) {
            for (std::string_view pattern : kPatterns) {
                const Text text = FormatResult(pattern, value, separator);
                SCOPED_TRACE(std::string(pattern) + ": \"" + Narrow(text) + "\"");
                const auto shown = ParseReal(text, separator);
                ASSERT_TRUE(shown.has_value());
                EXPECT_TRUE(shown->isFinite());
                EXPECT_EQ(FormatResult(pattern, *shown, separator), text);
            }
        }
    }
}

TEST(NumberEdges, TheTopOfTheRangeKeepsItsDigitsInRange)
{
    // Rounded to 18 digits the largest value would be 1,18973149535723177E4932,
    // which lies beyond the range and so is no number to read.
    EXPECT_EQ(Narrow(FormatResult(" %3.1f", Ext::Max(), u',')),
              " 1,18973149535723176E4932");
    EXPECT_EQ(Narrow(FormatResult(" %4.1f", -Ext::Max(), u'.')),
              " -1.18973149535723176E4932");
    EXPECT_FALSE(ParseReal(u"1,18973149535723177E4932", u',').has_value());
}

}  // namespace
}  // namespace vortan
