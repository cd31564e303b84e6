#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"
#include "matching/matching.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vortan {
namespace {

TEST(Matching, StoredValuesOfTheInitialTexts)
{
    // F "3,65", Qo "100", B "0,365", Rg "18000", Cg "1,7", Rl "50"
    const SeriesCMatch one = MatchSeriesC(3.65f, 100, 0.365f, 18000, 1.7f, 50);
    EXPECT_FLOAT_EQ(one.omega, 22932950.0f);
    EXPECT_FLOAT_EQ(one.QL, 10.0f);
    EXPECT_FLOAT_EQ(one.s, 18.947296f);
    EXPECT_FLOAT_EQ(one.L1, 35.320358e-6f);
    EXPECT_FLOAT_EQ(one.C1, 6.2335779e-12f);
    EXPECT_FLOAT_EQ(one.C2, 46.028077e-12f);
    const DividerMatch two = MatchDivider(one.omega, one.L1, 18000, 1.7f, 50);
    EXPECT_FLOAT_EQ(two.C3, 53.770422e-12f);
    EXPECT_FLOAT_EQ(two.C4, 533.71269e-12f);
}

struct Inputs {
    float F = 3.65f;
    float Qo = 100;
    float B = 0.365f;
    float Rg = 18000;
    float Cg = 1.7f;
    float Rl = 50;
};

// The window's texts: L1 in µH, the capacitors in pF.
struct Results {
    std::string L1, C1, C2, C3, C4;
};

struct Case {
    const char* name;
    Inputs in;
    std::optional<FpFault> seriesFault;
    Results texts;  // of the schemes that succeed
    std::optional<FpFault> dividerFault;
};

std::string Shown(const char* pattern, Ext value)
{
    const Text text = FormatResult(pattern, value, u',');
    return std::string(text.begin(), text.end());
}

Inputs With(void (*change)(Inputs&))
{
    Inputs in;
    change(in);
    return in;
}

TEST(Matching, Cases)
{
    using enum FpFault;
    const Case cases[] = {
        {"initial texts", {}, {}, {" 35,32", " 6,2", " 46,0", " 53,8", " 533,7"}, {}},
        {"second example", {14, 200, 0.2f, 5000, 3, 75}, {},
         {" 0,26", " 468,3", " 18,7", " 555,0", " 3995,7"}, {}},
        {"Cg 0", With([](Inputs& i) { i.Cg = 0; }), {},
         {" 35,32", " 7,9", " 46,0", " 55,5", " 533,7"}, {}},
        {"Qo below QL", With([](Inputs& i) { i.Qo = 5; }), {},
         {" -39,24", " -96,1", " 46,0", " -49,5", " 294,3"}, {}},
        {"Rl 25: no divider", With([](Inputs& i) { i.Rl = 25; }), {},
         {" 35,32", " -12,8", " 65,0", "", ""}, InvalidOperation},
        {"Qo equal to QL", With([](Inputs& i) { i.Qo = 10; }), DivisionByZero, {}, {}},
        {"Rg below Rl", With([](Inputs& i) { i.Rg = 40; }), InvalidOperation, {}, {}},
        {"Rg equal to Rl", With([](Inputs& i) { i.Rg = 50; }), DivisionByZero, {}, {}},
        {"B 0", With([](Inputs& i) { i.B = 0; }), DivisionByZero, {}, {}},
        {"F 0", With([](Inputs& i) { i.F = 0; }), DivisionByZero, {}, {}},
        {"Qo 0", With([](Inputs& i) { i.Qo = 0; }), DivisionByZero, {}, {}},
        {"Rl 0", With([](Inputs& i) { i.Rl = 0; }), DivisionByZero, {}, {}},
        {"F and B 0", With([](Inputs& i) { i.F = i.B = 0; }), InvalidOperation, {}, {}},
        {"L1 beyond single", With([](Inputs& i) { i.Rg = 1e38f; i.Qo = 1e-10f; }), Overflow,
         {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Inputs& in = c.in;
        SeriesCMatch one;
        try {
            one = MatchSeriesC(in.F, in.Qo, in.B, in.Rg, in.Cg, in.Rl);
            EXPECT_FALSE(c.seriesFault);
        } catch (const FpError& error) {
            EXPECT_EQ(error.fault(), c.seriesFault);
            continue;
        }
        EXPECT_EQ(Shown(" %3.2f", Ext(one.L1) * 1000000), c.texts.L1);
        EXPECT_EQ(Shown(" %3.1f", Ext(1e12) * one.C1), c.texts.C1);
        EXPECT_EQ(Shown(" %3.1f", Ext(1e12) * one.C2), c.texts.C2);
        try {
            const DividerMatch two = MatchDivider(one.omega, one.L1, in.Rg, in.Cg, in.Rl);
            EXPECT_FALSE(c.dividerFault);
            EXPECT_EQ(Shown(" %3.1f", Ext(1e12) * two.C3), c.texts.C3);
            EXPECT_EQ(Shown(" %3.1f", Ext(1e12) * two.C4), c.texts.C4);
        } catch (const FpError& error) {
            EXPECT_EQ(error.fault(), c.dividerFault);
        }
    }
}

}  // namespace
}  // namespace vortan
