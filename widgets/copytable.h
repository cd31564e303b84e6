// Tables of figures that the user copies, in every optional window: Ctrl+C
// (the platform's copy key) copies the current cell; a right click on a
// cell, the Menu key or Shift+F10 opens the cell's menu, "Kopiuj" first and
// then what the window adds for the row. From the keyboard the menu opens
// at the current cell. A cell copies its value as the fields read it (the
// copy role, else its text), the way the standard-value menus copy.
#pragma once

#include <QStringList>
#include <Qt>

#include <functional>

class QMenu;
class QString;
class QWidget;
class QTableWidget;
class QTableWidgetItem;

namespace vortan {

// A cell's text to copy where it is not the text shown: the number as the
// fields read it ("838,1" for "838,1 pF").
inline constexpr int kCopyRole = Qt::UserRole;

// Entries after "Kopiuj" for the row the menu is of.
using RowEntries = std::function<void(QMenu& menu, int row)>;

// What the cell copies.
QString CopiedText(const QTableWidgetItem& item);

// Call once per table.
void MakeCopyable(QTableWidget* table, RowEntries extra = {});

// A table of figures as the optional windows show them: read only, one line
// a row, no row numbers, the columns as wide as their contents and the last
// taking what is left, Tab leaving it, copyable with `extra` in its menu.
QTableWidget* MakeFigureTable(QWidget* parent, const QStringList& headers, const QString& name,
                              RowEntries extra = {});

// The paste key on the table runs `paste` (a table the user types values
// into); MakeCopyable first.
void PasteInto(QTableWidget* table, std::function<void()> paste);

// The whole table as lines of tab-separated cells as shown, the header first.
QString TableText(const QTableWidget& table);

}  // namespace vortan
