// The network response window lives in a module of its own that links Qt
// Charts; the program loads it on first use (see responsehost.h), so that
// starting the program never loads the charting libraries. This is all the
// program and the module share.
#pragma once

#include "response/networkcase.h"

class QWidget;

namespace vortan {

class ResponseView {
public:
    virtual ~ResponseView() = default;
    // The top-level window; the view belongs to it and goes with it.
    virtual QWidget* Window() = 0;
    // Analyses the case and shows it; later cases replace it.
    virtual void SetCase(const NetworkCase& networkCase) = 0;
};

// Bumped whenever the interface above changes, so that a stale module
// beside a newer program is refused rather than called wrongly.
inline constexpr int kResponseModuleVersion = 1;

}  // namespace vortan

// The module's entry point: a new hidden window, its numbers written with
// `separator`; null when `version` is not the module's own.
extern "C" {
using VortanCreateResponseView = vortan::ResponseView* (*)(int version, char16_t separator);
}
