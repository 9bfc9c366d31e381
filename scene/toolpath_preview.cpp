#include "scene/toolpath_preview.h"

#include <QOpenGLContext>

namespace {

bool isStripCode(std::uint8_t code) {
    return code == kPathSkirt || code == kPathWallInner || code == kPathWallOuter;
}

void appendPoint(std::vector<float>& vertices, const PreviewPoint& point) {
    vertices.push_back(static_cast<float>(point.x));
    vertices.push_back(static_cast<float>(point.y));
    vertices.push_back(static_cast<float>(point.z));
}

// Creates the buffer and uploads the array (possibly empty), then frees the array. False when
// the buffer cannot be created.
bool uploadArray(QOpenGLBuffer& buffer, std::vector<float>& vertices) {
    if (!buffer.isCreated() && !buffer.create()) return false;
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer.bind();
    buffer.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(float)));
    buffer.release();
    std::vector<float>().swap(vertices);
    return true;
}

}  // namespace

constexpr std::array<std::uint8_t, 7> ToolpathLayerBuffers::kSegmentCodes;

ToolpathLayerBuffers::ToolpathLayerBuffers(const ToolpathPreview& preview) : preview_(preview) {}

ToolpathLayerBuffers::~ToolpathLayerBuffers() {
    // Without a current context Qt frees the buffers when the view's context is next current.
    for (Segments& segments : segments_) segments.buffer.destroy();
    for (Strip& strip : strips_) strip.buffer.destroy();
}

int ToolpathLayerBuffers::segmentIndex(std::uint8_t code) {
    for (std::size_t i = 0; i < kSegmentCodes.size(); ++i) {
        if (kSegmentCodes[i] == code) return static_cast<int>(i);
    }
    return -1;
}

void ToolpathLayerBuffers::build(const std::vector<PreviewPath>& paths) {
    std::array<std::size_t, kSegmentCodes.size()> counts{};
    std::size_t stripCount = 0;
    for (const PreviewPath& path : paths) {
        const int index = segmentIndex(path.pathType);
        if (index >= 0 && path.points.size() >= 2) counts[index] += 2 * (path.points.size() - 1);
        if (isStripCode(path.pathType) && !path.points.empty()) ++stripCount;
    }
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        segments_[i].count = counts[i];
        segments_[i].vertices.reserve(3 * counts[i]);
    }
    strips_.reserve(stripCount);

    for (const PreviewPath& path : paths) {
        const int index = segmentIndex(path.pathType);
        if (index >= 0) {
            std::vector<float>& vertices = segments_[index].vertices;
            for (std::size_t j = 0; j + 1 < path.points.size(); ++j) {
                appendPoint(vertices, path.points[j]);
                appendPoint(vertices, path.points[j + 1]);
            }
        } else if (isStripCode(path.pathType) && !path.points.empty()) {
            Strip& strip = strips_.emplace_back();
            strip.code = path.pathType;
            strip.count = path.points.size();
            strip.vertices.reserve(3 * path.points.size());
            for (const PreviewPoint& point : path.points) appendPoint(strip.vertices, point);
        }
    }
}

void ToolpathLayerBuffers::upload() {
    if (uploaded_) return;
    for (Segments& segments : segments_) {
        if (!uploadArray(segments.buffer, segments.vertices)) return;
    }
    for (Strip& strip : strips_) {
        if (!uploadArray(strip.buffer, strip.vertices)) return;
    }
    uploaded_ = true;
}

std::size_t ToolpathLayerBuffers::segmentCount(std::uint8_t code) const {
    const int index = segmentIndex(code);
    return index >= 0 ? segments_[index].count : 0;
}

const std::vector<float>& ToolpathLayerBuffers::segmentVertices(std::uint8_t code) const {
    static const std::vector<float> none;
    const int index = segmentIndex(code);
    return index >= 0 ? segments_[index].vertices : none;
}

void ToolpathLayerBuffers::drawBuffer(QOpenGLBuffer& buffer, std::size_t count, unsigned mode,
                                      const ToolpathColour& colour) {
    if (count == 0) return;
    buffer.bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glColor3f(colour.red, colour.green, colour.blue);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    buffer.release();
}

void ToolpathLayerBuffers::draw(bool travel, bool older, bool current) {
    if (!uploaded_) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glPushMatrix();
    glEnableClientState(GL_VERTEX_ARRAY);
    // Current and older draw the same buffers, skipping travel (index 0), then the strips.
    const auto drawPrinted = [&](int paletteOffset) {
        for (std::size_t i = 1; i < segments_.size(); ++i) {
            drawBuffer(segments_[i].buffer, segments_[i].count, GL_LINES,
                       preview_.colour(paletteOffset + kSegmentCodes[i]));
        }
        for (Strip& strip : strips_) {
            drawBuffer(strip.buffer, strip.count, GL_LINE_STRIP,
                       preview_.colour(paletteOffset + strip.code));
        }
    };
    if (current) {
        glEnable(GL_CULL_FACE);
        glLineWidth(3.0f);
        drawPrinted(0);
    }
    if (older) {
        glEnable(GL_CULL_FACE);
        glLineWidth(1.0f);
        drawPrinted(ToolpathPreview::kOlder);
    }
    if (travel) {
        glEnable(GL_CULL_FACE);
        glLineWidth(1.0f);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_POLYGON_OFFSET_LINE);
        glEnable(GL_LINE_SMOOTH);
        drawBuffer(segments_[0].buffer, segments_[0].count, GL_LINES,
                   preview_.colour(ToolpathPreview::kOlder + kPathTravel));
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_POLYGON_OFFSET_LINE);
        glDisable(GL_LINE_SMOOTH);
    }
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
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
    for (int i = 0; i < kOlder; ++i) {
        palette_[i] = kCurrent[i];
        palette_[kOlder + i] = kOlderColours[i];
    }
}

ToolpathPreview::~ToolpathPreview() = default;

void ToolpathPreview::clear() { layers_.clear(); }

void ToolpathPreview::addLayer(const std::vector<PreviewPath>& paths) {
    auto layer = std::make_unique<ToolpathLayerBuffers>(*this);
    layer->build(paths);
    layers_.push_back(std::move(layer));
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
        n = static_cast<int>(count);
    } else if (n < 1) {
        n = 1;
    }
    plan.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i + 1 < n; ++i) plan.push_back({i, i >= n - 3, false});
    plan.push_back({n - 1, true, showTravel});
    return plan;
}

void ToolpathPreview::draw(int n) {
    if (QOpenGLContext::currentContext()) {
        for (const std::unique_ptr<ToolpathLayerBuffers>& layer : layers_) layer->upload();
    }
    for (const LayerDraw& step : drawPlan(n)) {
        layers_[static_cast<std::size_t>(step.layer)]->draw(step.travel, !step.current,
                                                            step.current);
    }
}
