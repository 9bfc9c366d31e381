#pragma once

// The reading of the current printer's state: a thread that resets the cartridge state to the
// machine's defaults, reads the printer's cartridges into it and reports one row per cartridge
// to the main window's cartridge panel.
//
// The main window creates one for every choice of printer, with a copy of the chosen printer
// and of its stateless cartridge reader; the thread touches nothing of the window. Its signals
// must reach the panel queued (the receiver lives on the GUI thread): they carry copies.
//
// Creating a reading supersedes every earlier one: a superseded reading stops after the
// question it is asking and writes and emits nothing, so the panel never ends on the rows of
// a printer that is no longer chosen. Destroying a running reading (at exit) makes it stop the
// same way and waits for it.

#include <QString>
#include <QThread>
#include <QtGlobal>

#include "printers/cartridge_info_reader.h"
#include "printers/printer_info.h"

class FindPrinterInfo : public QThread {
    Q_OBJECT

public:
    // Runs on the GUI thread: takes the cartridge count of the current machine profile, which
    // belongs to that thread, for the reset.
    FindPrinterInfo(const CartridgeInfoReader& reader, const PrinterInfo& printer,
                    QObject* parent = nullptr);
    ~FindPrinterInfo() override;

signals:
    // The panel's rows are to go.
    void sig_deleteFilaInfo();
    // One row: cartridge idx, its filled bar cells (0..10), display colour and material.
    void sig_addFilaInfo(int idx, int filaRemainCnt, const QString& rgb, const QString& material);

protected:
    void run() override;

private:
    // Not superseded and not asked to stop.
    bool stillWanted() const;

    const CartridgeInfoReader reader_;
    const PrinterInfo printer_;
    const int cartridgeCount_;
    const quint64 reading_;
};
