// The application icon, drawn from code at any size: a raised yellow-green
// square with the schematic of a parallel LC circuit.
#pragma once

#include <QIcon>

class QPainter;

namespace vortan {

// Draws the icon into the square (0, 0)–(size, size).
void DrawAppIcon(QPainter& painter, int size);
QImage AppIconImage(int size);
// The window icon; each size is drawn when first asked for.
QIcon AppIcon();

}  // namespace vortan
