/*
 * Drives one printControl job to its end from a test and captures what it sent. runJob connects
 * recording handlers to each of the job's signals, with a local QObject in the calling thread as
 * the receiver. It answers questions and slicing requests through the job's answer functions, and
 * pumps events until the job finishes or the time limit passes. The returned JobRecord keeps each
 * event as a "kind type text" string, which messages() turns back into the shown texts.
 * writeGcodeFile and readFile make and read the files these jobs send.
 */
#include "tests/printers/print_job_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

// Keeps only the three message kinds. section(' ', 2) drops the kind and the type words, so "exec
// 4 Print now?" gives "Print now?" and a text containing spaces stays whole.
QStringList JobRecord::messages() const {
    QStringList shown;
    for (const QString& event : events) {
        if (event.startsWith(QLatin1String("contents ")) || event.startsWith("new ") ||
            event.startsWith("exec ")) {
            shown << event.section(QLatin1Char(' '), 2);
        }
    }
    return shown;
}

JobRecord runJob(printControl& job, const JobAnswers& answers, int timeoutMs,
                 const std::function<void(printControl&, const JobRecord&)>& whileRunning) {
    JobRecord record;
    // The receiver lives in the calling thread, so signals emitted on the job thread arrive queued
    // and each handler below runs inside processEvents in the loop. Its destruction on return also
    // ends these connections.
    QObject gui;
    // Index of the next question, counted across every exec signal, so the third question reads
    // answers.questions[2].
    int question = 0;
    // Makes one handler per message kind. kind points to a string literal, which outlives every
    // handler that captures it.
    auto message = [&record](const char* kind) {
        return [&record, kind](const QString& text, int type) {
            record.events
                << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(type).arg(text);
        };
    };
    QObject::connect(&job, &printControl::sendDialogContents, &gui, message("contents"));
    QObject::connect(&job, &printControl::sendNewDialogContents, &gui, message("new"));
    QObject::connect(&job, &printControl::sendDialogExec, &gui, [&](const QString& text, int type) {
        record.events << QStringLiteral("exec %1 %2").arg(type).arg(text);
        const bool yes = question < answers.questions.size() && answers.questions[question];
        ++question;
        job.answerQuestion(yes);
    });
    QObject::connect(&job, &printControl::sendSliceSignal, &gui, [&] {
        record.events << QStringLiteral("slice");
        // With answerSlice false the request is only recorded, and the job stays waiting for its
        // answer.
        if (answers.answerSlice) job.answerSlice(answers.sliceOk, answers.filament);
    });
    QObject::connect(&job, &printControl::sendLayerViewerMode, &gui,
                     [&] { record.events << QStringLiteral("layerView"); });
    QObject::connect(&job, &printControl::sendClose, &gui,
                     [&] { record.events << QStringLiteral("close"); });
    QObject::connect(&job, &printControl::sendProgressValue, &gui,
                     [&](int value) { record.progress << value; });
    // Uses the job as context with a direct connection, so onProgress runs in the emitting thread.
    // It runs before the queued recording handler above sees the same value.
    if (answers.onProgress) {
        QObject::connect(
            &job, &printControl::sendProgressValue, &job,
            [&job, &answers](int value) { answers.onProgress(job, value); }, Qt::DirectConnection);
    }
    job.start();
    QElapsedTimer timer;
    timer.start();
    // Pumps the caller's events in slices of at most 10 ms, so queued handlers can answer the job.
    // whileRunning sees the record as it has grown so far.
    while (!job.isFinished() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (whileRunning) whileRunning(job, record);
        QThread::msleep(1);
    }
    // Blocks without limit only when the thread has already finished; otherwise it polls with 0.
    // After a time-out, finished is false and runJob returns without waiting further.
    record.finished = job.wait(job.isFinished() ? ULONG_MAX : 0);
    // The queued signals the job sent last.
    QCoreApplication::processEvents();
    // A second pass handles events that were posted while the first pass ran.
    QCoreApplication::processEvents();
    return record;
}

bool writeGcodeFile(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray block;
    // Builds a block of whole lines just over 1 << 20 bytes. The file repeats this block, so with
    // block size B a size of 2B+10 writes B, B, then 10 bytes, and the last copy may end mid-line.
    for (int line = 0; block.size() < 1 << 20; ++line) {
        block += "G1 X" + QByteArray::number(line % 200) + "." + QByteArray::number(line % 97) +
                 " Y" + QByteArray::number((line * 7) % 180) + " E" + QByteArray::number(line) +
                 "\r\n";
    }
    qint64 left = size;
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, block.size());
        // A short write returns false at once and leaves a partial file behind.
        if (file.write(block.constData(), n) != n) return false;
        left -= n;
    }
    return file.flush();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
