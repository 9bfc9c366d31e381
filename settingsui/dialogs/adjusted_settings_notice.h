#pragma once

// Tells the user what reading profile files changed (profiles/profile_adjustments.h): one alert
// box a reading, listing each file with its settings, the value in the file and the value used,
// or with what is wrong with a file that could not be read and what is used in its place. Each
// kind of record (a damaged file, a value that is no number, a key missing from the file, a value
// held to the printer's limits) stands under a headline saying what it is: the box's message when
// all records are of one kind, else a headline in the list above each kind's files. A reading of
// every setting of three files gives some two hundred lines: they stand in a scrolling list
// inside the box, which is never taller than the screen. GUI thread only.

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

    // The box's message: the headline of the one kind of record present, else a text that
    // points to the headlines of the list.
    static QString introText(const AdjustedSettings& adjusted);

    // The list the notice shows: for each file its path on a line, then a line for each of its
    // records, "label [key]: value in the file → value used" ("key: ..." for a setting no
    // dialog shows; "label [key] → value used" for a key missing from the file), or for a
    // file that could not be read what is wrong with it and what is used in its place. With
    // records of several kinds, each kind's files stand after its headline on a line of its own,
    // damaged files first, then values that are no number, missing keys and values held to
    // limits.
    static QString listText(const AdjustedSettings& adjusted);

    // Shows intro with the list of all the adjustments in one alert box over parent and returns
    // once the user has closed it.
    static void show(QWidget* parent, const QString& intro, const AdjustedSettings& adjusted);

    // Shows the adjustments that have not been told yet in this run (untoldAdjustments) in one
    // alert box over parent, now when parent is shown, else as soon as the event loop runs (a
    // window or dialog that reads its profiles before it is shown). Every tell over a parent
    // that has not been shown yet joins the one box, so that the several readings of a start
    // (the printer files, the printer-name lists, the profiles) come as one notice. Nothing when
    // all are told.
    static void tell(QWidget* parent, const AdjustedSettings& adjusted);
};
