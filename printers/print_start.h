#pragma once

// The print command of the main window and the window's side of a running job. startPrint
// checks, in a fixed order, that there is something to print, that it fits the selected
// printer, that the printer is reachable and ready and that its cartridges hold the job's
// materials; then it asks for confirmation (with the security-print password when the printer
// wants one) and starts the job's thread. The first check that fails shows its message and
// ends the command with nothing sent. Message keys are the main window's ("tavinP" context).
// The command runs on the GUI thread; its printer questions run on a worker behind a progress
// box whose Cancel ends the command, so the window keeps drawing while a printer is waited for.

#include <QPointer>
#include <QString>

class QWidget;
class PrintStartHost;
class printControl;

namespace printstart {

// The Print command. While the window's job still runs it refuses with "MainMsg_PrintRunning".
void startPrint(PrintStartHost& host);

// True for status "3" or "4"; otherwise shows the status's message ("MainMsgX" for "1",
// "MainMsg_bedLevelling_req" for "6", "MainMsg_nozzleCalib_req" for "7", "MainMsgL" else).
bool checkPrinterStatus(QWidget* parent, const QString& status);

// Web Monitoring: opens the network printer's home page, http://<IPv4 address>, in the system
// browser after the same printer checks as the Print command's first ones.
void viewBrowser(PrintStartHost& host);

// The window's answers to a job: slicing, and a question in a modal box. Each answers job only
// while it still runs.
void sliceForPrint(PrintStartHost& host, const QPointer<printControl>& job);
void askForJob(QWidget* parent, const QPointer<printControl>& job, const QString& message, int type,
               bool ok, bool cancel, bool yes, bool no, bool delay);
// A modal message box of the window for a job.
void showForJob(QWidget* parent, const QString& message, int type, bool ok, bool cancel, bool yes,
                bool no, bool delay);

// At the window's end: cancels a running job and waits until its thread ended.
void endPrintJob(QPointer<printControl>& job);

}  // namespace printstart
