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

namespace {

// A straight path of the code from (x0, y) to (x1, y) at height z, in `pieces` equal steps.
PreviewPath line(std::uint8_t code, double x0, double x1, double y, double z, int pieces = 1) {
    PreviewPath path;
    path.pathType = code;
    for (int i = 0; i <= pieces; ++i) path.points.push_back({x0 + (x1 - x0) * i / pieces, y, z});
    return path;
}

// The same short line many times over: a layer of many vertices on a few pixels.
PreviewPath heavy(std::uint8_t code, double x, double y, double z, int segments) {
    PreviewPath path;
    path.pathType = code;
    for (int i = 0; i <= segments; ++i) path.points.push_back({x + (i % 2), y, z});
    return path;
}

struct TypeProbe {
    const char* name;
    double x;  // middle of its line
    double y;
    QColor current;
    QColor older;
};

}  // namespace

// Every path type in its current and its older colour, the buffer order within a layer, the
// layers above the shown one left out, travel on the top layer only, and layers spread over
// several shared buffers, some uploaded while they were added.
TEST_F(ShownViewer, LayerViewColoursOrderAndRange) {
    ToolpathPreview& preview = view->toolpathPreview;
    const double z0 = 0.2;
    // Layer 0: a row of segment types at y 90, a row of strips at y 96, and two pairs drawn
    // over each other: the wall-outer path before the wall-inner one (y 102), the fill path
    // before the skin one (y 106); travel at y 110.
    preview.addLayer({
        line(kPathFill, 100, 110, 106, z0),
        line(kPathSkin, 80, 84, 90, z0),
        line(kPathFill, 86, 90, 90, z0),
        line(kPathSupport, 92, 96, 90, z0),
        line(kPathRaft, 98, 102, 90, z0),
        line(kPathSupportSkin, 104, 108, 90, z0),
        line(kPathWipeTower, 110, 114, 90, z0),
        line(kPathSkirt, 80, 84, 96, z0, 2),
        line(kPathWallInner, 86, 90, 96, z0, 2),
        line(kPathWallOuter, 92, 96, 96, z0, 2),
        line(kPathWallOuter, 100, 110, 102, z0, 2),
        line(kPathWallInner, 100, 110, 102, z0, 2),
        line(kPathSkin, 100, 110, 106, z0),
        line(kPathTravel, 80, 120, 110, z0),
        line(kPathOverMove0, 80, 120, 116, z0),
    });
    preview.addLayer({line(kPathFill, 80, 100, 120, 0.4)});
    // Heavy layers, each filling a batch: given the view, the preview uploads the layers
    // gathered so far as one buffer when a batch is full.
    const int heavySegments = static_cast<int>(ToolpathPreview::kUploadBatch / 2);
    preview.addLayer({heavy(kPathFill, 140, 75, 0.6, heavySegments)}, *view);
    EXPECT_EQ(preview.chunkCount(), 1u);
    EXPECT_TRUE(preview.layer(0)->uploaded());
    EXPECT_TRUE(preview.layer(2)->uploaded());
    EXPECT_TRUE(preview.layer(2)->segmentVertices(kPathFill).empty());
    preview.addLayer(
        {heavy(kPathFill, 140, 80, 0.8, heavySegments), line(kPathFill, 110, 130, 125, 0.8)},
        *view);
    preview.addLayer(
        {line(kPathWallOuter, 80, 100, 115, 1.0, 3), line(kPathTravel, 80, 120, 112, 1.0)});
    ASSERT_EQ(preview.layerCount(), 5);
    EXPECT_EQ(preview.chunkCount(), 2u);
    EXPECT_EQ(preview.layer(3)->chunk(), 1u);
    EXPECT_FALSE(preview.layer(4)->uploaded());
    EXPECT_EQ(preview.waitingVertices(), 4u + 2u);  // the wall strip and the travel

    host.button = SceneHost::ViewButton::Layer;
    view->setPreviewOffset();
    qglviewer::Camera& camera = *view->camera();
    camera.setPosition(qglviewer::Vec(100.0, 100.0, 80.0));
    camera.setUpVector(qglviewer::Vec(0.0, 1.0, 0.0));
    camera.setViewDirection(qglviewer::Vec(0.0, 0.0, -1.0));

    const TypeProbe types[] = {
        {"skin", 82, 90, QColor(255, 0, 255), QColor(204, 0, 204)},
        {"fill", 88, 90, QColor(0, 255, 0), QColor(0, 204, 0)},
        {"support", 94, 90, QColor(0, 230, 230), QColor(0, 178, 178)},
        {"raft", 100, 90, QColor(0, 0, 255), QColor(0, 0, 255)},
        {"support skin", 106, 90, QColor(255, 191, 64), QColor(191, 128, 0)},
        {"wipe tower", 112, 90, QColor(153, 153, 217), QColor(128, 128, 191)},
        {"skirt", 82, 96, QColor(0, 255, 255), QColor(0, 204, 204)},
        {"wall inner", 88, 96, QColor(255, 255, 0), QColor(204, 204, 0)},
        {"wall outer", 94, 96, QColor(255, 0, 0), QColor(128, 0, 0)},
        // Drawn over each other: the first drawn stays. Strips keep their path order; the
        // segment types go in buffer order, skin before fill.
        {"outer over inner", 105, 102, QColor(255, 0, 0), QColor(128, 0, 0)},
        {"skin over fill", 105, 106, QColor(255, 0, 255), QColor(204, 0, 204)},
    };

    // Layer 1 of 5: layer 0 alone, current, with its travel; nothing of the layers above.
    view->SetLayer(1);
    const QImage first = frame(QStringLiteral("toolpaths_types_layer1"));
    for (const TypeProbe& t : types) {
        const QPoint p = screenOf(t.x, t.y, z0);
        EXPECT_TRUE(colourAround(first, p, t.current, 1))
            << t.name << " " << QColor(first.pixel(p)).name().toStdString();
    }
    EXPECT_TRUE(colourAround(first, screenOf(90, 110, z0), kTravel, 1));
    EXPECT_TRUE(colourAround(first, screenOf(110, 110, z0), kTravel, 1));
    // Over-moves are never drawn; layers 1 to 4 are not shown.
    EXPECT_FALSE(colourAround(first, screenOf(90, 116, z0), kWallOlder, 3));
    EXPECT_FALSE(colourAround(first, screenOf(90, 120, 0.4), QColor(0, 204, 0), 3));
    EXPECT_FALSE(colourAround(first, screenOf(120, 125, 0.8), QColor(0, 255, 0), 3));
    EXPECT_FALSE(colourAround(first, screenOf(90, 115, 1.0), kWallCurrent, 3));
    // The preview uploaded the waiting layer and dropped its CPU copy.
    EXPECT_EQ(preview.chunkCount(), 3u);
    EXPECT_EQ(preview.waitingVertices(), 0u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(preview.layer(i)->uploaded()) << i;
        EXPECT_TRUE(preview.layer(i)->segmentVertices(kPathFill).empty()) << i;
    }

    // All five: layers 0 and 1 older, 2 to 4 current; travel of layer 4 only.
    view->SetLayer(5);
    const QImage all = frame(QStringLiteral("toolpaths_types_all"));
    for (const TypeProbe& t : types) {
        const QPoint p = screenOf(t.x, t.y, z0);
        EXPECT_TRUE(colourAround(all, p, t.older, 1))
            << t.name << " " << QColor(all.pixel(p)).name().toStdString();
        if (t.current != t.older) {
            EXPECT_FALSE(colourAround(all, p, t.current, 1)) << t.name;
        }
    }
    EXPECT_TRUE(colourAround(all, screenOf(90, 120, 0.4), QColor(0, 204, 0), 1));
    EXPECT_TRUE(colourAround(all, screenOf(120, 125, 0.8), QColor(0, 255, 0), 1));
    EXPECT_TRUE(colourAround(all, screenOf(90, 115, 1.0), kWallCurrent, 1));
    EXPECT_TRUE(colourAround(all, screenOf(100, 112, 1.0), kTravel, 1));
    EXPECT_FALSE(colourAround(all, screenOf(100, 110, z0), kTravel, 1));

    // Travel off: not even the top layer's.
    view->setVisualMoveLine(false);
    const QImage noTravel = frame(QStringLiteral("toolpaths_types_all_no_travel"));
    EXPECT_TRUE(pixelsOf(noTravel, kTravel).empty());
    EXPECT_TRUE(colourAround(noTravel, screenOf(90, 115, 1.0), kWallCurrent, 1));
}
