#pragma once

// Running one print job in a test: the GUI side answers the job's requests from the test's
// thread (queued, as the main window does) through the job's answer functions, and records
// every message, progress value and request the job sent, in order.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

#include "printers/print_control.h"

struct JobRecord {
    // "contents <type> <text>", "new <type> <text>", "exec <type> <text>", "close", "slice",
    // "layerView", in the order they arrived.
    QStringList events;
    QVector<int> progress;
    bool finished = false;

    // The messages shown (any of the three message signals), in order.
    QStringList messages() const;
    int count(const QString& event) const { return events.count(event); }
};

struct JobAnswers {
    bool sliceOk = true;
    std::vector<double> filament;  // written with the slicing answer
    QVector<bool> questions;       // Yes/No for each question in order; No when none is left
    bool answerSlice = true;       // false: leave the slicing request unanswered
    // Called on the job thread right after each progress value (to act between two chunks).
    std::function<void(printControl&, int)> onProgress;
};

// How long a test waits for a cancelled job to end: a cancel is noticed within a chunk or a
// poll, so a job still running after this does not stop, and the test fails instead of
// waiting on.
constexpr int kCancelBoundMs = 20000;

// Starts the job, answers it and waits until it ended (at most timeoutMs); the record says
// whether it did.
JobRecord runJob(printControl& job, const JobAnswers& answers, int timeoutMs = 60000,
                 const std::function<void(printControl&, const JobRecord&)>& whileRunning = {});

// A file of size bytes of G-code-like text with CR LF line ends; false when it was not written.
bool writeGcodeFile(const QString& path, qint64 size);
QByteArray readFile(const QString& path);
