#pragma once

// What the move, rotate and scale panels share of their forms: the frameless sub-window that
// deletes itself when closed, the dark header bar with the title and a close button, and the
// number fields.

#include <QString>

class QDialog;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class Viewer;

namespace transformpanel {

// Makes the dialog frameless, of the given size, deleting itself when closed, and returns its
// column layout. The window docks it as a sub-window (Qt::SubWindow) of its central area.
QVBoxLayout* setUpPanel(QDialog* dialog, int width, int height);

// Adds the header bar to the column: the title on the left, the close button (object name
// closeName, the white cross icon) on the right. Returns the close button.
QPushButton* addHeader(QDialog* dialog, QVBoxLayout* column, const QString& title,
                       const QString& closeName);

// A number field with its object name, decimals, range, step and starting value.
QDoubleSpinBox* numberField(QWidget* parent, const QString& name, int decimals, double minimum,
                            double maximum, double step, double value);

// The push-apart pass after a panel changed the selected model: the other models are pushed
// away from it, the selection is dropped onto the bed and the view redrawn.
void pushApartPass(Viewer* view);

}  // namespace transformpanel
