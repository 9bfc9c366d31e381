#pragma once

// What a print job needs of the main window: the GUI-thread services its queued signals reach.
// The window implements it; the job keeps a pointer to it as its owner and never calls it from
// the job thread. The members that answer a job write the answer back through the job's
// answerSlice or answerQuestion, which publish it to the polling job thread.

#include <QString>

class printControl;

class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    // Slices the scene for the job with the window's own progress display, then answers the
    // job: whether the finished temporary G-code file was written, and the filament per
    // cartridge in millimetres of the new file.
    virtual void SliceForPrint() = 0;
    // Shows a text in a new modal message box of the window (box type and visible buttons).
    virtual void setDialogContents(const QString& p_message, int p_type, bool p_OkVisible,
                                   bool p_cancelVisible, bool p_yesVisible, bool p_noVisible,
                                   bool p_delay) = 0;
    // Asks a question in a modal message box and answers the job with whether Yes was pressed.
    virtual void setDialogExec(const QString& p_message, int p_type, bool p_OkVisible,
                               bool p_cancelVisible, bool p_yesVisible, bool p_noVisible,
                               bool p_delay) = 0;
    // Switches the window to the layer view after the job's slicing succeeded.
    virtual void setLayerViewerMode() = 0;
};
