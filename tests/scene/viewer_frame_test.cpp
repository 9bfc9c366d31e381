// What the 3D view draws, by pixel probes on grabbed frames (kept as PNGs under the build
// folder's tests/scene/images).

#include <algorithm>
#include <cstdlib>

#include "tests/scene/viewer_fixture.h"

namespace {

// The view's clear colour; probes compare against it exactly.
const QColor kBackground(208, 208, 208);

// The largest change of one channel between two pixels.
int channelChange(QRgb a, QRgb b) {
    // Zero means the same colour; 64 or more is a quarter of the 0..255 scale in some channel,
    // which is the threshold the outline tests use.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

TEST_F(ShownViewer, BackgroundIsLightGrey) {
    const QImage image = frame(QStringLiteral("empty_plate"));
    // grabFramebuffer returns device pixels, so on a high-DPI screen the image is larger than the
    // 640 × 480 widget by the device pixel ratio.
    ASSERT_EQ(image.size(), QSize(640, 480) * view->devicePixelRatioF());
    EXPECT_EQ(QColor(image.pixel(620, 10)), kBackground);
    EXPECT_EQ(QColor(image.pixel(300, 20)), kBackground);
}

TEST_F(ShownViewer, TopViewShowsCartridgeColourAndOutOfRangeGrey) {
    CartridgeInfo info;
    // Cartridge colours are given as "r,g,b" text.
    info.color = QStringLiteral("40,90,160");
    CartridgeStatus::setCartridgeInfo(0, info);
    addBox(95, 90, 20, 20, 20);
    zelkVolume& outside = addBox(30, 30, 20, 20, 20);
    outside.placement.outOfRange = true;
    view->TopView();
    const QImage image = frame(QStringLiteral("top_cartridge_and_out_of_range"));
    // The centre of the first box's top face: 95 + 20/2 and 90 + 20/2, at height 20.
    const QPoint inside = screenOf(105, 100, 20);
    const QPoint grey = screenOf(40, 40, 20);
    EXPECT_TRUE(isShadeOf(image.pixel(inside), QColor(40, 90, 160)))
        << QColor(image.pixel(inside)).name().toStdString();
    const QColor greyPixel(image.pixel(grey));
    // The out-of-range box must show a lit shade of grey, and the EXPECT_NE below rules out a
    // pixel that is merely the background.
    EXPECT_TRUE(isShadeOf(greyPixel.rgb(), QColor(150, 150, 150)))
        << greyPixel.name().toStdString();
    EXPECT_NE(greyPixel, kBackground);
}

TEST_F(ShownViewer, ReplicationShadesTheRightHalf) {
    host.replication = true;
    view->TopView();
    const QImage shaded = frame(QStringLiteral("replication_top"));
    // Plate points 50 mm on either side of the bed's middle at x 105, one in each half.
    const QColor left(shaded.pixel(screenOf(55, 105, 0)));
    const QColor right(shaded.pixel(screenOf(155, 105, 0)));
    EXPECT_LT(right.red(), left.red() - 5)
        << left.name().toStdString() << " " << right.name().toStdString();
    host.replication = false;
    const QImage plain = frame(QStringLiteral("plain_top"));
    // With replication off, both halves of the plate come out identical.
    EXPECT_EQ(QColor(plain.pixel(screenOf(55, 105, 0))),
              QColor(plain.pixel(screenOf(155, 105, 0))));
}

TEST_F(ShownViewer, ColourByLayerShowsAnOrangeMiddleBandOnOneCartridge) {
    host.coloredLayer = true;
    host.layerHeight = 0.2;
    // Bands from 0 to 10 mm, 10 to 20 mm and above, unsorted as the window may keep them.
    host.layers = {{10000, 0}, {-10, 0}, {100, 0}, {50, 0}};
    addBox(90, 90, 30, 30, 30);
    view->FrontView();
    const QImage image = frame(QStringLiteral("colour_by_layer_front"));
    const QColor cartridge = CartridgeStatus::getCartridgeColor(0);
    // Probes on the box's front face (y 90) at z 5, 15 and 25 take one point in each band; with
    // one cartridge only the middle, odd band is orange.
    EXPECT_TRUE(isShadeOf(image.pixel(screenOf(105, 90, 5)), cartridge));
    EXPECT_TRUE(isShadeOf(image.pixel(screenOf(105, 90, 15)), QColor(255, 148, 53)))
        << QColor(image.pixel(screenOf(105, 90, 15))).name().toStdString();
    EXPECT_TRUE(isShadeOf(image.pixel(screenOf(105, 90, 25)), cartridge));
    // The view sorted the window's list by first layer.
    EXPECT_EQ(host.layers.front().first, -10);
    EXPECT_EQ(host.layers.back().first, 10000);

    // The default list draws the model once, in cartridge 0's colour.
    host.layers = {{-10, 0}, {10000, 0}};
    const QImage single = frame(QStringLiteral("colour_by_layer_default"));
    EXPECT_TRUE(isShadeOf(single.pixel(screenOf(105, 90, 15)), cartridge));
}

TEST_F(ShownViewer, SelectedModelGetsAnOutlineUnlessTheShadersAreMissing) {
    // ASSERT rather than EXPECT, because without the outline program the comparisons below would
    // have nothing to find.
    ASSERT_TRUE(view->outlineProgramLinked);
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    const QImage before = frame(QStringLiteral("outline_none"));
    view->selectVolume(0);
    const QImage after = frame(QStringLiteral("outline_selected"));
    // A thin band in the outline colour around the model's silhouette, nothing elsewhere.
    const QRect silhouette(screenOf(95, 110, 20), screenOf(115, 90, 20));
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            // Every changed pixel must lie within 4 pixels outside the silhouette and no deeper
            // than 2 pixels inside it, which makes a band along the edge.
            EXPECT_TRUE(silhouette.adjusted(-4, -4, 4, 4).contains(x, y)) << x << "," << y;
            EXPECT_FALSE(silhouette.adjusted(2, 2, -2, -2).contains(x, y)) << x << "," << y;
            // Stops at the first stray pixel instead of reporting one failure for every pixel.
            if (HasFailure()) return;
        }
    }
    // The band must also be more than a few stray pixels.
    EXPECT_GT(changed, 50);

    // Without the shader files the view still draws, without the outline pass. The second
    // view has a context of its own: the models upload their buffers again for it.
    appGlobals.applicationFolder = QStringLiteral("/nonexistent");
    host.models.getVolume(0)->placement.markDisplayStale();
    Viewer bare;
    bare.mainWindow = &host;
    bare.setMachineSize();
    bare.resize(640, 480);
    bare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    EXPECT_FALSE(bare.outlineProgramLinked);
    bare.TopView();
    bare.selectVolume(0);
    const QImage bareImage = bare.grabFramebuffer();
    int differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != bareImage.pixel(x, y)) {
                ++differing;
            }
        }
    }
    // With no outline pass, selecting changes nothing, so the bare view matches the unselected
    // frame pixel for pixel.
    EXPECT_EQ(differing, 0);
}

TEST_F(ShownViewer, SelectionMarkIsClearlyVisibleOnEveryModelColour) {
    ASSERT_TRUE(view->outlineProgramLinked);
    // Bright, white, background-grey, near-black, saturated and pale colours, so the mark has to
    // stand out from each of them.
    const char* colours[] = {"230,240,50", "255,255,255", "208,208,208", "20,20,20",
                             "220,30,30",  "40,90,160",   "200,190,210"};
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    const QRect silhouette(screenOf(95, 110, 20), screenOf(115, 90, 20));
    for (const char* colour : colours) {
        SCOPED_TRACE(colour);
        CartridgeInfo info;
        info.color = QString::fromLatin1(colour);
        CartridgeStatus::setCartridgeInfo(0, info);
        // Marked stale so that the new cartridge colour reaches the drawn model.
        host.models.getVolume(0)->placement.markDisplayStale();
        // Deselecting first makes "before" the unselected look in this colour.
        view->selectVolume(-1);
        const QImage before = frame(QStringLiteral("mark_none"));
        view->selectVolume(0);
        // replace changes info.color itself, but by then the colour has already been handed to
        // setCartridgeInfo.
        const QImage after = frame(QStringLiteral("mark_selected_") + info.color.replace(',', '_'));
        // Pixels that changed by at least a quarter of the scale in some channel: a band along
        // the silhouette, and nowhere else.
        int clear = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (channelChange(before.pixel(x, y), after.pixel(x, y)) < 64) continue;
                ++clear;
                EXPECT_TRUE(silhouette.adjusted(-4, -4, 4, 4).contains(x, y)) << x << "," << y;
                if (HasFailure()) return;
            }
        }
        // More clear pixels than half the silhouette's perimeter, so the band runs along a good
        // part of the edge.
        EXPECT_GT(clear, silhouette.width() + silhouette.height());
    }
}

TEST_F(ShownViewer, RestrictedZonesAndFrontBlockFollowTheMachineProfile) {
    const float depth = view->platformSize.y();
    const float width = view->platformSize.x();
    // The rear corner zones: dark rectangles on the plate, only on a printer that has them.
    view->TopView();
    // The centres of the two rear corner zones, measured from the platform's rear edge and its
    // sides.
    const QPoint rearLeft =
        screenOf(view->rearZoneWidth / 2.0, depth - view->rearZoneDepth / 2.0, 0);
    const QPoint rearRight =
        screenOf(width - view->rearZoneWidth / 2.0, depth - view->rearZoneDepth / 2.0, 0);
    const QPoint middle = screenOf(width / 2.0, depth / 2.0, 0);
    // The camera is the same for both frames, so any difference comes from the zones alone.
    currentMachineProfile.restrict_rearQuadRegion_enabled = false;
    const QImage open = frame(QStringLiteral("zones_off"));
    currentMachineProfile.restrict_rearQuadRegion_enabled = true;
    const QImage zoned = frame(QStringLiteral("zones_rear"));
    for (const QPoint& zone : {rearLeft, rearRight}) {
        // The zone must both change the pixel clearly and be a shade of the dark zone colour.
        EXPECT_GE(channelChange(open.pixel(zone), zoned.pixel(zone)), 40)
            << zone.x() << "," << zone.y();
        EXPECT_TRUE(isShadeOf(zoned.pixel(zone), QColor(21, 50, 67)))
            << QColor(zoned.pixel(zone)).name().toStdString();
    }
    // The middle of the plate lies outside both zones and must be untouched.
    EXPECT_EQ(open.pixel(middle), zoned.pixel(middle));

    // The front upper block (a light translucent grey over the background): drawn while the selected model is out of range (or a fit asked
    // for it), on a printer that has it.
    zelkVolume& model = addBox(95, 90, 20, 20, 20);
    view->FrontView();
    // The middle of the block: half the bed width across, at the front edge y 0, and half the
    // block's height below the top of the bed.
    const QPoint block =
        screenOf(view->bedSize.x() / 2.0, 0, view->bedSize.z() - view->frontBlockHeight / 2.0);
    const struct {
        const char* what;
        bool restricted;
        bool selected;
        bool outOfRange;
        bool showBlock;
        // The rows have the block drawn only when the printer has it, a model is selected, and
        // that model is out of range or a fit asked for the block.
        bool drawn;
    } cases[] = {
        {"nothing selected", true, false, true, true, false},
        {"selected, in range", true, true, false, false, false},
        {"selected, out of range", true, true, true, false, true},
        {"after a limited fit", true, true, false, true, true},
        {"printer without the block", false, true, true, true, false},
    };
    view->selectVolume(-1);
    // The reference frame has no selection and no block, so each case compares against a plain
    // front view.
    currentMachineProfile.restrict_frontUpperRegion_enabled = false;
    const QImage plain = frame(QStringLiteral("front_block_none"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        currentMachineProfile.restrict_frontUpperRegion_enabled = c.restricted;
        view->selectVolume(c.selected ? 0 : -1);
        model.placement.outOfRange = c.outOfRange;
        view->showFrontBlock = c.showBlock;
        // &c − cases is the row's index, which keeps each frame's file name apart.
        const QImage image = frame(QStringLiteral("front_block_") + QString::number(&c - cases));
        // The threshold is 6 because the block is a light, translucent grey over a light
        // background and moves the pixel only a little.
        EXPECT_EQ(channelChange(plain.pixel(block), image.pixel(block)) >= 6, c.drawn)
            << QColor(plain.pixel(block)).name().toStdString() << " "
            << QColor(image.pixel(block)).name().toStdString();
    }
}

TEST_F(ShownViewer, CartridgePanelRowOutlinesOnlyThatPart) {
    ASSERT_TRUE(view->outlineProgramLinked);
    // Part 0 from x 80 to 100, part 1 from 100 to 130.
    addBox(80, 90, 20, 20, 20, QStringLiteral("two.stl"), 30);
    view->TopView();
    const QImage before = frame(QStringLiteral("part_outline_none"));
    // Model 0, part 1 only, which the rectangles below expect.
    view->drawSelectedMesh(0, 1);
    const QImage after = frame(QStringLiteral("part_outline_second"));
    const QRect part1(screenOf(100, 110, 20), screenOf(130, 90, 20));
    const QRect part0(screenOf(80, 110, 20), screenOf(100, 90, 20));
    int band = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // Only changes of 40 or more in some channel count as part of the outline.
            if (channelChange(before.pixel(x, y), after.pixel(x, y)) < 40) continue;
            ++band;
            EXPECT_TRUE(part1.adjusted(-4, -4, 4, 4).contains(x, y)) << x << "," << y;
            // Nothing along part 0's far (left) side.
            EXPECT_GT(x, part0.left() + 4) << x << "," << y;
            if (HasFailure()) return;
        }
    }
    // At least as many pixels as part 1 is tall, about one full side's worth.
    EXPECT_GT(band, part1.height());
    view->drawSelectedMesh(-1, -1);
    // Clearing with (−1, −1) must bring back exactly the frame from before.
    EXPECT_EQ(frame(QStringLiteral("part_outline_cleared")), before);
}

TEST_F(ShownViewer, WireframeFlagDrawsBlackEdges) {
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    const QRect top(screenOf(95, 110, 20), screenOf(115, 90, 20));
    // Counts near-black pixels (HSV value under 40) inside the top face only.
    const auto darkPixels = [&](const QImage& image) {
        int dark = 0;
        for (int y = top.top(); y <= top.bottom(); ++y) {
            for (int x = top.left(); x <= top.right(); ++x) {
                if (QColor(image.pixel(x, y)).value() < 40) ++dark;
            }
        }
        return dark;
    };
    const int filled = darkPixels(frame(QStringLiteral("wireframe_off")));
    // The key 1 without modifiers toggles display flag 1, the wireframe.
    QTest::keyClick(view.get(), Qt::Key_1);
    EXPECT_TRUE(view->displayFlags[1]);
    const int wired = darkPixels(frame(QStringLiteral("wireframe_on")));
    // The edges must add more than 40 dark pixels over the filled face.
    EXPECT_GT(wired, filled + 40);
    // Digits with Ctrl or Shift do nothing.
    QTest::keyClick(view.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(view->displayFlags[1]);
    // A second plain 1 turns the flag back off.
    QTest::keyClick(view.get(), Qt::Key_1);
    EXPECT_FALSE(view->displayFlags[1]);
}

TEST_F(ShownViewer, ModelNamesAreHiddenWhileSlicing) {
    addBox(95, 90, 20, 20, 20, QStringLiteral("/models/a_rather_long_model_name.stl"));
    view->TopView();
    const QImage named = frame(QStringLiteral("names_shown"));
    // Only the slicing flag changes between the two grabs.
    host.slicing = true;
    const QImage hidden = frame(QStringLiteral("names_hidden"));
    // The name sits at (10, 30); while slicing that corner is plain background.
    int dark = 0;
    // Rows 18 to 31 and columns 10 to 119 cover the start of the name line at (10, 30).
    for (int y = 18; y < 32; ++y) {
        for (int x = 10; x < 120; ++x) {
            // Dark pixels in the named frame show that text was drawn there, so a blank hidden
            // frame means the name was removed, not that the probe missed it.
            if (qGray(named.pixel(x, y)) < 100) ++dark;
            EXPECT_EQ(QColor(hidden.pixel(x, y)), kBackground) << x << "," << y;
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(dark, 20);
}
