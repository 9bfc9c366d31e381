#pragma once

// The selection and hover state of the 3D view and the rules by which clicks and hover picks
// change it. Plain state without drawing: the view applies what a step reports (signals,
// camera pivot, scale folding, drag start). Indices are scene indices.

#include <QList>
#include <Qt>
#include <vector>

// One change of the selection, in the order it happened.
struct SelectionNotice {
    int selected = -1;        // the model now selected; -1: the selection was cleared
    bool sceneEmpty = false;  // cleared while the scene holds no model
};

// What a left click in the normal view asks of the view.
struct ClickOutcome {
    int bakeScaleOf = -1;  // fold the pending scale of this model in first (-1: none)
    bool grab = false;     // the drag starts at the picked surface point
    std::vector<SelectionNotice> notices;
};

// A hover signal to emit, in order.
struct HoverNotice {
    enum Kind { OnVolume, OnVolumeMaterial, OutVolumeMaterial };
    Kind kind = OnVolume;
    int object = -1;
    int part = -1;
};

class ViewSelection {
public:
    // selectVolume: an index inside the scene selects that model (and hovers it); any other
    // index clears the selection.
    SelectionNotice selectModel(int index, int sceneCount);
    // Clears the selection without looking at an index.
    SelectionNotice clearSelection(int sceneCount);

    // A left click with these modifiers at the last hover pick.
    ClickOutcome leftClick(Qt::KeyboardModifiers modifiers, int sceneCount);

    // The last hover pick found part `part` of model `object`, or nothing.
    std::vector<HoverNotice> hoverHitAt(int object, int part);
    std::vector<HoverNotice> hoverMiss();

    bool isMultiSelected() const { return multiSelection.size() >= 2; }

    int selectedIndex = -1;  // the selected model, primary model of the transform commands
    int hoveredIndex = -1;   // model under the mouse after the last hover pick
    int hoveredPart = -1;    // its mesh part
    bool hoverHit = false;   // the last hover pick found a model
    // The selected models when several are selected, in the order they were added.
    QList<int> multiSelection;

private:
    ClickOutcome plainClick(int sceneCount);
};
