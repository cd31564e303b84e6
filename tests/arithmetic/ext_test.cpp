#include "arithmetic/ext.h"

#include "support/fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace vortan {
namespace {

using testing::FaultOf;

TEST(CheckedArithmetic, Faults)
{
    const float big = 1e30f;
    const float tiny = 1e-30f;
    struct Case {
        const char* name;
        std::function<void()> steps;
        std::optional<FpFault> fault;
    };
    const Case cases[] = {
        {"1/0", [] { (void)(Ext(1) / 0); }, FpFault::DivisionByZero},
        {"-1/0", [] { (void)(Ext(-1) / 0); }, FpFault::DivisionByZero},
        {"0/0", [] { (void)(Ext(0) / 0); }, FpFault::InvalidOperation},
        {"sqrt(-1)", [] { (void)Sqrt(Ext(-1)); }, FpFault::InvalidOperation},
        {"sqrt(-0)", [] { EXPECT_TRUE(Sqrt(Ext(-0.0)).signBit()); }, std::nullopt},
        {"log10(0)", [] { (void)Log10(Ext(0)); }, FpFault::DivisionByZero},
        {"log10(-1)", [] { (void)Log10(Ext(-1)); }, FpFault::InvalidOperation},
        {"single 1e30*1e30", [=] { (void)(Ext(big) * big).toSingle(); }, FpFault::Overflow},
        {"single 1e-30*1e-30", [=] { EXPECT_EQ((Ext(tiny) * tiny).toSingle(), 0.0f); },
         std::nullopt},
        {"double product divided back",
         [] { EXPECT_EQ(((Ext(1e300) * 1e300) / 1e300).toDouble(), 1e300); }, std::nullopt},
        {"double 1e200*1e200", [] { (void)(Ext(1e200) * 1e200).toDouble(); }, FpFault::Overflow},
        {"extended range", [] { (void)(1e4000_x * 1e4000_x); }, FpFault::Overflow},
        {"extended sum", [] { (void)(1e4932_x + 1e4932_x); }, FpFault::Overflow},
        {"single max rounds in range", [] { (void)(3.4028234e38_x).toSingle(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf(c.steps), c.fault);
    }
}

// The logarithm is the correctly rounded one on every platform; the C
// library's log10l on x86 gives the neighbour of these.
TEST(CheckedArithmetic, Log10CorrectlyRounded)
{
    Ext power = 1;
    for (int j = 0; j <= 27; ++j) {  // 10^27 is the last power of ten held exactly
        SCOPED_TRACE(j);
        EXPECT_EQ(Log10(power), Ext(j));
        power = power * 10;
    }
    struct Case {
        Ext x;
        Ext log10;
    };
    const Case cases[] = {
        {Ext::Scaled(0xb2d37fffffffffff, -108), Ext::Scaled(0xd66b05ec1ab4309a, -60, true)},
        {Ext::Scaled(0xaa7f38e92280b5ad, -114), Ext::Scaled(0xf3a5fb8db234e007, -60, true)},
        {Ext::Scaled(0xa2e709ffffffffff, 16319), Ext::Scaled(0x9a1c9ff66cd0202f, -51)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log10(c.x), c.log10);
    }
}

// A constant written as 6.283_x is the value the x87's compilers give
// 6.283L: the calculations' own constants, and the shapes such a text takes.
TEST(CheckedArithmetic, ConstantsFromTheirText)
{
    struct Case {
        const char* text;
        Ext fromText;
#if VORTAN_LONG_DOUBLE_HOLDS_X87
        long double literal;
#endif
    };
#if VORTAN_LONG_DOUBLE_HOLDS_X87
#define VORTAN_CASE(literal) {#literal, literal##_x, literal##L}
#else
#define VORTAN_CASE(literal) {#literal, literal##_x}
#endif
    const Case cases[] = {
        VORTAN_CASE(6.283), VORTAN_CASE(6.28),  VORTAN_CASE(39.478401177856), VORTAN_CASE(3.1415),
        VORTAN_CASE(0.46),  VORTAN_CASE(0.01),  VORTAN_CASE(0.4),             VORTAN_CASE(1e-12),
        VORTAN_CASE(1.),    VORTAN_CASE(.5e1),  VORTAN_CASE(2.5E+3),          VORTAN_CASE(1e4932),
    };
#undef VORTAN_CASE
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
#if VORTAN_LONG_DOUBLE_HOLDS_X87
        EXPECT_EQ(c.fromText, Ext::FromLongDouble(c.literal));
#endif
        EXPECT_EQ(c.fromText, Ext::FromDecimal(c.text));
    }
    EXPECT_EQ(.5e1_x, Ext(5));
    EXPECT_EQ(2.5E+3_x, Ext(2500));
    EXPECT_FALSE((1e4933_x).isFinite());
}

TEST(CheckedArithmetic, FailedStoreLeavesVariable)
{
    float variable = 7.0f;
    EXPECT_THROW(variable = (Ext(1e30f) * 1e30f).toSingle(), FpError);
    EXPECT_EQ(variable, 7.0f);
}

TEST(CheckedArithmetic, FaultTexts)
{
    EXPECT_STREQ(FaultText(FpFault::DivisionByZero), "Floating point division by zero");
    EXPECT_STREQ(FaultText(FpFault::InvalidOperation), "Invalid floating point operation");
    EXPECT_STREQ(FaultText(FpFault::Overflow), "Floating point overflow");
}

}  // namespace
}  // namespace vortan
