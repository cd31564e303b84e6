#include "response/responsehost.h"

#include "coilwork/coilmodel.h"
#include "common/windowmanagement.h"
#include "contract/responseview.h"
#include "response/coilworkhost.h"
#include "widgets/casefault.h"
#include "widgets/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>

#include <cmath>
#include <exception>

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
                           std::function<const std::optional<NetworkCase>&()> computed)
    : QObject(owner), owner_(owner), dialogs_(dialogs), separator_(separator),
      computed_(std::move(computed))
{
}

ResponseLink::~ResponseLink()
{
    // the windows go with the calculator window they belong to
    delete designWindow_.data();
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

QString ResponseLink::DesignEntryText()
{
    return tr("Zaprojektuj sieć spełniającą normę…");
}

QWidget* ResponseLink::Window() const
{
    return window_;
}

QWidget* ResponseLink::DesignWindow() const
{
    return designWindow_;
}

std::optional<NetworkCase> ResponseLink::Analysable(QString* reason) const
{
    const std::optional<NetworkCase>& computed = computed_();
    const CaseFault fault = computed ? Check(*computed) : CaseFault::None;
    if (computed && fault == CaseFault::None) {
        return computed;
    }
    if (reason != nullptr) {
        *reason = computed ? CaseFaultText(fault) : NothingToShowText();
    }
    return std::nullopt;
}

void ResponseLink::Open()
{
    Guarded([this] { OpenWindow(); });
}

void ResponseLink::Refresh()
{
    Guarded([this] { FollowOwner(); });
}

bool ResponseLink::MakeWindow()
{
    if (window_ != nullptr) {
        return true;
    }
    QString error;
    ResponseViewFactory* factory = LoadResponseModule(&error);
    if (coilHost_ == nullptr) {
        coilHost_ = new CoilWorkHost(owner_, separator_);
    }
    view_ = factory != nullptr ? factory->CreateView(separator_, dialogs_, coilHost_) : nullptr;
    if (view_ == nullptr) {
        dialogs_.ShowMessageBox(owner_, tr("Nie można wczytać modułu charakterystyki sieci.") +
                                            (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        return false;
    }
    window_ = view_->Window();
    view_->SetDesignOpener([this](const DesignStart& start) { OpenDesign(start); });
    return true;
}

void ResponseLink::OpenWindow()
{
    QString reason;
    std::optional<NetworkCase> network = Analysable(&reason);
    if (!network) {
        dialogs_.ShowMessageBox(owner_, reason);
        return;
    }
    if (!MakeWindow()) {
        return;
    }
    KeepDesigned(network);
    // analysed first: a window that cannot show the network does not open
    view_->SetCase(*network);
    ShowFormWindow(window_, owner_);
    window_->raise();
    window_->activateWindow();
}

void ResponseLink::KeepDesigned(std::optional<NetworkCase>& network)
{
    if (!designed_) {
        return;
    }
    // designed for this task: the same f and resistances, a PI or an L
    if (network && network->kind != NetworkCase::Kind::Tank && network->f == designedF_ &&
        network->Ri == designedRi_ && network->Ro == designedRo_) {
        network->designed = designed_;
    } else {
        designed_.reset();
    }
}

void ResponseLink::FollowOwner()
{
    QString reason;
    std::optional<NetworkCase> network = Analysable(&reason);
    // (whether the window is open or not: a design for another task goes)
    KeepDesigned(network);
    if (window_ == nullptr || !window_->isVisible()) {
        // not analysed while out of sight: a coil window of its old network
        // says it no longer matches
        if (coilHost_ != nullptr) {
            coilHost_->NetworkUnseen();
        }
        return;
    }
    if (network) {
        view_->SetCase(*network);
    } else {
        view_->ClearCase(reason);
    }
}

bool ResponseLink::Designable(QString* reason) const
{
    const std::optional<NetworkCase> network = Analysable(reason);
    if (network && network->kind == NetworkCase::Kind::Tank) {
        if (reason != nullptr) {
            *reason = tr("Projekt tylko dla sieci PI i L.");
        }
        return false;
    }
    return network.has_value();
}

void ResponseLink::OpenDesignForOwner()
{
    Guarded([this] {
        QString reason;
        if (!Designable(&reason)) {
            dialogs_.ShowMessageBox(owner_, reason);
            return;
        }
        DesignStart start;
        start.networkCase = *Analysable(nullptr);
        // as the response window starts
        start.watts = 100;
        start.q = {200, 1000};
        OpenDesign(start);
    });
}

void ResponseLink::OpenDesign(const DesignStart& start)
{
    try {
        if (designWindow_ == nullptr) {
            QString error;
            ResponseViewFactory* factory = LoadResponseModule(&error);
            if (factory == nullptr) {
                dialogs_.ShowMessageBox(owner_, tr("Nie można wczytać modułu charakterystyki sieci.") +
                                                    (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
                return;
            }
            // the coil data made here, before any design winds a coil on
            // its worker thread
            static_cast<void>(BuiltInCoilMaterials());
            designView_ = factory->CreateDesignView(separator_, dialogs_, this);
            if (designView_ == nullptr) {
                dialogs_.ShowMessageBox(owner_, tr("Nie można otworzyć okna projektu sieci wyjściowej: "
                                                   "moduł go nie zawiera."));
                return;
            }
            designWindow_ = designView_->Window();
        }
        designView_->SetStart(start);
        ShowFormWindow(designWindow_, owner_);
        designWindow_->raise();
        designWindow_->activateWindow();
    } catch (const std::exception& e) {
        dialogs_.ShowMessageBox(owner_, tr("Nie można otworzyć okna projektu sieci wyjściowej: %1")
                                            .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        dialogs_.ShowMessageBox(owner_, tr("Nie można otworzyć okna projektu sieci wyjściowej."));
    }
}

void ResponseLink::ShowDesigned(const DesignStart& start, const NetworkCase::Designed& designed, bool sheet)
{
    Guarded([&] {
        NetworkCase network = start.networkCase;
        network.designed = designed;
        if (const CaseFault fault = Check(network); fault != CaseFault::None) {
            const bool elsewhere = network.kind == NetworkCase::Kind::Tank ||
                                   designed.ladder.source != network.Ri || designed.ladder.load != network.Ro;
            dialogs_.ShowMessageBox(owner_, tr("Zaprojektowanej sieci nie da się pokazać: %1")
                                                .arg(elsewhere ? tr("nie łączy Ri z Ro tej sieci PI lub L.")
                                                               : CaseFaultText(fault)));
            return;
        }
        if (!MakeWindow()) {
            return;
        }
        designed_ = designed;
        designedF_ = network.f;
        designedRi_ = network.Ri;
        designedRo_ = network.Ro;
        // at the power it was designed for (the harmonic limit follows it)
        QMetaObject::invokeMethod(window_, "SetPower", Qt::DirectConnection, Q_ARG(double, start.watts));
        view_->SetCase(network);
        ShowFormWindow(window_, owner_);
        window_->raise();
        window_->activateWindow();
        if (sheet) {
            // after the design window's handler is done: the preview is modal
            QMetaObject::invokeMethod(window_, "PreviewSheet", Qt::QueuedConnection);
        }
    });
}

std::optional<WoundCoil> ResponseLink::WindCoil(const CoilRequest& request)
{
    const std::lock_guard<std::mutex> one(winding_);
    try {
        const double L_uH = request.L_H * 1e6;
        const double f_MHz = request.f_Hz / 1e6;
        const std::optional<double> power =
            std::isfinite(request.power_W) && request.power_W > 0 ? std::optional(request.power_W) : std::nullopt;
        const std::optional<CoilWinding> winding = ProposeWinding(L_uH, f_MHz, request.voltageRms, power);
        if (!winding) {
            return std::nullopt;
        }
        const CoilEvaluation coil = EvaluateWinding(*winding, L_uH, f_MHz, request.voltageRms, power, separator_);
        const std::optional<double> Q = coil.Q();
        if (!Q || !std::isfinite(*Q) || !(*Q > 0)) {
            return std::nullopt;
        }
        WoundCoil wound;
        // as it shows at f: what the network is analysed with
        const double atF_uH = coil.InductanceAtF_uH();
        wound.L_H = std::isfinite(atF_uH) && atF_uH > 0 ? atF_uH * 1e-6 : request.L_H;
        wound.Q = *Q;
        wound.winding = WindingText(*winding, coil, separator_).toStdString();
        wound.verdict = coil.conclusion.toStdString();
        wound.works = coil.cannotWork.isEmpty();
        return wound;
    } catch (...) {
        // a coil the model cannot take is one it does not wind
        return std::nullopt;
    }
}

void ResponseLink::Guarded(const std::function<void()>& steps)
{
    QString detail;
    try {
        steps();
        return;
    } catch (const std::exception& e) {
        detail = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    const QString text = detail.isEmpty() ? tr("Nie można przeanalizować sieci.")
                                          : tr("Nie można przeanalizować sieci: %1").arg(detail);
    if (window_ != nullptr) {
        try {
            view_->ClearCase(text);
        } catch (...) {
            // it shows nothing at all, then
            window_->hide();
        }
    }
    dialogs_.ShowMessageBox(owner_, text);
}

void ResponseLink::FollowClicks(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* button : buttons) {
        connect(button, &QAbstractButton::clicked, this, &ResponseLink::Refresh);
    }
}

}  // namespace vortan
