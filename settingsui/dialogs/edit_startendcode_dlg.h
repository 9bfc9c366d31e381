#pragma once

// The start/end G-code editor: edits the start and end G-code of the current machine profile,
// the blocks the G-code writer puts before the first layer and after the last. Only the texts
// in memory change; the next printer-model switch reads the model's file again. Apply stores
// and stays open, OK stores and closes, Cancel and the close button drop what was typed since
// the last Apply.
//
// The constructor runs the dialog modally and returns when it has closed; the caller then
// destroys it. GUI thread only.

#include <QDialog>

#include "widgets/frameless_dialog.h"

class QPushButton;
class QTextEdit;

class EditStartEndcodeDlg : public QDialog {
    Q_OBJECT

public:
    explicit EditStartEndcodeDlg(QWidget* parent);
    ~EditStartEndcodeDlg() override;

    // A stored block: a non-empty text gets a final line break, since the writer appends the
    // next block directly after it; an empty text stays empty.
    static QByteArray storedCode(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

public slots:
    void accept() override;
    void UpdateData();
    void LoadSettingValue();
    void SaveSettingValue();

private:
    void buildForm();

    FramelessDrag drag;
    QTextEdit* textEdit_startGcode = nullptr;
    QTextEdit* textEdit_endGcode = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;
    QPushButton* pushButton_apply = nullptr;
};
