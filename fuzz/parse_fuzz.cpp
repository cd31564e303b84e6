// ParseReal against a second, deliberately plain reading of the number rules:
// a state table for the shape of the text, a separate look at the exponent's
// digits, and the value rebuilt from the digits in another way. Both must
// accept the same texts and, where they accept, give the same value.
//
// Input: a first "." makes the point the separator, any other first byte the
// comma; each further byte is one character (bytes 0x80-0x8f stand for
// characters that look like parts of a number but are not ASCII).

#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using vortan::Text;
using vortan::TextView;
using vortan::fuzz::Fail;
using vortan::fuzz::Printable;

constexpr char16_t kLookalikes[16] = {
    0x00a0,  // no-break space
    0x2007,  // figure space
    0x2212,  // minus sign
    0xff10,  // fullwidth digit zero
    0x0663,  // Arabic-Indic digit three
    0x066b,  // Arabic decimal separator
    0xff25,  // fullwidth E
    0x0142,  // ł
    0x0105,  // ą
    0x015a,  // Ś
    0x0301,  // combining acute accent
    0xd800,  // lone surrogate
    0xffff,  // not a character
    0x00b7,  // middle dot
    0x202f,  // narrow no-break space, a thousands separator
    0x0009,  // tab
};

Text Decode(const std::uint8_t* data, std::size_t size)
{
    Text text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        text.push_back(b >= 0x80 && b < 0x90 ? kLookalikes[b - 0x80] : static_cast<char16_t>(b));
    }
    return text;
}

// --- the plain reading ----------------------------------------------------------

enum State { Lead, Sign, Int, Frac, Exp, ExpSign, ExpDigits, Trail, Reject, kStates };
enum Class { Space, SignChar, Digit, Separator, ExpChar, Other, kClasses };

// Where each kind of character leads from each state.
constexpr State kNext[kStates][kClasses] = {
    //             Space   Sign     Digit      Separator Exp     Other
    /* Lead */    {Lead,   Sign,    Int,       Frac,     Reject, Reject},
    /* Sign */    {Reject, Reject,  Int,       Frac,     Reject, Reject},
    /* Int */     {Trail,  Reject,  Int,       Frac,     Exp,    Reject},
    /* Frac */    {Trail,  Reject,  Frac,      Reject,   Exp,    Reject},
    /* Exp */     {Trail,  ExpSign, ExpDigits, Reject,   Reject, Reject},
    /* ExpSign */ {Trail,  Reject,  ExpDigits, Reject,   Reject, Reject},
    /* ExpDigits*/{Trail,  Reject,  ExpDigits, Reject,   Reject, Reject},
    /* Trail */   {Trail,  Reject,  Reject,    Reject,   Reject, Reject},
    /* Reject */  {Reject, Reject,  Reject,    Reject,   Reject, Reject},
};
constexpr bool kAccepting[kStates] = {false, false, true, true, true, true, true, true, false};

Class ClassOf(char16_t c, char16_t separator)
{
    if (c == separator) {
        return Separator;
    }
    if (c == u' ') {
        return Space;
    }
    if (c == u'+' || c == u'-') {
        return SignChar;
    }
    if (c >= u'0' && c <= u'9') {
        return Digit;
    }
    if (c == u'E' || c == u'e') {
        return ExpChar;
    }
    return Other;
}

std::optional<long double> PlainReading(TextView text, char16_t separator)
{
    State state = Lead;
    bool negative = false;
    bool negativeExponent = false;
    std::string digits;          // integer and fraction digits together
    long long fractionDigits = 0;
    std::string exponentDigits;
    for (char16_t c : text) {
        const Class kind = ClassOf(c, separator);
        const State next = kNext[state][kind];
        if (next == Sign) {
            negative = c == u'-';
        } else if (next == ExpSign) {
            negativeExponent = c == u'-';
        } else if (kind == Digit && (next == Int || next == Frac)) {
            digits.push_back(static_cast<char>(c));
            fractionDigits += next == Frac ? 1 : 0;
        } else if (kind == Digit && next == ExpDigits) {
            exponentDigits.push_back(static_cast<char>(c));
        }
        state = next;
    }
    if (!kAccepting[state]) {
        return std::nullopt;
    }

    // Exponent digits are read only while the exponent so far is below 500,
    // so the whole run is read exactly when all its digits but the last
    // make a number below 500.
    long long exponent = 0;
    if (!exponentDigits.empty()) {
        std::string head = exponentDigits.substr(0, exponentDigits.size() - 1);
        head.erase(0, head.find_first_not_of('0'));
        if (head.size() > 3 || (!head.empty() && std::stoi(head) >= 500)) {
            return std::nullopt;
        }
        exponent = (head.empty() ? 0 : std::stoll(head)) * 10 + (exponentDigits.back() - '0');
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    // The value as 0.<significant digits> × 10^k, read in one conversion.
    const auto first = digits.find_first_not_of('0');
    long double magnitude = 0.0L;
    if (first != std::string::npos) {
        const std::string significant = digits.substr(first);
        const long long integerDigits =
            static_cast<long long>(digits.size()) - fractionDigits - static_cast<long long>(first);
        const long long k = exponent + integerDigits;
        const std::string literal = "0." + significant + "e" + std::to_string(k);
        magnitude = std::strtold(literal.c_str(), nullptr);
        if (std::isinf(magnitude)) {
            return std::nullopt;  // beyond the extended range
        }
    }
    return negative ? -magnitude : magnitude;
}

std::string Describe(TextView text, char16_t separator)
{
    return "text \"" + Printable(text) + "\", separator '" + static_cast<char>(separator) + "'";
}

std::string Number(long double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
    return buffer;
}

void Check(TextView text, char16_t separator)
{
    // the program's reading, in the long double that is the x87 format here
    std::optional<long double> parsed;
    if (const auto read = vortan::ParseReal(text, separator)) {
        parsed = read->toLongDouble();
    }
    const auto expected = PlainReading(text, separator);
    if (parsed.has_value() != expected.has_value()) {
        Fail(parsed ? "ParseReal accepts a text outside the rules"
                    : "ParseReal rejects a text that the rules accept",
             Describe(text, separator));
    }
    if (!parsed) {
        return;
    }
    if (!std::isfinite(*parsed)) {
        Fail("ParseReal gives a value that is not finite", Describe(text, separator));
    }
    if (*parsed != *expected || std::signbit(*parsed) != std::signbit(*expected)) {
        Fail("ParseReal and the plain reading give different values",
             Describe(text, separator) + ": " + Number(*parsed) + " vs " + Number(*expected));
    }
    // Spaces around a number never change it.
    const Text padded = u"  " + Text(text) + u" ";
    const auto again = vortan::ParseReal(padded, separator);
    if (!again || again->toLongDouble() != *parsed || again->signBit() != std::signbit(*parsed)) {
        Fail("spaces around a number change its reading", Describe(text, separator));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const Text text = Decode(data + 1, size - 1);
    Check(text, data[0] == '.' ? u'.' : u',');
    return 0;
}
