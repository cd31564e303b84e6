// Opens the network response window for a calculator window: loads the
// module that holds it when it is first asked for, and passes on each new
// calculation while the window is open. It opens the output network design
// window of the same module too, and is what that window is lent: it shows
// a designed network in the response window and its build sheet, and winds
// the design's coils through the coil window's model.
//
// Where the module is looked for: the folder named by VORTAN_MODULE_PATH
// when set (the tests' build tree), then beside the program (Windows, and
// the build tree), then the program's library folder ../lib/vortan (a
// Linux installation).
#pragma once

#include "analysis/network.h"
#include "contract/responseview.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>

class QAbstractButton;
class QWidget;

namespace vortan {

class CoilWorkHost;
class Dialogs;

class ResponseLink final : public QObject, public DesignHost {
    Q_OBJECT

public:
    // `computed` gives the network the owner window computed last, if any.
    ResponseLink(QWidget* owner, Dialogs& dialogs, char16_t separator,
                 std::function<const std::optional<NetworkCase>&()> computed);
    ~ResponseLink() override;

    // Shows the window for the owner's network; tells the user when there is
    // none to analyse, the module cannot be loaded or the analysis fails.
    // No exception leaves it.
    void Open();
    // After a calculation: the open window follows it, or shows nothing of
    // the old network when there is no new one to analyse. No exception
    // leaves it either: it runs outside the owner's handlers.
    void Refresh();
    // Refreshes after each click of these buttons; connect after their handlers.
    void FollowClicks(std::initializer_list<QAbstractButton*> buttons);

    // The design window for the start: made through the module when first
    // asked, shown, and handed each new start; where the module makes none,
    // a message says so. No exception leaves it.
    void OpenDesign(const DesignStart& start);
    // The same for the owner's network (PI or L), at the response window's
    // defaults (100 W, coils' Q 200, capacitors' 1000); the reason in a
    // message when there is none.
    void OpenDesignForOwner();
    // Whether the owner's network is one to design for (PI or L), and if
    // not, why (the greyed-out entry's hint).
    bool Designable(QString* reason) const;

    // DesignHost: the designed network beside the start's in the response
    // window (and its build sheet with `sheet`); kept across the owner's
    // calculations while f, Ri and Ro stay, dropped as they change.
    void ShowDesigned(const DesignStart& start, const NetworkCase::Designed& designed, bool sheet) override;
    // ProposeWinding and EvaluateWinding of the coil window's model, one
    // call at a time from any thread; empty where no winding works or the
    // model gives no Q.
    std::optional<WoundCoil> WindCoil(const CoilRequest& coil) override;

    // The window, once made (for tests).
    QWidget* Window() const;
    // The design window, once made (for tests).
    QWidget* DesignWindow() const;
    // The designed network kept, if any (for tests).
    const std::optional<NetworkCase::Designed>& Designed() const { return designed_; }
    // What opens the coil window for it, once made.
    CoilWorkHost* CoilHost() const { return coilHost_; }

    // The owner's network when the analysis can take it; otherwise none,
    // with `reason` set to why not (the greyed-out entry's hint).
    std::optional<NetworkCase> Analysable(QString* reason) const;

    // The menu entry's text, and why it is greyed out.
    static QString EntryText();
    static QString NothingToShowText();
    static QString DesignEntryText();

private:
    // The response window made through the module (false, said in a
    // message, when it cannot be).
    bool MakeWindow();
    void OpenWindow();
    // The designed network given to the owner's network when it is for the
    // same f, Ri and Ro; dropped when it is not, or there is none.
    void KeepDesigned(std::optional<NetworkCase>& network);
    void FollowOwner();
    // Runs the steps; any exception becomes a message, and the window, if
    // made, shows nothing of a network it may have half taken.
    void Guarded(const std::function<void()>& steps);

    QWidget* owner_;
    Dialogs& dialogs_;
    char16_t separator_;
    std::function<const std::optional<NetworkCase>&()> computed_;
    ResponseView* view_ = nullptr;
    CoilWorkHost* coilHost_ = nullptr;  // a child of the owner
    QPointer<QWidget> window_;
    DesignView* designView_ = nullptr;
    QPointer<QWidget> designWindow_;
    // the design shown beside the network for this f, Ri and Ro
    std::optional<NetworkCase::Designed> designed_;
    double designedF_ = 0;
    double designedRi_ = 0;
    double designedRo_ = 0;
    std::mutex winding_;  // WindCoil, one at a time
};

// The plugin's factory, loaded once; null with `error` set when it cannot
// be loaded.
ResponseViewFactory* LoadResponseModule(QString* error);

}  // namespace vortan
