// Records what the program would show in message boxes and error reports.
#pragma once

#include "common/dialogs.h"
#include "common/fields.h"

#include <QString>
#include <QMap>
#include <QStringList>

#include <functional>

class QLineEdit;

namespace vortan::testing {

class RecordingDialogs final : public Dialogs {
public:
    // One line per event: "message: <text>", "error: <text>", "beep".
    QStringList events;
    // Runs while a box would be open, e.g. to check what is on screen then.
    std::function<void()> whileOpen;

    void ShowMessageBox(QWidget* owner, const QString& text) override;
    void ShowErrorReport(QWidget* owner, FpFault fault) override;
    void SystemBeep() override;
};

// The window's focused control's object name, or "" when none.
QString FocusName(QWidget* window);

// Object names and texts of every QLineEdit and QLabel in the window.
QMap<QString, QString> Texts(QWidget* window);

// The names whose text differs between two snapshots.
QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

// Replaces a field's whole text, as pasting would.
void SetText(QWidget* window, const char* field, const QString& text);

// Clicks a button of the window by its object name.
void Click(QWidget* window, const char* button);

}  // namespace vortan::testing

// Readable QString values in test failures.
#include <ostream>
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}
