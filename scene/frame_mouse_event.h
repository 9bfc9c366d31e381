#pragma once

// A frame that reports the mouse entering and leaving it with the model and mesh part indices
// of its object name ("meshFrame_" + model + "_" + part), for the cartridge assignment panel.

#include <QFrame>

class frameMouseEvent : public QFrame {
    Q_OBJECT

public:
    explicit frameMouseEvent(QWidget* parent = nullptr);

    // Read from the object name on entering.
    int modelIndex = -1;
    int meshIndex = -1;

signals:
    void frameMouseEnter(int model, int mesh);
    void frameMouseLeave(int model, int mesh);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
