// The context-menu entries that open the network response window for the
// network a calculator window computed last (see ComputedNetwork() of each).
#pragma once

namespace vortan {

class Dialogs;
class ResponseLink;
class TFormCLC;
class TFormLCd;

// The entries come first in the element controls' own sections, and in the
// window's menu; each is greyed out, with a hint saying why, while the
// window has no network the analysis can take. The returned link then
// follows the window's calculations (FollowClicks), connected after the
// window's handlers so that it sees their outcome.
ResponseLink* AttachNetworkResponse(TFormCLC* window, Dialogs& dialogs, char16_t separator);
ResponseLink* AttachNetworkResponse(TFormLCd* window, Dialogs& dialogs, char16_t separator);

}  // namespace vortan
