#include "printers/find_printer_info.h"

#include <QList>
#include <atomic>
#include <mutex>

#include "printers/printer_wait.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"

namespace {

// The number of the newest reading; a reading whose own number is smaller is superseded.
std::atomic<quint64> newestReading{0};

// Held by a reading while it checks that it is still the newest and emits its rows. A newer
// reading is numbered before it starts, so its rows are queued either after these or, when it
// was numbered first, instead of them.
std::mutex& emitOrder() {
    static std::mutex mutex;
    return mutex;
}

struct Row {
    int steps;
    QString rgb;
    QString material;
};

}  // namespace

FindPrinterInfo::FindPrinterInfo(const CartridgeInfoReader& reader, const PrinterInfo& printer,
                                 QObject* parent)
    : QThread(parent),
      reader_(reader),
      printer_(printer),
      cartridgeCount_(currentMachineProfile.extruder_count.value),
      reading_(++newestReading) {}

FindPrinterInfo::~FindPrinterInfo() {
    requestInterruption();
    wait();
}

bool FindPrinterInfo::stillWanted() const {
    return !isInterruptionRequested() && newestReading.load() == reading_;
}

void FindPrinterInfo::run() {
    {
        CartridgeStatusLocker lock;
        if (!stillWanted()) return;
        CartridgeStatus::initCartridgeInfo(cartridgeCount_);
    }
    // A reading no longer wanted (superseded, or the window going) also ends the question it
    // is waiting for.
    const printerwait::StopCheck stop([this] { return !stillWanted(); });
    // A failed reading leaves the defaults, which are shown all the same.
    reader_.readFromPrinter(printer_, [this] { return stillWanted(); });

    QList<Row> rows;
    {
        CartridgeStatusLocker lock;
        const QList<CartridgeInfo> entries = CartridgeStatus::getCartridgeList();
        for (int i = 0; i < entries.size(); ++i) {
            rows.append({CartridgeStatus::remainSteps(entries[i]),
                         CartridgeStatus::getCartridgeColorString(i), entries[i].material});
        }
    }
    std::lock_guard<std::mutex> order(emitOrder());
    if (!stillWanted()) return;
    emit sig_deleteFilaInfo();
    for (int i = 0; i < rows.size(); ++i) {
        emit sig_addFilaInfo(i, rows[i].steps, rows[i].rgb, rows[i].material);
    }
}
