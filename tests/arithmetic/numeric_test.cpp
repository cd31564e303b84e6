#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

// What the reader must give for a text: where long double holds the
// extended format, the compiler's own rounding of the same literal, a check
// independent of the program's decimal conversion; elsewhere its text.
#if VORTAN_LONG_DOUBLE_HOLDS_X87
#define VORTAN_EXT(literal) (::vortan::Ext::FromLongDouble(literal##L))
#else
#define VORTAN_EXT(literal) (literal##_x)
#endif

namespace vortan {
namespace {

// Texts are written with "," and run again with the other separator.
Text Sep(const char* text, char16_t separator)
{
    std::string s(text);
    Text out;
    for (char c : s) {
        out.push_back(c == ',' ? separator : static_cast<char16_t>(c));
    }
    return out;
}

std::string Narrow(const Text& text)
{
    return std::string(text.begin(), text.end());
}

class BySeparator : public ::testing::TestWithParam<char16_t> {};
INSTANTIATE_TEST_SUITE_P(Separators, BySeparator, ::testing::Values(u',', u'.'),
                         [](const auto& info) { return info.param == u',' ? "comma" : "point"; });

TEST_P(BySeparator, ParseRealAcceptsTheGrammar)
{
    const char16_t sep = GetParam();
    struct Case {
        const char* text;
        Ext value;
    };
    const Case cases[] = {
        {" 14,179", VORTAN_EXT(14.179)}, {"14,179  ", VORTAN_EXT(14.179)}, {",", VORTAN_EXT(0.0)},
        {",5", VORTAN_EXT(0.5)}, {"5,", VORTAN_EXT(5.0)}, {"-,", VORTAN_EXT(0.0)},
        {"-3", -VORTAN_EXT(3.0)}, {"+3", VORTAN_EXT(3.0)}, {"1e3", VORTAN_EXT(1000.0)},
        {"1E", VORTAN_EXT(1.0)}, {"1E+", VORTAN_EXT(1.0)}, {"2,5E-1", VORTAN_EXT(0.25)},
        {"  007  ", VORTAN_EXT(7.0)}, {"1E600", VORTAN_EXT(1e600)}, {"1E-600", VORTAN_EXT(1e-600)},
        {"-0", -VORTAN_EXT(0.0)}, {"0,000001", VORTAN_EXT(1e-6)}, {"1e0499", VORTAN_EXT(1e499)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseReal(Sep(c.text, sep), sep);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.value);
    }
    // the sign of zero is kept
    EXPECT_TRUE(ParseReal(Sep("-0", sep), sep)->signBit());
}

TEST_P(BySeparator, ParseRealRejects)
{
    const char16_t sep = GetParam();
    const char* cases[] = {
        "",       "   ",      "- 3",   "1,5,5", "\t1",   "E5",     "1 000",  "+-1",
        "1E5000", "1e4999",   "1E5 0", "abc",   "1x",    "1e--1",  "1E5001",
        "1e500000",  // the digit after 500 is left unread
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseReal(Sep(text, sep), sep).has_value());
    }
    // the other separator is not a separator
    const Text other = sep == u',' ? u"1.5" : u"1,5";
    EXPECT_FALSE(ParseReal(other, sep).has_value());
    // letters outside ASCII are rejected too
    EXPECT_FALSE(ParseReal(u"1ł", sep).has_value());
}

TEST(ParseReal, ExponentDigitsStopAt500)
{
    // "1E499" reads all digits; "1E4990" reads 4990 and overflows.
    EXPECT_TRUE(ParseReal(u"1E-4990", u',').has_value());
    EXPECT_EQ(*ParseReal(u"1E-4990", u','), Ext(0));  // underflow is silent
    EXPECT_FALSE(ParseReal(u"1E4990", u',').has_value());
    // 500 itself stops further digits: "1E5001" is invalid, "1E500" valid
    EXPECT_TRUE(ParseReal(u"1E500", u',').has_value());
    // many digits are read as one whole number
    EXPECT_EQ(*ParseReal(u"123456789012345678901234567890E-29", u','),
              VORTAN_EXT(1.23456789012345678901234567890));
}

TEST_P(BySeparator, FormatResultTexts)
{
    const char16_t sep = GetParam();
    struct Case {
        const char* pattern;
        Ext value;
        const char* text;
    };
    const Case cases[] = {
        {" %3.3f", 14.179067611694336_x, " 14,179"},
        {" %3.1f", 11224.97265625_x, " 11225,0"},
        {" %3f", 3.0480325289537826_x, " 3,05"},
        {" %4.1f", 5.0_x, "  5,0"},
        {" %4.1f", -5.0_x, " -5,0"},
        {" %3.1f", -12.84_x, " -12,8"},
        {" %3.1f", -0.04_x, " 0,0"},
        {" %3.1f", -0.05_x, " -0,1"},
        {" %3.1f", 9.96_x, " 10,0"},
        {" %3.1f", 0.25_x, " 0,3"},
        {" %3.2f", 0.125_x, " 0,13"},
        {" %3.1f", static_cast<double>(0.15), " 0,1"},
        {" %3.1f", 0.15f, " 0,2"},
        {" %3.1f", 1.5e20_x, " 1,5E20"},
        {" %3.1f", 1e18_x, " 1E18"},
        {" %3.1f", -1.5e20_x, " -1,5E20"},
        {" %3.2f", 999999999999999999.0_x, " 999999999999999999,00"},
        {" %3.1f", 0.0_x, " 0,0"},
        {" %3.1f", -0.0_x, " 0,0"},
        {" %3.3f", 1e-30_x, " 0,000"},
        {" %3.2f", 0.995_x, " 1,00"},
        {" %3.2f", 123.456_x, " 123,46"},
        {" %3.1f", 3.4028234663852886e38_x, " 3,4028234663852886E38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        EXPECT_EQ(FormatResult(c.pattern, c.value, sep), Sep(c.text, sep));
    }
}

TEST(FormatResult, SingleValuesShowTheirExactDigits)
{
    // 0.15 in single precision is 0.150000005960464478 to 18 digits
    EXPECT_EQ(Narrow(FormatResult(" %3.1f", 0.15f, u',')), " 0,2");
    EXPECT_EQ(Narrow(FormatResult(" %4.1f", 0.15f, u',')), "  0,2");
}

TEST(FormatResult, NeverFormatsInfinityOrNaN)
{
    EXPECT_THROW(FormatResult(" %3.1f", Ext(std::numeric_limits<double>::infinity()), u','),
                 FpError);
    EXPECT_THROW(FormatResult(" %3.1f", Ext(std::numeric_limits<double>::quiet_NaN()), u','),
                 FpError);
}

TEST_P(BySeparator, ResultTextsReadBack)
{
    const char16_t sep = GetParam();
    for (const Ext& v : {14.179_x, -0.5_x, 1234567.25_x, 1.5e20_x, 2.0e-3_x}) {
        const Text text = FormatResult(" %3.3f", v, sep);
        const auto parsed = ParseReal(text, sep);
        ASSERT_TRUE(parsed.has_value()) << Narrow(text);
        EXPECT_EQ(FormatResult(" %3.3f", *parsed, sep), text);
    }
}

TEST(KeyFilters, NumericAndDigitsOnly)
{
    struct Case {
        char16_t typed;
        bool numeric;      // passes the numeric filter under ","
        bool numericPoint; // passes it under "."
        bool digitsOnly;
    };
    const Case cases[] = {
        {u'0', true, true, true},   {u'9', true, true, true},    {u',', true, true, false},
        {u'.', false, true, false}, {u'-', false, false, false}, {u'+', false, false, false},
        {u'e', false, false, false}, {u'E', false, false, false}, {u' ', false, false, false},
        {u'a', false, false, false}, {8, true, true, true},       {3, false, false, false},
        {22, false, false, false},  {24, false, false, false},   {26, false, false, false},
        {13, false, false, false},  {27, false, false, false},   {u'ł', false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        EXPECT_EQ(NumericKeyFilter(c.typed, u',') == c.typed, c.numeric);
        EXPECT_EQ(NumericKeyFilter(c.typed, u'.') == c.typed, c.numericPoint);
        EXPECT_EQ(DigitsOnlyKeyFilter(c.typed) == c.typed, c.digitsOnly);
        if (!c.numeric) {
            EXPECT_EQ(NumericKeyFilter(c.typed, u','), kNullChar);
        }
    }
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// The toolkit sets the C library's locale from the environment, so under
// Polish settings the C library writes numbers with a comma; the result
// texts must not depend on that.
TEST(FormatResult, IgnoresTheCLibraryLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // the POSIX name, then the Windows C run-time's
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "Polish_Poland.1250") == nullptr) {
        GTEST_SKIP() << "no Polish locale on this machine";
    }
    const Text text = FormatResult(" %3.3f", 14.179067611694336_x, u',');
    const Text large = FormatResult(" %3.1f", 1.5e20_x, u'.');
    const auto parsed = ParseReal(u"2,5", u',');
    const Ext constant = 6.283_x;
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(constant, Ext(6283) / 1000);
    EXPECT_EQ(text, u" 14,179");
    EXPECT_EQ(large, u" 1.5E20");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, Ext(2.5));
}

}  // namespace
}  // namespace vortan
