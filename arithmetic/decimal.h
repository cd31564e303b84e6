#pragma once

#include <string>

namespace vortan {

// The 18 significant digits of a finite value's magnitude, correctly
// rounded, and the decimal exponent of the first one: 1.5 is {"150…0", 0}.
struct Decimal {
    std::string digits;
    long exponent = 0;
};

}  // namespace vortan
