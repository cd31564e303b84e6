// The figures of the English detail lines the design's results carry for
// logs and tests (a view writes its own text from the figures).
#pragma once

#include <cstdio>
#include <string>

namespace vortan {

// x with `decimals` decimals, a point between them.
inline std::string DetailFigure(double x, int decimals = 1)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

}  // namespace vortan
