// The window font and the style that draws it.
#pragma once

class QApplication;

namespace vortan {

// Makes "MS Sans Serif" at 8 points the font of every window, or Liberation
// Sans at 11 pixels where that face is missing, and installs the style that
// draws bold text of a bitmap face.
void SetUpAppearance(QApplication& app);

}  // namespace vortan
