#include "arithmetic/mpfr.h"

// MPFR declares its functions of intmax_t only after <stdint.h>
#include <cstdint>
#include <mpfr.h>

namespace vortan::mpfr {

namespace {

constexpr mpfr_prec_t kPrecision = 64;

// MPFR writes a value as 0.1xxx × 2^e. The x87's largest finite value is
// just below 2^16384, its smallest normal one 2^-16382 and its smallest
// subnormal one 2^-16445: emin is the exponent of that last one, so that
// mpfr_subnormalize keeps as many bits as the x87 keeps there.
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kEmin = -16444;

static_assert(GMP_NAIL_BITS == 0 && (GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32),
              "a significand of 64 bits is one limb or two");
constexpr int kLimbs = 64 / GMP_NUMB_BITS;

// The exponent range is MPFR's per-thread state; every thread that
// calculates sets it once.
void UseExtendedRange()
{
    thread_local const bool set = [] {
        mpfr_set_emax(kEmax);
        mpfr_set_emin(kEmin);
        return true;
    }();
    (void)set;
}

// A variable of the extended precision on the stack, its significand in
// limbs of its own, so a value goes in and out without a conversion.
class Var {
public:
    Var() { mpfr_custom_init_set(v_, MPFR_NAN_KIND, 0, kPrecision, limbs_); }
    explicit Var(const Value& x)
    {
        const int sign = x.negative ? -1 : 1;
        switch (x.kind) {
        case Value::Kind::Zero:
            mpfr_custom_init_set(v_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
            break;
        case Value::Kind::Infinite:
            mpfr_custom_init_set(v_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
            break;
        case Value::Kind::NaN:
            mpfr_custom_init_set(v_, MPFR_NAN_KIND, 0, kPrecision, limbs_);
            break;
        case Value::Kind::Finite:
            for (int i = 0; i < kLimbs; ++i) {
                limbs_[i] = static_cast<mp_limb_t>(x.significand >> (i * GMP_NUMB_BITS));
            }
            mpfr_custom_init_set(v_, sign * MPFR_REGULAR_KIND, x.exponent + 64, kPrecision, limbs_);
            break;
        }
    }
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
    operator mpfr_ptr() { return v_; }  // NOLINT: reads as an mpfr_t in MPFR's calls

    Value value() const
    {
        Value x;
        if (mpfr_nan_p(v_)) {
            x.kind = Value::Kind::NaN;
            return x;
        }
        x.negative = mpfr_signbit(v_) != 0;
        if (mpfr_inf_p(v_)) {
            x.kind = Value::Kind::Infinite;
        } else if (!mpfr_zero_p(v_)) {
            x.kind = Value::Kind::Finite;
            x.exponent = static_cast<std::int32_t>(mpfr_get_exp(v_) - 64);
            for (int i = 0; i < kLimbs; ++i) {
                x.significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
            }
        }
        return x;
    }

private:
    mp_limb_t limbs_[kLimbs];
    __mpfr_struct v_[1];
};

// Rounds a result of the extended precision into the subnormal range as the
// x87 does (once, from the exact value) and hands it over.
Value Finish(Var& r, int ternary)
{
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    return r.value();
}

template <class Operation>
Value Operate(const Value& a, const Value& b, Operation operation)
{
    UseExtendedRange();
    Var x(a), y(b), r;
    return Finish(r, operation(r, x, y, MPFR_RNDN));
}

}  // namespace

Value Scaled(std::uint64_t m, int exponent, bool negative)
{
    UseExtendedRange();
    Var r;
    const int ternary = mpfr_set_uj_2exp(r, m, exponent, MPFR_RNDN);
    Value v = Finish(r, ternary);
    return negative ? Negate(v) : v;
}

Value Add(const Value& a, const Value& b) { return Operate(a, b, mpfr_add); }
Value Subtract(const Value& a, const Value& b) { return Operate(a, b, mpfr_sub); }
Value Multiply(const Value& a, const Value& b) { return Operate(a, b, mpfr_mul); }
Value Divide(const Value& a, const Value& b) { return Operate(a, b, mpfr_div); }

Value SquareRoot(const Value& x)
{
    UseExtendedRange();
    Var v(x), r;
    return Finish(r, mpfr_sqrt(r, v, MPFR_RNDN));
}

Value Log10(const Value& x)
{
    UseExtendedRange();
    Var v(x), r;
    return Finish(r, mpfr_log10(r, v, MPFR_RNDN));
}

float ToSingle(const Value& x)
{
    UseExtendedRange();
    Var v(x);
    return mpfr_get_flt(v, MPFR_RNDN);
}

double ToDouble(const Value& x)
{
    UseExtendedRange();
    Var v(x);
    return mpfr_get_d(v, MPFR_RNDN);
}

Value FromDecimal(const std::string& literal)
{
    UseExtendedRange();
    Var r;
    return Finish(r, mpfr_strtofr(r, literal.c_str(), nullptr, 10, MPFR_RNDN));
}

Decimal ToDecimal(const Value& x)
{
    UseExtendedRange();
    Var v(Abs(x));
    Decimal d;
    if (mpfr_zero_p(static_cast<mpfr_ptr>(v))) {
        d.digits.assign(18, '0');
        return d;
    }
    mpfr_exp_t exponent = 0;
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 18, v, MPFR_RNDN);
    d.digits = digits;
    mpfr_free_str(digits);
    // MPFR writes 0.ddd × 10^e
    d.exponent = static_cast<long>(exponent) - 1;
    return d;
}

#if VORTAN_LONG_DOUBLE_HOLDS_X87
Value FromLongDouble(long double x)
{
    UseExtendedRange();
    Var r;
    return Finish(r, mpfr_set_ld(r, x, MPFR_RNDN));
}

long double ToLongDouble(const Value& x)
{
    UseExtendedRange();
    Var v(x);
    return mpfr_get_ld(v, MPFR_RNDN);
}
#endif

}  // namespace vortan::mpfr
