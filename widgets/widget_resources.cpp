#include "widgets/widget_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it must be called from
// outside any namespace.
void initWidgetResources() { Q_INIT_RESOURCE(tavinP); }
