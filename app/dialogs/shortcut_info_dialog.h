#pragma once

// The mouse and shortcut help: two tabs of three-column tables ("Mouse Control", "Shortcut
// Key") listing what the 3D view does with the mouse and the keys in each of its three view
// modes. The dialog only displays them. Frameless, dragged by any point and centred on its
// parent; it runs modally inside its constructor and always opens on "Mouse Control".

#include <QDialog>

#include "widgets/frameless_dialog.h"

class QGridLayout;
class QMouseEvent;
class QShowEvent;
class QTabWidget;
class QWidget;

class ShortcutInfoDialog : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog and runs it; returns when it has closed.
    explicit ShortcutInfoDialog(QWidget* parent);
    ~ShortcutInfoDialog() override;

public slots:
    void dialogClose();

protected slots:
    void showEvent(QShowEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildForm();

    FramelessDrag drag;
    QTabWidget* tabWidget = nullptr;
};
