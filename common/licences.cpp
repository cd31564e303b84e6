#include "common/licences.h"

#include "common/contextmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vortan {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("vortan::Licences", text);
}

QString Notice()
{
    QFile file(QStringLiteral(":/data/THIRD-PARTY.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QWidget* MakeWindow(QWidget* owner)
{
    auto* window = new QWidget(owner, Qt::Window);
    window->setObjectName(QStringLiteral("Licences"));
    window->setWindowTitle(Tr(QT_TRANSLATE_NOOP("vortan::Licences", "Licencje")));

    auto* text = new QPlainTextEdit(window);
    text->setObjectName(QStringLiteral("LicencesText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // the notice is laid out in lines of 76 characters at most
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setPlainText(LicencesText());

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(text);
    const QFontMetrics metrics(text->font());
    const int columns = metrics.horizontalAdvance(QString(80, QLatin1Char('M')));
    window->resize(columns + text->verticalScrollBar()->sizeHint().width() + 2 * 8 +
                       2 * text->frameWidth() + 2 * int(text->document()->documentMargin()),
                   30 * metrics.lineSpacing());
    return window;
}

void Open(QWidget* owner)
{
    auto* window = owner->findChild<QWidget*>(QStringLiteral("Licences"),
                                              Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = MakeWindow(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QString LicencesText()
{
    const QString summary = Tr(QT_TRANSLATE_NOOP(
        "vortan::Licences",
        "Vortan jest wolnym oprogramowaniem: można go rozpowszechniać i zmieniać na "
        "warunkach Powszechnej Licencji Publicznej GNU (GNU GPL) w wersji 3 albo, według "
        "własnego wyboru, w dowolnej późniejszej wersji (GPL-3.0-or-later).\n"
        "Program jest rozpowszechniany BEZ JAKIEJKOLWIEK GWARANCJI, nawet domyślnej "
        "gwarancji PRZYDATNOŚCI HANDLOWEJ albo PRZYDATNOŚCI DO OKREŚLONEGO CELU.\n"
        "Pełny tekst licencji jest w pliku LICENSE.txt obok programu (w Debianie: "
        "/usr/share/common-licenses/GPL-3) i na stronie "
        "https://www.gnu.org/licenses/gpl-3.0.html.\n"
        "Poniżej, po angielsku: części innych projektów, z ich licencjami i źródłami."));
    return summary + QStringLiteral("\n\n\n") + Notice();
}

void AttachLicences(QWidget* window, std::initializer_list<QWidget*> controls)
{
    const auto entry = [window](QMenu& menu) {
        QAction* open =
            menu.addAction(Tr(QT_TRANSLATE_NOOP("vortan::Licences", "&Licencje")));
        QObject::connect(open, &QAction::triggered, window, [window] { Open(window); });
    };
    ExtendWindowContextMenu(window, entry);
    for (QWidget* control : controls) {
        ExtendContextMenu(control, entry);
    }
}

}  // namespace vortan
