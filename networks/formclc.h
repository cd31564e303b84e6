// The L/PI window.
#pragma once

#include "common/fields.h"

#include <QWidget>

namespace vortan {

class TFormCLC final : public QWidget {
public:
    TFormCLC(const FieldContext& context, QWidget* owner = nullptr);

    // The Info window that "Info" shows; it is created after this window.
    void SetInfoWindow(QWidget* info) { info_ = info; }

private:
    FieldContext context_;
    QWidget* info_ = nullptr;
};

}  // namespace vortan
