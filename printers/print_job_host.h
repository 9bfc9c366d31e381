#pragma once

// What a print job needs of the main window: the GUI-thread services its queued signals reach.
// The window implements it and never calls it from the job thread. A request is answered to
// the job that asked, held by a guarded pointer: a job that ended meanwhile (cancelled, or the
// window closing) reads as null and gets no answer, and no other job ever gets it.

#include <QPointer>
#include <QString>

class printControl;

class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    // Slices the scene with the window's own progress display, then answers job (when it still
    // runs) through printControl::answerSlice: whether the finished temporary G-code file was
    // written, and the filament per cartridge in millimetres of the new file.
    virtual void SliceForPrint(const QPointer<printControl>& job) = 0;
    // Shows a text in a new modal message box of the window (box type and visible buttons).
    virtual void setDialogContents(const QString& p_message, int p_type, bool p_OkVisible,
                                   bool p_cancelVisible, bool p_yesVisible, bool p_noVisible,
                                   bool p_delay) = 0;
    // Asks a question in a modal message box and answers job (when it still runs) through
    // printControl::answerQuestion with whether Yes was pressed.
    virtual void setDialogExec(const QPointer<printControl>& job, const QString& p_message,
                               int p_type, bool p_OkVisible, bool p_cancelVisible,
                               bool p_yesVisible, bool p_noVisible, bool p_delay) = 0;
    // Switches the window to the layer view after the job's slicing succeeded.
    virtual void setLayerViewerMode() = 0;
};
