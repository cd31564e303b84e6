// FormatResult for any finite value and each pattern the windows use: the
// text has the shape of a result text, shows the value to within its
// rounding, and reads back as the number it shows.
//
// Input: byte 0 picks the pattern, byte 1 the separator (bit 0) and how the
// remaining bytes make the value (bits 1-2): any extended value, a short
// decimal (to reach rounding ties), or a single- or double-precision value
// widened as the windows widen their variables. Short decimals are also
// rounded by whole-number arithmetic, which must give the same text.

#include "arithmetic/ext.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using vortan::Text;
using vortan::fuzz::Fail;
using vortan::fuzz::Printable;

struct Pattern {
    std::string_view text;
    std::size_t width;
    int decimals;
};

constexpr Pattern kPatterns[] = {
    {" %3.1f", 3, 1}, {" %3.2f", 3, 2}, {" %3.3f", 3, 3}, {" %4.1f", 4, 1}, {" %3f", 3, 2},
};

template <class T>
T Take(const std::uint8_t*& data, std::size_t& size)
{
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

// A value, and for short decimals also the decimal it was made from.
struct Value {
    long double value = 0;
    bool decimal = false;  // value is the nearest extended value to n × 10^k
    std::int64_t n = 0;
    int k = 0;
};

Value MakeValue(int mode, const std::uint8_t* data, std::size_t size)
{
    switch (mode) {
    case 0: {  // 64-bit significand, then sign and exponent: the whole extended range
        const auto significand = Take<std::uint64_t>(data, size);
        const auto signAndExponent = Take<std::uint16_t>(data, size);
        const long double magnitude = std::ldexp(static_cast<long double>(significand),
                                                 (signAndExponent & 0x7fff) - 16445);
        return {(signAndExponent & 0x8000) != 0 ? -magnitude : magnitude};
    }
    case 1: {  // n × 10^k with a small k: values such as 0.125, 9.96 or -0.05
        const auto n = Take<std::int64_t>(data, size);
        const int k = Take<std::int8_t>(data, size) % 24;
        const std::string literal = std::to_string(n) + "e" + std::to_string(k);
        return {std::strtold(literal.c_str(), nullptr), true, n, k};
    }
    case 2:
        return {static_cast<long double>(Take<float>(data, size))};
    default:
        return {static_cast<long double>(Take<double>(data, size))};
    }
}

// The number a result text must show for n × 10^k, worked out with whole
// numbers: |n| × 10^(k + decimals), rounded half away from zero. Empty when
// the plain rule does not apply (more than 18 digits, or scientific form).
std::optional<std::string> ExpectedDecimal(std::int64_t n, int k, int decimals, char separator)
{
    constexpr std::uint64_t kLimit = 1000000000000000000ULL;  // 10^18
    if (n <= -static_cast<std::int64_t>(kLimit) || n >= static_cast<std::int64_t>(kLimit)) {
        return std::nullopt;
    }
    const std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    std::string digits;
    const int shift = k + decimals;
    if (shift >= 0) {
        const std::string whole = std::to_string(m);
        if (m != 0 && whole.size() + static_cast<std::size_t>(k > 0 ? k : 0) > 18) {
            return std::nullopt;  // 10^18 or more: scientific form
        }
        digits = m == 0 ? "0" : whole + std::string(static_cast<std::size_t>(shift), '0');
    } else if (-shift >= 19) {
        digits = "0";  // below half a unit of the last decimal
    } else {
        std::uint64_t unit = 1;
        for (int i = 0; i < -shift; ++i) {
            unit *= 10;
        }
        std::uint64_t q = m / unit;
        if ((m % unit) * 2 >= unit) {
            ++q;
        }
        digits = std::to_string(q);
    }
    if (digits.size() < static_cast<std::size_t>(decimals) + 1) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        text += separator;
        text += digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    }
    if (n < 0 && digits.find_first_not_of('0') != std::string::npos) {
        text.insert(0, 1, '-');
    }
    return text;
}

std::string Number(long double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
    return buffer;
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The digits of text[from, to), or nullopt when something else is there.
std::optional<std::string> Digits(const Text& text, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(text[i]));
    }
    return out;
}

// Checks the shape of a result text; the message says what is wrong.
const char* ShapeFault(const Text& text, const Pattern& pattern, char16_t separator,
                       long double value, bool& scientific)
{
    if (text.empty() || text[0] != u' ') {
        return "a result text begins with a space";
    }
    std::string lower;
    for (char16_t c : text) {
        const bool upper = c >= u'A' && c <= u'Z';
        lower.push_back(c < 0x80 ? static_cast<char>(upper ? c + 0x20 : c) : '?');
    }
    if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos) {
        return "a result text never shows inf or nan";
    }
    // After the literal space: padding to the width, then the number.
    std::size_t start = 1;
    while (start < text.size() && text[start] == u' ') {
        ++start;
    }
    const std::size_t bodyLength = text.size() - start;
    if (bodyLength == 0) {
        return "a result text holds a number";
    }
    if (start > 1 && bodyLength + (start - 1) != pattern.width) {
        return "padding only fills the pattern's width";
    }
    if (start == 1 && bodyLength < pattern.width) {
        return "a short number is padded to the pattern's width";
    }
    std::size_t i = start;
    const bool minus = text[i] == u'-';
    if (minus) {
        ++i;
    }
    const auto exponentAt = text.find(u'E', i);
    scientific = exponentAt != Text::npos;
    const std::size_t mantissaEnd = scientific ? exponentAt : text.size();
    const auto separatorAt = text.find(separator, i);
    const std::size_t integerEnd =
        separatorAt != Text::npos && separatorAt < mantissaEnd ? separatorAt : mantissaEnd;
    const auto integer = Digits(text, i, integerEnd);
    const auto fraction = integerEnd < mantissaEnd ? Digits(text, integerEnd + 1, mantissaEnd)
                                                   : std::optional<std::string>(std::string());
    if (!integer || !fraction || integer->empty()) {
        return "digits, one separator and nothing else (no thousands separator)";
    }
    const bool allZero = (*integer + *fraction).find_first_not_of('0') == std::string::npos;
    if (minus && allZero) {
        return "zero is shown without a sign";
    }
    if (minus && !(value < 0)) {
        return "a sign only for negative values";
    }
    if (!minus && value < 0 && !allZero) {
        return "a negative value shows its sign";
    }
    if (scientific) {
        const Text exponentText = text.substr(exponentAt + 1);
        const std::size_t digitsFrom = !exponentText.empty() && exponentText[0] == u'-' ? 1 : 0;
        const auto exponent = Digits(exponentText, digitsFrom, exponentText.size());
        if (!exponent || exponent->empty() || (*exponent)[0] == '0') {
            return "the exponent is digits without leading zeros";
        }
        if (integer->size() != 1 || (*integer)[0] == '0') {
            return "scientific form starts with one significant digit";
        }
        if (!fraction->empty() && fraction->back() == '0') {
            return "scientific form drops trailing zeros";
        }
        if (integerEnd < mantissaEnd && fraction->empty()) {
            return "scientific form has no separator without digits after it";
        }
        if (fraction->size() > 17) {
            return "scientific form shows 18 significant digits at most";
        }
        if (digitsFrom == 1 || std::stoi(*exponent) < 18) {
            return "scientific form only from 10^18 on";
        }
        return nullptr;
    }
    if (fraction->size() != static_cast<std::size_t>(pattern.decimals) ||
        (pattern.decimals > 0) != (integerEnd < mantissaEnd)) {
        return "exactly the pattern's decimals after the separator";
    }
    if (integer->size() > 1 && (*integer)[0] == '0') {
        return "no leading zeros";
    }
    // Digits past the 18 significant ones are written as 0.
    const std::string all = *integer + *fraction;
    const auto first = all.find_first_not_of('0');
    if (first != std::string::npos && all.size() - first > 18 &&
        all.find_first_not_of('0', first + 18) != std::string::npos) {
        return "18 significant digits at most";
    }
    return nullptr;
}

void Check(const Pattern& pattern, const Value& made, char16_t separator)
{
    const long double value = made.value;
    const auto describe = [&](const Text& text) {
        return std::string("pattern \"") + std::string(pattern.text) + "\", separator '" +
               static_cast<char>(separator) + "', value " + Number(value) + ", text \"" +
               Printable(text) + "\"";
    };
    if (!std::isfinite(value)) {
        try {
            vortan::FormatResult(pattern.text, vortan::Ext::FromLongDouble(value), separator);
        } catch (const vortan::FpError&) {
            return;
        }
        Fail("a value that is not finite is refused", describe(Text()));
    }

    const Text text = vortan::FormatResult(pattern.text, vortan::Ext::FromLongDouble(value), separator);
    bool scientific = false;
    if (const char* fault = ShapeFault(text, pattern, separator, value, scientific)) {
        Fail(fault, describe(text));
    }

    const auto read = vortan::ParseReal(text, separator);
    if (!read) {
        Fail("a result text reads back as a number", describe(text));
    }
    // in the long double that is the x87 format here
    const std::optional<long double> shown = read->toLongDouble();
    if (vortan::FormatResult(pattern.text, *read, separator) != text) {
        Fail("the number read back gives the same text",
             describe(text) + ", read back " + Number(*shown));
    }
    // A short decimal shows exactly as whole-number rounding says.
    if (made.decimal) {
        const auto expected =
            ExpectedDecimal(made.n, made.k, pattern.decimals, static_cast<char>(separator));
        if (expected) {
            Text number = text.substr(text.find_first_not_of(u' '));
            if (number != Text(expected->begin(), expected->end())) {
                Fail("a decimal rounds half away from zero at the pattern's decimals",
                     describe(text) + ", expected \"" + *expected + "\" for " +
                         std::to_string(made.n) + "e" + std::to_string(made.k));
            }
        }
    }
    // The text shows the value: within half a unit of its last decimal, and
    // within the 18 significant digits that it keeps.
    const long double tolerance =
        (scientific ? 0.0L : 0.5L * std::pow(10.0L, -pattern.decimals) * (1 + 1e-15L)) +
        std::fabs(value) * 1e-17L;
    if (!(std::fabs(*shown - value) <= tolerance)) {
        Fail("the text shows the value", describe(text) + ", read back " + Number(*shown));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const Pattern& pattern = kPatterns[data[0] % std::size(kPatterns)];
    const char16_t separator = vortan::fuzz::SeparatorOf(data[1]);
    const int mode = (data[1] >> 1) & 3;
    Check(pattern, MakeValue(mode, data + 2, size - 2), separator);
    return 0;
}
