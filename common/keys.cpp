#include "common/keys.h"

#include "common/eventhook.h"
#include "arithmetic/numeric.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace vortan {

std::optional<char16_t> TypedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    const auto modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) &&
        key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<char16_t>(key - Qt::Key_A + 1);
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Escape:
        return char16_t{27};
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<char16_t>(text.at(0).unicode());
}

namespace {

// Typed characters that `filter` turns into the null character are dropped.
void FilterTypedCharacters(QObject* target, std::function<char16_t(char16_t)> filter)
{
    InstallEventHook(target, [filter = std::move(filter)](QEvent* event) {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        return typed && filter(*typed) == kNullChar;
    });
}

}  // namespace

void AttachNumericKeyFilter(QLineEdit* field, char16_t separator)
{
    // input methods would insert text past the filter
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    FilterTypedCharacters(field, [separator](char16_t c) { return NumericKeyFilter(c, separator); });
}

void AttachDigitsOnlyKeyFilter(QWidget* window)
{
    FilterTypedCharacters(window, DigitsOnlyKeyFilter);
}

void PressOnEnter(QAbstractButton* button)
{
    InstallEventHook(button, [button](QEvent* event) {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            button->click();
            return true;
        }
        return false;
    });
}

}  // namespace vortan
