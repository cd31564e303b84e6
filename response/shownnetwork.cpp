#include "response/shownnetwork.h"

#include "common/contextmenu.h"
#include "matching/formlcd.h"
#include "networks/formclc.h"
#include "response/responsehost.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace vortan {

namespace {

// Built as the menu opens, so that it tells the state of the last calculation.
void AddEntry(QMenu& menu, ResponseLink* link)
{
    QAction* open = menu.addAction(ResponseLink::EntryText());
    QString reason;
    if (!link->Analysable(&reason)) {
        open->setEnabled(false);
        open->setToolTip(reason);
    }
    QObject::connect(open, &QAction::triggered, link, &ResponseLink::Open);
}

void AttachEntries(QWidget* window, std::initializer_list<QWidget*> controls, ResponseLink* link)
{
#ifndef VORTAN_WITH_RESPONSE_WINDOW
    // built without the response window: nothing to open
    return;
#endif
    for (QWidget* control : controls) {
        ExtendContextMenu(control, [link](QMenu& menu) { AddEntry(menu, link); });
    }
    ExtendWindowContextMenu(window, [link](QMenu& menu) { AddEntry(menu, link); });
}

}  // namespace

ResponseLink* AttachNetworkResponse(TFormCLC* window, Dialogs& dialogs, char16_t separator)
{
    auto* link = new ResponseLink(window, dialogs, separator,
                                  [window]() -> const std::optional<NetworkCase>& {
                                      return window->ComputedNetwork();
                                  });
    AttachEntries(window, {window->StaticText1, window->StaticText2, window->StaticText3}, link);
    return link;
}

ResponseLink* AttachNetworkResponse(TFormLCd* window, Dialogs& dialogs, char16_t separator)
{
    auto* link = new ResponseLink(window, dialogs, separator,
                                  [window]() -> const std::optional<NetworkCase>& {
                                      return window->ComputedNetwork();
                                  });
    AttachEntries(window,
                  {window->EditL1, window->EditC1, window->EditC2, window->EditL1a, window->EditC3,
                   window->EditC4},
                  link);
    return link;
}

}  // namespace vortan
