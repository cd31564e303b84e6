#pragma once

#include <cfloat>
#include <cstdint>

// Where a long double holds every x87 value exactly (the x87 format itself,
// or IEEE quadruple precision), values can be handed over in one; elsewhere
// (MSVC, Apple silicon) it is only a double.
#if LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP - LDBL_MANT_DIG <= -16381 - 64
#define VORTAN_LONG_DOUBLE_HOLDS_X87 1
#else
#define VORTAN_LONG_DOUBLE_HOLDS_X87 0
#endif

namespace vortan {

// A value as sign, whole significand and power of two, the same on every
// platform whatever its floating-point types: significand × 2^exponent.
struct Binary {
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::int32_t exponent = 0;      // of the significand's lowest bit
    std::uint64_t significand = 0;  // its top bit set when finite

    friend constexpr bool operator==(const Binary&, const Binary&) = default;
};

}  // namespace vortan
