#pragma once

// CartridgeDialog: for every cartridge of the current printer model, its material, a ten-cell
// bar of its remaining filament and a button in its own colour, with which the user chooses an
// own colour per cartridge; a check box switches the use of those colours. It works directly
// on the global cartridge state: a chosen colour is stored at once, the switch only on OK.
// Opening it resets the cartridge entries and, when the current printer is of the window's
// printer model, reads them again behind a progress box (the window keeps drawing; Cancel
// leaves the defaults). Modal, frameless, deleted when closed.

#include <QColor>
#include <QDialog>
#include <functional>

#include "widgets/frameless_dialog.h"

class PrinterHost;
class QCheckBox;
class QFrame;
class QMouseEvent;
class QPushButton;
class QShowEvent;

class CartridgeDialog : public QDialog {
    Q_OBJECT

public:
    // The host's window is the dialog's parent; the host outlives the dialog.
    explicit CartridgeDialog(PrinterHost& host);

    // Test seam for the colour chooser. While a chooser is set, every colour button calls it
    // with the cartridge's current colour in place of the platform's colour dialog; an invalid
    // colour is a cancelled choice. An empty chooser restores the real dialog.
    using ColorChooser = std::function<QColor(const QColor& current)>;
    static void setColorChooser(ColorChooser chooser);

    class ScopedColorChooser {
    public:
        explicit ScopedColorChooser(ColorChooser chooser);
        ~ScopedColorChooser();
        ScopedColorChooser(const ScopedColorChooser&) = delete;
        ScopedColorChooser& operator=(const ScopedColorChooser&) = delete;

    private:
        ColorChooser previous;
    };

signals:
    // The switch was confirmed: the window's panel is rebuilt in the display colours.
    void customColorChanged();

public slots:
    void clickedColorSetting();
    void clickedOK();
    void stateChanged_usingCustomColor();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    // Replaces the rows: one per cartridge entry, bars in the custom colours while the box is
    // ticked and in the printer's colours otherwise.
    void rebuildRows();

    PrinterHost& host;
    FramelessDrag drag;
    QCheckBox* checkBox_usingCustomColor = nullptr;
    QFrame* frame_CartridgeInfo = nullptr;
    QPushButton* buttonOK = nullptr;
    QPushButton* buttonClose = nullptr;
};
