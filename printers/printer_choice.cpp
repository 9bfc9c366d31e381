#include "printers/printer_choice.h"

#include <QWidget>

#include "printers/find_printer_info.h"

void choosePrinter(PrinterHost& host, const PrinterInfo& printer) {
    host.currentPrinter() = printer;
    host.showPrinterName(printer.printerName);
    if (!printer.model.isEmpty() && printer.model != host.currentPrinterModel() &&
        host.hasPrinterModel(printer.model)) {
        host.setPrinterModel(printer.model, true);
    }
    host.deleteFilaInfo();
    host.addFilaInfo(0, 0, QString(), QStringLiteral("Finding.."));

    // The reading works on its own copy of the printer: the next choice may change the current
    // one while it runs. Its signals come from its own thread and reach the window queued.
    QWidget* window = host.printerWindow();
    auto* reading = new FindPrinterInfo(host.cartridgeInfoReader(), host.currentPrinter(), window);
    QObject::connect(reading, &QThread::finished, reading, &QObject::deleteLater);
    QObject::connect(reading, &QThread::finished, window, [&host] { host.setVolumeColor(); });
    QObject::connect(
        reading, &FindPrinterInfo::sig_addFilaInfo, window,
        [&host](int idx, int filaRemainCnt, const QString& rgb, const QString& material) {
            host.addFilaInfo(idx, filaRemainCnt, rgb, material);
        });
    QObject::connect(reading, &FindPrinterInfo::sig_deleteFilaInfo, window,
                     [&host] { host.deleteFilaInfo(); });
    // The assignment panel recolours its rows from the state the reading wrote. It is reached by
    // its slot's name: any panel with a volumeSelected() slot will do, the view's or a test's.
    if (QObject* panel = host.cartridgeAssignmentPanel()) {
        QObject::connect(reading, SIGNAL(finished()), panel, SLOT(volumeSelected()));
    }
    reading->start();
}
