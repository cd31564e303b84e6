#include "arithmetic/numeric.h"

#include "arithmetic/ext.h"
#include "arithmetic/extended.h"

#include <cctype>
#include <string>

namespace vortan {

namespace {

// The largest power of ten within the x87 format's range.
constexpr long kMaxExponent10 = 4932;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

struct Pattern {
    std::string literal;
    int width = 0;
    int decimals = 2;
};

Pattern ParsePattern(std::string_view pattern)
{
    Pattern p;
    const auto percent = pattern.find('%');
    p.literal = std::string(pattern.substr(0, percent));
    if (percent == std::string_view::npos) {
        return p;
    }
    std::size_t i = percent + 1;
    while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
        p.width = p.width * 10 + (pattern[i] - '0');
        ++i;
    }
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        p.decimals = 0;
        while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
            p.decimals = p.decimals * 10 + (pattern[i] - '0');
            ++i;
        }
    }
    return p;
}

// Adds one unit in the last place of a string of decimal digits.
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Takes one unit from the last place of a string of decimal digits that is
// not all zeros.
void Decrement(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '0') {
            --*it;
            return;
        }
        *it = '9';
    }
}

}  // namespace

char16_t NumericKeyFilter(char16_t typed, char16_t separator)
{
    if (IsDigit(typed) || typed == u',' || typed == separator || typed == kBackspace) {
        return typed;
    }
    return kNullChar;
}

char16_t DigitsOnlyKeyFilter(char16_t typed)
{
    return IsDigit(typed) || typed == kBackspace ? typed : kNullChar;
}

std::optional<Ext> ParseReal(TextView text, char16_t separator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == u' ') {
            ++i;
        }
    };

    skipSpaces();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    std::string digits;
    bool any = false;
    while (i < n && IsDigit(text[i])) {
        digits.push_back(static_cast<char>(text[i]));
        any = true;
        ++i;
    }
    long fractionDigits = 0;
    if (i < n && text[i] == separator) {
        any = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            digits.push_back(static_cast<char>(text[i]));
            ++fractionDigits;
            ++i;
        }
    }
    if (!any) {
        return std::nullopt;
    }

    long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - u'0');
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    skipSpaces();
    if (i != n) {
        return std::nullopt;
    }

    // The digits as one whole number, scaled by a power of ten: a correctly
    // rounded conversion of exactly that.
    if (digits.empty()) {
        digits = "0";
    }
    const std::string literal =
        digits + "e" + std::to_string(exponent - fractionDigits);
    const Ext value = Ext::FromDecimal(literal);
    if (!value.isFinite()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

Text FormatResult(std::string_view pattern, Ext value, char16_t separator)
{
    if (!value.isFinite()) {
        throw FpError(FpFault::InvalidOperation);
    }
    const Pattern p = ParsePattern(pattern);
    const bool negative = value.signBit();

    // 18 significant digits, correctly rounded: d.ddddddddddddddddde±x.
    Decimal decimal = extended::ToDecimal(value.value());
    std::string& significand = decimal.digits;
    const long exponent = decimal.exponent;
    // Just below the top of the extended range 18 digits can round past it,
    // and that text would not read back; the digits below it do.
    if (exponent == kMaxExponent10 &&
        !Ext::FromDecimal(significand + "e" + std::to_string(exponent - 17)).isFinite()) {
        Decrement(significand);
    }
    const bool zero = value == Ext(0);

    std::string body;
    bool showsZero = zero;
    if (!zero && exponent >= 18) {
        body.push_back(significand[0]);
        std::string rest = significand.substr(1);
        while (!rest.empty() && rest.back() == '0') {
            rest.pop_back();
        }
        if (!rest.empty()) {
            body += ',';  // stands for the separator
            body += rest;
        }
        body += "E" + std::to_string(exponent);
    } else {
        // significand × 10^(exponent − 17 + decimals), cut to a whole number
        std::string scaled;
        if (!zero) {
            const long shift = exponent - 17 + p.decimals;
            if (shift >= 0) {
                scaled = significand + std::string(static_cast<std::size_t>(shift), '0');
            } else if (-shift <= 18) {
                const auto kept = static_cast<std::size_t>(18 + shift);
                scaled = significand.substr(0, kept);
                if (significand[kept] >= '5') {
                    Increment(scaled);
                }
            }
        }
        const auto first = scaled.find_first_not_of('0');
        scaled = first == std::string::npos ? std::string() : scaled.substr(first);
        showsZero = scaled.empty();
        const auto decimals = static_cast<std::size_t>(p.decimals);
        if (scaled.size() < decimals + 1) {
            scaled.insert(0, decimals + 1 - scaled.size(), '0');
        }
        body = scaled.substr(0, scaled.size() - decimals);
        if (decimals > 0) {
            body += ',';
            body += scaled.substr(scaled.size() - decimals);
        }
    }

    Text number;
    if (negative && !showsZero) {
        number.push_back(u'-');
    }
    for (char ch : body) {
        number.push_back(ch == ',' ? separator : static_cast<char16_t>(ch));
    }
    Text out(p.literal.begin(), p.literal.end());
    if (number.size() < static_cast<std::size_t>(p.width)) {
        out.append(static_cast<std::size_t>(p.width) - number.size(), u' ');
    }
    return out + number;
}

Text WithSeparator(TextView text, char16_t separator)
{
    Text out(text);
    for (auto& ch : out) {
        if (ch == u',') {
            ch = separator;
        }
    }
    return out;
}

}  // namespace vortan
