#pragma once

// A label that reports a click (any mouse button released over it).

#include <QLabel>

class labelControl : public QLabel {
    Q_OBJECT

public:
    explicit labelControl(QWidget* parent);

signals:
    void labelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
