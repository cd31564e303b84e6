#include "arithmetic/ext.h"

#include <cmath>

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

Ext Ext::FromDecimal(const std::string& text)
{
    // as the implementations read it, digits and a power of ten without a
    // point, so that no locale's decimal point comes into it
    std::string digits;
    long exponent = 0;
    std::size_t i = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            digits.push_back(text[i]);
            exponent -= point ? 1 : 0;
        }
    }
    if (i < text.size()) {
        exponent += std::stol(text.substr(i + 1));
    }
    if (digits.empty()) {
        digits = "0";
    }
    return Exact(extended::FromDecimal(digits + "e" + std::to_string(exponent)));
}

Ext Ext::Scaled(std::uint64_t m, int exponent, bool negative)
{
    return Exact(extended::Scaled(m, exponent, negative));
}

Ext Ext::checked(const extended::Value& r, Ext a, Ext b)
{
    if (extended::IsNan(r)) {
        throw FpError(FpFault::InvalidOperation);
    }
    if (extended::IsInf(r) && a.isFinite() && b.isFinite()) {
        throw FpError(FpFault::Overflow);
    }
    return Exact(r);
}

Ext operator/(Ext a, Ext b)
{
    if (b == Ext(0)) {
        throw FpError(a == Ext(0) || a.isNan() ? FpFault::InvalidOperation : FpFault::DivisionByZero);
    }
    return Ext::checked(extended::Divide(a.v_, b.v_), a, b);
}

float Ext::toSingle() const
{
    if (isNan()) {
        throw FpError(FpFault::InvalidOperation);
    }
    const auto stored = extended::ToSingle(v_);
    if (std::isinf(stored) && isFinite()) {
        throw FpError(FpFault::Overflow);
    }
    return stored;
}

double Ext::toDouble() const
{
    if (isNan()) {
        throw FpError(FpFault::InvalidOperation);
    }
    const auto stored = extended::ToDouble(v_);
    if (std::isinf(stored) && isFinite()) {
        throw FpError(FpFault::Overflow);
    }
    return stored;
}

Ext Sqrt(Ext x)
{
    if (x < Ext(0)) {
        throw FpError(FpFault::InvalidOperation);
    }
    return Ext::Exact(extended::SquareRoot(x.v_));
}

Ext Log10(Ext x)
{
    if (x == Ext(0)) {
        throw FpError(FpFault::DivisionByZero);
    }
    if (x < Ext(0)) {
        throw FpError(FpFault::InvalidOperation);
    }
    return Ext::Exact(extended::Log10(x.v_));
}

Ext Abs(Ext x)
{
    return Ext::Exact(extended::Abs(x.v_));
}

}  // namespace vortan
