#pragma once

// An animated on/off toggle: a rounded track with a round thumb that slides to the right end
// when switched on and back to the left end when switched off. The main window's colour-by-layer
// switch.

#include <QAbstractButton>
#include <QBrush>

class QPropertyAnimation;

class Switch : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int offset READ thumbOffset WRITE setThumbOffset)

public:
    explicit Switch(QWidget* parent);
    ~Switch() override;

    bool isOn() const { return on; }
    // Flips the state exactly as a left click does, signal included.
    void toggleSwitch();

    // Horizontal anchor of the thumb in pixels; animated by toggles.
    int thumbOffset() const { return offset; }
    void setThumbOffset(int value);

signals:
    void coloredLayerSignal();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The thumb's rest position and travel are computed from this constant.
    static constexpr int diameter = 10;
    // Inset of the track on every side, in pixels.
    static constexpr int margin = 3;

    bool on = false;
    int offset = diameter / 2;
    int thumbRow = diameter / 2;
    QBrush thumbBrush;
    QBrush onBrush;
    QPropertyAnimation* offsetAnimation = nullptr;
};
