#pragma once

// A spinning busy indicator of twelve fading spokes, square, drawn in one colour. It turns by
// one spoke (30 degrees) per timer tick, so one turn takes twelve ticks of `delay` ms.

#include <QColor>
#include <QWidget>

class ProgressIndicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ spokeColor WRITE setColor)

public:
    explicit ProgressIndicator(QWidget* parent);
    ~ProgressIndicator() override;

    bool isAnimated() const { return timerId != -1; }
    bool isDisplayedWhenStopped() const { return displayedWhenStopped; }
    int animationDelay() const { return delay; }
    const QColor& spokeColor() const { return color; }
    // Rotation of the brightest spoke, in degrees.
    int currentAngle() const { return angle; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

public slots:
    // Restarts from angle 0; starts the timer when none runs.
    void startAnimation();
    void stopAnimation();
    // A running indicator goes on at the new pace; a stopped one only stores it.
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(QColor color);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int angle = 0;
    int timerId = -1;
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor color = Qt::black;
};
