#include "matching/formlcd.h"

namespace vortan {

TFormLCd::TFormLCd(const FieldContext& context, QWidget* owner)
    : QWidget(owner), context_(context)
{
    setObjectName(QStringLiteral("FormLCd"));
    SetupWindow(this, QStringLiteral("Obwód LC - dopasowanie"), 437, 289, 218, 95);
}

}  // namespace vortan
