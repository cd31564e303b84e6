#include "arithmetic/ext.h"

#include <limits>

namespace vortan {

const char* FaultText(FpFault fault)
{
    switch (fault) {
    case FpFault::DivisionByZero:
        return "Floating point division by zero";
    case FpFault::InvalidOperation:
        return "Invalid floating point operation";
    case FpFault::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

Ext Ext::checked(long double r, Ext a, Ext b)
{
    if (std::isnan(r)) {
        throw FpError(FpFault::InvalidOperation);
    }
    if (std::isinf(r) && std::isfinite(a.v_) && std::isfinite(b.v_)) {
        throw FpError(FpFault::Overflow);
    }
    return Exact(r);
}

Ext operator/(Ext a, Ext b)
{
    if (b.v_ == 0.0L) {
        throw FpError(a.v_ == 0.0L || std::isnan(a.v_) ? FpFault::InvalidOperation
                                                       : FpFault::DivisionByZero);
    }
    return Ext::checked(extended::Divide(a.v_, b.v_), a, b);
}

float Ext::toSingle() const
{
    if (std::isnan(v_)) {
        throw FpError(FpFault::InvalidOperation);
    }
    const auto stored = extended::ToSingle(v_);
    if (std::isinf(stored) && std::isfinite(v_)) {
        throw FpError(FpFault::Overflow);
    }
    return stored;
}

double Ext::toDouble() const
{
    if (std::isnan(v_)) {
        throw FpError(FpFault::InvalidOperation);
    }
    const auto stored = extended::ToDouble(v_);
    if (std::isinf(stored) && std::isfinite(v_)) {
        throw FpError(FpFault::Overflow);
    }
    return stored;
}

Ext Sqrt(Ext x)
{
    if (x.value() < 0.0L) {
        throw FpError(FpFault::InvalidOperation);
    }
    return Ext::Exact(extended::SquareRoot(x.value()));
}

Ext Log10(Ext x)
{
    if (x.value() == 0.0L) {
        throw FpError(FpFault::DivisionByZero);
    }
    if (x.value() < 0.0L) {
        throw FpError(FpFault::InvalidOperation);
    }
    return Ext::Exact(extended::Log10(x.value()));
}

Ext Abs(Ext x)
{
    return Ext::Exact(std::fabs(x.value()));
}

}  // namespace vortan
