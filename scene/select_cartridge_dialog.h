#pragma once

// The cartridge assignment panel: a floating panel that drops down below the main window's
// cartridge button and lists every model of the scene with its mesh parts. Each part row has a
// colour indicator and a combo box choosing the part's cartridge, written straight into the
// part (MeshPart::cartridgeIndex): the panel keeps no copy, its rows carry the model and part
// indices in their object names. It follows the 3D view: the selected models' rows are
// highlighted, a part under the mouse in the view is framed red here, and a part row under the
// mouse highlights that part in the view.
//
// The window creates it and calls showPopup; it deletes itself when closed. GUI thread only;
// the cartridge count and colours come through the locked accessors of the cartridge state.

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QPushButton>

class PanelHost;
class QFrame;
class QLabel;
class QScrollArea;

class SelectCartridgeDialog : public QDialog {
    Q_OBJECT

public:
    SelectCartridgeDialog(PanelHost* host, QWidget* parent);
    // Puts the closed-panel icon back on the window's button.
    ~SelectCartridgeDialog() override;

    // Places the panel below the button, right edges aligned, fills it, follows the view's
    // signals and shows it.
    void showPopup();
    // Replaces the rows of "body" by the scene's models and parts.
    void rebuildList();

    // The form.
    QFrame* frame = nullptr;
    QFrame* header = nullptr;
    QLabel* label = nullptr;
    QPushButton* cartridgeInfo = nullptr;
    QScrollArea* scrollArea_main = nullptr;
    QFrame* body = nullptr;

public slots:
    void volumeSelected();
    void volumeChanged();
    void mouseIsOnVolume(int index);
    void mouseIsOnVolumeMaterial(int object, int part);
    void mouseIsOutVolumeMaterial(int object, int part);
    void noSelectedVolume();
    void mouseEnter(int object, int part);
    void mouseLeave(int object, int part);
    void cartridgeChanged(int index);

private:
    void setUi();
    // The part's own colour, or else its cartridge's display colour, into the indicator.
    void colourIndicator(QFrame* indicator, const QColor& own, int cartridge);
    void setMeshFrameBorder(int object, int part, const QString& colour);

    PanelHost* host_;
    // The window's cartridge button, which shows whether a panel is open.
    QPointer<QPushButton> button_;
    QIcon filaDown_;
    QIcon filaUp_;
};
