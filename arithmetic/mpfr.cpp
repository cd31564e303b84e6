#include "arithmetic/mpfr.h"

#include <mpfr.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace vortan::mpfr {

namespace {

constexpr mpfr_prec_t kPrecision = 64;

// MPFR writes a value as 0.1xxx × 2^e. The x87's largest finite value is
// just below 2^16384, its smallest normal one 2^-16382 and its smallest
// subnormal one 2^-16445: emin is the exponent of that last one, so that
// mpfr_subnormalize keeps as many bits as the x87 keeps there.
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kEmin = -16444;

static_assert(std::numeric_limits<long double>::digits >= kPrecision &&
                  std::numeric_limits<long double>::max_exponent >= kEmax &&
                  std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits <=
                      -16381 - kPrecision,
              "long double must hold every x87 extended value exactly");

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

// A variable of the extended precision on the stack.
class Var {
public:
    Var() { mpfr_custom_init_set(v_, MPFR_NAN_KIND, 0, kPrecision, limbs_); }
    explicit Var(long double x) : Var() { mpfr_set_ld(v_, x, MPFR_RNDN); }
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
    mpfr_ptr get() { return v_; }
    operator mpfr_ptr() { return v_; }  // NOLINT: reads as an mpfr_t in MPFR's calls

private:
    mp_limb_t limbs_[(kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
    __mpfr_struct v_[1];
};

// Rounds a result of the extended precision into the subnormal range as the
// x87 does (once, from the exact value) and hands it over.
long double Finish(Var& r, int ternary)
{
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    return mpfr_get_ld(r, MPFR_RNDN);
}

template <class Operation>
long double Binary(long double a, long double b, Operation operation)
{
    UseExtendedRange();
    Var x(a), y(b), r;
    return Finish(r, operation(r.get(), x.get(), y.get(), MPFR_RNDN));
}

}  // namespace

long double RoundToExtended(long double x)
{
    UseExtendedRange();
    Var r;
    return Finish(r, mpfr_set_ld(r, x, MPFR_RNDN));
}

long double Add(long double a, long double b) { return Binary(a, b, mpfr_add); }
long double Subtract(long double a, long double b) { return Binary(a, b, mpfr_sub); }
long double Multiply(long double a, long double b) { return Binary(a, b, mpfr_mul); }
long double Divide(long double a, long double b) { return Binary(a, b, mpfr_div); }

long double SquareRoot(long double x)
{
    UseExtendedRange();
    Var v(x), r;
    return Finish(r, mpfr_sqrt(r, v, MPFR_RNDN));
}

long double Log10(long double x)
{
    UseExtendedRange();
    Var v(x), r;
    return Finish(r, mpfr_log10(r, v, MPFR_RNDN));
}

float ToSingle(long double x)
{
    UseExtendedRange();
    Var v(x);
    return mpfr_get_flt(v, MPFR_RNDN);
}

double ToDouble(long double x)
{
    UseExtendedRange();
    Var v(x);
    return mpfr_get_d(v, MPFR_RNDN);
}

long double FromDecimal(const std::string& literal)
{
    UseExtendedRange();
    Var r;
    return Finish(r, mpfr_strtofr(r, literal.c_str(), nullptr, 10, MPFR_RNDN));
}

Decimal ToDecimal(long double x)
{
    UseExtendedRange();
    Var v(std::fabs(x));
    Decimal d;
    if (mpfr_zero_p(v)) {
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

}  // namespace vortan::mpfr
