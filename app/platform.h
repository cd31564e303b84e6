// What differs between the platforms the program is built for.
#pragma once

#include <QString>

namespace vortan::platform {

// False where a graphical session is plainly missing, so the program can
// say so instead of failing inside the toolkit.
bool HasDisplay();

// A font file to load for the window font, or empty when the system has it.
QString WindowFontFile();

// Whether the window font is one of the system's own fonts.
bool SystemHasWindowFont();

}  // namespace vortan::platform
