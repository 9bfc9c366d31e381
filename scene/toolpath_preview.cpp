/*
 * Packs each layer's preview paths into vertex ranges, groups layers into GPU buffer chunks and
 * draws the first n layers with fixed-function GL. addLayer sizes each layer and appends its
 * vertices to the waiting array, where ToolpathLayerBuffers::build lays out one range per segment
 * type followed by the strips. upload turns everything waiting into one chunk, either when a batch
 * fills while layers are added or at the next draw. Each layer records the index its chunk will
 * get and keeps its ranges relative to that chunk's start. drawPlan decides which layers use
 * current colours and where travel is drawn.
 */
#include "scene/toolpath_preview.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <algorithm>
#include <limits>

namespace {

bool isStripCode(std::uint8_t code) {
    return code == kPathSkirt || code == kPathWallInner || code == kPathWallOuter;
}

float* writePoint(float* out, const PreviewPoint& point) {
    out[0] = static_cast<float>(point.x);
    out[1] = static_cast<float>(point.y);
    out[2] = static_cast<float>(point.z);
    return out + 3;
}

// glMultiDrawArrays (OpenGL 1.4), looked up through the context.
using MultiDrawArrays = void (*)(GLenum mode, const GLint* first, const GLsizei* count,
                                 GLsizei drawCount);

}  // namespace

constexpr std::array<std::uint8_t, 7> ToolpathLayerBuffers::kSegmentCodes;

ToolpathLayerBuffers::ToolpathLayerBuffers(const ToolpathPreview& preview, std::size_t chunk)
    : preview_(preview), chunk_(chunk) {}

// The result is the code's position in kSegmentCodes, which is also its range slot in segments_.
// It is -1 for strip codes and for codes that are not drawn.
int ToolpathLayerBuffers::segmentIndex(std::uint8_t code) {
    for (std::size_t i = 0; i < kSegmentCodes.size(); ++i) {
        if (kSegmentCodes[i] == code) return static_cast<int>(i);
    }
    return -1;
}

// A segment code is tested before the strip test, in the same order as build, so the count matches
// what build writes. For example, a segment path of 4 points needs 6 vertices (three pairs), a
// strip path of 4 points needs 4, and paths with any other code add nothing.
std::size_t ToolpathLayerBuffers::vertexCount(const std::vector<PreviewPath>& paths) {
    std::size_t count = 0;
    for (const PreviewPath& path : paths) {
        if (segmentIndex(path.pathType) >= 0) {
            if (path.points.size() >= 2) count += 2 * (path.points.size() - 1);
        } else if (isStripCode(path.pathType)) {
            count += path.points.size();
        }
    }
    return count;
}

void ToolpathLayerBuffers::build(const std::vector<PreviewPath>& paths, std::size_t first,
                                 float* out) {
    // This first pass only counts, so every range's start is known before any point is written.
    std::array<std::size_t, kSegmentCodes.size()> counts{};
    std::size_t stripCount = 0;
    for (const PreviewPath& path : paths) {
        const int index = segmentIndex(path.pathType);
        if (index >= 0 && path.points.size() >= 2) counts[index] += 2 * (path.points.size() - 1);
        if (isStripCode(path.pathType) && !path.points.empty()) ++stripCount;
    }
    // Each segment type's range, then the strips; a cursor per range into out.
    std::array<float*, kSegmentCodes.size()> cursors{};
    std::size_t next = first;
    // Ranges follow each other in kSegmentCodes order, starting at first. For example, first 100
    // with 4 vertices at index 0, 6 at index 1 and none elsewhere gives {100,4}, {104,6}, then
    // empty ranges at 110, where the strips start.
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        segments_[i] = {next, counts[i]};
        // out already points at vertex first, so each cursor is offset by the distance from first,
        // at three floats per vertex.
        cursors[i] = out + 3 * (next - first);
        next += counts[i];
    }
    float* stripCursor = out + 3 * (next - first);
    strips_.reserve(stripCount);
    stripFirsts_.reserve(stripCount);
    stripCounts_.reserve(stripCount);

    for (const PreviewPath& path : paths) {
        const int index = segmentIndex(path.pathType);
        if (index >= 0) {
            float*& cursor = cursors[static_cast<std::size_t>(index)];
            for (std::size_t j = 0; j + 1 < path.points.size(); ++j) {
                cursor = writePoint(cursor, path.points[j]);
                cursor = writePoint(cursor, path.points[j + 1]);
            }
        } else if (isStripCode(path.pathType) && !path.points.empty()) {
            // strips_ keeps each strip's vertex range. The int copies in stripFirsts_ and
            // stripCounts_ are laid out the way glMultiDrawArrays takes them.
            strips_.push_back({path.pathType, next, path.points.size()});
            stripFirsts_.push_back(static_cast<int>(next));
            stripCounts_.push_back(static_cast<int>(path.points.size()));
            // Consecutive strips of one code form a run, drawn with one colour and one multi-draw.
            // For example, codes outer, outer, inner give runs [0,2) and [2,3).
            if (runs_.empty() || runs_.back().code != path.pathType) {
                runs_.push_back({path.pathType, strips_.size() - 1, strips_.size()});
            } else {
                runs_.back().end = strips_.size();
            }
            for (const PreviewPoint& point : path.points)
                stripCursor = writePoint(stripCursor, point);
            next += path.points.size();
        }
    }
}

bool ToolpathLayerBuffers::uploaded() const {
    // This is false while the layer's chunk has not been made yet, and also for a chunk whose
    // upload failed.
    return chunk_ < preview_.chunks_.size() && !preview_.chunks_[chunk_]->failed;
}

std::size_t ToolpathLayerBuffers::segmentCount(std::uint8_t code) const {
    const int index = segmentIndex(code);
    return index >= 0 ? segments_[static_cast<std::size_t>(index)].count : 0;
}

std::size_t ToolpathLayerBuffers::segmentFirst(std::uint8_t code) const {
    const int index = segmentIndex(code);
    return index >= 0 ? segments_[static_cast<std::size_t>(index)].first : 0;
}

std::vector<float> ToolpathLayerBuffers::waitingVertices(std::size_t first,
                                                         std::size_t count) const {
    // Only a layer that is still waiting has its vertices on the CPU. After an upload the waiting
    // array is emptied, so uploaded layers give an empty vector.
    if (count == 0 || chunk_ != preview_.chunks_.size()) return {};
    const auto begin = preview_.waiting_.begin() + static_cast<std::ptrdiff_t>(3 * first);
    return std::vector<float>(begin, begin + static_cast<std::ptrdiff_t>(3 * count));
}

std::vector<float> ToolpathLayerBuffers::segmentVertices(std::uint8_t code) const {
    return waitingVertices(segmentFirst(code), segmentCount(code));
}

std::vector<float> ToolpathLayerBuffers::stripVertices(std::size_t strip) const {
    return waitingVertices(strips_[strip].first, strips_[strip].count);
}

ToolpathPreview::ToolpathPreview() {
    // Current colours by type code, then the older ones (15 + code); entries 14 and 29 unused.
    static constexpr ToolpathColour kCurrent[15] = {
        {0.0f, 0.2f, 0.5f},   {0.0f, 1.0f, 1.0f},  {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f},
        {1.0f, 0.0f, 0.0f},   {0.0f, 1.0f, 0.0f},  {0.0f, 0.9f, 0.9f}, {0.1f, 0.1f, 0.1f},
        {0.4f, 0.0f, 0.0f},   {1.0f, 1.0f, 0.0f},  {1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f},
        {1.0f, 0.75f, 0.25f}, {0.6f, 0.6f, 0.85f}, {0.0f, 0.0f, 0.0f}};
    static constexpr ToolpathColour kOlderColours[15] = {
        {0.0f, 0.2f, 0.5f},  {0.0f, 0.8f, 0.8f},  {0.8f, 0.0f, 0.8f}, {0.8f, 0.8f, 0.0f},
        {0.5f, 0.0f, 0.0f},  {0.0f, 0.8f, 0.0f},  {0.0f, 0.7f, 0.7f}, {0.5f, 0.0f, 0.0f},
        {0.5f, 0.0f, 0.0f},  {0.8f, 0.8f, 0.0f},  {0.8f, 0.8f, 0.0f}, {0.0f, 0.0f, 1.0f},
        {0.75f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.75f}, {0.0f, 0.0f, 0.0f}};
    // palette_ is indexed by code for the current colours and by kOlder + code for the older ones.
    for (int i = 0; i < kOlder; ++i) {
        palette_[i] = kCurrent[i];
        palette_[kOlder + i] = kOlderColours[i];
    }
}

ToolpathPreview::~ToolpathPreview() { clear(); }

void ToolpathPreview::clear() {
    layers_.clear();
    // Without a current context Qt frees the buffers when the view's context is next current.
    for (const std::unique_ptr<Chunk>& chunk : chunks_) chunk->buffer.destroy();
    chunks_.clear();
    // Swapping with an empty vector frees the capacity, which clear alone would keep.
    std::vector<float>().swap(waiting_);
}

void ToolpathPreview::addLayer(const std::vector<PreviewPath>& paths) {
    const std::size_t count = ToolpathLayerBuffers::vertexCount(paths);
    // The layer gets the index the next chunk will have, because all layers added before the next
    // upload share that chunk.
    auto layer = std::make_unique<ToolpathLayerBuffers>(*this, chunks_.size());
    // A batch's room at once: the array is not moved while the batch gathers.
    if (waiting_.capacity() == 0) waiting_.reserve(3 * kUploadBatch);
    // first counts vertices since the last upload, so the layer's ranges are offsets into its
    // chunk's buffer.
    const std::size_t first = waiting_.size() / 3;
    waiting_.resize(waiting_.size() + 3 * count);
    // The pointer is taken after the resize, so build writes into the array's current storage even
    // if the resize reallocated.
    layer->build(paths, first, waiting_.data() + 3 * first);
    layers_.push_back(std::move(layer));
}

void ToolpathPreview::addLayer(const std::vector<PreviewPath>& paths, QOpenGLWidget& view) {
    addLayer(paths);
    // An upload happens only once a full batch is waiting; smaller remainders go up at the next
    // draw.
    if (waitingVertices() < kUploadBatch) return;
    // Before its first show the view has no context: the vertices wait for its first draw.
    QOpenGLContext* context = view.context();
    if (!context || !context->isValid()) return;
    // The previous context and surface are saved so they can be made current again afterwards,
    // leaving the caller's GL state where it was.
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    if (previous != context) view.makeCurrent();
    // The next batch gathers in the same memory: no new pages for each one.
    upload(false);
    if (previous == context) return;
    if (previous) {
        previous->makeCurrent(previousSurface);
    } else {
        view.doneCurrent();
    }
}

void ToolpathPreview::upload(bool release) {
    // Layers are added in chunk order, so when the last layer's chunk exists, nothing is waiting.
    if (layers_.empty() || layers_.back()->chunk_ != chunks_.size()) return;  // none waiting
    auto chunk = std::make_unique<Chunk>();
    const std::size_t bytes = waiting_.size() * sizeof(float);
    // QOpenGLBuffer takes the size as an int.
    if (bytes > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !chunk->buffer.create()) {
        // A failed chunk is still pushed so later layers' chunk indices stay aligned. draw skips
        // its layers, and their waiting vertices are dropped below.
        chunk->failed = true;
    } else {
        chunk->buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
        chunk->buffer.bind();
        chunk->buffer.allocate(waiting_.data(), static_cast<int>(bytes));
        chunk->buffer.release();
    }
    chunks_.push_back(std::move(chunk));
    // release frees the memory after the final upload at draw time; otherwise the capacity is kept
    // for the next batch.
    if (release) {
        std::vector<float>().swap(waiting_);
    } else {
        waiting_.clear();
    }
}

const ToolpathLayerBuffers* ToolpathPreview::layer(int index) const {
    if (index < 0 || index >= layerCount()) return nullptr;
    return layers_[static_cast<std::size_t>(index)].get();
}

std::vector<ToolpathPreview::LayerDraw> ToolpathPreview::drawPlan(int n) const {
    std::vector<LayerDraw> plan;
    const std::size_t count = layers_.size();
    if (count == 0) return plan;
    // Compared as unsigned, a negative n counts as above the layer count: all layers.
    if (static_cast<std::size_t>(static_cast<unsigned>(n)) > count) {
        // With 10 layers, for example, an n of 12 or -1 becomes 10, and an n of 0 becomes 1 below,
        // which draws only layer 0.
        n = static_cast<int>(count);
    } else if (n < 1) {
        n = 1;
    }
    plan.reserve(static_cast<std::size_t>(n));
    // Layers below the top use current colours only when they are among the plan's top three. For
    // example, n 5 draws layers 0 and 1 in older colours and 2, 3 and 4 in current ones, with
    // travel only on layer 4 when showTravel is set.
    for (int i = 0; i + 1 < n; ++i) plan.push_back({i, i >= n - 3, false});
    plan.push_back({n - 1, true, showTravel});
    return plan;
}

void ToolpathPreview::draw(int n) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || layers_.empty()) return;
    // Whatever is still waiting is sent and the waiting memory freed, since drawing needs every
    // layer in a buffer.
    upload(true);
    // This may be null, in which case the strips are drawn with one glDrawArrays each.
    const auto multiDraw =
        reinterpret_cast<MultiDrawArrays>(context->getProcAddress("glMultiDrawArrays"));

    // Every layer is drawn in the state the view left plus face culling; only the line width
    // changes between the older and the current layers, and the travel's extra state is set
    // and taken back around it. One save and restore for all layers.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_CULL_FACE);
    // Zero never equals a real width, so the first layer always sets it. After that, glLineWidth
    // is called only when the width changes.
    float lineWidth = 0.0f;
    const auto setLineWidth = [&lineWidth](float width) {
        if (width == lineWidth) return;
        glLineWidth(width);
        lineWidth = width;
    };
    const auto drawRange = [this](std::size_t first, std::size_t count, int colour) {
        if (count == 0) return;
        const ToolpathColour& c = palette_[colour];
        glColor3f(c.red, c.green, c.blue);
        glDrawArrays(GL_LINES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    };

    const Chunk* bound = nullptr;
    std::size_t sinceFlush = 0;
    for (const LayerDraw& step : drawPlan(n)) {
        const ToolpathLayerBuffers& layer = *layers_[static_cast<std::size_t>(step.layer)];
        // Layers of a failed or not yet made chunk are skipped.
        if (!layer.uploaded()) continue;
        Chunk& chunk = *chunks_[layer.chunk_];
        // Consecutive layers mostly share a chunk, so the vertex pointer is reset only when the
        // buffer changes. The layers' ranges are offsets into the bound chunk.
        if (&chunk != bound) {
            chunk.buffer.bind();
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            bound = &chunk;
        }
        // The printed types in buffer order (travel, index 0, apart), then the strips in path
        // order, with the current or the older colours.
        const int palette = step.current ? 0 : kOlder;
        setLineWidth(step.current ? 3.0f : 1.0f);
        for (std::size_t i = 1; i < layer.segments_.size(); ++i) {
            drawRange(layer.segments_[i].first, layer.segments_[i].count,
                      palette + ToolpathLayerBuffers::kSegmentCodes[i]);
            sinceFlush += layer.segments_[i].count;
        }
        for (const ToolpathLayerBuffers::StripRun& run : layer.runs_) {
            const ToolpathColour& c = palette_[palette + run.code];
            glColor3f(c.red, c.green, c.blue);
            if (multiDraw) {
                multiDraw(GL_LINE_STRIP, layer.stripFirsts_.data() + run.begin,
                          layer.stripCounts_.data() + run.begin,
                          static_cast<GLsizei>(run.end - run.begin));
            } else {
                for (std::size_t s = run.begin; s < run.end; ++s)
                    glDrawArrays(GL_LINE_STRIP, layer.stripFirsts_[s], layer.stripCounts_[s]);
            }
            for (std::size_t s = run.begin; s < run.end; ++s) sinceFlush += layer.strips_[s].count;
        }
        if (step.travel) {
            setLineWidth(1.0f);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glEnable(GL_POLYGON_OFFSET_LINE);
            glEnable(GL_LINE_SMOOTH);
            // Travel always uses the older palette at width 1, with polygon offset and line
            // smoothing enabled just around it.
            drawRange(layer.segments_[0].first, layer.segments_[0].count, kOlder + kPathTravel);
            sinceFlush += layer.segments_[0].count;
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_POLYGON_OFFSET_LINE);
            glDisable(GL_LINE_SMOOTH);
        }
        // glFlush is issued once at least kFlushVertices vertices, counted across layers, have
        // been drawn since the last one.
        if (sinceFlush >= kFlushVertices) {
            glFlush();
            sinceFlush = 0;
        }
    }
    // The vertex buffer is unbound before the stacks are popped; popping the client attributes
    // restores the vertex array enable state.
    if (bound) QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
    glPopClientAttrib();
    glPopAttrib();
}
