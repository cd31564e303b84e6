// The network a calculator window shows, read back from the window as the
// user sees it: the element values of its own conversions, and only while
// its texts and its variables agree (a calculation that stopped half-way
// leaves texts of the previous one beside new variables).
#pragma once

#include "response/networkcase.h"

#include <optional>

namespace vortan {

class Dialogs;
class ResponseLink;
class TFormCLC;
class TFormLCd;

std::optional<NetworkCase> ShownNetwork(const TFormCLC& window);
std::optional<NetworkCase> ShownNetwork(const TFormLCd& window, char16_t separator);

// The context-menu entries that open the response window: first in the
// element controls' own sections, and in the window's menu. The returned
// link then follows the window's calculations (FollowClicks), connected
// after the window's handlers so that it sees their outcome.
ResponseLink* AttachNetworkResponse(TFormCLC* window, Dialogs& dialogs, char16_t separator);
ResponseLink* AttachNetworkResponse(TFormLCd* window, Dialogs& dialogs, char16_t separator);

}  // namespace vortan
