#pragma once

// One print job: a thread that makes sure a finished G-code file exists (asking the GUI thread
// to slice), checks the printer once more (state, filament, free memory) and streams the file
// to it over the raw TCP job port or the USB printer channel. The stream is the optional
// password line ";PASSWORD:" + 32 lower-case hex digits with no line end, then the file's bytes
// unchanged in chunks of at most 262,144 bytes; its end is the orderly end of the connection,
// once the printer acknowledged the last byte. Until then any end of the connection is a reset
// that drops what is still queued, so that the printer can tell it from a finished job: a
// cancel, a failure part-way, and the program's death that no code sees (the kernel closes the
// socket); a cancel is reported to the user ("PrintMsgF") once the link is down. A USB job is
// sent once the channel drained (the printer took its last transfer); a cancelled one stops at
// the end of the transfer in flight (usblp's, at most 8 KiB), which it lets go out whole.
//
// Threads: the object is created, filled and started on the GUI thread, which also runs
// threadCancel, answerSlice and answerQuestion. Everything else runs on the job thread, which
// never touches a widget: it reports through queued signals and waits for the GUI thread's
// answers by polling answerReady every 10 ms. An answer's data is written before answerReady is
// set with release order and read after it was seen set with acquire order.

#include <QString>
#include <QThread>
#include <atomic>
#include <vector>

#include "printers/cartridge_info_reader.h"
#include "printers/print_job_host.h"
#include "printers/usb_channel.h"

class QFile;
class QTcpSocket;

class printControl : public QThread {
    Q_OBJECT

public:
    // The most bytes read and sent in one pass.
    static constexpr int kChunkSize = 262144;
    // How long a printer may take no byte before the job fails.
    static constexpr int kDefaultStallTimeoutMs = 3 * 60 * 1000;

    // Reads the user setting "admin" into adminSetting.
    printControl();
    ~printControl() override;

    PrintJobHost* mainWindow = nullptr;
    QString connectionType;              // "Network" or "USB"
    QString address;                     // IPv4 address text, or the printer's SERIAL for USB
    QString loadedGcodePath;             // the opened G-code file, for a loadedFileJob
    QString gcodePath;                   // the file to send
    QString passwordHash;                // 32 lower-case hex digits, or empty: no password line
    std::vector<double> neededFilament;  // millimetres per cartridge
    std::vector<int> usedCartridges;     // indices into neededFilament, in check order
    std::atomic<bool> layerViewOn{false};
    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> answerYes{false};
    std::atomic<bool> sliceOk{false};
    std::atomic<bool> answerReady{false};
    std::atomic<bool> loadedFileJob{false};
    QString adminSetting;

    // Where network printers are asked and sent to; the real ports unless a test or benchmark
    // points them at its own peers.
    PrinterPorts ports;
    // How long a printer may take no byte before the job fails with "PrintMsgE"; tests lower it.
    int stallTimeoutMs = kDefaultStallTimeoutMs;

    // GUI thread: the answer to sendSliceSignal and to sendDialogExec, published to the job.
    void answerSlice(bool ok, const std::vector<double>& filament);
    void answerQuestion(bool yes);

signals:
    void sendDialogContents(QString p_message, int p_type, bool p_OkVisible = false,
                            bool p_cancelVisible = false, bool p_yesVisible = false,
                            bool p_noVisible = false, bool p_delay = false);
    void sendNewDialogContents(QString p_message, int p_type, bool p_OkVisible = false,
                               bool p_cancelVisible = false, bool p_yesVisible = false,
                               bool p_noVisible = false, bool p_delay = false);
    void sendDialogExec(QString p_message, int p_type, bool p_OkVisible = false,
                        bool p_cancelVisible = false, bool p_yesVisible = false,
                        bool p_noVisible = false, bool p_delay = false);
    void sendProgressValue(int value);
    // The emission is queued: its result is never read.
    bool sendSliceSignal();
    void sendLayerViewerMode();
    void sendClose();

public slots:
    void threadCancel();
    // GUI thread: the program ends (a quit signal, the window's end). Cancels as threadCancel
    // does; a job it ends before it was sent whole is logged as cut by the program's end.
    void cancelForProgramEnd();

protected:
    void run() override;

    bool waitForSlice(const QString& path);
    bool checkPrinterState(const QString& state);
    bool sendNetworkJob(const QString& file, const QString& printerAddress);
    bool sendUsbJob(const QString& file, const QString& serial);
    bool WriteDataToSocket(QTcpSocket* socket, const char* data, int length);
    bool WaitForSocketWrite(QTcpSocket* socket);

private:
    enum class Block { Password, Gcode };
    // How a transfer ended: a failure has been reported already, a cancel not yet.
    enum class Transfer { Sent, Failed, Cancelled };

    // Writes the log line of a job that cancelForProgramEnd ended unsent.
    void logProgramEndCut();

    std::atomic<bool> programEnding{false};

    // Polls answerReady every 10 ms; false when the job was cancelled meanwhile.
    bool waitForAnswer();
    // The filament check against the printer's remaining metres per cartridge; false ends the
    // transfer (an answer that could not be read, the user declined, or the job was cancelled
    // while asking).
    bool checkFilament(QList<int> remaining, bool readable);
    // The memory check of the file's size against the printer's free megabytes; an answer that
    // could not be read ends the transfer with its own message.
    bool checkMemory(qint64 fileSize, int freeMegabytes, bool readable);
    // Opens the file for reading; reports the failure itself.
    bool openJobFile(QFile& file);
    // Sends the password line and the file's chunks through write (one block at a time, giving
    // how it went); Sent when the whole file went out, Cancelled when a cancel was seen between
    // two blocks.
    template <typename WriteBlock>
    Transfer streamFile(QFile& file, const WriteBlock& write);
    bool writeToSocket(QTcpSocket* socket, const char* data, int length, Block block);
    // After the last chunk: waits until the printer acknowledged every byte; false (reported)
    // when it closed or took nothing for the stall time.
    bool waitUntilDelivered(QTcpSocket& socket);
    void reportFileError();
    // "WriteDataToPrinter failure" and "PrintMsgE": the USB printer took no more of the job.
    void reportUsbWriteFailure();
};
