/*
 * Fills the shared cartridge state from one printer, choosing the path by connection type. The
 * network path checks the job port, asks four SNMP questions in turn, then writes every entry and
 * the open-material flag under one CartridgeStatusLocker. The USB path finds the printer by its
 * serial number and hands the channel to UsbPrinterQuery::readCartridges. keepReading is checked
 * between steps so a caller can end a slow reading with nothing written.
 */
#include "printers/cartridge_info_reader.h"

#include <algorithm>

#include "printers/printer_query.h"
#include "printers/usb_printer_query.h"
#include "profiles/cartridge_status.h"

namespace {

constexpr int kReachableTimeout = 7000;  // ms
constexpr int kSnmpTimeout = 2000;       // ms per GET

// Gives missing for an index past the end; for example, lengths {500} with i 1 gives 0.
template <typename List>
auto entryAt(const List& list, int i, const typename List::value_type& missing) {
    return i < list.size() ? list[i] : missing;
}

// An empty KeepReading means reading to the end.
bool wanted(const CartridgeInfoReader::KeepReading& keepReading) {
    return !keepReading || keepReading();
}

}  // namespace

bool CartridgeInfoReader::readFromPrinter(const PrinterInfo& printer,
                                          const KeepReading& keepReading) const {
    if (printer.connectionType == QLatin1String("Network")) {
        return readFromNetworkPrinter(printer.ip, keepReading);
    }
    if (printer.connectionType == QLatin1String("USB")) {
        return readFromUsbPrinter(printer.ip, keepReading);
    }
    return false;
}

bool CartridgeInfoReader::readFromNetworkPrinter(const QString& address,
                                                 const KeepReading& keepReading) const {
    if (!isPrinterReachable(address, kReachableTimeout, ports_.job)) return false;
    PrinterQuery query;
    query.setTimeout(kSnmpTimeout);
    query.setAgentPort(ports_.agent);
    // Each question can take its whole time-out: a reading no longer wanted stops after the
    // one it is asking.
    if (!wanted(keepReading)) return false;
    const QStringList materials = query.getCartridgeMaterials(address);
    if (!wanted(keepReading)) return false;
    bool openMaterial = false;
    const QStringList colors = query.getCartridgeColors(address, openMaterial);
    if (!wanted(keepReading)) return false;
    const QList<int> lengths = query.getCartridgeLengths(address);
    if (!wanted(keepReading)) return false;
    const QList<int> used = query.getCartridgeUsed(address);

    // The lock is taken before the last check, so no other thread changes the state between that
    // decision and the writes.
    CartridgeStatusLocker lock;
    if (!wanted(keepReading)) return false;
    CartridgeStatus::setOpenMaterialDetected(openMaterial);
    // For example, four reported materials and a state of two entries write entries 0 and 1 only;
    // no materials write nothing but still return true.
    const int n = std::min(materials.size(), CartridgeStatus::getCartridgeCount());
    for (int i = 0; i < n; ++i) {
        bool ignored = false;
        CartridgeInfo info;
        info.color = entryAt(colors, i, mapCartridgeColor(QString(), i, ignored));
        info.filaLength = entryAt(lengths, i, 0);
        info.filaUsed = entryAt(used, i, 0);
        const QString& material = materials[i];
        info.material = material.isEmpty() || material == QLatin1String("None")
                            ? QStringLiteral("No Info.")
                            : material;
        CartridgeStatus::setCartridgeInfo(i, info);
    }
    return true;
}

bool CartridgeInfoReader::readFromUsbPrinter(const QString& serial,
                                             const KeepReading& keepReading) const {
    const UsbPrinterQuery query;
    ChannelHandle channel = query.findBySerial(serial, false);
    if (!channel) return false;
    if (!wanted(keepReading)) return false;
    // The found channel is handed on with std::move and not used here again.
    return query.readCartridges(std::move(channel), keepReading);
}
