#pragma once

// Settings of one deployment of the program that the interface never shows: the addresses of
// the maker's web service and web sites. They live in the user settings store under these keys
// and ship empty; while an address is empty nothing is sent to that host and no page of it is
// opened:
//   "deployment/webServiceUrl"    the maker's web service (version check)
//   "deployment/printerSiteUrl"   the maker's printer site (download, FAQ and home pages)
//   "deployment/corporateSiteUrl" the maker's corporate site (home page in Korean)
//   "deployment/partnerFaqUrl"    the partner edition's FAQ page, a complete address
//   "deployment/partnerHomeUrl"   the partner edition's home page, a complete address
// An address is "https://" plus the host when given without a scheme; otherwise its scheme is
// http or https, it has a host (and may have a port and a path), and it carries no user name
// or password. A site address has no query or fragment. A stored address without that form is
// dropped (read as empty) and a line naming the key goes to the daily log.
//
// The same group holds the security-print salt, "deployment/securityPrintSalt": 15 ASCII
// upper-case letters and digits, equal to the salt of the printers the deployment serves (their
// firmware digests the print password with it). It ships empty; a value of another form is read
// as empty, with a log line naming only the key. The salt itself is never logged or shown.

#include <QByteArray>
#include <QString>

struct WebServiceConfig {
    // Site addresses without a trailing "/": the pages' paths are appended to them.
    QString webService;
    QString printerSite;
    QString corporateSite;
    // Complete page addresses.
    QString partnerFaq;
    QString partnerHome;
};

// Reads the addresses from the settings store on every call, so a changed setting takes effect
// at the next request. GUI thread only, like the store.
WebServiceConfig webServiceConfig();

// The security-print salt as its ASCII bytes; empty when none of the right form is set. Read
// from the settings store on every call. GUI thread only.
QByteArray securityPrintSalt();
