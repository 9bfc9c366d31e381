/*
 * Keeps the selected model, the hovered model and part, and a group of several selected models,
 * and turns clicks and hover picks into ordered notices that the caller applies. Hover picks
 * update hoveredIndex and hoveredPart. leftClick then acts on those fields and on hoverHit, so a
 * hover pick has to come before the click it belongs to. A group exists only while it holds at
 * least two models.
 */
#include "scene/view_selection.h"

// An index outside 0..sceneCount-1 goes to clearSelection; with 3 models, index 3 or -1 clears.
// The model also becomes the hovered one, so a click that follows treats it as under the mouse.
SelectionNotice ViewSelection::selectModel(int index, int sceneCount) {
    if (index < 0 || index >= sceneCount) return clearSelection(sceneCount);
    selectedIndex = hoveredIndex = index;
    hoverHit = true;
    return {index, false};
}

SelectionNotice ViewSelection::clearSelection(int sceneCount) {
    selectedIndex = hoveredIndex = -1;
    hoverHit = false;
    // sceneEmpty is true only when the scene holds no models at all, not merely when nothing is
    // selected.
    return {-1, sceneCount == 0};
}

ClickOutcome ViewSelection::plainClick(int sceneCount) {
    ClickOutcome outcome;
    if (!hoverHit) {
        multiSelection.clear();
        // An index of -1 always takes the clear path of selectModel.
        outcome.notices.push_back(selectModel(-1, sceneCount));
        return outcome;
    }
    // Clicking the model that is already selected asks for no scale fold. Only a switch to another
    // model does.
    if (hoveredIndex != selectedIndex) outcome.bakeScaleOf = hoveredIndex;
    outcome.grab = true;
    // Clicking a member of the group keeps the group; any other model dissolves it.
    if (!multiSelection.contains(hoveredIndex)) multiSelection.clear();
    outcome.notices.push_back(selectModel(hoveredIndex, sceneCount));
    return outcome;
}

ClickOutcome ViewSelection::leftClick(Qt::KeyboardModifiers modifiers, int sceneCount) {
    // Only these four modifiers count, so other keyboard flags cannot turn a Ctrl click into an
    // unmatched one. Combinations such as Ctrl+Shift match no branch and return an empty outcome.
    modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (modifiers == Qt::NoModifier) return plainClick(sceneCount);

    ClickOutcome outcome;
    if (modifiers == Qt::ControlModifier) {
        if (!hoverHit) return outcome;
        // Ctrl with nothing selected and no group behaves like a plain click.
        if (multiSelection.isEmpty() && selectedIndex < 0) return plainClick(sceneCount);
        if (selectedIndex >= 0 && !multiSelection.contains(selectedIndex)) {
            multiSelection.append(selectedIndex);
        }
        if (!multiSelection.contains(hoveredIndex)) multiSelection.append(hoveredIndex);
        // The selection moves to the group's last member, which need not be the clicked model.
        // With group [2, 5], a Ctrl click on 2 appends nothing and selects 5.
        outcome.notices.push_back(selectModel(multiSelection.last(), sceneCount));
    } else if (modifiers == Qt::ShiftModifier) {
        if (!hoverHit) return outcome;
        // Shift on the single selected model deselects it. With an empty group, the removal branch
        // below does not run.
        if (multiSelection.isEmpty() && hoveredIndex == selectedIndex) {
            outcome.notices.push_back(clearSelection(sceneCount));
        }
        if (multiSelection.contains(hoveredIndex)) {
            multiSelection.removeAll(hoveredIndex);
            // Removing a member selects the new last member, or clears the selection when none is
            // left.
            outcome.notices.push_back(multiSelection.isEmpty()
                                          ? clearSelection(sceneCount)
                                          : selectModel(multiSelection.last(), sceneCount));
        }
        // One model left is no group.
        if (multiSelection.size() == 1) multiSelection.clear();
    }
    return outcome;
}

// OnVolume fires only when the model changes. OnVolumeMaterial fires when the model or the part
// changes, and the leave notice for the previous pair comes after it. Moving from (2, 0) to (2, 1)
// gives OnVolumeMaterial(2, 1), then OutVolumeMaterial(2, 0).
std::vector<HoverNotice> ViewSelection::hoverHitAt(int object, int part) {
    std::vector<HoverNotice> notices;
    if (object != hoveredIndex) notices.push_back({HoverNotice::OnVolume, object, -1});
    if (object != hoveredIndex || part != hoveredPart) {
        notices.push_back({HoverNotice::OnVolumeMaterial, object, part});
        if (hoveredIndex != -1 || part != hoveredPart) {
            notices.push_back({HoverNotice::OutVolumeMaterial, hoveredIndex, hoveredPart});
        }
    }
    hoveredIndex = object;
    hoveredPart = part;
    return notices;
}

// Only a leave notice, and only when a model was hovered. hoveredPart keeps its value, and
// hoverHitAt compares against it at the next hit.
std::vector<HoverNotice> ViewSelection::hoverMiss() {
    std::vector<HoverNotice> notices;
    if (hoveredIndex != -1) {
        notices.push_back({HoverNotice::OutVolumeMaterial, hoveredIndex, hoveredPart});
    }
    hoveredIndex = -1;
    return notices;
}
