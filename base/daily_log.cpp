#include "base/daily_log.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>
#include <mutex>

#include "base/shortage_end.h"
#include "base/utilities.h"
#include "platform/file_io.h"

QString logFilePath(bool removeOtherLogs) {
    const QString today =
        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    const QString temp = tempFolderPath();
    if (temp.isEmpty()) return QString();
    const QString folder = temp + QStringLiteral("/log");
    makeFolderIfMissing(folder);
    // A shortage that ends the program writes its line here without asking for the path.
    shortageend::rememberLogFolder(folder);

    if (removeOtherLogs) {
        // Only files named like a daily log are removed; links and anything else the user
        // may have put there are left alone.
        static const QRegularExpression dailyLogName(QStringLiteral("^\\d{8}\\.log$"));
        QDir dir(folder);
        const QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
        for (const QString& name : names) {
            if (name != today && dailyLogName.match(name).hasMatch()) dir.remove(name);
        }
    }
    return folder + QLatin1Char('/') + today;
}

QString escapedForLog(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.category() == QChar::Other_Control || c.unicode() == 0x2028 ||
                    c.unicode() == 0x2029) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void writeLog(const QString& message, const QString& file) {
    const QString path = file.isEmpty() ? logFilePath(false) : file;
    if (path.isEmpty()) return;
    const QByteArray line =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss ")) +
         escapedForLog(message))
            .toUtf8() +
        '\n';
    // A long line goes out in several writes: one line at a time, so that lines of the GUI
    // thread and of a job thread never interleave.
    static std::mutex lineMutex;
    std::lock_guard<std::mutex> lock(lineMutex);
    FILE* out = platform::openTextFile(path, "a");
    if (!out) return;
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), out);
    std::fclose(out);
}

void writeLog(const std::wstring& message) { writeLog(QString::fromStdWString(message)); }
