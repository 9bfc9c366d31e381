#pragma once

#include <QString>

namespace platform {

// The program version as four numbers joined by points ("1.0.0.0"), fixed at build time from
// the project version. It stands in for the version resource a Windows executable carries;
// an empty text means the build carries no version.
QString programVersionText();

// The application name and the maker's name; together they name the user settings store
// (organisation and application) and the application name heads the G-code version line.
QString getProductName();
QString getCompanyName();

}  // namespace platform
