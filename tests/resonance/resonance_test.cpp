#include "arithmetic/ext.h"
#include "resonance/resonance.h"

#include "support/fault.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace vortan {
namespace {

using testing::FaultOf;

TEST(Resonance, InitialTexts)
{
    // F "14,165", C "100", L "1,26", Qo "100"
    const float L = 1.26f;
    const float C = 100.0f;
    const float F = ResonantFrequency(L, C);
    EXPECT_FLOAT_EQ(F, 14.179068f);
    EXPECT_FLOAT_EQ(CircuitImpedance(100.0f, F, L), 11224.973f);
    EXPECT_FLOAT_EQ(ResonantInductance(14.165f, C), 1.2624300f);
    EXPECT_FLOAT_EQ(ResonantCapacitance(14.165f, L), 100.19286f);
    // F computed and read back from its text " 14,179" gives a slightly different L
    EXPECT_FLOAT_EQ(ResonantInductance(14.179f, C), 1.2599382f);
}

TEST(Resonance, Failures)
{
    struct Case {
        const char* name;
        std::function<void()> steps;
        std::optional<FpFault> fault;
    };
    const Case cases[] = {
        {"F with L 0", [] { ResonantFrequency(0, 100); }, FpFault::DivisionByZero},
        {"F with L·C negative", [] { ResonantFrequency(-1, 100); }, FpFault::InvalidOperation},
        {"F beyond single", [] { ResonantFrequency(1e-38f, 1e-38f); }, FpFault::Overflow},
        {"L with F 0", [] { ResonantInductance(0, 100); }, FpFault::DivisionByZero},
        {"L with C 0", [] { ResonantInductance(14, 0); }, FpFault::DivisionByZero},
        {"L beyond single", [] { ResonantInductance(1e-20f, 1e-20f); }, FpFault::Overflow},
        {"C with F 0", [] { ResonantCapacitance(0, 1); }, FpFault::DivisionByZero},
        {"C with L 0", [] { ResonantCapacitance(14, 0); }, FpFault::DivisionByZero},
        {"Ro beyond single", [] { CircuitImpedance(1e38f, 14.179068f, 1.26f); },
         FpFault::Overflow},
        {"Ro of zero Qo", [] { EXPECT_EQ(CircuitImpedance(0, 14, 1), 0.0f); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf(c.steps), c.fault);
    }
}

}  // namespace
}  // namespace vortan
