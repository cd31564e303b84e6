// The plugin's root object (see responseview.h).
#include "responsewindow/designwindow.h"
#include "responsewindow/responsewindow.h"

#include <QObject>

namespace vortan {

class ResponsePlugin final : public QObject, public ResponseViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VortanResponseViewFactory_iid)
    Q_INTERFACES(vortan::ResponseViewFactory)

public:
    ResponseView* CreateView(char16_t separator, Dialogs& dialogs, CoilHost* host) override
    {
        return new ResponseWindow(separator, dialogs, host);
    }
    DesignView* CreateDesignView(char16_t separator, Dialogs& dialogs, DesignHost* host) override
    {
        return new DesignWindow(separator, dialogs, host);
    }
};

}  // namespace vortan

#include "responsemodule.moc"
