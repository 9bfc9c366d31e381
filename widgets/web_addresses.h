#pragma once

// The addresses of the maker's web pages that the program sends requests to or opens: the
// version-check endpoint, the download page, the FAQ page and the home page. The hosts come
// from the deployment settings (widgets/deployment_settings.h); every function returns empty
// text while its host is not configured. GUI thread only (they read the settings store).

#include <QString>

// The edition code of the partner edition (machine profile `company`), which has its own FAQ
// and home page.
constexpr int kPartnerCompany = 2;

// The web service's version check, ending in the query key "type=": the caller appends the
// kind of program ("Window").
QString getVersionCheckUrl();
// The printer site's download page, ending in "tavin_lang=": the caller appends the language.
QString getDownloadUrl();
// Company 2: the partner edition's FAQ page, complete. Any other: the printer site's FAQ page,
// ending in "tavin_lang=" for the language.
QString getFaqUrl(int company);
// Company 2: the partner's home page. Otherwise the corporate site's home page when the user
// setting "lang" is "ko", else the printer site's.
QString getHomePageUrl(int company);

// The user setting "lang" as the value of a "tavin_lang" query: percent-encoded, and empty
// when the setting is missing or not a short letter code.
QString languageCodeForUrl();
// address followed by languageCodeForUrl(); empty when address is (no host configured), so
// that the language code alone never reads as an address.
QString withLanguageCode(const QString& address);
