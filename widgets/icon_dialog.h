#pragma once

// Common base of the floating move, rotate and scale panels of the 3D view. The main window
// keeps at most one open panel through a pointer of this type and tells the kinds apart by
// their concrete class.

#include <QDialog>

class IconDialog : public QDialog {
    Q_OBJECT

public:
    explicit IconDialog(QWidget* parent);
    ~IconDialog() override;
};
