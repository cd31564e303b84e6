// The extended arithmetic on MPFR against the x87 itself, bit for bit, on
// random operations drawn to hit the edges. Built where the program's own
// arithmetic is the x87's, so an operand is both an Ext and a long double.
// Usage: ext_differential [operations of each kind [seed]]
#include "arithmetic/ext.h"
#include "arithmetic/hardware.h"
#include "arithmetic/mpfr.h"
#include "tests/arithmetic/edges.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace vortan {
namespace {

// Equal bit for bit; every NaN is the same, since it only ever ends a
// calculation as an invalid operation.
bool Same(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return a == b && std::signbit(a) == std::signbit(b);
}

bool Same(double a, double b)
{
    return Same(static_cast<long double>(a), static_cast<long double>(b));
}

std::string Hex(long double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", v);
    return buffer;
}

// MPFR's values handed over in a long double, which holds them exactly here.
using MpfrBinary = mpfr::Value (*)(const mpfr::Value&, const mpfr::Value&);
using MpfrUnary = mpfr::Value (*)(const mpfr::Value&);
long double Via(MpfrBinary op, long double a, long double b)
{
    return mpfr::ToLongDouble(op(mpfr::FromLongDouble(a), mpfr::FromLongDouble(b)));
}
long double Via(MpfrUnary op, long double a)
{
    return mpfr::ToLongDouble(op(mpfr::FromLongDouble(a)));
}

struct Tally {
    const char* kind;
    long long differences = 0;
    long long shown = 0;

    void Found(const std::string& what)
    {
        ++differences;
        if (shown++ < 5) {
            std::printf("  %s: %s\n", kind, what.c_str());
        }
    }
};

}  // namespace
}  // namespace vortan

int main(int argc, char** argv)
{
    using namespace vortan;
    const long long count = argc > 1 ? std::atoll(argv[1]) : 100000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    testing::EdgeValues edges(seed);

    struct Binary {
        const char* kind;
        long double (*hardware)(long double, long double);
        MpfrBinary mpfr;
    };
    const Binary binaries[] = {
        {"+", hardware::Add, mpfr::Add},
        {"-", hardware::Subtract, mpfr::Subtract},
        {"*", hardware::Multiply, mpfr::Multiply},
        {"/", hardware::Divide, mpfr::Divide},
    };
    int unexplained = 0;
    for (const auto& op : binaries) {
        Tally tally{op.kind};
        for (long long i = 0; i < count; ++i) {
            const Ext x = edges.Value();
            const long double a = x.value();
            const long double b = (edges.Below(2) ? edges.Partner(x) : edges.Value()).value();
            const long double h = op.hardware(a, b);
            const long double m = Via(op.mpfr, a, b);
            if (!Same(h, m)) {
                tally.Found(Hex(a) + " " + op.kind + " " + Hex(b) + ": x87 " + Hex(h) + ", MPFR " + Hex(m));
            }
        }
        std::printf("%s: %lld operations, %lld differences\n", op.kind, count, tally.differences);
        unexplained += tally.differences != 0;
    }

    {
        Tally tally{"sqrt"};
        for (long long i = 0; i < count; ++i) {
            const long double a = edges.Value().value();
            const long double h = hardware::SquareRoot(a);
            const long double m = Via(mpfr::SquareRoot, a);
            if (!Same(h, m)) {
                tally.Found(Hex(a) + ": x87 " + Hex(h) + ", MPFR " + Hex(m));
            }
        }
        std::printf("sqrt: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }

    {
        Tally tally{"log10"};
        for (long long i = 0; i < count; ++i) {
            long double a = std::fabs(edges.Value().value());
            if (edges.Below(4) == 0) {  // next to 1, where the logarithm is tiny
                const auto bits = edges.Bits() >> edges.Between(1, 63);
                const long double step = std::ldexp(static_cast<long double>(bits), -edges.Between(64, 126));
                a = edges.Below(2) ? 1 + step : 1 - step / 2;
            }
            const long double h = hardware::Log10(a);
            const long double m = Via(mpfr::Log10, a);
            if (!Same(h, m)) {
                tally.Found(Hex(a) + ": x87 " + Hex(h) + ", MPFR " + Hex(m));
            }
        }
        std::printf("log10: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }

    {
        Tally tally{"double"};
        for (long long i = 0; i < count; ++i) {
            const long double a = edges.ForStore(53, 1023, -1022).value();
            const double h = hardware::ToDouble(a);
            const double m = mpfr::ToDouble(mpfr::FromLongDouble(a));
            if (!Same(h, m)) {
                tally.Found(Hex(a) + ": x87 " + Hex(h) + ", MPFR " + Hex(m));
            }
        }
        std::printf("store to double: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }

    {
        Tally tally{"float"};
        for (long long i = 0; i < count; ++i) {
            const long double a = edges.ForStore(24, 127, -126).value();
            const float h = hardware::ToSingle(a);
            const float m = mpfr::ToSingle(mpfr::FromLongDouble(a));
            if (!Same(static_cast<double>(h), static_cast<double>(m))) {
                tally.Found(Hex(a) + ": x87 " + Hex(h) + ", MPFR " + Hex(m));
            }
        }
        std::printf("store to float: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }

    {
        Tally tally{"parse"};
        for (long long i = 0; i < count; ++i) {
            const std::string literal = edges.DecimalLiteral();
            const long double h = hardware::FromDecimal(literal);
            const long double m = mpfr::ToLongDouble(mpfr::FromDecimal(literal));
            if (!Same(h, m)) {
                tally.Found(literal + ": x87 " + Hex(h) + ", MPFR " + Hex(m));
            }
        }
        std::printf("parsing: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }

    {
        Tally tally{"text"};
        for (long long i = 0; i < count; ++i) {
            long double a = edges.Value().value();
            if (!std::isfinite(a)) {
                continue;
            }
            if (edges.Below(4) == 0) {
                // a whole number of 19 digits ending in 5: a tie at 18 digits
                const std::uint64_t n = 1000000000000000000ull + edges.Bits() % 8000000000000000000ull;
                a = static_cast<long double>(n - n % 10 + 5) * (edges.Below(2) ? 1 : -1);
            }
            const Decimal h = hardware::ToDecimal(a);
            const Decimal m = mpfr::ToDecimal(mpfr::FromLongDouble(a));
            if (h.digits != m.digits || h.exponent != m.exponent) {
                tally.Found(Hex(a) + ": x87 " + h.digits + "e" + std::to_string(h.exponent) + ", MPFR " +
                            m.digits + "e" + std::to_string(m.exponent));
            }
        }
        std::printf("result text: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }
    {
        // MPFR's values are sign, significand and exponent of their own:
        // a double widened into one, and the order of two, as the x87's
        Tally tally{"order"};
        for (long long i = 0; i < count; ++i) {
            const Ext x = edges.Value();
            const long double a = x.value();
            const long double b = (edges.Below(2) ? edges.Partner(x) : edges.Value()).value();
            const mpfr::Value ma = mpfr::FromLongDouble(a);
            const mpfr::Value mb = mpfr::FromLongDouble(b);
            if (mpfr::Less(ma, mb) != (a < b) || mpfr::Equal(ma, mb) != (a == b)) {
                tally.Found(Hex(a) + " against " + Hex(b));
            }
            const double d = hardware::ToDouble(edges.ForStore(53, 1023, -1022).value());
            if (!Same(mpfr::ToLongDouble(mpfr::FromDouble(d)), static_cast<long double>(d)) ||
                mpfr::FromDouble(d) != mpfr::FromLongDouble(d)) {
                tally.Found("widening " + Hex(d));
            }
        }
        std::printf("order and widening: %lld operations, %lld differences\n", count, tally.differences);
        unexplained += tally.differences != 0;
    }
    return unexplained == 0 ? 0 : 1;
}
