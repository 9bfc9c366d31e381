#include "platform/version.h"

#include "platform/version_config.h"

namespace platform {

QString programVersionText() {
    return QStringLiteral(VELTA_VERSION_TEXT);
}

}  // namespace platform
