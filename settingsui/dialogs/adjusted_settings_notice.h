#pragma once

// Tells the user which settings reading profile files changed to keep them within the
// program's limits (profiles/profile_adjustments.h): one alert box a reading, listing each file
// with its settings, the value in the file and the value used, or with what is used in place of a
// recent or printer-folder file that could not be read. A reading of every setting of
// three files gives some two hundred lines: they stand in a scrolling list inside the box, which
// is never taller than the screen. GUI thread only.

#include <QCoreApplication>
#include <QString>

#include "profiles/profile_adjustments.h"

class QWidget;

class AdjustedSettingsNotice {
    Q_DECLARE_TR_FUNCTIONS(AdjustedSettingsNotice)

public:
    // The object name of the list inside the box (a read-only QTextEdit).
    static const char* const kListName;

    // The name of a file key as the settings dialogs label it, in the current language; empty
    // for a key that no dialog shows.
    static QString settingLabel(const QString& key);

    // The list the notice shows: for each file its path on a line, then a line
    // "label [key]: value in the file → value used" for each of its settings ("key: ..." for a
    // setting no dialog shows); under a file that could not be read, one line saying what is
    // used in its place.
    static QString listText(const AdjustedSettings& adjusted);

    // Shows intro with the list of all the adjustments in one alert box over parent and returns
    // once the user has closed it.
    static void show(QWidget* parent, const QString& intro, const AdjustedSettings& adjusted);

    // Shows the adjustments that have not been told yet in this run (untoldAdjustments) in one
    // alert box over parent, now when parent is shown, else as soon as the event loop runs (a
    // window or dialog that reads its profiles before it is shown). Nothing when all are told.
    static void tell(QWidget* parent, const AdjustedSettings& adjusted);
};
