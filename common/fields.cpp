#include "common/fields.h"

#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"

#include <QLineEdit>

#include <type_traits>

namespace vortan {

namespace {

template <class Real>
bool ReadInto(const FieldContext& context, QLineEdit* field, Real& variable,
              const QString& message, QLineEdit* focus, Beep beep)
{
    const auto parsed = ParseReal(field->text().toStdU16String(), context.separator);
    if (parsed) {
        try {
            if constexpr (std::is_same_v<Real, float>) {
                variable = parsed->toSingle();
            } else {
                variable = parsed->toDouble();
            }
            return true;
        } catch (const FpError&) {
            // beyond the variable's range: a failed read, the variable keeps its value
        }
    }
    if (beep == Beep::BeforeMessage) {
        context.dialogs.SystemBeep();
    }
    context.dialogs.ShowMessageBox(field->window(), message);
    QLineEdit* target = focus != nullptr ? focus : field;
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
    return false;
}

}  // namespace

QString FieldContext::Result(std::string_view pattern, Ext value) const
{
    return QString::fromStdU16String(FormatResult(pattern, value, separator));
}

bool ReadField(const FieldContext& context, QLineEdit* field, float& variable,
               const QString& message, QLineEdit* focus, Beep beep)
{
    return ReadInto(context, field, variable, message, focus, beep);
}

bool ReadField(const FieldContext& context, QLineEdit* field, double& variable,
               const QString& message, QLineEdit* focus, Beep beep)
{
    return ReadInto(context, field, variable, message, focus, beep);
}

QString InitialText(const FieldContext& context, const char16_t* text)
{
    return QString::fromStdU16String(WithSeparator(text, context.separator));
}

}  // namespace vortan
