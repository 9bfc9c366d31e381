#pragma once

// The toolpaths of the layer view: one ToolpathLayerBuffers per layer of the sliced job (or of
// an opened G-code file), drawn up to the view's current layer: the top three layers bright
// and thick, the ones below thin and darker, and the top layer's travel moves on request.
//
// Filled from two sides through the window: the G-code writers hand over each layer's paths
// right after writing it, and the G-code reader does the same while it reads a file. addLayer
// builds the layer's vertex arrays on the CPU at once and needs no GL context; the arrays go to
// the GPU at the next draw, where the view's context is current, and the CPU copies are freed
// then. So a layer costs its vertices once in memory until it is first drawn, and once on the
// GPU until clear.
//
// Vertices are three packed floats x, y, z in millimetres (12 bytes). Skin, infill, support,
// raft, support skin, wipe tower and travel are batched into one segment buffer per type and
// layer (pairs of vertices, drawn as lines); skirt and walls keep one strip buffer per path.
//
// GUI thread only. clear frees the GPU buffers at once when the view's context is current, else
// when that context is next made current (or destroyed).

#include <QOpenGLBuffer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gcode/preview_path.h"

class ToolpathPreview;

// A colour of the preview's palette, each channel 0 to 1.
struct ToolpathColour {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};

// The drawing data of one layer.
class ToolpathLayerBuffers {
public:
    // The segment types in buffer order: travel, skin, fill, support, raft, support skin and
    // wipe tower.
    static constexpr std::array<std::uint8_t, 7> kSegmentCodes{{kPathTravel, kPathSkin, kPathFill,
                                                                kPathSupport, kPathRaft,
                                                                kPathSupportSkin, kPathWipeTower}};

    // One skirt or wall path drawn as a line strip.
    struct Strip {
        std::uint8_t code = 0;        // the palette index of its current colour
        std::size_t count = 0;        // vertices
        std::vector<float> vertices;  // until the upload
        QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
    };

    explicit ToolpathLayerBuffers(const ToolpathPreview& preview);
    ~ToolpathLayerBuffers();
    ToolpathLayerBuffers(const ToolpathLayerBuffers&) = delete;
    ToolpathLayerBuffers& operator=(const ToolpathLayerBuffers&) = delete;

    // Builds the vertex arrays from the layer's paths: every pair of consecutive points of a
    // segment-type path becomes one segment (a path of fewer than two points adds nothing),
    // every non-empty skirt or wall path one strip; the other types are not drawn.
    void build(const std::vector<PreviewPath>& paths);
    // Creates the GPU buffers, uploads the arrays and frees them; with the view's GL context
    // current. Does nothing once uploaded; leaves the layer as it was when a buffer cannot be
    // created.
    void upload();
    bool uploaded() const { return uploaded_; }
    // Draws the layer (not before its upload): with the current colours and thick lines, with
    // the older colours and thin lines, and its travel moves.
    void draw(bool travel, bool older, bool current);

    // Vertices of the segment buffer of a segment code (0 for another code), and its vertex
    // array until the upload.
    std::size_t segmentCount(std::uint8_t code) const;
    const std::vector<float>& segmentVertices(std::uint8_t code) const;
    const std::vector<Strip>& strips() const { return strips_; }

private:
    struct Segments {
        std::size_t count = 0;
        std::vector<float> vertices;
        QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
    };
    // The index in segments_ of a segment code, or -1.
    static int segmentIndex(std::uint8_t code);
    void drawBuffer(QOpenGLBuffer& buffer, std::size_t count, unsigned mode,
                    const ToolpathColour& colour);

    const ToolpathPreview& preview_;
    std::array<Segments, kSegmentCodes.size()> segments_;
    std::vector<Strip> strips_;
    bool uploaded_ = false;
};

class ToolpathPreview {
public:
    // Entries 0 to 14 are the current colours by type code, 15 to 29 the older ones
    // (15 + code); travel is drawn with entry 15.
    static constexpr int kPaletteSize = 30;
    static constexpr int kOlder = 15;

    // How draw shows one layer.
    struct LayerDraw {
        int layer = 0;
        bool current = false;  // else older
        bool travel = false;
    };

    ToolpathPreview();
    ~ToolpathPreview();
    ToolpathPreview(const ToolpathPreview&) = delete;
    ToolpathPreview& operator=(const ToolpathPreview&) = delete;

    // Deletes every layer with its buffers.
    void clear();
    // Appends the next layer, built from its paths at once; layers come in print order.
    void addLayer(const std::vector<PreviewPath>& paths);
    // Draws the first n layers (all of them for n above the count or negative, the first for
    // n below 1); uploads the layers not yet on the GPU first. The view's context is current.
    void draw(int n);
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // What draw(n) draws, in drawing order: the top three drawn layers current, the others
    // older, travel on the top one only while showTravel is set.
    std::vector<LayerDraw> drawPlan(int n) const;
    const ToolpathColour& colour(int index) const { return palette_[index]; }
    // The layer at index (from 0), or null.
    const ToolpathLayerBuffers* layer(int index) const;

    // The top layer's travel moves are drawn; the window's "MoveLine" check box sets it
    // through the view.
    bool showTravel = true;

private:
    std::array<ToolpathColour, kPaletteSize> palette_;
    std::vector<std::unique_ptr<ToolpathLayerBuffers>> layers_;
};
