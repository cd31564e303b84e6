// The Info window: how to use the L/PI window.
#pragma once

#include <QWidget>

namespace vortan {

class TFormInfo final : public QWidget {
public:
    explicit TFormInfo(QWidget* owner = nullptr);
};

}  // namespace vortan
