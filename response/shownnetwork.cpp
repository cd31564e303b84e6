#include "response/shownnetwork.h"

#include "common/contextmenu.h"
#include "response/responsehost.h"

#include <QAction>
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

// Beside it, the design of a network that meets the limit, for a PI or an L.
void AddDesignEntry(QMenu& menu, ResponseLink* link)
{
    QAction* design = menu.addAction(ResponseLink::DesignEntryText());
    QString reason;
    if (!link->Designable(&reason)) {
        design->setEnabled(false);
        design->setToolTip(reason);
    }
    QObject::connect(design, &QAction::triggered, link, &ResponseLink::OpenDesignForOwner);
}

void AttachEntries(QWidget* window, std::initializer_list<QWidget*> controls, ResponseLink* link,
                   bool offerDesign)
{
#ifndef VORTAN_WITH_RESPONSE_WINDOW
    // built without the response window: nothing to open
    return;
#endif
    const auto entries = [link, offerDesign](QMenu& menu) {
        AddEntry(menu, link);
        if (offerDesign) {
            AddDesignEntry(menu, link);
        }
    };
    for (QWidget* control : controls) {
        ExtendContextMenu(control, entries);
    }
    ExtendWindowContextMenu(window, entries);
}

}  // namespace

ResponseLink* AttachNetworkResponse(QWidget* window, std::initializer_list<QWidget*> controls,
                                    Dialogs& dialogs, char16_t separator,
                                    std::function<const std::optional<NetworkCase>&()> computed,
                                    bool offerDesign)
{
    auto* link = new ResponseLink(window, dialogs, separator, std::move(computed));
    AttachEntries(window, controls, link, offerDesign);
    return link;
}

}  // namespace vortan
