// The LC matching window.
#pragma once

#include "common/fields.h"

#include <QWidget>

namespace vortan {

class TFormLCd final : public QWidget {
public:
    TFormLCd(const FieldContext& context, QWidget* owner = nullptr);

private:
    FieldContext context_;
};

}  // namespace vortan
