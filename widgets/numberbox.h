// A number field of the response window that reads its text with the
// program's own parser, so that what it takes is the number typed: a text
// it cannot read whole, or a number outside its range, is refused (the field
// keeps its value and says so) rather than read as another number.
#pragma once

#include "widgets/readnumber.h"

#include <QDoubleSpinBox>

#include <optional>

namespace vortan {

class NumberBox final : public QDoubleSpinBox {
    Q_OBJECT

public:
    NumberBox(QWidget* parent, char16_t separator);

    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString& input) const override;
    // Whether the value now changing is taken as the focus leaves: the
    // widget the focus goes to may not be made anew under it.
    bool Leaving() const { return leaving_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

signals:
    // The text typed was refused; the field shows its last value again.
    void Refused(const QString& text) const;

private:
    QString Stripped(const QString& text) const;

    char16_t separator_;
    bool leaving_ = false;
};

// A field as the optional windows make them: from min to max at `decimals`
// (the range rounded to them), showing `value`, its numbers written with
// `separator`, the value taken as typing ends rather than at each key,
// faster steps while an arrow is held.
NumberBox* MakeNumberBox(QWidget* parent, char16_t separator, double min, double max, int decimals,
                         double value);

}  // namespace vortan
