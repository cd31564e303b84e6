#include "networks/formclc.h"

namespace vortan {

TFormCLC::TFormCLC(const FieldContext& context, QWidget* owner)
    : QWidget(owner), context_(context)
{
    setObjectName(QStringLiteral("FormCLC"));
    SetupWindow(this, QStringLiteral("CLC -  dopasowanie \"L\", \"PI\""), 304, 200, 312, 92);
}

}  // namespace vortan
