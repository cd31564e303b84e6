// The network response window lives in a Qt plugin of its own that links
// QCustomPlot; the program loads it on first use (response/responsehost.h),
// so that starting the program never loads the plotting libraries. This is
// all the program and the plugin share: interfaces and the values they pass,
// no texts of their own.
#pragma once

#include "analysis/network.h"
#include "synthesis/parts.h"

#include <QString>
#include <QtPlugin>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace vortan {

class Dialogs;

// What the output network design window starts from: the network a window
// shows (f, Ri, Ro), the power and the parts' Q.
struct DesignStart {
    NetworkCase networkCase;
    double watts = 100;
    PartQ q;
    bool coilQFromModel = false;  // the response window's Q follows the coil window's model
};

class ResponseView {
public:
    virtual ~ResponseView() = default;
    // The top-level window; the view belongs to it and goes with it.
    virtual QWidget* Window() = 0;
    // Analyses the case and shows it; later cases replace it. The case has
    // passed Check().
    virtual void SetCase(const NetworkCase& networkCase) = 0;
    // The calculator window shows no network that can be analysed any more
    // (after "Reset", a calculation that stopped, or values no network can
    // have): the window shows nothing of the old one and says `reason`.
    virtual void ClearCase(const QString& reason) = 0;
    // What the window's "Zaprojektuj sieć spełniającą normę…" asks for: the
    // program opens the design window for the start given.
    virtual void SetDesignOpener(std::function<void(const DesignStart&)> open) = 0;
};

// The output network design window ("Projekt sieci wyjściowej").
class DesignView {
public:
    virtual ~DesignView() = default;
    virtual QWidget* Window() = 0;
    // Takes over the task's start (a running design is cancelled).
    virtual void SetStart(const DesignStart& start) = 0;
};

// What the program lends the design window.
class DesignHost {
public:
    virtual ~DesignHost() = default;
    // Shows the start's network with `designed` beside it in the network
    // response window, and with `sheet` its build sheet too. No exception
    // leaves it.
    virtual void ShowDesigned(const DesignStart& start, const NetworkCase::Designed& designed, bool sheet) = 0;
    // Winds a coil through the coil window's model (ProposeWinding): empty
    // when no winding of the catalogue does. Called from the design's
    // worker thread, one call at a time; no exception leaves it.
    virtual std::optional<WoundCoil> WindCoil(const CoilRequest& coil) = 0;
};

// A coil of a network at the power entered, as the coil window takes it.
struct CoilAtPower {
    double L_H = 0;
    double f_Hz = 0;
    double voltageRms = 0;
    double currentRms = 0;
    // The network's power into the load (PEP) that gives that voltage.
    double power_W = 0;
    // Which coil of which network: the variant (VariantKind) and the
    // element's place in its ladder, by which the coil window follows it.
    int variant = -1;
    int element = -1;
    // The window's words for it: "L sieci PI z okna L/PI, „Wartości okna”".
    QString origin;
    // The voltage across it were it lossless, at the same power: what a
    // sound coil would see, at which the coil window weighs its changes
    // (a lossy coil makes the network drive it harder). 0: not known.
    double losslessVoltageRms = 0;
};

// The unloaded Q of the coil model chosen in the coil window, and which
// model it is ("T-106-2, 24 zw.").
struct CoilModelQ {
    double Q = 0;
    QString model;
    // how to wind it, for the build sheet: "T-106-2: 15,3 zw. drutu 2,36 mm, 706 mm"
    QString winding;
    std::optional<double> temperatureRise_K;  // a toroid's core, where the data give it
    // The coil that will be wound: its inductance at f (the network is
    // analysed with it), the current and the power it takes at this drive.
    double L_H = 0;
    double currentRms = 0;
    std::optional<double> loss_W;
    // Not empty: the coil cannot work at this drive, and why ("strumień
    // ponad nasycenie"); no efficiency is then shown from it.
    QString cannotWork;
    // The coil window's conclusion line for it.
    QString conclusion;
};

// What the program lends the window: the plugin cannot make the program's
// windows nor read its data.
class CoilHost {
public:
    virtual ~CoilHost() = default;
    // Shows the coil window for the coil; no exception leaves it.
    virtual void OpenCoilWindow(const CoilAtPower& coil) = 0;
    // The model's Q for L at f with voltageRms across it, in a circuit that
    // carries power_W (when given: a coil that would take more cannot work);
    // empty, with `why` set, when the model cannot give one. No exception
    // leaves it.
    // `losslessVoltageRms`: as CoilAtPower's, for the model's conclusion.
    virtual std::optional<CoilModelQ> ModelQ(double L_H, double f_Hz, double voltageRms, QString* why,
                                             std::optional<double> power_W = std::nullopt,
                                             std::optional<double> losslessVoltageRms = std::nullopt) = 0;
    // The coils of the networks the window shows, after each analysis (a
    // new case, power or Q); empty, with `reason`, when it shows none. The
    // coil window, when it shows one of them, follows it or says it is gone.
    virtual void CoilsShown(const std::vector<CoilAtPower>& coils, const QString& reason) = 0;
    // `changed` runs whenever the chosen model changes, while `receiver` lives.
    virtual void WatchModel(QObject* receiver, std::function<void()> changed) = 0;
};

// What the plugin's root object offers.
class ResponseViewFactory {
public:
    virtual ~ResponseViewFactory() = default;
    // A new hidden window whose numbers are written with `separator` and
    // whose message boxes go through `dialogs`; `dialogs` and `host` (may be
    // null: no coil window then) outlive it.
    virtual ResponseView* CreateView(char16_t separator, Dialogs& dialogs, CoilHost* host) = 0;
    // A new hidden design window; `dialogs` and `host` outlive it.
    virtual DesignView* CreateDesignView(char16_t separator, Dialogs& dialogs, DesignHost* host) = 0;
};

}  // namespace vortan

// Changed whenever the interface above changes, so that Qt refuses a stale
// plugin beside a newer program rather than letting it be called wrongly.
#define VortanResponseViewFactory_iid "org.vortan.ResponseViewFactory/6"
Q_DECLARE_INTERFACE(vortan::ResponseViewFactory, VortanResponseViewFactory_iid)
