/*
 * Builds a minimal window holding the printer-name field and the cartridge frame, journals the
 * window calls the printer code makes, and forwards the fila-info calls to the real cartridge
 * panel functions on that frame. It also ties the global machine profile's cartridge count to the
 * current model, saving the count on construction and restoring it on destruction so no test leaks
 * it into the next.
 */
#include "tests/printers/fake_printer_host.h"

#include <QLabel>
#include <QVBoxLayout>

#include "printers/cartridge_panel.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"

FakePrinterHost::FakePrinterHost() {
    savedCount = currentMachineProfile.extruder_count.value;
    auto* layout = new QVBoxLayout(&window);
    nameField = new QTextBrowser(&window);
    nameField->setObjectName(QStringLiteral("printerName"));
    frame = new QFrame(&window);
    frame->setObjectName(QStringLiteral("frame_filaInfo"));
    layout->addWidget(nameField);
    layout->addWidget(frame);
    // The frame is emptied through the panel code before any test adds entries.
    cartridgepanel::deleteFilaInfo(frame);
    model = QStringLiteral("MK320");
    currentMachineProfile.extruder_count.value = 2;
    // The cartridge state is reset only after the count is set to 2, so it matches the default
    // MK320.
    CartridgeStatus::initCartridgeInfoForMachine();
}

FakePrinterHost::~FakePrinterHost() { currentMachineProfile.extruder_count.value = savedCount; }

bool FakePrinterHost::hasPrinterModel(const QString& name) const {
    return name == QLatin1String("MK310") || name == QLatin1String("MK320");
}

bool FakePrinterHost::setPrinterModel(const QString& name, bool loadMachineFile) {
    Q_UNUSED(loadMachineFile);
    journal << QStringLiteral("model ") + name;
    model = name;
    // MK310 gets one cartridge and any other name two; hasPrinterModel is not consulted here.
    currentMachineProfile.extruder_count.value = name == QLatin1String("MK310") ? 1 : 2;
    CartridgeStatus::initCartridgeInfoForMachine();
    return true;
}

void FakePrinterHost::setVolumeColor() { journal << QStringLiteral("colours"); }

void FakePrinterHost::showPrinterName(const QString& name) { nameField->setPlainText(name); }

void FakePrinterHost::deleteFilaInfo() {
    journal << QStringLiteral("delete");
    cartridgepanel::deleteFilaInfo(frame);
}

void FakePrinterHost::addFilaInfo(int idx, int filaRemainCnt, const QString& rgb,
                                  const QString& material) {
    journal << QStringLiteral("add %1 %2 %3 %4").arg(idx).arg(filaRemainCnt).arg(rgb, material);
    cartridgepanel::addFilaInfo(frame, idx, filaRemainCnt, rgb, material);
}

void FakePrinterHost::refreshFilaInfo() {
    journal << QStringLiteral("refresh");
    cartridgepanel::refreshFilaInfo(frame);
}

QStringList FakePrinterHost::panelTexts() const {
    QStringList texts;
    for (const QLabel* label : frame->findChildren<QLabel*>(QStringLiteral("filaInfo"))) {
        texts << label->text();
    }
    return texts;
}
