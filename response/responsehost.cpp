#include "response/responsehost.h"

#include "common/dialogs.h"
#include "common/windowmanagement.h"
#include "response/responseview.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>

namespace vortan {

namespace {

QStringList ModuleFolders()
{
    QStringList folders;
    const QString override = qEnvironmentVariable("VORTAN_MODULE_PATH");
    if (!override.isEmpty()) {
        folders << override;
    }
    const QDir program(QCoreApplication::applicationDirPath());
    folders << program.path() << program.filePath(QString::fromUtf8(VORTAN_MODULE_RELATIVE_DIR));
    return folders;
}

}  // namespace

ResponseViewFactory* LoadResponseModule(QString* error)
{
    static ResponseViewFactory* factory = nullptr;
    if (factory != nullptr) {
        return factory;
    }
    QStringList tried;
    for (const QString& folder : ModuleFolders()) {
        // The loader lives as long as the program: the plugin is never
        // unloaded, as its windows may outlive any one caller. Qt checks
        // the plugin's Qt version, build key and interface id.
        auto* loader = new QPluginLoader(QDir(folder).filePath(QStringLiteral("vortan_response")),
                                         QCoreApplication::instance());
        if (QObject* root = loader->instance()) {
            factory = qobject_cast<ResponseViewFactory*>(root);
            if (factory != nullptr) {
                return factory;
            }
            tried << QCoreApplication::translate("vortan::ResponseLink",
                                                 "%1: inny interfejs modułu")
                         .arg(loader->fileName());
        } else {
            tried << loader->errorString();
        }
        delete loader;
    }
    if (error != nullptr) {
        *error = tried.join(QLatin1Char('\n'));
    }
    return nullptr;
}

ResponseLink::ResponseLink(QWidget* owner, Dialogs& dialogs, char16_t separator,
                           std::function<std::optional<NetworkCase>()> current)
    : QObject(owner), owner_(owner), dialogs_(dialogs), separator_(separator),
      current_(std::move(current))
{
}

ResponseLink::~ResponseLink()
{
    // the window goes with the calculator window it belongs to
    delete window_.data();
}

QString ResponseLink::EntryText()
{
    return tr("Charakterystyka sieci...");
}

QString ResponseLink::NothingToShowText()
{
    return tr("Najpierw oblicz sieć.");
}

QWidget* ResponseLink::Window() const
{
    return window_;
}

void ResponseLink::Open()
{
    const std::optional<NetworkCase> shown = current_();
    if (!shown) {
        dialogs_.ShowMessageBox(owner_, NothingToShowText());
        return;
    }
    if (window_ == nullptr) {
        QString error;
        ResponseViewFactory* factory = LoadResponseModule(&error);
        view_ = factory != nullptr ? factory->CreateView(separator_) : nullptr;
        if (view_ == nullptr) {
            dialogs_.ShowMessageBox(
                owner_, tr("Nie można wczytać modułu charakterystyki sieci.") +
                            (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
            return;
        }
        window_ = view_->Window();
    }
    view_->SetCase(*shown);
    ShowFormWindow(window_, owner_);
    window_->raise();
    window_->activateWindow();
}

void ResponseLink::FollowClicks(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* button : buttons) {
        connect(button, &QAbstractButton::clicked, this, &ResponseLink::Refresh);
    }
}

void ResponseLink::Refresh()
{
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    if (const std::optional<NetworkCase> shown = current_()) {
        view_->SetCase(*shown);
    }
}

}  // namespace vortan
