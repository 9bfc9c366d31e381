// The support planes as the view draws them, by pixel probes on grabbed frames (kept as PNGs
// under the build folder's tests/scene/images): the support edit view's plane under a bridge
// and the colour-by-layer view's layer plane.

#include <functional>

#include "tests/scene/viewer_fixture.h"

namespace {

class SupportPlaneFrames : public ShownViewer {
protected:
    // A bridge 30 mm wide and 10 mm deep at (80, 90): two pillars 5 mm wide and 10 mm high
    // under a deck 2 mm thick; its supports computed by the engine.
    void addBridgeWithSupport() {
        zelkVolume model;
        meshfixtures::fillBox(model, 0, 0, 0, 5, 10, 10, QStringLiteral("bridge.stl"));
        zelkVolume pillar;
        meshfixtures::fillBox(pillar, 25, 0, 0, 5, 10, 10, QStringLiteral("bridge.stl"));
        model.append(pillar);
        zelkVolume deck;
        meshfixtures::fillBox(deck, 0, 0, 10, 30, 10, 2, QStringLiteral("bridge.stl"));
        model.append(deck);
        host.models.appendVolume(model);
        zelkVolume& stored = *host.models.getVolume(0);
        stored.relink();
        stored.placement.translate(95, 95, 6);
        stored.placement.refreshSize();
        update_VBO_to_Volume_All(host.models);

        ConfigSettings settings;
        settings.machineWidth = 1000000;
        settings.machineDepth = 1000000;
        settings.layerThickness = 200;
        settings.initialLayerThickness = 200;
        settings.raftBaseThickness = 0;
        settings.supportPlacement = 1;
        settings.supportAngle = 45;
        host.engine.applyConfigSettings({settings});
        testing::internal::CaptureStdout();
        const bool ran = host.engine.processSlice(true);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ran);
        host.engine.positioning();
    }

    // Looks into the bridge's opening from the front and a little above.
    void lookUnderTheBridge() {
        view->camera()->setPosition(qglviewer::Vec(95, 20, 25));
        view->camera()->setUpVector(qglviewer::Vec(0.0, 0.0, 1.0));
        view->camera()->lookAt(qglviewer::Vec(95, 95, 5));
    }

    // Widget position of the plane's point under the middle of the deck near its front edge.
    QPoint underTheDeck(double z) const {
        return screenOf(95, 91.5, z + host.engine.modelOffset[2]);
    }

    // How many pixels within 4 pixels of the point are of the colour: the white support lines
    // stand in front of the plane in places.
    static int pixelsNear(const QImage& image, QPoint point,
                          const std::function<bool(const QColor&)>& test) {
        int count = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                if (test(QColor(image.pixel(point + QPoint(dx, dy))))) ++count;
            }
        }
        return count;
    }
};

TEST_F(SupportPlaneFrames, EditViewShowsRedCellsUnderTheBridge) {
    addBridgeWithSupport();
    host.button = SceneHost::ViewButton::Edit;
    view->SetLayer(25);  // 5 mm: below the deck, whose underside is marked for support
    ASSERT_TRUE(view->editSupportDisplay.built());
    EXPECT_FALSE(view->editSupportDisplay.supportLines.empty());
    lookUnderTheBridge();
    const QImage image = frame(QStringLiteral("support_edit_bridge"));
    const auto red = [](const QColor& c) {
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    EXPECT_GT(pixelsNear(image, underTheDeck(5.0), red), 20);

    // Without marks the cells under the deck show blue.
    host.engine.supportEditLayer.clearSupportMarks();
    view->SetLayer(25);
    const QImage cleared = frame(QStringLiteral("support_edit_bridge_cleared"));
    EXPECT_TRUE(view->editSupportDisplay.supportLines.empty());
    const QColor blue(cleared.pixel(underTheDeck(5.0)));
    EXPECT_GT(blue.blue(), 200) << blue.name().toStdString();
    EXPECT_LT(blue.red(), 60) << blue.name().toStdString();
    EXPECT_EQ(pixelsNear(cleared, underTheDeck(5.0), red), 0);
}

TEST_F(SupportPlaneFrames, BrushStrokeRecoloursThePlaneWithoutRebuildingIt) {
    addBridgeWithSupport();
    host.engine.supportEditLayer.clearSupportMarks();
    host.engine.supportEditLayer.setBrushRadius(2);
    host.button = SceneHost::ViewButton::Edit;
    view->SetLayer(25);
    view->TopView();
    frame(QStringLiteral("support_edit_before_brush"));  // draws the pick plane
    const SupportDisplay& display = view->editSupportDisplay;
    const std::vector<float> vertices = display.vertices;
    const std::vector<float> colours = display.colours;
    ASSERT_TRUE(display.supportLines.empty());

    const double z = 5.0 + host.engine.modelOffset[2];
    moveTo(screenOf(95, 95, z));
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, screenOf(95, 95, z));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, screenOf(95, 95, z));
    EXPECT_TRUE(view->editHit);
    EXPECT_EQ(display.vertices, vertices);
    EXPECT_NE(display.colours, colours);
    EXPECT_EQ(display.colours.size(), colours.size());
    EXPECT_FALSE(display.supportLines.empty());
}

TEST_F(SupportPlaneFrames, ColourByLayerViewShowsTheLayerPlane) {
    addBridgeWithSupport();
    host.coloredLayer = true;
    lookUnderTheBridge();
    const QImage without = frame(QStringLiteral("colour_by_layer_no_plane"));
    view->SetLayer(25);
    ASSERT_TRUE(view->layerPlaneDisplay.built());
    const QImage with = frame(QStringLiteral("colour_by_layer_plane"));
    const QPoint probe = underTheDeck(5.0);
    const QColor before(without.pixel(probe));
    const QColor after(with.pixel(probe));
    // The plane is light grey at half opacity over what lies behind it.
    EXPECT_GT(after.lightness(), before.lightness() + 10)
        << before.name().toStdString() << " " << after.name().toStdString();
    EXPECT_NEAR(after.red(), after.blue(), 8) << after.name().toStdString();
    // The support edit plane is not drawn here.
    EXPECT_FALSE(view->editSupportDisplay.built());
}

}  // namespace
