#include "networks/forminfo.h"

#include "common/fields.h"

namespace vortan {

TFormInfo::TFormInfo(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FormInfo"));
    SetupWindow(this, QStringLiteral("CLC Info"), 385, 189, 155, 100, false);
}

}  // namespace vortan
