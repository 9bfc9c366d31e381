#include "scene/transform_panel_form.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "scene/scene_host.h"
#include "scene/viewer.h"

namespace transformpanel {

QVBoxLayout* setUpPanel(QDialog* dialog, int width, int height) {
    // Frameless now; the window makes it a sub-window of its central area when it docks it.
    // Given the sub-window type while still without a parent, Qt would later give it a native
    // window of its own, which X places off its geometry (by the menu bar's height).
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(width, height);
    dialog->setStyleSheet(QStringLiteral(
        "QDialog { background-color: rgb(245, 245, 245); border: 1px solid rgb(120, 120, 120); }"
        "#header { background-color: rgb(64, 64, 64); }"
        "#header QLabel { color: white; font-weight: bold; }"
        "#header QPushButton { border: none; }"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(6);
    return column;
}

QPushButton* addHeader(QDialog* dialog, QVBoxLayout* column, const QString& title,
                       const QString& closeName) {
    auto* header = new QFrame(dialog);
    header->setObjectName(QStringLiteral("header"));
    header->setFixedHeight(28);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 0, 2, 0);
    auto* label = new QLabel(title, header);
    label->setObjectName(QStringLiteral("label_title"));
    row->addWidget(label);
    row->addStretch(1);
    auto* close = new QPushButton(header);
    close->setObjectName(closeName);
    close->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/cancel_white.png")));
    close->setFixedSize(24, 24);
    close->setFocusPolicy(Qt::NoFocus);
    row->addWidget(close);
    column->addWidget(header);
    return close;
}

QDoubleSpinBox* numberField(QWidget* parent, const QString& name, int decimals, double minimum,
                            double maximum, double step, double value) {
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(name);
    field->setDecimals(decimals);
    field->setRange(minimum, maximum);
    field->setSingleStep(step);
    field->setValue(value);
    return field;
}

void pushApartPass(Viewer* view) {
    view->placementEdit([view] {
        if (view->mainWindow) view->mainWindow->pushOthersAway();
        view->OnPlatform();
    });
    view->update();
}

}  // namespace transformpanel
