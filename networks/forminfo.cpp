#include "networks/forminfo.h"

#include "common/layout.h"
#include "common/licences.h"

#include <QCoreApplication>
#include <QPalette>
#include <QPlainTextEdit>

namespace vortan {

QString InfoText()
{
    // 110 hyphens, wider than the box: they wrap.
    const QString separator(110, QLatin1Char('-'));
    // The odd quote closing PI in the PI line has always been there; the
    // text is kept as users know it.
    // nullptr: a separator line; "": an empty line
    static const char* const lines[] = {
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "CLC v.1.0                       Obliczanie obwodów   \"L\", \"PI\""),
        nullptr,
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "1. Wprowadź wartości:"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "    częstotliwości,  rezystancji wejściowej i wyjściowej."),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "2. Naciśnij przycisk odpowiadający typowi potrzebnego obwodu"),
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Aby ponowić obliczenie lub dokonać obliczenia obwodu innego"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "typu należy powtórzyć 1,2."),
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "-----Przycisk \"L-C\".-----"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Obliczenie wartości elementów obwodu typu \"L\" - dolnoprzepustowego."),
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "-----Przycisk \"C-L\".-----"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Obliczenie wartości elementów obwodu typu \"L\" - górnoprzepustowego."),
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Dla obwodów \"L\" użyto wzorów dokładnych."),
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "-----Przycisk \"PI\".-----"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Obliczenie wartości elementów dla obwodu \"PI' - dolnoprzepustowego."),
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Dla obwodu \"PI\" użyto wzorów przybliżonych."),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Wartości elementów obliczone są pod kątem dopasowania,"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", " a nie maksymalnego tłumienia harmonicznych."),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Dobroć obwodu obciążonego jest przyjmowana jako Q=3*Qmin"),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "ale nie więcej niż 10."),
        "",
        "",
        nullptr,
        "",
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Program można bezpłatnie używać i przekazywać innym."),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Autor nie udziela żadnej gwarancji i nie odpowiada za skutki jego użycia."),
        QT_TRANSLATE_NOOP("vortan::TFormInfo", "Kontakt z autorem: za pośrednictwem firmy \"Telmar\"."),
    };
    QStringList text;
    for (const char* line : lines) {
        text << (line == nullptr ? separator
                 : *line == '\0' ? QString()
                                 : QCoreApplication::translate("vortan::TFormInfo", line));
    }
    return text.join(QLatin1Char('\n'));
}

TFormInfo::TFormInfo()
{
    setObjectName(QStringLiteral("FormInfo"));
    SetupWindow(this, tr("CLC Info"), 385, 189, 155, 100, false);
    // A help page, not a calculator: the button face, not the window colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    MemoInfo = new QPlainTextEdit(this);
    MemoInfo->setObjectName(QStringLiteral("MemoInfo"));
    MemoInfo->setGeometry(8, 8, 369, 169);
    MemoInfo->setReadOnly(true);
    // read-only, yet the text can be selected and copied with the keyboard too
    MemoInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // a run of hyphens has no word break in it; it must wrap all the same
    MemoInfo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    MemoInfo->setPlainText(InfoText());
    MemoInfo->setFocus();

    // the program's licence and the third-party notices, from the text's
    // menu (after Qt's own entries) and the window's
    AttachLicences(this, {MemoInfo});
}

}  // namespace vortan
