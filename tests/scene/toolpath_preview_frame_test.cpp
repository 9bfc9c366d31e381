// The layer view of a sliced cube's G-code file (20 mm, centred at 105, 100 on the plate),
// read back through the processor's reader and drawn by the view, checked by pixel probes on
// grabbed frames (kept as PNGs under the build folder's tests/scene/images).

#include "tests/scene/viewer_fixture.h"

namespace {

// The window's side of the engine host: the reader's preview layers go to the view.
class PreviewHost : public HeadlessHost {
public:
    explicit PreviewHost(ToolpathPreview& preview) : preview_(preview) {}
    void addPreviewLayer(const std::vector<PreviewPath>& paths) override {
        preview_.addLayer(paths);
    }
    void clearPreview() override { preview_.clear(); }

private:
    ToolpathPreview& preview_;
};

const QColor kWallCurrent(255, 0, 0);
const QColor kWallOlder(128, 0, 0);
const QColor kTravel(0, 51, 128);

bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// True when a pixel of the colour lies within radius pixels of the point.
bool colourAround(const QImage& image, const QPoint& point, const QColor& colour, int radius = 2) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = point + QPoint(dx, dy);
            if (image.rect().contains(p) && near(QColor(image.pixel(p)), colour)) return true;
        }
    }
    return false;
}

// The pixels of the colour.
std::vector<QPoint> pixelsOf(const QImage& image, const QColor& colour) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(QColor(image.pixel(x, y)), colour)) found.emplace_back(x, y);
        }
    }
    return found;
}

}  // namespace

TEST_F(ShownViewer, LayerViewOfTheCubeFile) {
    PreviewHost engineHost(view->toolpathPreview);
    host.engine.mainWindow = &engineHost;
    ASSERT_TRUE(host.engine.loadGcodePath(
        QStringLiteral(VELTA_SOURCE_DIR "/tests/golden/final_file/cube.gcode")));
    ASSERT_EQ(view->toolpathPreview.layerCount(), 100);
    host.button = SceneHost::ViewButton::Layer;
    view->setPreviewOffset();
    view->SetLayer(100);

    // From above, close: the top layer's outer wall (x 95.2 .. 114.8) is red around its skin.
    qglviewer::Camera& camera = *view->camera();
    camera.setPosition(qglviewer::Vec(105.0, 100.0, 80.0));
    camera.setUpVector(qglviewer::Vec(0.0, 1.0, 0.0));
    camera.setViewDirection(qglviewer::Vec(0.0, 0.0, -1.0));
    const QImage top = frame(QStringLiteral("toolpaths_top_all"));
    for (const QPoint& wall : {screenOf(95.2, 100.0, 20.1), screenOf(114.8, 100.0, 20.1),
                               screenOf(105.0, 90.2, 20.1), screenOf(105.0, 109.8, 20.1)}) {
        EXPECT_TRUE(colourAround(top, wall, kWallCurrent, 1))
            << wall.x() << "," << wall.y() << " " << QColor(top.pixel(wall)).name().toStdString();
    }
    // Every layer went to the GPU at the first frame and its arrays were freed.
    const ToolpathLayerBuffers& last = *view->toolpathPreview.layer(99);
    EXPECT_TRUE(last.uploaded());
    EXPECT_TRUE(last.segmentVertices(kPathSkin).empty());
    EXPECT_GT(last.segmentCount(kPathSkin), 0u);

    // From the front and above, up to layer 50 (z 10.1): the walls of the top three layers are
    // red, those below dark red.
    view->SetLayer(50);
    camera.setPosition(qglviewer::Vec(105.0, 40.0, 40.0));
    camera.setUpVector(qglviewer::Vec(0.0, 0.0, 1.0));
    camera.lookAt(qglviewer::Vec(105.0, 90.0, 5.0));
    const QImage front = frame(QStringLiteral("toolpaths_front_50"));
    const QPoint topWall = screenOf(100.0, 90.2, 10.1);
    EXPECT_TRUE(colourAround(front, topWall, kWallCurrent, 1))
        << QColor(front.pixel(topWall)).name().toStdString();
    for (double z : {2.1, 5.1, 8.1}) {
        const QPoint lowerWall = screenOf(100.0, 90.2, z);
        EXPECT_TRUE(colourAround(front, lowerWall, kWallOlder, 2))
            << z << " " << QColor(front.pixel(lowerWall)).name().toStdString();
        EXPECT_FALSE(colourAround(front, lowerWall, kWallCurrent, 2)) << z;
    }

    // Travel is drawn on the top layer only: its moves lie on the top face, and none shows on
    // the front face below it, where the lower layers' walls are.
    const std::vector<QPoint> travel = pixelsOf(front, kTravel);
    EXPECT_GT(travel.size(), 20u);
    const int frontTopRow = screenOf(105.0, 90.2, 10.1).y();
    const int backTopRow = screenOf(105.0, 109.8, 10.1).y();
    for (const QPoint& p : travel) {
        EXPECT_GE(p.y(), backTopRow - 3) << p.x() << "," << p.y();
        EXPECT_LE(p.y(), frontTopRow + 3) << p.x() << "," << p.y();
        if (HasFailure()) break;
    }

    // Gone with the check box off.
    view->setVisualMoveLine(false);
    EXPECT_FALSE(view->toolpathPreview.showTravel);
    const QImage noTravel = frame(QStringLiteral("toolpaths_front_50_no_travel"));
    EXPECT_TRUE(pixelsOf(noTravel, kTravel).empty());
    EXPECT_TRUE(colourAround(noTravel, topWall, kWallCurrent, 1));

    // The window clears and refills the preview outside the view's frames, without its context
    // current: the old buffers go quietly and the new layers draw.
    view->doneCurrent();
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
        });
    ASSERT_TRUE(host.engine.loadGcodePath(
        QStringLiteral(VELTA_SOURCE_DIR "/tests/golden/final_file/cube.gcode")));
    EXPECT_EQ(view->toolpathPreview.layerCount(), 100);
    EXPECT_FALSE(view->toolpathPreview.layer(0)->uploaded());
    const QImage again = frame(QStringLiteral("toolpaths_front_50_again"));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_TRUE(colourAround(again, topWall, kWallCurrent, 1));
    EXPECT_TRUE(view->toolpathPreview.layer(0)->uploaded());
}
