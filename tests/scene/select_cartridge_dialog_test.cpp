// The cartridge assignment panel driven under Xvfb: its rows for the scene's models and parts,
// the cartridge choice written into the part, the highlights that follow the view, and the
// hover frames in both directions.

#include "scene/select_cartridge_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "profiles/cartridge_status.h"
#include "scene/frame_mouse_event.h"
#include "tests/scene/fake_panel_host.h"

namespace {

// Each test gets a shown fake window with two cartridges of known colours and opens the panel
// itself; the cartridge table is static, so SetUp and TearDown set it up and reset it to keep
// tests apart.
class SelectCartridgeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CartridgeStatus::setUsingCustomColor(false);
        // Two cartridges, so every combo lists two items and the indicators show rgb(10,20,30) or
        // rgb(200,100,50).
        CartridgeStatus::initCartridgeInfo(2);
        for (int i = 0; i < 2; ++i) {
            CartridgeInfo info;
            info.color = i == 0 ? QStringLiteral("10,20,30") : QStringLiteral("200,100,50");
            CartridgeStatus::setCartridgeInfo(i, info);
        }
        window.show();
    }
    void TearDown() override {
        // The QPointer gives null when the panel was never opened or Qt already deleted it, and
        // deleting null does nothing.
        delete panel.data();
        // Brings the static cartridge table back to one entry so the two set here do not reach
        // later tests.
        CartridgeStatus::initCartridgeInfo(1);
    }

    void open() {
        // Tests add their models before this call; later scene changes reach the rows only through
        // the signals or rebuildList.
        panel = new SelectCartridgeDialog(&window, &window);
        panel->showPopup();
    }

    template <typename T>
    T* find(const QString& name) {
        // Only the panel's body is searched; the info button is reached through the panel member.
        return panel->body->findChild<T*>(name);
    }
    QStringList labelTexts() {
        QStringList texts;
        // The expected lists rely on findChildren returning labels in creation order, each model's
        // label before its part labels.
        for (const QLabel* label : panel->body->findChildren<QLabel*>()) texts << label->text();
        return texts;
    }
    QString indicatorStyle(const QString& suffix) {
        // Indicators are named selectedInfo_<model>_<part>, zero-based, and tests compare their
        // whole style sheet.
        return find<QFrame>(QStringLiteral("selectedInfo_") + suffix)->styleSheet();
    }

    FakePanelWindow window;
    // Becomes null once Qt deletes the closed panel, which the button test checks.
    QPointer<SelectCartridgeDialog> panel;
};

TEST_F(SelectCartridgeDialogTest, EmptySceneShowsOnlyThePlaceholder) {
    open();
    EXPECT_EQ(labelTexts(), QStringList{QStringLiteral("No loaded model.")});
    EXPECT_EQ(panel->body->findChildren<QComboBox*>().size(), 0);
    EXPECT_NE(find<QLabel>(QStringLiteral("objectName_0")), nullptr);
    // Below the button, right edges aligned, as tall as the window less 70.
    const QPoint corner = window.button.mapToGlobal(QPoint(0, 0));
    // Example: a button corner at (500, 40) and a panel 300 wide put the panel at (224, 63), so
    // its right edge is at 524.
    EXPECT_EQ(panel->pos(), QPoint(corner.x() + 24 - panel->width(), corner.y() + 23));
    EXPECT_EQ(panel->height(), window.height() - 70);
}

TEST_F(SelectCartridgeDialogTest, ModelsOfOneAndThreePartsGiveTheirRows) {
    window.addModel(1, 20, 20);
    window.addModel(3, 80, 80);
    open();
    EXPECT_EQ(labelTexts(),
              (QStringList{"Object1", "Mesh1", "Object2", "Mesh1", "Mesh2", "Mesh3"}));
    EXPECT_NE(find<QFrame>(QStringLiteral("objectLine_1")), nullptr);
    EXPECT_EQ(find<QFrame>(QStringLiteral("objectLine_0")), nullptr);
    // A separator comes only before a model after the first, so two models give exactly one,
    // numbered 1.
    EXPECT_EQ(panel->body->findChildren<QFrame*>(QRegularExpression("^objectLine_")).size(), 1);
    for (const char* name : {"meshFrame_0_0", "meshFrame_1_0", "meshFrame_1_1", "meshFrame_1_2"}) {
        EXPECT_NE(find<frameMouseEvent>(QString::fromLatin1(name)), nullptr) << name;
    }
    QComboBox* combo = find<QComboBox>(QStringLiteral("selectCart_1_2"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Cartridge (1)"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Cartridge (2)"));
}

TEST_F(SelectCartridgeDialogTest, ChoosingACartridgeSetsThePartRecoloursAndRepaints) {
    window.addModel(1, 20, 20);
    zelkVolume& coloured = window.addModel(2, 80, 80);
    coloured.parts[1].colour = QColor(1, 2, 3);
    open();
    EXPECT_EQ(indicatorStyle("0_0"),
              QStringLiteral("border-radius: 6px;\nbackground-color: rgb(10,20,30);\n"));
    QComboBox* combo = find<QComboBox>(QStringLiteral("selectCart_0_0"));
    combo->setCurrentIndex(1);
    // The combo writes its index straight into the model's part: index 1 is the second cartridge.
    EXPECT_EQ(window.host.models.getVolume(0)->parts[0].cartridgeIndex, 1);
    EXPECT_EQ(indicatorStyle("0_0"),
              QStringLiteral("border-radius: 6px;\nbackground-color: rgb(200,100,50);\n"));
    // A part with its own colour keeps it on any cartridge.
    find<QComboBox>(QStringLiteral("selectCart_1_1"))->setCurrentIndex(1);
    EXPECT_EQ(coloured.parts[1].cartridgeIndex, 1);
    EXPECT_EQ(indicatorStyle("1_1"),
              QStringLiteral("border-radius: 6px;\nbackground-color: rgb(1,2,3);\n"));
    // The choice survives a rebuild (the part is the truth).
    panel->rebuildList();
    EXPECT_EQ(find<QComboBox>(QStringLiteral("selectCart_0_0"))->currentIndex(), 1);
}

TEST_F(SelectCartridgeDialogTest, ComboOfAModelThatIsGoneChangesNothing) {
    window.addModel(2, 20, 20);
    open();
    QComboBox* combo = find<QComboBox>(QStringLiteral("selectCart_0_1"));
    zelkVolume& model = *window.host.models.getVolume(0);
    // The combo still exists for part 1, which is now gone; changing it must leave part 0 as it
    // was.
    model.parts.resize(1);
    combo->setCurrentIndex(1);
    EXPECT_EQ(model.parts[0].cartridgeIndex, 0);
    window.host.models.clear();
    // With no models left, the combo for model 0 must add or change nothing.
    find<QComboBox>(QStringLiteral("selectCart_0_0"))->setCurrentIndex(1);
    EXPECT_EQ(window.host.models.count(), 0);
}

TEST_F(SelectCartridgeDialogTest, SelectedModelsRowsAreHighlighted) {
    for (int i = 0; i < 3; ++i) window.addModel(1, 20 + 40 * i, 20);
    open();
    window.view->selectedIndex = 2;
    window.view->multiSelection = {0, 2};
    // Model 2 is both the single selection and in the multi-selection, yet the style sheet names
    // it once.
    emit window.view->VolumeSelected();
    EXPECT_EQ(panel->body->styleSheet(),
              QStringLiteral(
                  "#objectFrame_0, #objectFrame_2{ background-color: rgba(255, 255, 0, 80); }"));
    // Grabbing the frames checks that the style sheet really paints: a pixel inside the selected
    // frame differs from one in the plain frame.
    const QColor highlighted =
        find<QFrame>(QStringLiteral("objectFrame_0"))->grab().toImage().pixelColor(2, 2);
    const QColor plain =
        find<QFrame>(QStringLiteral("objectFrame_1"))->grab().toImage().pixelColor(2, 2);
    EXPECT_NE(highlighted, plain);
    window.view->multiSelection.clear();
    window.view->selectedIndex = -1;
    emit window.view->NoSelectedVolume();
    EXPECT_TRUE(panel->body->styleSheet().isEmpty());
}

TEST_F(SelectCartridgeDialogTest, HoverFramesThePartRowAndTheRowHighlightsThePart) {
    window.addModel(1, 20, 20);
    window.addModel(2, 80, 80);
    open();
    // The report is (model, part): only that row gets the solid red border, and the model's other
    // rows keep a transparent one.
    emit window.view->MouseIsOnVolumeMaterial(1, 0);
    EXPECT_EQ(find<QFrame>(QStringLiteral("meshFrame_1_0"))->styleSheet(),
              QStringLiteral("#meshFrame_1_0{ border-width: 2px; border-color: rgb(255, 0, 0); "
                             "border-style: solid; }"));
    EXPECT_TRUE(find<QFrame>(QStringLiteral("meshFrame_1_1"))->styleSheet().contains("rgba"));
    emit window.view->MouseIsOutVolumeMaterial(1, 0);
    // Leaving keeps a border rule but makes it fully transparent.
    EXPECT_TRUE(
        find<QFrame>(QStringLiteral("meshFrame_1_0"))->styleSheet().contains("rgba(255, 0, 0, 0)"));
    // A report for a part without a row is ignored.
    emit window.view->MouseIsOnVolumeMaterial(7, 3);

    frameMouseEvent* row = find<frameMouseEvent>(QStringLiteral("meshFrame_1_1"));
    // The other direction: entering a row sets the view's highlight to that row's model and part,
    // and leaving sets both back to -1.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    EXPECT_EQ(window.view->highlightObject, 1);
    EXPECT_EQ(window.view->highlightPart, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_EQ(window.view->highlightObject, -1);
    EXPECT_EQ(window.view->highlightPart, -1);
}

TEST_F(SelectCartridgeDialogTest, InfoButtonAndCustomColoursReachTheWindow) {
    window.addModel(1, 20, 20);
    open();
    QTest::mouseClick(panel->cartridgeInfo, Qt::LeftButton);
    EXPECT_EQ(window.infoDialogs, 1);
    CartridgeStatus::setUsingCustomColor(true);
    CartridgeStatus::setCustomColorString(0, QStringLiteral("7,8,9"));
    // In custom colour mode the indicator takes the custom string once the window signals the
    // change.
    emit window.customColorChanged();
    EXPECT_EQ(indicatorStyle("0_0"),
              QStringLiteral("border-radius: 6px;\nbackground-color: rgb(7,8,9);\n"));
    // SetUp also turns this off, but the static flag is reset here at once.
    CartridgeStatus::setUsingCustomColor(false);
}

TEST_F(SelectCartridgeDialogTest, ButtonShowsWhetherThePanelIsOpen) {
    // Icons are compared by cache key: opening swaps the icon, and closing swaps it again.
    const qint64 closed = window.button.icon().cacheKey();
    open();
    EXPECT_NE(window.button.icon().cacheKey(), closed);
    const qint64 opened = window.button.icon().cacheKey();
    panel->close();
    // Closing schedules a deferred delete; flushing those events now deletes the panel so the
    // QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
    EXPECT_NE(window.button.icon().cacheKey(), opened);
}

}  // namespace
