// Context menus of the windows' controls, which features extend with entries
// of their own. An edit field keeps Qt's standard menu and gains the entries
// after a separator; a label gets a menu of its own that starts with
// "Kopiuj". Several extensions of one control add up, in the order made.
//
// From the keyboard: the Menu key and Shift+F10 open the menu of the focused
// control. Labels take no focus, so when such a request reaches the window
// itself (the focus on a control without a menu of its own, such as a
// button) it opens one menu with a submenu for each shown label that has
// entries.
#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace vortan {

using MenuEntries = std::function<void(QMenu& menu)>;

// `control` must already belong to its window.
void ExtendContextMenu(QWidget* control, MenuEntries addEntries);

// Entries of the window itself: a right click on its background (or on a
// control without a menu of its own) shows them, and a keyboard request
// that no control took lists them after the labels' submenus.
void ExtendWindowContextMenu(QWidget* window, MenuEntries addEntries);

}  // namespace vortan
