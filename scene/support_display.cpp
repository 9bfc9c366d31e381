/*
 * Builds the support plane's CPU arrays from a SupportGrid and an edit layer, then uploads and
 * draws them with fixed-function GL. buildGeometry lays out the vertices, triangle indices,
 * footprint outlines and cell map. updateColors or fillPlainColors then adds one colour per vertex
 * in the same column-major order, and buildSupportLines adds the vertical lines. Three stale flags
 * record which arrays changed, so draw and drawPlane upload only those, and only while a context
 * is current.
 */
#include "scene/support_display.h"

#include <QOpenGLContext>

#include "engine/support_grid.h"

namespace {

// Creates the buffer when needed and uploads the array, which may be empty.
template <typename T>
bool uploadArray(QOpenGLBuffer& buffer, const std::vector<T>& values) {
    // Returns false only when a new buffer cannot be created. An empty vector allocates zero
    // bytes, and the draw calls then draw nothing by their counts.
    if (!buffer.isCreated() && !buffer.create()) return false;
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer.bind();
    buffer.allocate(values.data(), static_cast<int>(values.size() * sizeof(T)));
    buffer.release();
    return true;
}

void appendPoint(std::vector<float>& array, double x, double y, double z) {
    array.push_back(static_cast<float>(x));
    array.push_back(static_cast<float>(y));
    array.push_back(static_cast<float>(z));
}

}  // namespace

SupportDisplay::SupportDisplay() = default;

SupportDisplay::~SupportDisplay() { releaseBuffers(); }

void SupportDisplay::releaseBuffers() {
    for (QOpenGLBuffer* buffer :
         {&vertexBuffer_, &colourBuffer_, &indexBuffer_, &supportLineBuffer_, &outlineBuffer_}) {
        buffer->destroy();
    }
    // Setting the flags to built_ means the next draw recreates and refills every buffer from the
    // kept CPU arrays when something was built, and uploads nothing otherwise.
    geometryStale_ = coloursStale_ = linesStale_ = built_;
}

void SupportDisplay::build(const SupportGrid& grid, const SupportEditLayer& editLayer, double z) {
    buildGeometry(grid, z);
    updateColors(grid, editLayer);
}

void SupportDisplay::buildPlane(const SupportGrid& grid, double z) {
    buildGeometry(grid, z);
    fillPlainColors(grid);
}

// The whole occupied table is compared, so a grid rebuilt with the same size and origin but other
// cells still counts as changed.
bool SupportDisplay::matchesGrid(const SupportGrid& grid) const {
    return built_ && columns == grid.columns && rows == grid.rows && originX_ == grid.originX &&
           originY_ == grid.originY && cellSize_ == grid.cellSize && occupied_ == grid.occupied;
}

void SupportDisplay::buildGeometry(const SupportGrid& grid, double height) {
    z = height;
    columns = grid.columns;
    rows = grid.rows;
    originX_ = grid.originX;
    originY_ = grid.originY;
    cellSize_ = grid.cellSize;
    occupied_ = grid.occupied;
    // An unusable grid leaves cellMap empty, which makes updateColors add no colours. built_ is
    // still set below, so draw runs with empty arrays.
    const int cells = columns * rows;
    // A grid without its tables (never built, or cleared) shows nothing.
    const bool usable = cells > 0 && grid.occupied.size() == static_cast<std::size_t>(cells);

    vertices.clear();
    indices.clear();
    outlines.clear();
    cellMap.assign(usable ? static_cast<std::size_t>(cells) : 0, -1);
    if (usable) {
        vertices.reserve(3 * static_cast<std::size_t>(cells));
        if (columns > 1 && rows > 1) indices.reserve(6 * static_cast<std::size_t>(cells));
        const double cell = grid.cellSize;
        // Column-major, so that a recolouring walks the vertices in the same order.
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                const int index = grid.cellIndex(column, row);
                if (!grid.occupied[index]) continue;
                // cellMap gets the vertex number, which is the count of vertices pushed so far
                // (floats divided by three).
                cellMap[index] = static_cast<int>(vertices.size() / 3);
                // Grid units times 0.001 give millimetres. For example, originX 2000, cell size
                // 500 and column 3 give (2000 + 1500) * 0.001 = 3.5 mm.
                appendPoint(vertices, (grid.originX + column * cell) * 0.001,
                            (grid.originY + row * cell) * 0.001, z);
            }
        }
        // Each 2x2 block of cells whose four corners all have vertices gives two triangles, and a
        // block with any empty corner stays a hole. For example, 3 columns by 2 rows, all
        // occupied, give 6 vertices, 2 blocks and 12 indices.
        for (int column = 0; column + 1 < columns; ++column) {
            for (int row = 0; row + 1 < rows; ++row) {
                const int a = cellMap[grid.cellIndex(column, row)];
                const int b = cellMap[grid.cellIndex(column + 1, row)];
                const int c = cellMap[grid.cellIndex(column + 1, row + 1)];
                const int d = cellMap[grid.cellIndex(column, row + 1)];
                if (a < 0 || b < 0 || c < 0 || d < 0) continue;
                // Counter-clockwise seen from above.
                for (int v : {a, b, c, a, c, d}) indices.push_back(static_cast<std::uint32_t>(v));
            }
        }
        // Each polygon edge becomes one line pair, and the modulo closes the polygon from the last
        // point back to the first, so n points give 2n line ends. Footprint points are in cells
        // and are scaled by the cell size like the vertices.
        for (const auto& polygon : grid.footprint) {
            const std::size_t n = polygon.size();
            for (std::size_t k = 0; k < n; ++k) {
                const auto& from = polygon[k];
                const auto& to = polygon[(k + 1) % n];
                appendPoint(outlines, (grid.originX + from.X * cell) * 0.001,
                            (grid.originY + from.Y * cell) * 0.001, z);
                appendPoint(outlines, (grid.originX + to.X * cell) * 0.001,
                            (grid.originY + to.Y * cell) * 0.001, z);
            }
        }
    }
    built_ = true;
    geometryStale_ = true;
}

void SupportDisplay::appendColour(float r, float g, float b, float a) {
    colours.push_back(r);
    colours.push_back(g);
    colours.push_back(b);
    colours.push_back(a);
}

void SupportDisplay::updateColors(const SupportGrid& grid, const SupportEditLayer& editLayer) {
    // The rebuild keeps the stored z as the height. Without it, a changed grid would give more or
    // fewer colours than vertices.
    if (!matchesGrid(grid)) buildGeometry(grid, z);
    colours.clear();
    colours.reserve(4 * (vertices.size() / 3));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // The walk is column-major like buildGeometry's and skips the same unoccupied cells,
            // so colour k belongs to vertex k.
            if (cellMap.empty() || cellMap[grid.cellIndex(column, row)] < 0) continue;
            switch (editLayer.stateAt(column, row)) {
                case SupportEditLayer::kMarked:
                    appendColour(255.0f, 0.0f, 0.0f, 1.0f);
                    break;
                case SupportEditLayer::kUnmarked:
                    appendColour(0.0f, 0.0f, 255.0f, 1.0f);
                    break;
                default:
                    appendColour(baseColour[0], baseColour[1], baseColour[2], 0.5f);
                    break;
            }
        }
    }
    coloursStale_ = true;
    buildSupportLines(grid);
}

void SupportDisplay::fillPlainColors(const SupportGrid& grid) {
    if (!matchesGrid(grid)) buildGeometry(grid, z);
    colours.clear();
    const std::size_t count = vertices.size() / 3;
    colours.reserve(4 * count);
    for (std::size_t i = 0; i < count; ++i) {
        appendColour(baseColour[0], baseColour[1], baseColour[2], 0.5f);
    }
    coloursStale_ = true;
    buildSupportLines(grid);
}

void SupportDisplay::buildSupportLines(const SupportGrid& grid) {
    supportLines.clear();
    linesStale_ = true;
    const int cells = columns * rows;
    // firstHit must hold one offset per cell plus a final end, or no lines are built. The flag is
    // already set, so the old lines are replaced by none.
    if (cells <= 0 || grid.firstHit.size() != static_cast<std::size_t>(cells) + 1) return;
    // This is only a reservation: more lines simply grow the vector.
    supportLines.reserve(10 * 3 * static_cast<std::size_t>(cells));
    const double cell = grid.cellSize;
    for (int i = 0; i < cells; ++i) {
        // Here the cell index is walked directly as column + row * columns, and unoccupied cells
        // are included.
        const double x = (grid.originX + (i % columns) * cell) * 0.001;
        const double y = (grid.originY + (i / columns) * cell) * 0.001;
        const std::size_t begin = grid.hitBegin(i);
        // The whole height of the grid: every marked surface down to the one below it.
        for (std::size_t j = begin; j < grid.hitEnd(i); ++j) {
            if (!grid.needSupport[j]) continue;
            const double top = grid.hits[j].z * 0.001;
            // A marked surface's line runs down to the previous hit in the same cell, or to zero
            // for the lowest hit. For example, hits at 5000 and 12000 with the second marked give
            // a line from 12 mm down to 5 mm.
            const double bottom = j == begin ? 0.0 : grid.hits[j - 1].z * 0.001;
            appendPoint(supportLines, x, y, top);
            appendPoint(supportLines, x, y, bottom);
        }
    }
}

bool SupportDisplay::upload() {
    // Each flag is cleared only after its upload succeeds, so a failed buffer creation is retried
    // on the next draw. A failure also skips the later groups and stops the draw.
    if (geometryStale_) {
        if (!uploadArray(vertexBuffer_, vertices) || !uploadArray(indexBuffer_, indices) ||
            !uploadArray(outlineBuffer_, outlines)) {
            return false;
        }
        geometryStale_ = false;
    }
    if (coloursStale_) {
        if (!uploadArray(colourBuffer_, colours)) return false;
        coloursStale_ = false;
    }
    if (linesStale_) {
        if (!uploadArray(supportLineBuffer_, supportLines)) return false;
        linesStale_ = false;
    }
    return true;
}

void SupportDisplay::drawTriangles() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glPushMatrix();
    // Culling is off so the plane shows from above and below. The pushed attribute stacks restore
    // it and the client array states afterwards.
    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    colourBuffer_.bind();
    glColorPointer(4, GL_FLOAT, 0, nullptr);
    vertexBuffer_.bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    indexBuffer_.bind();
    // With the index buffer bound, the null pointer is an offset of zero into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    indexBuffer_.release();
    vertexBuffer_.release();
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

void SupportDisplay::drawLines(QOpenGLBuffer& buffer, int ends, bool black) {
    if (ends == 0) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glPushMatrix();
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    // Lighting is off so that glColor applies. Without black, the lines keep the colour the view
    // left current, and the pushed current state restores the colour afterwards.
    if (black) glColor3f(0.0f, 0.0f, 0.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    buffer.bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glDrawArrays(GL_LINES, 0, ends);
    buffer.release();
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

void SupportDisplay::draw() {
    // Drawing is skipped when no context is current, since upload needs one, and when a buffer
    // cannot be created.
    if (!built_ || !QOpenGLContext::currentContext() || !upload()) return;
    drawTriangles();
    drawLines(supportLineBuffer_, static_cast<int>(supportLines.size() / 3), false);
    drawLines(outlineBuffer_, static_cast<int>(outlines.size() / 3), true);
}

void SupportDisplay::drawPlane() {
    if (!built_ || !QOpenGLContext::currentContext() || !upload()) return;
    drawTriangles();
    // The support lines may be built and uploaded here too, but only draw shows them.
    drawLines(outlineBuffer_, static_cast<int>(outlines.size() / 3), true);
}
