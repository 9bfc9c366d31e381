#include "widgets/widget_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it must be used outside any
// namespace. Registering once is enough; later calls do nothing.
void initWidgetResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(tavinP);
        return true;
    }();
    Q_UNUSED(registered);
}
