#include "common/handlers.h"

#include "arithmetic/ext.h"
#include "common/fields.h"

namespace vortan {

bool GuardedCalculation(const FieldContext& context, QWidget* owner, const QString& message,
                        const std::function<void()>& steps)
{
    try {
        steps();
        return true;
    } catch (const FpError&) {
        context.dialogs.ShowMessageBox(owner, message);
        return false;
    }
}

void RunHandler(Dialogs& dialogs, QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const FpError& error) {
        dialogs.ShowErrorReport(owner, error.fault());
    } catch (...) {
        // Not arithmetic (e.g. no memory); of the report's three texts this one blames no input.
        dialogs.ShowErrorReport(owner, FpFault::InvalidOperation);
    }
}

}  // namespace vortan
