#pragma once

// What the program must know about the maker's printers to talk to them: the SNMP read
// community, the maker's enterprise arc (the OID prefix of its own objects) and the USB
// hardware-id fragment of each of the two printer models. They live in the user settings store
// under these keys and are never shown in the interface:
//   "printerPeers/snmpCommunity"   default "public"
//   "printerPeers/enterpriseArc"   "1.3.6.1.4.1." and the enterprise number; default empty
//   "printerPeers/usbHardwareId1"  "vid_xxxx&pid_xxxx" in lower-case hex; default empty
//   "printerPeers/usbHardwareId2"  the same for the second model; default empty
// An empty arc or fragment matches nothing: no maker object is asked, no USB device is taken.

#include <QString>
#include <QStringList>

struct PrinterPeerConfig {
    QString community = QStringLiteral("public");
    QString enterpriseArc;
    QStringList usbHardwareIds = {QString(), QString()};  // always two entries, in model order
};

// Reads the settings store into the process-wide configuration. A stored arc or fragment that
// does not have its form is dropped (left empty) and a line saying so goes to the daily log;
// the community is taken as stored and never logged. The settings store is the GUI thread's,
// so this runs there: once at start-up, before any printer query.
void loadPrinterPeerConfig();

// A copy of the process-wide configuration; the defaults until loadPrinterPeerConfig() ran.
// Safe on any thread.
PrinterPeerConfig printerPeerConfig();
