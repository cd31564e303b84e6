// The context-menu entries that open the network response window for the
// network a calculator window computed last.
#pragma once

#include "analysis/network.h"

#include <functional>
#include <initializer_list>
#include <optional>

class QWidget;

namespace vortan {

class Dialogs;
class ResponseLink;

// The entries come first in the controls' own sections, and in the
// window's menu; each is greyed out, with a hint saying why, while the
// window has no network the analysis can take. `computed` gives the network
// the window computed last (its ComputedNetwork()). The returned link then
// follows the window's calculations (FollowClicks), connected after the
// window's handlers so that it sees their outcome. With `offerDesign`,
// "Zaprojektuj sieć spełniającą normę…" follows each entry (for a PI or an
// L; greyed out with its hint otherwise).
ResponseLink* AttachNetworkResponse(QWidget* window, std::initializer_list<QWidget*> controls,
                                    Dialogs& dialogs, char16_t separator,
                                    std::function<const std::optional<NetworkCase>&()> computed,
                                    bool offerDesign = false);

}  // namespace vortan
