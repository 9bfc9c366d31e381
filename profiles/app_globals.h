#pragma once

// Process-wide folders and display settings, read by most subsystems. One instance exists for
// the whole process; the main window fills it during its construction and whenever the
// printer model changes. GUI thread only. The profile format version is the constant
// profileVersion (profiles/slice_profile.h).

#include <QString>

struct AppGlobals {
    QString applicationFolder;    // the folder that holds the program file
    QString modelProfileFolder;   // shipped files of the current printer model (never written)
    QString dataFolder;           // the user's writable data folder
    QString recentProfileFolder;  // recent and custom profiles of the current printer model
    QString temperatureUnit;      // "C" or "F"; temperatures are always stored in Celsius
};

extern AppGlobals appGlobals;
