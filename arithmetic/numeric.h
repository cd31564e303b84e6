// Number fields without a toolkit: key filters, the number parser, result
// texts. The decimal separator is always a
// parameter, never global state.
#pragma once

#include "arithmetic/ext.h"

#include <optional>
#include <string>
#include <string_view>

namespace vortan {

// Characters are UTF-16 code units, as the toolkit's strings hold them.
using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr char16_t kNullChar = 0;
inline constexpr char16_t kBackspace = 8;

// Passes digits, the comma, the given separator and backspace; anything
// else (printable or a control character such as Ctrl+V) becomes kNullChar.
char16_t NumericKeyFilter(char16_t typed, char16_t separator = u',');

// Passes digits and backspace only.
char16_t DigitsOnlyKeyFilter(char16_t typed);

// Reads a field's text as an extended value: spaces around, an optional
// sign, digits with an optional separator, an optional exponent whose digits
// are read only while it is below 500. Empty when the text is not a number
// or lies beyond the extended range.
std::optional<Ext> ParseReal(TextView text, char16_t separator);

// Makes the text of a pattern such as " %3.1f" for a value: 18 significant
// digits, then rounding half away from zero at the pattern's decimals,
// scientific form from 10^18 on, padded to the pattern's width. A value that
// is not finite is a programming error and throws FpError.
Text FormatResult(std::string_view pattern, Ext value, char16_t separator);

// A text written with a comma as decimal separator, shown with another one.
Text WithSeparator(TextView text, char16_t separator);

}  // namespace vortan
