// The user's printers, the current printer and its cartridges: the printer list, the choice of
// a printer with its state reading, the cartridge status panel and the cartridge information
// dialog. The work is done in printers/; these members give it the window.

#include "app/mainwindow/tavinp.h"
#include "app/printer_model_folders.h"
#include "printers/cartridge_dialog.h"
#include "printers/cartridge_panel.h"
#include "printers/my_printers.h"
#include "printers/printer_choice.h"
#include "printers/printer_list_file.h"

namespace {

PrinterPorts& portsOverride() {
    static PrinterPorts ports;
    return ports;
}

}  // namespace

void tavinP::setPrinterPorts(const PrinterPorts& ports) { portsOverride() = ports; }

PrinterPorts tavinP::printerPorts() { return portsOverride(); }

bool tavinP::hasPrinterModel(const QString& model) const { return isPrinterModelFolder(model); }

void tavinP::showPrinterName(const QString& name) {
    // A name is the user's or the printer's text, never markup or a link.
    ui.printerName->setPlainText(name);
}

void tavinP::getDefaultPrinter() {
    PrinterInfo printer;
    if (!readDefaultPrinter(printerListPath(), &printer)) return;
    getPrinterInfo(printer.connectionType, printer.ip, printer.printerName, printer.model);
}

void tavinP::getPrinterInfo(const QString& connectionType, const QString& ip,
                            const QString& printerName, const QString& model) {
    PrinterInfo printer;
    printer.connectionType = connectionType;
    printer.ip = ip;
    printer.printerName = printerName;
    printer.model = model;
    choosePrinter(*this, printer);
}

MyPrinters* tavinP::showMyPrinters() {
    auto* dialog = new MyPrinters(this, &m_PrinterModelMap);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &MyPrinters::sigSelectPrinter, this, &tavinP::getPrinterInfo);
    dialog->setCurrentAddress(m_PrinterInfo.ip);
    dialog->setPrinterPorts(printerPorts());
    dialog->showMyPrinters();
    return dialog;
}

void tavinP::deleteFilaInfo() { cartridgepanel::deleteFilaInfo(ui.frame_filaInfo); }

void tavinP::addFilaInfo(int idx, int filaRemainCnt, const QString& rgb, const QString& material) {
    cartridgepanel::addFilaInfo(ui.frame_filaInfo, idx, filaRemainCnt, rgb, material);
}

void tavinP::refreshFilaInfo() {
    if (cartridgepanel::refreshFilaInfo(ui.frame_filaInfo)) emit customColorChanged();
}

void tavinP::showCartridgeInfoDlg() {
    auto* dialog = new CartridgeDialog(*this);
    dialog->show();
}
