#pragma once

// Tells the user which settings reading profile files changed to keep them within the
// program's limits (profiles/profile_adjustments.h): one alert box a reading, listing each file
// with its settings, the value in the file and the value used. GUI thread only.

#include <QCoreApplication>
#include <QString>

#include "profiles/profile_adjustments.h"

class QWidget;

class AdjustedSettingsNotice {
    Q_DECLARE_TR_FUNCTIONS(AdjustedSettingsNotice)

public:
    // The list the notice shows: for each file its path on a line, then a line
    // "setting: value in the file → value used" for each of its settings.
    static QString listText(const AdjustedSettings& adjusted);
    // Shows the adjustments that have not been told yet in this run (untoldAdjustments) in one
    // alert box over parent, now when parent is shown, else as soon as the event loop runs (a
    // window or dialog that reads its profiles before it is shown). Nothing when all are told.
    static void tell(QWidget* parent, const AdjustedSettings& adjusted);
};
