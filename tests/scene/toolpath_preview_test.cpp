// The toolpath preview without a GL context: the vertices each layer builds and where they lie
// in the shared buffers, which layers draw shows and how, and the palette.

#include "scene/toolpath_preview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

PreviewPath path(std::uint8_t code, std::vector<PreviewPoint> points) {
    PreviewPath p;
    p.pathType = code;
    p.points = std::move(points);
    return p;
}

std::vector<float> floats(std::initializer_list<PreviewPoint> points) {
    std::vector<float> v;
    for (const PreviewPoint& p : points) {
        v.push_back(static_cast<float>(p.x));
        v.push_back(static_cast<float>(p.y));
        v.push_back(static_cast<float>(p.z));
    }
    return v;
}

struct Shown {
    int layer;
    bool current;
    bool travel;
};

std::vector<Shown> plan(const ToolpathPreview& preview, int n) {
    std::vector<Shown> shown;
    for (const ToolpathPreview::LayerDraw& d : preview.drawPlan(n))
        shown.push_back({d.layer, d.current, d.travel});
    return shown;
}

bool operator==(const Shown& a, const Shown& b) {
    return a.layer == b.layer && a.current == b.current && a.travel == b.travel;
}

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.layer << (s.current ? " current" : " older") << (s.travel ? " travel}" : "}");
}

void addLayers(ToolpathPreview& preview, int count) {
    for (int i = 0; i < count; ++i) preview.addLayer({path(kPathFill, {{0, 0, 0}, {1, 0, 0}})});
}

}  // namespace

// Segment types become independent segments, two vertices each, in path order; skirt and
// walls one strip per path; codes 7 to 10 and codes outside the table nothing.
TEST(ToolpathPreview, LayerBuildsSegmentsAndStrips) {
    ToolpathPreview preview;
    preview.addLayer({
        path(kPathTravel, {{0, 0, 0.2}, {10, 0, 0.2}}),
        path(kPathFill, {{1, 1, 0.2}, {2, 1, 0.2}, {2, 2, 0.2}}),
        path(kPathWallOuter, {{5, 5, 0.2}, {6, 5, 0.2}, {6, 6, 0.2}}),
        path(kPathFill, {{3, 3, 0.2}, {4, 3, 0.2}}),
        path(kPathSkirt, {{7, 7, 0.2}}),
        path(kPathWallInner, {}),
        path(kPathFill, {{9, 9, 0.2}}),
        path(kPathSkin, {}),
        path(kPathPreRetract0, {{0, 0, 0}, {1, 1, 1}}),
        path(kPathOverMove0, {{0, 0, 0}, {1, 1, 1}}),
        path(kPathPreRetractX, {{0, 0, 0}, {1, 1, 1}}),
        path(kPathOverMoveX, {{0, 0, 0}, {1, 1, 1}}),
        path(14, {{0, 0, 0}, {1, 1, 1}}),
        path(200, {{0, 0, 0}, {1, 1, 1}}),
        path(kPathWipeTower, {{8, 8, 0.2}, {9, 8, 0.2}}),
    });
    ASSERT_EQ(preview.layerCount(), 1);
    const ToolpathLayerBuffers& layer = *preview.layer(0);
    EXPECT_FALSE(layer.uploaded());

    EXPECT_EQ(layer.segmentCount(kPathTravel), 2u);
    EXPECT_EQ(layer.segmentVertices(kPathTravel), floats({{0, 0, 0.2}, {10, 0, 0.2}}));
    // Three-point fill = two segments; a one-point fill adds nothing.
    EXPECT_EQ(layer.segmentCount(kPathFill), 6u);
    EXPECT_EQ(
        layer.segmentVertices(kPathFill),
        floats({{1, 1, 0.2}, {2, 1, 0.2}, {2, 1, 0.2}, {2, 2, 0.2}, {3, 3, 0.2}, {4, 3, 0.2}}));
    EXPECT_EQ(layer.segmentCount(kPathSkin), 0u);
    EXPECT_TRUE(layer.segmentVertices(kPathSkin).empty());
    EXPECT_EQ(layer.segmentCount(kPathWipeTower), 2u);
    for (std::uint8_t code : {kPathSupport, kPathRaft, kPathSupportSkin})
        EXPECT_EQ(layer.segmentCount(code), 0u) << int(code);
    // Not segment types: nothing, whatever they hold.
    for (int code : {7, 8, 9, 10, 14, int{kPathWallOuter}}) {
        EXPECT_EQ(layer.segmentCount(static_cast<std::uint8_t>(code)), 0u) << code;
        EXPECT_TRUE(layer.segmentVertices(static_cast<std::uint8_t>(code)).empty()) << code;
    }

    // The empty wall makes no strip; the one-point skirt a strip of one vertex.
    ASSERT_EQ(layer.strips().size(), 2u);
    EXPECT_EQ(layer.strips()[0].code, kPathWallOuter);
    EXPECT_EQ(layer.strips()[0].count, 3u);
    EXPECT_EQ(layer.stripVertices(0), floats({{5, 5, 0.2}, {6, 5, 0.2}, {6, 6, 0.2}}));
    EXPECT_EQ(layer.strips()[1].code, kPathSkirt);
    EXPECT_EQ(layer.strips()[1].count, 1u);
    EXPECT_EQ(layer.stripVertices(1), floats({{7, 7, 0.2}}));

    // One range per segment type in buffer order, then the strips: 2 travel, 6 fill, 2 wipe
    // tower, 3 + 1 strip vertices.
    EXPECT_EQ(ToolpathLayerBuffers::vertexCount(
                  {path(kPathFill, {{0, 0, 0}, {1, 0, 0}}), path(kPathWallInner, {{0, 0, 0}})}),
              3u);
    EXPECT_EQ(layer.segmentFirst(kPathTravel), 0u);
    EXPECT_EQ(layer.segmentFirst(kPathFill), 2u);
    EXPECT_EQ(layer.segmentFirst(kPathWipeTower), 8u);
    EXPECT_EQ(layer.strips()[0].first, 10u);
    EXPECT_EQ(layer.strips()[1].first, 13u);
}

// Without a GL context the layers wait one after the other for their common chunk, and each
// reads back its own vertices.
TEST(ToolpathPreview, WaitingLayersLieInOrder) {
    ToolpathPreview preview;
    const auto fills = [](std::size_t segments, double z) {
        std::vector<PreviewPoint> points;
        for (std::size_t i = 0; i <= segments; ++i) points.push_back({double(i), 0.0, z});
        return std::vector<PreviewPath>{path(kPathFill, points)};
    };
    const std::size_t batch = ToolpathPreview::kUploadBatch;
    preview.addLayer(fills(batch / 4, 0.2));  // half a batch
    preview.addLayer(fills(batch / 8, 0.4));  // a quarter
    preview.addLayer(fills(batch, 0.6));      // two batches: no upload without the view
    preview.addLayer({});
    ASSERT_EQ(preview.layerCount(), 4);
    EXPECT_EQ(preview.chunkCount(), 0u);
    EXPECT_EQ(preview.waitingVertices(), 2 * batch + 3 * batch / 4);
    const std::size_t firsts[] = {0, batch / 2, 3 * batch / 4, 3 * batch / 4 + 2 * batch};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(preview.layer(i)->chunk(), 0u) << i;
        EXPECT_EQ(preview.layer(i)->segmentFirst(kPathFill), firsts[i]) << i;
        EXPECT_FALSE(preview.layer(i)->uploaded()) << i;
    }
    const std::vector<float> second = preview.layer(1)->segmentVertices(kPathFill);
    ASSERT_EQ(second.size(), 3 * batch / 4);
    EXPECT_EQ(second[2], 0.4f);
    EXPECT_EQ(second[second.size() - 3], static_cast<float>(batch / 8));
    EXPECT_EQ(preview.layer(2)->segmentVertices(kPathFill).size(), 6 * batch);
    EXPECT_EQ(preview.layer(2)->segmentVertices(kPathFill)[2], 0.6f);

    preview.clear();
    EXPECT_EQ(preview.waitingVertices(), 0u);
}

TEST(ToolpathPreview, DrawShowsTopThreeCurrentAndTravelOnTop) {
    struct Case {
        int layers;
        int n;
        bool travel;
        std::vector<Shown> shown;
    };
    const Case cases[] = {
        {0, 3, true, {}},
        // n 0 (and any n below 1) shows layer 0, current, with travel.
        {3, 0, true, {{0, true, true}}},
        {3, 1, true, {{0, true, true}}},
        {2, 2, true, {{0, true, false}, {1, true, true}}},
        {4, 4, true, {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}}},
        // Above the count or negative: every layer.
        {4, 9, true, {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}}},
        {4, -1, true, {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}}},
        {5, 4, true, {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}}},
        // Travel off: not even the top layer's.
        {4, 4, false, {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, n " << c.n);
        ToolpathPreview preview;
        preview.showTravel = c.travel;
        addLayers(preview, c.layers);
        EXPECT_EQ(plan(preview, c.n), c.shown);
    }
}

TEST(ToolpathPreview, ClearLeavesNoLayer) {
    ToolpathPreview preview;
    EXPECT_TRUE(preview.showTravel);
    addLayers(preview, 3);
    EXPECT_EQ(preview.layerCount(), 3);
    preview.clear();
    EXPECT_EQ(preview.layerCount(), 0);
    EXPECT_EQ(preview.layer(0), nullptr);
    EXPECT_TRUE(preview.drawPlan(1).empty());
    // Drawing without a context uploads nothing and draws nothing.
    addLayers(preview, 1);
    preview.draw(1);
    EXPECT_FALSE(preview.layer(0)->uploaded());
}

TEST(ToolpathPreview, PaletteByCodeAndOlderAtFifteenPlusCode) {
    ToolpathPreview preview;
    struct Entry {
        int index;
        float red, green, blue;
    };
    const Entry entries[] = {
        {0, 0.0f, 0.2f, 0.5f},    {1, 0.0f, 1.0f, 1.0f},   {3, 1.0f, 1.0f, 0.0f},
        {4, 1.0f, 0.0f, 0.0f},    {5, 0.0f, 1.0f, 0.0f},   {7, 0.1f, 0.1f, 0.1f},
        {12, 1.0f, 0.75f, 0.25f}, {13, 0.6f, 0.6f, 0.85f}, {15, 0.0f, 0.2f, 0.5f},
        {19, 0.5f, 0.0f, 0.0f},   {20, 0.0f, 0.8f, 0.0f},  {22, 0.5f, 0.0f, 0.0f},
        {26, 0.0f, 0.0f, 1.0f},   {27, 0.75f, 0.5f, 0.0f}, {28, 0.5f, 0.5f, 0.75f},
    };
    for (const Entry& e : entries) {
        const ToolpathColour& c = preview.colour(e.index);
        EXPECT_EQ(c.red, e.red) << e.index;
        EXPECT_EQ(c.green, e.green) << e.index;
        EXPECT_EQ(c.blue, e.blue) << e.index;
    }
}
