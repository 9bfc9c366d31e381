/*
 * Builds the scale panel in code and keeps it in step with the viewer's selection. Editing a
 * factor or size field scales the selection at once through changeFactor or changeSize. Their
 * VolumeTransformed signal runs AfterTransformed, which drops the model, repaints, and then lets
 * updateScaleFromVolume write the model's values back into the fields. The updating flag stops
 * those writes from scaling again. The constructing and gaveUp flags let the constructor's first
 * refresh abandon the panel without closing it. Viewer selection signals also call
 * updateScaleFromVolume, which ends with the shared push-apart pass.
 */
#include "scene/scale_dialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "model/vbo_volume.h"
#include "scene/transform_panel_form.h"
#include "scene/viewer.h"
#include "widgets/common_dialog.h"

namespace {

// Fields show two decimals: a value is rewritten only when it differs at the second one.
bool differsAtHundredths(double a, double b) {
    // For example, 1.004 and 1.0 both round to 100, so they count as equal, while 1.006 rounds to
    // 101 and differs. std::lround rounds halves away from zero.
    return std::lround(a * 100.0) != std::lround(b * 100.0);
}

}  // namespace

ScaleDialog::ScaleDialog(Viewer* viewer) : IconDialog(nullptr), view(viewer) {
    setObjectName(QStringLiteral("ScaleDialog"));
    QVBoxLayout* column = transformpanel::setUpPanel(this, 255, 346);
    pushButton = transformpanel::addHeader(this, column, tr("Scale"), QStringLiteral("pushButton"));

    auto* grid = new QGridLayout();
    grid->setContentsMargins(10, 4, 10, 0);
    // Tables of member-pointer addresses let one loop build the three axes.
    QDoubleSpinBox** factors[] = {&doubleSpinBox_scale_x, &doubleSpinBox_scale_y,
                                  &doubleSpinBox_scale_z};
    QDoubleSpinBox** sizes[] = {&doubleSpinBox_scale_x_mm, &doubleSpinBox_scale_y_mm,
                                &doubleSpinBox_scale_z_mm};
    // label_11, label_10 and label_12 label X, Y and Z, in that order.
    QLabel** sizeLabels[] = {&label_11, &label_10, &label_12};
    const QString factorTexts[] = {tr("Scale X"), tr("Scale Y"), tr("Scale Z")};
    const QString sizeTexts[] = {tr("Scale X(mm)"), tr("Scale Y(mm)"), tr("Scale Z(mm)")};
    const char* sizeLabelNames[] = {"label_11", "label_10", "label_12"};
    const char axes[] = {'x', 'y', 'z'};
    for (int i = 0; i < 3; ++i) {
        const QString axis = QString(QLatin1Char(axes[i]));
        *factors[i] = transformpanel::numberField(
            this, QStringLiteral("doubleSpinBox_scale_") + axis, 2, 0.01, 1000.0, 0.1, 1.0);
        *sizes[i] =
            transformpanel::numberField(this, QStringLiteral("doubleSpinBox_scale_%1_mm").arg(axis),
                                        2, 0.01, 1000.0, 1.0, 0.01);
        *sizeLabels[i] = new QLabel(sizeTexts[i], this);
        (*sizeLabels[i])->setObjectName(QString::fromLatin1(sizeLabelNames[i]));
        // Factor rows use grid rows 0 to 2 and size rows use 3 to 5, so all factors sit above all
        // sizes.
        grid->addWidget(new QLabel(factorTexts[i], this), i, 0);
        grid->addWidget(*factors[i], i, 1);
        grid->addWidget(*sizeLabels[i], i + 3, 0);
        grid->addWidget(*sizes[i], i + 3, 1);
    }
    column->addLayout(grid);

    checkBox_uniform_scale = new QCheckBox(tr("Uniform Scale"), this);
    checkBox_uniform_scale->setObjectName(QStringLiteral("checkBox_uniform_scale"));
    checkBox_uniform_scale->setChecked(true);
    pushButton_maxsize = new QPushButton(tr("Max Size"), this);
    pushButton_maxsize->setObjectName(QStringLiteral("pushButton_maxsize"));
    pushButton_resetscale = new QPushButton(tr("Reset Scale"), this);
    pushButton_resetscale->setObjectName(QStringLiteral("pushButton_resetscale"));
    // The fields scale as they are typed; Enter in a field confirms that value and must not
    // press Max Size or Reset Scale, which would become the default button on showing.
    pushButton_maxsize->setAutoDefault(false);
    pushButton_resetscale->setAutoDefault(false);
    // Each of the three controls gets its own row with margins, under the grid.
    for (QWidget* widget :
         {static_cast<QWidget*>(checkBox_uniform_scale), static_cast<QWidget*>(pushButton_maxsize),
          static_cast<QWidget*>(pushButton_resetscale)}) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(10, 0, 10, 0);
        row->addWidget(widget);
        column->addLayout(row);
    }
    column->addStretch(1);

    // Max Size runs inside placementEdit. Its connection's context is the viewer, so the
    // connection ends with the viewer. The connection after it then runs AfterTransformed.
    connect(pushButton_maxsize, &QPushButton::clicked, view, [this] {
        view->placementEdit([this] { view->MaxSize(); });
    });
    connect(pushButton_maxsize, &QPushButton::clicked, this, &ScaleDialog::AfterTransformed);
    // Reset Scale runs three slots in connection order: the viewer resets, the fields are
    // rewritten, then the model is dropped.
    connect(pushButton_resetscale, &QPushButton::clicked, view, &Viewer::ResetScale);
    connect(pushButton_resetscale, &QPushButton::clicked, this,
            &ScaleDialog::updateScaleFromVolume);
    connect(pushButton_resetscale, &QPushButton::clicked, this, &ScaleDialog::AfterTransformed);
    // qOverload selects the double overload of valueChanged.
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(doubleSpinBox_scale_x, changed, this, &ScaleDialog::ChangeScale_X);
    connect(doubleSpinBox_scale_y, changed, this, &ScaleDialog::ChangeScale_Y);
    connect(doubleSpinBox_scale_z, changed, this, &ScaleDialog::ChangeScale_Z);
    connect(doubleSpinBox_scale_x_mm, changed, this, &ScaleDialog::ChangeScale_X_mm);
    connect(doubleSpinBox_scale_y_mm, changed, this, &ScaleDialog::ChangeScale_Y_mm);
    connect(doubleSpinBox_scale_z_mm, changed, this, &ScaleDialog::ChangeScale_Z_mm);
    // A new selection or an empty one refreshes the fields and the multiple-selection rules.
    connect(view, &Viewer::VolumeSelected, this, &ScaleDialog::updateScaleFromVolume);
    connect(view, &Viewer::NoSelectedVolume, this, &ScaleDialog::updateScaleFromVolume);
    connect(pushButton, &QPushButton::clicked, this, &QDialog::close);
    connect(this, &ScaleDialog::VolumeTransformed, this, &ScaleDialog::AfterTransformed);

    // This first refresh runs while constructing is still true. A multiple selection with
    // differing factors therefore sets gaveUp instead of closing a panel that was never shown.
    updateScaleFromVolume();
    constructing = false;
}

void ScaleDialog::setUpRanges(const VboVolume& selected) {
    QDoubleSpinBox* sizes[] = {doubleSpinBox_scale_x_mm, doubleSpinBox_scale_y_mm,
                               doubleSpinBox_scale_z_mm};
    for (int i = 0; i < 3; ++i) {
        // A factor that is zero, negative or NaN yields no size at factor 1, so that axis keeps
        // its range.
        if (!(selected.currentScale[i] > 0.0f)) continue;
        // unit is the size at factor 1. For example, 50 mm at factor 2 gives 25, so the range is
        // 0.25 to 25000 mm.
        const double unit =
            static_cast<double>(selected.size[i]) / static_cast<double>(selected.currentScale[i]);
        // A flat axis keeps a range above 0: a typed 0 is never a size.
        const double low = unit > 0.0 ? 0.01 * unit : 0.01;
        // When unit is 0, both bounds are 0.01.
        const double high = unit > 0.0 ? 1000.0 * unit : 0.01;
        // The field keeps its bounds at two decimals: compare at that precision.
        if (differsAtHundredths(sizes[i]->minimum(), low) ||
            differsAtHundredths(sizes[i]->maximum(), high))
            sizes[i]->setRange(low, high);
    }
}

void ScaleDialog::OnApplyScale() {
    // Sets all three factors in one call, then refreshes the fields before the drop that
    // VolumeTransformed triggers.
    view->SelectedVolumeScale(doubleSpinBox_scale_x->value(), doubleSpinBox_scale_y->value(),
                              doubleSpinBox_scale_z->value());
    updateScaleFromVolume();
    emit VolumeTransformed();
}

void ScaleDialog::updateScaleFromVolume() {
    // The size fields, their labels and the two buttons act on one model only.
    QWidget* const oneModelOnly[] = {pushButton_maxsize,
                                     pushButton_resetscale,
                                     label_11,
                                     label_10,
                                     label_12,
                                     doubleSpinBox_scale_x_mm,
                                     doubleSpinBox_scale_y_mm,
                                     doubleSpinBox_scale_z_mm};
    if (view->isMultiSelected()) {
        if (view->hasSameScaleSelection()) {
            // Factors can be set for every selected model at once; sizes and the two buttons
            // act on one model only.
            for (QWidget* widget : oneModelOnly) widget->setEnabled(false);
        } else {
            // The QPointer becomes null if the dialog is destroyed during close() or while the
            // message box runs. The method then returns before touching any member.
            QPointer<ScaleDialog> self(this);
            // During construction the panel has not been shown yet. gaveUp lets the window drop it
            // through discarded().
            if (constructing) {
                gaveUp = true;
            } else {
                close();
            }
            commonDialog box(view->window(), tr("MainMsg_MultiSelectionScaleDialog"), 2, true,
                             false, false, false, false, false);
            // Clearing the list and selecting -1 removes the whole selection.
            view->multiSelection.clear();
            view->selectVolume(-1);
            if (!self) return;
        }
    } else {
        // A single selection, or none, re-enables every control that acts on one model.
        for (QWidget* widget : oneModelOnly) widget->setEnabled(true);
    }

    VboVolume* selected = view->getSelectedVolume();
    // With nothing selected, the fields keep their last values and the push-apart pass is skipped.
    if (!selected) return;
    // The ranges follow the model now selected; setting them may clamp a field, which must not
    // scale the model.
    updating = true;
    // Ranges are set before values, so a new size is clamped by the new model's range rather than
    // the old one.
    setUpRanges(*selected);
    QDoubleSpinBox* factors[] = {doubleSpinBox_scale_x, doubleSpinBox_scale_y,
                                 doubleSpinBox_scale_z};
    QDoubleSpinBox* sizes[] = {doubleSpinBox_scale_x_mm, doubleSpinBox_scale_y_mm,
                               doubleSpinBox_scale_z_mm};
    for (int i = 0; i < 3; ++i) {
        const double factor = selected->currentScale[i];
        // A value is written only when it changes at two decimals. A factor of 1.004 that the
        // field shows as 1.00 is left alone, and no valueChanged is raised for it.
        if (differsAtHundredths(factor, factors[i]->value())) factors[i]->setValue(factor);
    }
    for (int i = 0; i < 3; ++i) {
        const double size = selected->size[i];
        if (differsAtHundredths(size, sizes[i]->value())) sizes[i]->setValue(size);
    }
    updating = false;
    // Runs on every refresh that has a selection, including refreshes caused by selection changes.
    transformpanel::pushApartPass(view);
}

void ScaleDialog::changeFactor(double val, int dim) {
    // Changes written by updateScaleFromVolume do not scale the model again.
    if (updating) return;
    // The uniform lock's state is passed with the axis, so the viewer decides whether the other
    // axes follow.
    view->SelectedVolumeScale2(val, dim, checkBox_uniform_scale->isChecked());
    emit VolumeTransformed();
}

void ScaleDialog::changeSize(double val, int dim) {
    if (updating) return;
    view->SelectedVolumeScale2_mm(val, dim, checkBox_uniform_scale->isChecked());
    emit VolumeTransformed();
}

// dim 0, 1 and 2 are X, Y and Z, for both factor and size.
void ScaleDialog::ChangeScale_X(double val) { changeFactor(val, 0); }

void ScaleDialog::ChangeScale_Y(double val) { changeFactor(val, 1); }

void ScaleDialog::ChangeScale_Z(double val) { changeFactor(val, 2); }

void ScaleDialog::ChangeScale_X_mm(double val) { changeSize(val, 0); }

void ScaleDialog::ChangeScale_Y_mm(double val) { changeSize(val, 1); }

void ScaleDialog::ChangeScale_Z_mm(double val) { changeSize(val, 2); }

void ScaleDialog::AfterTransformed() {
    view->placementEdit([this] { view->OnPlatform(); });
    view->update();
    // The refresh comes after the drop, so the fields show the model's final factors and sizes.
    updateScaleFromVolume();
}
