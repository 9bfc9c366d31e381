/*
 * Defines the shared base's constructor and destructor, which add nothing to QDialog.
 */
#include "widgets/icon_dialog.h"

IconDialog::IconDialog(QWidget* parent) : QDialog(parent) {}

IconDialog::~IconDialog() = default;
