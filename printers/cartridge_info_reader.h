#pragma once

// Reads the current printer's cartridges into the cartridge state: over SNMP from a network
// printer, over PJL from a USB printer. The reader has no state of its own: the main window
// keeps one, and the state reading thread, the cartridge information dialog and the print start
// use it, each on its own thread.

#include <QtGlobal>
#include <functional>

#include "printers/network_checks.h"
#include "printers/printer_info.h"
#include "printers/snmp_session.h"

// Where network printers are asked: the SNMP agent's port, the job port whose answer tells
// that the printer is there, and the HTTP port of the printer's own page for this program. The
// real ports unless a test points them elsewhere.
struct PrinterPorts {
    quint16 agent = kSnmpAgentPort;
    quint16 job = kJobPort;
    quint16 page = 80;
};

class CartridgeInfoReader {
public:
    // Asked between the printer's questions and once more, under the cartridge state's lock,
    // right before the reading writes: false ends the reading with nothing written.
    using KeepReading = std::function<bool()>;

    explicit CartridgeInfoReader(const PrinterPorts& ports = PrinterPorts()) : ports_(ports) {}

    // Fills the cartridge state from the printer; true when it was written.
    //
    // "Network": false when the job port does not answer within 7 s; otherwise the materials,
    // colours, lengths and uses (one SNMP GET each, 2 s time-out) are written in one step to
    // the first entries, as many as the printer reported materials and the state has entries.
    // "None" and empty materials read "No Info."; a value missing from a shorter list is the
    // one an empty answer gives (default colour, 0). True whatever the printer answered.
    // "USB": the printer with the address as its serial number, asked as
    // UsbPrinterQuery::readCartridges asks it; false when it is not found.
    // Any other connection type, or an empty one: false.
    //
    // The open-material flag is decided in the same locked step as the entries. Blocks the
    // calling thread while it waits for the printer.
    bool readFromPrinter(const PrinterInfo& printer,
                         const KeepReading& keepReading = KeepReading()) const;

    const PrinterPorts& ports() const { return ports_; }

private:
    bool readFromNetworkPrinter(const QString& address, const KeepReading& keepReading) const;
    bool readFromUsbPrinter(const QString& serial, const KeepReading& keepReading) const;

    PrinterPorts ports_;
};
