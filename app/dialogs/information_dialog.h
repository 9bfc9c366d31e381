#pragma once

// The about box: the application name, the program version, the OpenGL version of the current
// context, the maker's developer statement and rights notice, and a link to the maker's home
// page, which opens in the desktop browser. Frameless, dragged by any point and centred on the
// main window; it runs modally inside its constructor.

#include <QDialog>
#include <QString>

#include "widgets/frameless_dialog.h"

class QLabel;
class QMouseEvent;
class QShowEvent;

// The GL_VERSION text of the OpenGL context current on this thread; empty when none is current
// or it reports none.
QString currentOpenGLVersionText();

class InformationDialog : public QDialog {
    Q_OBJECT

public:
    // Builds and fills the box with parent as the main window and runs it; returns when it has
    // closed.
    explicit InformationDialog(QWidget* parent);
    ~InformationDialog() override;

    // The about text in its nine pieces.
    static QString aboutText(const QString& programVersion, const QString& openGLVersion);
    // The rich text of the home-page link; empty when the page's host is not configured.
    static QString homePageLink(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void fillText();

    FramelessDrag drag;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
};
