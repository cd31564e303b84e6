// The module's entry point (see responseview.h).
#include "response/responsewindow.h"

extern "C" Q_DECL_EXPORT vortan::ResponseView* vortan_create_response_view(int version,
                                                                          char16_t separator)
{
    if (version != vortan::kResponseModuleVersion) {
        return nullptr;
    }
    return new vortan::ResponseWindow(separator);
}
