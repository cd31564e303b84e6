// The program's licence in short and the notices of the other projects it
// is built from or ships with, in a read-only window of its own.
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace vortan {

// Adds "Licencje" to the window's own context menu and to the menus of
// `controls`; the entry opens the licences window, made on first use as the
// window's child and shown again (not made anew) each later time.
void AttachLicences(QWidget* window, std::initializer_list<QWidget*> controls = {});

// What the licences window shows: the program's licence in short, then the
// third-party notice compiled into the program (data/THIRD-PARTY.txt).
QString LicencesText();

}  // namespace vortan
