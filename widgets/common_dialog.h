#pragma once

// commonDialog: the one message box of the program. It shows a message that the caller has
// already translated, an icon for the kind of message (type 1 information, 2 alert, 3 error,
// 4 confirmation; 5 shows a progress bar instead; anything else nothing), an optional busy
// indicator and check box, and the buttons the caller asks for. The clicked button is recorded
// in the public result flags, which the caller reads after the box has closed; each click is
// also signalled. Every message shown and every click is written to the daily log.
// GUI thread only; other threads reach the box through queued connections to its slots.

#include <QDialog>
#include <QString>
#include <functional>

#include "widgets/frameless_dialog.h"

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QProgressBar;
class QPushButton;
class QShowEvent;
class ProgressIndicator;

class commonDialog : public QDialog {
    Q_OBJECT

public:
    // Builds the box and shows nothing: for callers that fill it themselves, add a check box,
    // or keep it open while other code drives it.
    explicit commonDialog(QWidget* parent);
    // Builds the box, fills it with setDialogContents() when message is not empty, runs it
    // modally (exec()) and returns only when it has closed; the caller then reads the flags.
    commonDialog(QWidget* parent, const QString& message, int type, bool okVisible,
                 bool cancelVisible, bool yesVisible, bool noVisible, bool delayVisible,
                 bool continueVisible);
    ~commonDialog() override;

    // Runs the box modally, or, while a modal hook is set, shows it and hands it to the hook
    // instead (see setModalHook). Returns the dialog result; callers read the flags instead.
    int exec() override;

    // The text of the message label.
    QString messageText() const;

    // Test seam. While a hook is set, every modal run of a box (exec(), and so the nine-argument
    // constructor) shows the filled box and calls the hook with it in place of running an event
    // loop; the hook answers by clicking (clickOk(), clickYes(), a QTest click on a button ...)
    // or by setting flags. A box the hook left open is closed when the hook returns, as though
    // it had been closed without a button. An empty hook restores the real modal run.
    using ModalHook = std::function<void(commonDialog& box)>;
    static void setModalHook(ModalHook hook);

    // Sets a hook for the lifetime of the scope and restores the previous one at its end.
    class ScopedModalHook {
    public:
        explicit ScopedModalHook(ModalHook hook);
        ~ScopedModalHook();
        ScopedModalHook(const ScopedModalHook&) = delete;
        ScopedModalHook& operator=(const ScopedModalHook&) = delete;

    private:
        ModalHook previous;
    };

    // Result flags, read by the caller after the box has closed. The four answer flags are
    // cleared by every setDialogContents(); checkboxChecked and continueClicked are not.
    bool cancelClicked = false;
    bool okClicked = false;
    bool yesClicked = false;
    bool noClicked = false;
    bool checkboxChecked = false;
    bool continueClicked = false;

signals:
    void clickCancelSig();
    void clickOkSig();
    void clickYesSig();
    void clickNoSig();
    void clickContinueSig();

public slots:
    void setProgressValue(int value);
    // Logs the message, fills the box and shows it without waiting; a box already shown is
    // refilled in place.
    void setDialogContents(const QString& message, int type, bool okVisible = true,
                           bool cancelVisible = false, bool yesVisible = false,
                           bool noVisible = false, bool delayVisible = false,
                           bool continueVisible = false);
    // Makes No the answer of Enter (the default button) in a question whose Yes risks a failed
    // print; call it after setDialogContents, which makes OK, else Yes, the default again.
    void setNoDefault();
    // Shows or hides the check box with its text and state; call it before running the box.
    void setCheckbox(bool checkboxVisible, const QString& message = QString(), bool check = false);
    void clickCancel();
    void clickOk();
    void clickYes();
    void clickNo();
    void clickCheckbox();
    void clickContinue();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Replaces the dialog's key handling: Escape answers a question No and leaves any other
    // box open; any other key that reaches the box clicks OK when it is shown, else the
    // default of Yes and No, else nothing. Enter on a focused button clicks that button, and
    // the default button has the focus when the box opens.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void logClick(const QString& what);
    // Makes the button the default one and gives it the focus.
    void makeDefault(QPushButton* button);
    // Grows the box to the height its message needs at its width.
    void fitHeightToMessage();

    ProgressIndicator* busyIndicator = nullptr;
    FramelessDrag drag;

    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QPushButton* img_error = nullptr;
    QPushButton* img_alert = nullptr;
    QPushButton* img_confirm = nullptr;
    QPushButton* img_info = nullptr;
    QLabel* Message = nullptr;
    QFrame* delay = nullptr;
    QProgressBar* progressBar = nullptr;
    QCheckBox* checkBox = nullptr;
    QPushButton* buttonContinue = nullptr;
    QPushButton* buttonOK = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonYes = nullptr;
    QPushButton* buttonNo = nullptr;
    bool noIsDefault = false;
};
