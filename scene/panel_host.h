#pragma once

// What the two floating cartridge panels (the cartridge assignment panel and the
// colour-by-layer table) need of the main window besides the 3D view's SceneHost: the window
// itself (their parent, whose height they take), the button they drop down from, the view, the
// engine's support-only run and the cartridge information dialog. The window also carries the
// signal customColorChanged(), which the assignment panel follows. The main window implements
// it; tests use a fake. GUI thread only.

class QPushButton;
class QWidget;
class Viewer;

class PanelHost {
public:
    virtual ~PanelHost() = default;

    // The main window: the panels' parent; it has the signal customColorChanged().
    virtual QWidget* panelParent() = 0;
    // The button "Button_SelectCartridge" that opens and closes the panels.
    virtual QPushButton* selectCartridgeButton() = 0;
    // The 3D view; its mainWindow is the window's SceneHost.
    virtual Viewer* panelView() = 0;
    // World coordinates of every model, engine settings from the profiles, the engine's run up
    // to the support grid and its positioning step; false when the engine failed or there is
    // nothing to run on.
    virtual bool prepareSupportGrid() = 0;
    // Opens the cartridge information dialog.
    virtual void showCartridgeInfoDlg() = 0;
};
