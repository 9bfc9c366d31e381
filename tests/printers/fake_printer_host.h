#pragma once

// A main window for the printer tests: a plain widget with the cartridge panel's frame and the
// printer-name field, two printer models (MK310 with one cartridge, MK320 with two) and a
// journal of the window operations the printer code called, in order.

#include <QFrame>
#include <QObject>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "printers/printer_host.h"

// Stands in for the cartridge assignment panel: counts its recolourings.
class AssignmentPanel : public QObject {
    Q_OBJECT

public:
    int recoloured = 0;

public slots:
    void volumeSelected() { ++recoloured; }
};

class FakePrinterHost : public PrinterHost {
public:
    FakePrinterHost();
    ~FakePrinterHost() override;

    QWidget* printerWindow() override { return &window; }
    PrinterInfo& currentPrinter() override { return printer; }
    QString currentPrinterModel() const override { return model; }
    bool hasPrinterModel(const QString& name) const override;
    // Switches the machine profile's cartridge count and resets the cartridge state as the
    // window does; journal "model <name>".
    bool setPrinterModel(const QString& name, bool loadMachineFile) override;
    void setVolumeColor() override;  // journal "colours"
    void showPrinterName(const QString& name) override;
    void deleteFilaInfo() override;  // journal "delete"
    // journal "add <idx> <count> <rgb> <material>"
    void addFilaInfo(int idx, int filaRemainCnt, const QString& rgb,
                     const QString& material) override;
    void refreshFilaInfo() override;  // journal "refresh"
    QObject* cartridgeAssignmentPanel() const override { return panel; }
    const PrinterModelMap& printerModelMap() const override { return modelMap; }
    const CartridgeInfoReader& cartridgeInfoReader() const override { return reader; }

    // The texts of the panel's material labels, top to bottom.
    QStringList panelTexts() const;

    QWidget window;
    QFrame* frame = nullptr;
    QTextBrowser* nameField = nullptr;
    PrinterInfo printer;
    QString model;
    QObject* panel = nullptr;
    PrinterModelMap modelMap;
    CartridgeInfoReader reader;
    QStringList journal;
    int savedCount = 1;
};
