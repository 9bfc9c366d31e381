#pragma once

// The wiring that lets a settings page enable its dialog's Apply button: every check box,
// combo, double spin box and spin box among the page's descendants reports its changes to the
// page's slot. Pages run it after their first fill, so the values shown by that fill do not
// count as the user's changes. A later run adds no second connection.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

template <typename Page>
void connectApplyButtonSignals(Page* page, void (Page::*slot)()) {
    for (QCheckBox* box : page->template findChildren<QCheckBox*>())
        QObject::connect(box, &QCheckBox::stateChanged, page, slot, Qt::UniqueConnection);
    for (QComboBox* combo : page->template findChildren<QComboBox*>())
        QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), page, slot,
                         Qt::UniqueConnection);
    for (QDoubleSpinBox* box : page->template findChildren<QDoubleSpinBox*>())
        QObject::connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), page, slot,
                         Qt::UniqueConnection);
    for (QSpinBox* box : page->template findChildren<QSpinBox*>())
        QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), page, slot,
                         Qt::UniqueConnection);
}
