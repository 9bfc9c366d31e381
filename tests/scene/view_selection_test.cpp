#include "scene/view_selection.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// The selection after a sequence of clicks on a scene of four models: hover index -1 is empty
// space.
struct Click {
    Qt::KeyboardModifiers modifiers;
    int hovered;
    int selected;         // expected afterwards
    QList<int> group;     // expected multiSelection
    int selectedNotices;  // VolumeSelected emitted by this click
    int clearedNotices;   // NoSelectedVolume emitted by this click
};

void hover(ViewSelection& selection, int index) {
    if (index < 0) {
        selection.hoverMiss();
    } else {
        selection.hoverHitAt(index, 0);
    }
    selection.hoverHit = index >= 0;
}

}  // namespace

TEST(ViewSelection, ClicksBuildAndDissolveTheGroup) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Click clicks[] = {
        {ctrl, -1, -1, {}, 0, 0},        // Ctrl on empty space: nothing
        {shift, 0, -1, {}, 0, 0},        // Shift on an unselected model: nothing
        {ctrl, 0, 0, {}, 1, 0},          // Ctrl without selection: a plain click
        {ctrl, 1, 1, {0, 1}, 1, 0},      // Ctrl on a second model: group of two
        {ctrl, 2, 2, {0, 1, 2}, 1, 0},   // Ctrl on a third adds it
        {ctrl, 1, 2, {0, 1, 2}, 1, 0},   // Ctrl on a member: the last entry, nothing removed
        {shift, 1, 2, {0, 2}, 1, 0},     // Shift on a member removes it
        {none, 0, 0, {0, 2}, 1, 0},      // plain click on a member keeps the group
        {shift, 0, 2, {}, 1, 0},         // Shift on one of the last two: no group left
        {shift, 2, -1, {}, 0, 1},        // Shift on the selected model deselects it
        {none, 1, 1, {}, 1, 0},          // plain click selects
        {ctrl, 3, 3, {1, 3}, 1, 0},      //
        {none, 2, 2, {}, 1, 0},          // plain click outside the group dissolves it
        {ctrl | shift, 0, 2, {}, 0, 0},  // other modifier combinations: nothing
        {none, -1, -1, {}, 0, 1},        // empty space clears everything
    };
    ViewSelection selection;
    int step = 0;
    for (const Click& click : clicks) {
        hover(selection, click.hovered);
        const ClickOutcome outcome = selection.leftClick(click.modifiers, 4);
        int selected = 0;
        int cleared = 0;
        for (const SelectionNotice& notice : outcome.notices) {
            (notice.selected >= 0 ? selected : cleared) += 1;
            EXPECT_FALSE(notice.sceneEmpty);
        }
        EXPECT_EQ(selection.selectedIndex, click.selected) << "step " << step;
        EXPECT_EQ(selection.multiSelection, click.group) << "step " << step;
        EXPECT_EQ(selected, click.selectedNotices) << "step " << step;
        EXPECT_EQ(cleared, click.clearedNotices) << "step " << step;
        ++step;
    }
}

TEST(ViewSelection, PlainClickFoldsTheScaleOfAnotherModelAndGrabsIt) {
    ViewSelection selection;
    hover(selection, 2);
    ClickOutcome outcome = selection.leftClick(Qt::NoModifier, 3);
    EXPECT_EQ(outcome.bakeScaleOf, 2);
    EXPECT_TRUE(outcome.grab);
    hover(selection, 2);
    outcome = selection.leftClick(Qt::NoModifier, 3);
    EXPECT_EQ(outcome.bakeScaleOf, -1);  // already selected
    EXPECT_TRUE(outcome.grab);
    hover(selection, -1);
    outcome = selection.leftClick(Qt::NoModifier, 3);
    EXPECT_FALSE(outcome.grab);
}

TEST(ViewSelection, SelectOutsideTheSceneClearsAndReportsAnEmptyScene) {
    ViewSelection selection;
    EXPECT_EQ(selection.selectModel(1, 2).selected, 1);
    EXPECT_EQ(selection.hoveredIndex, 1);
    EXPECT_TRUE(selection.hoverHit);
    for (int index : {-1, 2, 7}) {
        const SelectionNotice notice = selection.selectModel(index, 2);
        EXPECT_EQ(notice.selected, -1);
        EXPECT_FALSE(notice.sceneEmpty);
        EXPECT_EQ(selection.selectedIndex, -1);
        EXPECT_FALSE(selection.hoverHit);
    }
    EXPECT_TRUE(selection.selectModel(0, 0).sceneEmpty);
    // A click on empty space of an empty scene asks for the layer colour list to be reset.
    const ClickOutcome outcome = selection.leftClick(Qt::NoModifier, 0);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_TRUE(outcome.notices[0].sceneEmpty);
}

TEST(ViewSelection, HoverSignalsNameTheModelAndPartEnteredAndLeft) {
    ViewSelection selection;
    auto notices = selection.hoverHitAt(1, 2);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].kind, HoverNotice::OnVolume);
    EXPECT_EQ(notices[0].object, 1);
    EXPECT_EQ(notices[1].kind, HoverNotice::OnVolumeMaterial);
    EXPECT_EQ(notices[1].part, 2);
    EXPECT_EQ(notices[2].kind, HoverNotice::OutVolumeMaterial);  // the part number changed
    EXPECT_EQ(notices[2].object, -1);

    EXPECT_TRUE(selection.hoverHitAt(1, 2).empty());  // same part: nothing
    notices = selection.hoverHitAt(1, 0);             // another part of the same model
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].kind, HoverNotice::OnVolumeMaterial);
    EXPECT_EQ(notices[1].kind, HoverNotice::OutVolumeMaterial);
    EXPECT_EQ(notices[1].object, 1);
    EXPECT_EQ(notices[1].part, 2);

    notices = selection.hoverMiss();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].object, 1);
    EXPECT_EQ(notices[0].part, 0);
    EXPECT_EQ(selection.hoveredIndex, -1);
    EXPECT_EQ(selection.hoveredPart, 0);  // kept
    EXPECT_TRUE(selection.hoverMiss().empty());
}
