#pragma once

// What the printer list, the printer choice, the cartridge panel and the cartridge information
// dialog need of the main window: its current printer and printer model, the model switch, the
// redraw in cartridge colours, the cartridge panel's three operations, the printer-name field,
// the open cartridge assignment panel, the model map and the cartridge reader. The window
// implements it; tests use a fake. GUI thread only.

#include <QString>

#include "printers/cartridge_info_reader.h"
#include "printers/printer_info.h"
#include "profiles/machine_profile.h"

class QObject;
class QWidget;

class PrinterHost {
public:
    virtual ~PrinterHost() = default;

    // The window itself: parent of the printer dialogs and owner of the state readings, so that
    // they end with it.
    virtual QWidget* printerWindow() = 0;

    // The current printer; four empty texts when none is chosen.
    virtual PrinterInfo& currentPrinter() = 0;
    // Folder name of the printer model the window works with.
    virtual QString currentPrinterModel() const = 0;
    // True when model names a printer-model folder the window could switch to.
    virtual bool hasPrinterModel(const QString& model) const = 0;
    // Switches the window to that printer model; false when it refused.
    virtual bool setPrinterModel(const QString& model, bool loadMachineFile) = 0;
    // Redraws the models in the current cartridge colours.
    virtual void setVolumeColor() = 0;
    // Shows the current printer's name (as plain text).
    virtual void showPrinterName(const QString& name) = 0;

    // The cartridge status panel: empties it, appends one row, and rebuilds it from the global
    // cartridge state (then telling the window's listeners that the colours changed).
    virtual void deleteFilaInfo() = 0;
    virtual void addFilaInfo(int idx, int filaRemainCnt, const QString& rgb,
                             const QString& material) = 0;
    virtual void refreshFilaInfo() = 0;

    // The open cartridge assignment panel, or null when none is open.
    virtual QObject* cartridgeAssignmentPanel() const = 0;
    // Product names reported by printers -> model folders.
    virtual const PrinterModelMap& printerModelMap() const = 0;
    virtual const CartridgeInfoReader& cartridgeInfoReader() const = 0;
};
