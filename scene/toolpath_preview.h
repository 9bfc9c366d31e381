#pragma once

// The toolpaths of the layer view: one ToolpathLayerBuffers per layer of the sliced job (or of
// an opened G-code file), drawn up to the view's current layer: the top three layers bright
// and thick, the ones below thin and darker, and the top layer's travel moves on request.
//
// Filled from two sides through the window: the G-code writers hand over each layer's paths
// right after writing it, and the G-code reader does the same while it reads a file. addLayer
// turns the paths at once into the vertices the GPU takes and appends them to the waiting
// vertices on the CPU. Once a batch has gathered (addLayer given the view, whose GL context it
// makes current for the moment) or at the view's next draw, the waiting layers go to the GPU
// together: one vertex buffer (a chunk) created and filled with one call, and the CPU copy is
// dropped. So the CPU holds at most a batch more than the GPU, never every layer twice, and a
// frame binds a buffer only when a new chunk begins.
//
// Vertices are three packed floats x, y, z in millimetres (12 bytes). A layer's vertices lie
// together in its chunk: first one range per segment type (travel, skin, fill, support, raft,
// support skin, wipe tower; pairs of vertices drawn as lines), then one line strip per skirt
// or wall path, in path order.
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

class QOpenGLWidget;
class ToolpathPreview;

// A colour of the preview's palette, each channel 0 to 1.
struct ToolpathColour {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};

// One layer's place in its chunk. Vertex indices count from the chunk's first vertex.
class ToolpathLayerBuffers {
public:
    // The segment types in buffer order: travel, skin, fill, support, raft, support skin and
    // wipe tower.
    static constexpr std::array<std::uint8_t, 7> kSegmentCodes{{kPathTravel, kPathSkin, kPathFill,
                                                                kPathSupport, kPathRaft,
                                                                kPathSupportSkin, kPathWipeTower}};

    // One skirt or wall path drawn as a line strip.
    struct Strip {
        std::uint8_t code = 0;  // the palette index of its current colour
        std::size_t first = 0;  // vertex index in the chunk
        std::size_t count = 0;  // vertices
    };

    ToolpathLayerBuffers(const ToolpathPreview& preview, std::size_t chunk);
    ToolpathLayerBuffers(const ToolpathLayerBuffers&) = delete;
    ToolpathLayerBuffers& operator=(const ToolpathLayerBuffers&) = delete;

    // The vertices the layer takes: two per segment of a segment-type path, one per point of
    // a non-empty skirt or wall path; the other types are not drawn.
    static std::size_t vertexCount(const std::vector<PreviewPath>& paths);
    // Lays the paths out from vertex index first of the chunk and writes their vertices to out,
    // which has room for vertexCount(paths) vertices: every pair of consecutive points of a
    // segment-type path becomes one segment (a path of fewer than two points adds nothing),
    // every non-empty skirt or wall path one strip.
    void build(const std::vector<PreviewPath>& paths, std::size_t first, float* out);

    // The index of its chunk; while the layer waits, the index its chunk will take.
    std::size_t chunk() const { return chunk_; }
    // The layer's vertices are on the GPU.
    bool uploaded() const;
    // Vertices of the segment range of a segment code (0 for another code), its first vertex,
    // and its vertex array while it waits for the upload (else empty).
    std::size_t segmentCount(std::uint8_t code) const;
    std::size_t segmentFirst(std::uint8_t code) const;
    std::vector<float> segmentVertices(std::uint8_t code) const;
    const std::vector<Strip>& strips() const { return strips_; }
    // A strip's vertex array while it waits for the upload (else empty).
    std::vector<float> stripVertices(std::size_t strip) const;

private:
    friend class ToolpathPreview;
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    // Consecutive strips of one code, drawn with one call.
    struct StripRun {
        std::uint8_t code = 0;
        std::size_t begin = 0;  // index in strips_
        std::size_t end = 0;
    };
    // The index in segments_ of a segment code, or -1.
    static int segmentIndex(std::uint8_t code);
    std::vector<float> waitingVertices(std::size_t first, std::size_t count) const;

    const ToolpathPreview& preview_;
    std::size_t chunk_ = 0;
    std::array<Range, kSegmentCodes.size()> segments_;
    std::vector<Strip> strips_;
    std::vector<StripRun> runs_;
    // The strips' first vertices and counts as the multi-draw call takes them.
    std::vector<int> stripFirsts_;
    std::vector<int> stripCounts_;
};

class ToolpathPreview {
public:
    // Entries 0 to 14 are the current colours by type code, 15 to 29 the older ones
    // (15 + code); travel is drawn with entry 15.
    static constexpr int kPaletteSize = 30;
    static constexpr int kOlder = 15;
    // Vertices that addLayer with the view gathers before it uploads them as one chunk
    // (1.5 MB).
    static constexpr std::size_t kUploadBatch = std::size_t{1} << 17;
    // Vertices drawn between two flushes. The renderer starts on the frame's first part while
    // the rest is handed over; a software renderer (llvmpipe) otherwise gathers the whole
    // frame's lines in fresh memory first: with bunny's 390,000 vertices that doubled the first
    // frame's time and took 40 MB more. Later frames pay a little for the smaller parts.
    static constexpr std::size_t kFlushVertices = 4096;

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
    // Appends the next layer, built from its paths at once; layers come in print order. Its
    // vertices reach the GPU at the next draw.
    void addLayer(const std::vector<PreviewPath>& paths);
    // The same, and with the view's GL context made current for the moment (when the view has
    // one) uploads the waiting vertices as soon as a batch is full.
    void addLayer(const std::vector<PreviewPath>& paths, QOpenGLWidget& view);
    // Draws the first n layers (all of them for n above the count or negative, the first for
    // n below 1); uploads the waiting vertices first. The view's context is current.
    void draw(int n);
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // What draw(n) draws, in drawing order: the top three drawn layers current, the others
    // older, travel on the top one only while showTravel is set.
    std::vector<LayerDraw> drawPlan(int n) const;
    const ToolpathColour& colour(int index) const { return palette_[index]; }
    // The layer at index (from 0), or null.
    const ToolpathLayerBuffers* layer(int index) const;
    // Vertex buffers holding the uploaded layers, and the vertices waiting for the upload.
    std::size_t chunkCount() const { return chunks_.size(); }
    std::size_t waitingVertices() const { return waiting_.size() / 3; }

    // The top layer's travel moves are drawn; the window's "MoveLine" check box sets it
    // through the view.
    bool showTravel = true;

private:
    friend class ToolpathLayerBuffers;
    // The vertex buffer of consecutive layers uploaded together.
    struct Chunk {
        QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
        bool failed = false;  // the buffer could not be made: its layers are not drawn
    };
    // Uploads the waiting vertices as the next chunk; with the view's context current. Keeps
    // the waiting array's memory for the next batch unless `release`.
    void upload(bool release);

    std::array<ToolpathColour, kPaletteSize> palette_;
    std::vector<std::unique_ptr<ToolpathLayerBuffers>> layers_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    // The vertices of the layers after the last chunk, three floats each; the first belongs
    // to vertex index 0 of the next chunk.
    std::vector<float> waiting_;
};
