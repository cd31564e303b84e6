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
