// Opens the network response window for a calculator window: loads the
// module that holds it when it is first asked for, and passes on each new
// calculation while the window is open.
//
// Where the module is looked for: the folder named by VORTAN_MODULE_PATH
// when set (the tests' build tree), then beside the program (Windows, and
// the build tree), then the program's library folder ../lib/vortan (a
// Linux installation).
#pragma once

#include "response/networkcase.h"
#include "response/responseview.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QWidget;

namespace vortan {

class Dialogs;

class ResponseLink final : public QObject {
    Q_OBJECT

public:
    // `current` tells what the owner window shows now, if it shows a network.
    ResponseLink(QWidget* owner, Dialogs& dialogs, char16_t separator,
                 std::function<std::optional<NetworkCase>()> current);
    ~ResponseLink() override;

    // Shows the window for what the owner shows; tells the user when the
    // owner shows no network yet, or the module cannot be loaded.
    void Open();
    // After a calculation: the open window follows it.
    void Refresh();
    // Refreshes after each click of these buttons; connect after their handlers.
    void FollowClicks(std::initializer_list<QAbstractButton*> buttons);

    // The window, once made (for tests).
    QWidget* Window() const;

    // Whether the owner window shows a network now.
    bool ShowsNetwork() const { return current_().has_value(); }

    // The menu entry's text, and why it is greyed out.
    static QString EntryText();
    static QString NothingToShowText();

private:
    QWidget* owner_;
    Dialogs& dialogs_;
    char16_t separator_;
    std::function<std::optional<NetworkCase>()> current_;
    ResponseView* view_ = nullptr;
    QPointer<QWidget> window_;
};

// The plugin's factory, loaded once; null with `error` set when it cannot
// be loaded.
ResponseViewFactory* LoadResponseModule(QString* error);

}  // namespace vortan
