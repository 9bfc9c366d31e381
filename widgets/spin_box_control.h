#pragma once

// A spin box that reports Return and Enter instead of handling them itself.

#include <QSpinBox>

class SpinBoxControl : public QSpinBox {
    Q_OBJECT

public:
    explicit SpinBoxControl(QWidget* parent);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
