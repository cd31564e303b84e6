#include "widgets/numberbox.h"

#include "text/figure.h"

#include <QLocale>

#include <optional>

namespace vortan {

NumberBox::NumberBox(QWidget* parent, char16_t separator)
    : QDoubleSpinBox(parent), separator_(separator)
{
}

NumberBox* MakeNumberBox(QWidget* parent, char16_t separator, double min, double max, int decimals,
                         double value)
{
    auto* box = new NumberBox(parent, separator);
    box->setLocale(QLocale(separator == u',' ? QLocale::Polish : QLocale::C));
    // the decimals first: the range is rounded to them
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setValue(value);
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

QString NumberBox::Stripped(const QString& text) const
{
    QString bare = text.trimmed();
    const QString unit = suffix().trimmed();
    if (!unit.isEmpty() && bare.endsWith(unit)) {
        bare.chop(unit.size());
    }
    return bare.trimmed();
}

QValidator::State NumberBox::validate(QString& input, int& /*pos*/) const
{
    const QString bare = Stripped(input);
    // only what a number can be made of; an exponent may be on its way. The
    // other decimal separator shows too, so that the field can say it is not
    // the one ("7.1" would read as 71 otherwise).
    for (const QChar c : bare) {
        if (!c.isDigit() && c != u',' && c != u'.' && c != u'+' && c != u'-' && c != u'e' && c != u'E' &&
            c != u' ') {
            return QValidator::Invalid;
        }
    }
    const std::optional<double> value = ReadNumber(bare, separator_);
    if (!value || *value < minimum() || *value > maximum()) {
        return QValidator::Intermediate;
    }
    return QValidator::Acceptable;
}

double NumberBox::valueFromText(const QString& text) const
{
    return ReadNumber(Stripped(text), separator_).value_or(value());
}

QString NumberBox::textFromValue(double value) const
{
    // read back by the field itself: the plain '-'
    return QString::fromStdU16String(
        FormatFigure(value, FigureStyle::Decimals(decimals(), separator_).WithMinus(Minus::Hyphen)));
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    leaving_ = true;
    QDoubleSpinBox::focusOutEvent(event);
    leaving_ = false;
}

void NumberBox::fixup(QString& input) const
{
    // called when a text that is not an acceptable number is to be taken
    if (Stripped(input) != Stripped(textFromValue(value()))) {
        emit Refused(Stripped(input));
    }
}

}  // namespace vortan
