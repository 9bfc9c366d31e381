/*
 * Returns the version text fixed at build time and the fixed product and maker names.
 */
#include "platform/version.h"

#include "platform/version_config.h"

namespace platform {

QString programVersionText() { return QStringLiteral(VELTA_VERSION_TEXT); }

QString getProductName() { return QStringLiteral("VELTA Vudodad"); }

QString getCompanyName() { return QStringLiteral("Talmer"); }

}  // namespace platform
