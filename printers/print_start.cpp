#include "printers/print_start.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <memory>
#include <new>
#include <vector>

#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "base/shortage_point.h"
#include "base/utilities.h"
#include "printers/network_checks.h"
#include "printers/print_confirm.h"
#include "printers/print_control.h"
#include "printers/print_start_host.h"
#include "printers/printer_progress.h"
#include "printers/printer_query.h"
#include "printers/usb_printer_query.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"

namespace printstart {

namespace {

constexpr int kReachableMs = 7000;
constexpr int kBrowserReachableMs = 1000;
constexpr int kSnmpTimeoutMs = 2000;

void alert(QWidget* parent, const QString& message) {
    commonDialog box(parent, message, 2, true, false, false, false, false, false);
}

// A message carrying a printer's own text (a name, a material): shown as that text, never as
// markup or a link.
void alertPlain(QWidget* parent, const QString& message) {
    shortageend::throughToolkit(
        [&] { alert(parent, Qt::convertFromPlainText(message, Qt::WhiteSpaceNormal)); });
}

// A question whose Yes risks a failed print: No is the default, so that Enter does not print
// by chance. True only on Yes.
bool askRisk(QWidget* parent, const QString& question) {
    commonDialog ask(parent);
    ask.setDialogContents(question, 4, false, false, true, true, false, false);
    ask.setNoDefault();
    ask.exec();
    return ask.yesClicked;
}

// An IPv4 address in dotted decimal, as the printers are addressed.
bool isDottedIPv4(const QString& address) {
    static const QRegularExpression dotted(
        QStringLiteral("\\A\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\z"));
    QHostAddress host;
    return dotted.match(address).hasMatch() && host.setAddress(address) &&
           host.protocol() == QAbstractSocket::IPv4Protocol && host.toString() == address;
}

// What the printer checks found out for the confirmation.
struct PrinterFacts {
    bool securityPrint = false;
    QString digest;
};

// "1,<digest>" asks for the password; anything else does not.
void readSecurityPrint(const QString& text, PrinterFacts& facts) {
    if (!text.startsWith(QLatin1Char('1'))) return;
    writeLog(QStringLiteral("securityPrint on"));
    facts.securityPrint = true;
    facts.digest = text.mid(2).trimmed();
}

// Step 4 and 5: something to print, made for this printer model, inside the build volume.
bool checkJob(PrintStartHost& host, QWidget* window) {
    if (host.gcodeFileOpened()) {
        if (host.previewLayerCount() == 0 || host.openedGcodePath().isEmpty()) {
            alert(window, QCoreApplication::translate("tavinP", "MainMsgQ"));
            return false;
        }
        const QString fileModel = host.openedGcodeInformation().printerModel;
        const QString group = currentMachineProfile.group_model;
        const bool fits = fileModel == group ||
                          (fileModel == QLatin1String("NONE") && group != QLatin1String("MK311"));
        if (!fits) {
            alert(window, QCoreApplication::translate("tavinP", "MainMsg_DifferentModel_Gcode")
                              .arg(currentMachineProfile.machine_model));
            return false;
        }
        // A file cut short would leave a half-printed object: only on the user's word.
        if (host.openedGcodeInformation().incomplete &&
            !askRisk(window,
                     QCoreApplication::translate("tavinP", "MainMsg_Print_IncompleteGcode"))) {
            return false;
        }
    } else if (host.modelCount() == 0) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsgQ"));
        return false;
    }
    for (int i = 0; i < host.modelCount(); ++i) {
        if (host.modelOutOfRange(i)) {
            alert(window, QCoreApplication::translate("tavinP", "MainMsgB"));
            return false;
        }
    }
    return true;
}

// The printer model the window works with fits the printer (a printer without a model fits).
bool modelFits(PrintStartHost& host) {
    const QString model = host.printerHost().currentPrinter().model;
    return model.isEmpty() || model == host.printerHost().currentPrinterModel();
}

bool isReady(const QString& status) {
    return status == QLatin1String("3") || status == QLatin1String("4");
}

// What the printer said to the checks before a print, gathered off the GUI thread; each answer
// is asked only when every check before it passed, as the checks run in order.
struct PrinterAnswers {
    bool found = false;        // the job port answered; the USB printer is connected
    bool allAnswered = false;  // USB: all four state variables answered
    QString status;            // empty when not asked
    QString security;          // empty when not asked
};

// The network printer's checks: job port, state, then (for a printer of the window's model)
// security print and the cartridges into the cartridge state.
void askNetworkPrinter(const PrinterInfo& printer, const CartridgeInfoReader& reader, bool modelOk,
                       int cartridges, PrinterAnswers& answers) {
    const PrinterPorts& ports = reader.ports();
    answers.found = isPrinterReachable(printer.ip, kReachableMs, ports.job);
    if (!answers.found) return;
    PrinterQuery query;
    query.setTimeout(kSnmpTimeoutMs);
    query.setAgentPort(ports.agent);
    answers.status = query.getPrinterStatus(printer.ip);
    if (!isReady(answers.status) || !modelOk) return;
    answers.security = query.getSecurityPrint(printer.ip);
    CartridgeStatus::initCartridgeInfo(cartridges);
    reader.readFromPrinter(printer);
}

void askUsbPrinter(const PrinterInfo& printer, const CartridgeInfoReader& reader, bool modelOk,
                   int cartridges, PrinterAnswers& answers) {
    const UsbPrinterQuery query;
    {
        // The channel is released before the cartridges are read again.
        const ChannelHandle channel = query.findBySerial(printer.ip, false);
        answers.found = bool(channel);
        if (!answers.found) return;
        const PjlAnswers state = query.pjlInquireList(
            channel, {QStringLiteral("PRINTONLINE"), QStringLiteral("FILAMATERIAL"),
                      QStringLiteral("FILAUSED"), QStringLiteral("FILALENGTH")});
        answers.allAnswered = state.answeredCount() == 4;
        if (!answers.allAnswered) return;
        const QString online = state.value(0);
        answers.status = online;
        if (online == QLatin1String("Y")) {
            answers.status = QStringLiteral("3");
        } else if (online == QLatin1String("N") || online.isEmpty()) {
            answers.status = QStringLiteral("2");
        }
        if (!isReady(answers.status) || !modelOk) return;
        answers.security = query.getSecurityPrint(channel);
    }
    CartridgeStatus::initCartridgeInfo(cartridges);
    reader.readFromPrinter(printer);
}

// Steps 6 and 8: asks the printer behind a progress box, then shows the first failed check's
// message. False when a check failed or the user cancelled; on true the cartridge state holds
// what the printer reported.
bool checkPrinter(PrintStartHost& host, QWidget* window, PrinterFacts& facts) {
    const PrinterInfo printer = host.printerHost().currentPrinter();
    const bool network = printer.connectionType == QLatin1String("Network");
    if (network && !isOnNetwork()) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsgI"));
        return false;
    }
    const CartridgeInfoReader reader = host.printerHost().cartridgeInfoReader();
    const bool modelOk = modelFits(host);
    // Read here: the machine profile belongs to the GUI thread.
    const int cartridges = currentMachineProfile.extruder_count.value;
    PrinterAnswers answers;
    const bool finished = printerprogress::run(window, [&] {
        if (network) {
            askNetworkPrinter(printer, reader, modelOk, cartridges, answers);
        } else {
            askUsbPrinter(printer, reader, modelOk, cartridges, answers);
        }
    });
    // A cancelled check ends the command without a message.
    if (!finished) return false;
    if (!answers.found) {
        if (network) {
            alertPlain(window, QCoreApplication::translate("tavinP", "MainMsgJ")
                                   .arg(host.shownPrinterName(), printer.ip));
        } else {
            alert(window, QCoreApplication::translate("tavinP", "MainMsgS"));
        }
        return false;
    }
    // A USB printer that left a question unanswered is not talked to further, and says nothing.
    if (!network && !answers.allAnswered) return false;
    if (!checkPrinterStatus(window, answers.status)) return false;
    if (!modelOk) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsg_DiffrentModel"));
        return false;
    }
    readSecurityPrint(answers.security, facts);
    return true;
}

// Steps 7, 9 and 10: the cartridges in the printer, read by checkPrinter, hold the job's
// materials. Fills used with the cartridges the job prints with.
bool checkCartridges(PrintStartHost& host, QWidget* window, std::vector<int>& used) {
    const bool opened = host.gcodeFileOpened();
    QStringList materials;
    used.clear();
    if (opened) {
        const GcodeInformation& info = host.openedGcodeInformation();
        for (const QString& material : info.material) materials << materialDisplayName(material);
        for (std::size_t i = 0; i < info.cartridgeUsed.size(); ++i) {
            if (info.cartridgeUsed[i]) used.push_back(static_cast<int>(i));
        }
    } else {
        const QStringList profiles = host.profileMaterials();
        const int count = currentMachineProfile.extruder_count.value;
        for (int i = 0; i < count; ++i) {
            materials << materialDisplayName(i < profiles.size() ? profiles[i] : QString());
        }
        used = host.usedCartridgeList();
    }

    const QList<CartridgeInfo> cartridges = CartridgeStatus::getCartridgeList();

    if (host.replicationChecked() && currentMachineProfile.extruder_count.value > 1) {
        if (cartridges.size() < 2 || cartridges[0].material != cartridges[1].material) {
            alert(window, QCoreApplication::translate("tavinP", "msg_replicate_diff"));
            return false;
        }
        used = {0};
    }

    for (const int c : used) {
        const bool known = c >= 0 && c < materials.size();
        const bool present = c >= 0 && c < cartridges.size();
        if (opened && (!known || !present)) {
            // The file prints with a cartridge this machine does not have.
            alert(window, QCoreApplication::translate("tavinP", "MainMsg_DifferentModel_Gcode")
                              .arg(currentMachineProfile.machine_model));
            return false;
        }
        const QString reported = present ? cartridges[c].material : CartridgeInfo().material;
        if (known && reported == materials[c]) continue;
        if (opened) {
            alertPlain(window, QCoreApplication::translate("tavinP", "MainMsgY").arg(reported));
        } else if (reported == CartridgeInfo().material) {
            alert(window, QCoreApplication::translate("tavinP", "MainMsg_cartridge_not_detected"));
        } else {
            alert(window, QCoreApplication::translate("tavinP", "MainMsgK"));
        }
        return false;
    }
    return true;
}

void startJob(PrintStartHost& host, QWidget* window, const std::vector<int>& used,
              const QString& passwordHash) {
    const PrinterInfo& printer = host.printerHost().currentPrinter();
    // Shown first by the job's first message; deleted by the job's close, or with the window.
    // Both are built whole before the job becomes the window's running one: memory running
    // short on the way leaves neither a box nor a job that never starts (and that would refuse
    // every later print as still running).
    std::unique_ptr<commonDialog> ownedBox(new commonDialog(window));
    // A child of the window, so that it is deleted with it once the window has waited for it.
    std::unique_ptr<printControl> ownedJob(new printControl);
    commonDialog* box = ownedBox.get();
    printControl* job = ownedJob.get();
    job->setParent(window);
    const QPointer<printControl> guarded(job);
    job->mainWindow = &host;
    // The job's wiring below takes memory of its own (each connection, the job's fields).
    shortagepoint::reached("print job");

    QObject::connect(
        job, &printControl::sendDialogContents, box,
        [box](const QString& message, int type, bool ok, bool cancel, bool yes, bool no,
              bool delay) { box->setDialogContents(message, type, ok, cancel, yes, no, delay); });
    QObject::connect(
        job, &printControl::sendNewDialogContents, window,
        [&host](const QString& message, int type, bool ok, bool cancel, bool yes, bool no,
                bool delay) { host.setDialogContents(message, type, ok, cancel, yes, no, delay); });
    QObject::connect(job, &printControl::sendProgressValue, box, &commonDialog::setProgressValue);
    QObject::connect(job, &printControl::sendSliceSignal, window,
                     [&host, guarded] { host.SliceForPrint(guarded); });
    QObject::connect(job, &printControl::sendLayerViewerMode, window,
                     [&host] { host.setLayerViewerMode(); });
    QObject::connect(job, &printControl::sendDialogExec, window,
                     [&host, guarded](const QString& message, int type, bool ok, bool cancel,
                                      bool yes, bool no, bool delay) {
                         host.setDialogExec(guarded, message, type, ok, cancel, yes, no, delay);
                     });
    QObject::connect(job, &printControl::sendClose, box, &QObject::deleteLater);
    QObject::connect(box, &commonDialog::clickCancelSig, job, &printControl::threadCancel);
    QObject::connect(job, &QThread::finished, job, &QObject::deleteLater);

    job->connectionType = printer.connectionType;
    job->address = printer.ip;
    job->ports = host.printerHost().cartridgeInfoReader().ports();
    job->loadedGcodePath = host.openedGcodePath();
    job->gcodePath = host.finishedGcodePath();
    // The layer view's file is sent as it is only while it still fits the scene and profiles;
    // otherwise the job has the scene sliced again, and a refused run sends nothing.
    job->layerViewOn =
        host.layerViewChecked() && (host.gcodeFileOpened() || host.finishedGcodeCurrent());
    job->neededFilament = host.filamentEstimate();
    job->usedCartridges = used;
    job->loadedFileJob = host.gcodeFileOpened();
    job->passwordHash = passwordHash;
    host.printJob() = guarded;
    ownedBox.release();
    ownedJob.release();
    job->start(QThread::InheritPriority);
}

}  // namespace

bool checkPrinterStatus(QWidget* parent, const QString& status) {
    if (status == QLatin1String("3") || status == QLatin1String("4")) return true;
    if (!isPrinterStateNumber(status)) {
        alert(parent, QCoreApplication::translate("printControl", "PrintMsg_UnreadableState"));
    } else if (status == QLatin1String("1")) {
        alert(parent, QCoreApplication::translate("tavinP", "MainMsgX"));
    } else if (status == QLatin1String("6")) {
        alert(parent, QCoreApplication::translate("tavinP", "MainMsg_bedLevelling_req"));
    } else if (status == QLatin1String("7")) {
        alert(parent, QCoreApplication::translate("tavinP", "MainMsg_nozzleCalib_req"));
    } else {
        alert(parent, QCoreApplication::translate("tavinP", "MainMsgL"));
    }
    return false;
}

void startPrint(PrintStartHost& host) {
    QWidget* window = host.printerHost().printerWindow();
    writeLog(QStringLiteral("Start Print"));
    // One job at a time: a second one would talk to the printer while the first still streams.
    const QPointer<printControl>& running = host.printJob();
    if (running && !running->isFinished()) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsg_PrintRunning"));
        return;
    }
    shortageend::throughToolkit([&host] { host.closeTransformDialog(); });
    const QStringList notes{QCoreApplication::translate("tavinP", "MainMsgP")};
    if (!checkJob(host, window)) return;

    const PrinterInfo printer = host.printerHost().currentPrinter();
    PrinterFacts facts;
    if (printer.connectionType != QLatin1String("Network") &&
        printer.connectionType != QLatin1String("USB")) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsgG"));
        shortageend::throughToolkit([&host] { host.openPrinterList(); });
        return;
    }
    if (!checkPrinter(host, window, facts)) return;

    std::vector<int> used;
    if (!checkCartridges(host, window, used)) return;

    QString passwordHash;
    const bool accepted = shortageend::throughToolkit([&] {
        printConfirm confirm(window);
        // A USB printer has no page: its address is a serial number.
        if (printer.connectionType == QLatin1String("Network")) {
            confirm.loadPrinterPage(printer.ip,
                                    host.printerHost().cartridgeInfoReader().ports().page);
        }
        confirm.setInformation(notes, printer.connectionType, facts.securityPrint, facts.digest,
                               currentMachineProfile.has_web_camera);
        confirm.exec();
        if (confirm.accepted() && facts.securityPrint) passwordHash = confirm.getPasswordHash();
        return confirm.accepted();
    });
    if (!accepted) return;
    startJob(host, window, used, passwordHash);
}

void viewBrowser(PrintStartHost& host) {
    QWidget* window = host.printerHost().printerWindow();
    const PrinterInfo printer = host.printerHost().currentPrinter();
    if (printer.ip.isEmpty()) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsgG"));
        host.openPrinterList();
        return;
    }
    if (printer.connectionType != QLatin1String("Network")) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsgH"));
        return;
    }
    if (!isOnNetwork()) {
        alert(window, QCoreApplication::translate("tavinP", "MainMsgI"));
        return;
    }
    const quint16 jobPort = host.printerHost().cartridgeInfoReader().ports().job;
    // Only a printer's IPv4 address becomes the page's host: nothing is looked up by name.
    if (!isDottedIPv4(printer.ip) ||
        !isPrinterReachable(printer.ip, kBrowserReachableMs, jobPort)) {
        alertPlain(window, QCoreApplication::translate("tavinP", "MainMsgJ")
                               .arg(host.shownPrinterName(), printer.ip));
        return;
    }
    QUrl home;
    home.setScheme(QStringLiteral("http"));
    home.setHost(printer.ip);
    if (!SystemBrowser::openUrl(home)) {
        writeLog(QStringLiteral("No web browser to open ") + home.toString());
        alertPlain(window,
                   QCoreApplication::translate("tavinP", "MainMsg_NoBrowser").arg(home.toString()));
    }
}

void sliceForPrint(PrintStartHost& host, const QPointer<printControl>& job) {
    try {
        const bool ok = host.sliceScene();
        // The job may have ended while the window sliced (cancelled, or the window closing).
        if (job) job->answerSlice(ok, host.filamentEstimate());
    } catch (const std::bad_alloc&) {
        // The job waits for the answer: it ends instead, and the window tells the shortage.
        if (job) job->threadCancel();
        throw;
    }
}

void askForJob(QWidget* parent, const QPointer<printControl>& job, const QString& message, int type,
               bool ok, bool cancel, bool yes, bool no, bool delay) {
    // The job asks only whether to print despite a risk (too little filament): Yes is never
    // the default.
    const bool yesClicked = shortageend::throughToolkit([&] {
        commonDialog box(parent);
        box.setDialogContents(message, type, ok, cancel, yes, no, delay, false);
        box.setNoDefault();
        box.exec();
        return box.yesClicked;
    });
    if (job) job->answerQuestion(yesClicked);
}

void showForJob(QWidget* parent, const QString& message, int type, bool ok, bool cancel, bool yes,
                bool no, bool delay) {
    commonDialog box(parent, message, type, ok, cancel, yes, no, delay, false);
}

void endPrintJob(QPointer<printControl>& job) {
    if (!job) return;
    job->threadCancel();
    job->wait();
}

}  // namespace printstart
