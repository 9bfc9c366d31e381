#pragma once

// The support raster of the scene drawn as a horizontal plane at one layer height: one vertex
// per occupied grid cell, two triangles per block of four occupied cells, the grid's footprint
// outlines as black lines and a vertical line under every surface that is marked for support.
// The view keeps two: the support edit view's plane, coloured per cell by the edit layer's
// state, and the colour-by-layer view's plane in one plain colour.
//
// The arrays are built on the CPU by build, buildPlane, updateColors and fillPlainColors, which
// need no GL context; draw and drawPlane upload what changed and draw it, with the view's
// context current. The CPU arrays stay after the upload: they are small (one vertex per cell)
// and a recolouring rebuilds them in place. Coordinates are the engine's, in millimetres; the
// view translates them by the engine's model offset. GUI thread only.

#include <QOpenGLBuffer>
#include <array>
#include <cstdint>
#include <vector>

class SupportEditLayer;
class SupportGrid;

class SupportDisplay {
public:
    SupportDisplay();
    // Without a current context Qt frees the buffers when their context is next current.
    ~SupportDisplay();
    SupportDisplay(const SupportDisplay&) = delete;
    SupportDisplay& operator=(const SupportDisplay&) = delete;

    // The plane, its outlines and the cell map at height z (mm), coloured by the edit layer's
    // cell states; the edit layer must already stand at the same height.
    void build(const SupportGrid& grid, const SupportEditLayer& editLayer, double z);
    // The colours from the edit layer's cell states, and the support lines. A grid that the
    // engine rebuilt since the last build (other size, origin or occupied cells) gets its
    // geometry rebuilt first at the last height, so the colours always match the vertices.
    void updateColors(const SupportGrid& grid, const SupportEditLayer& editLayer);
    // As build, with every vertex in the base colour.
    void buildPlane(const SupportGrid& grid, double z);
    // The base colour at half opacity for every vertex, and the support lines; the geometry as
    // updateColors treats it.
    void fillPlainColors(const SupportGrid& grid);

    // The plane, the support lines and the outlines (the edit view).
    void draw();
    // The plane and the outlines (the colour-by-layer view).
    void drawPlane();
    // Frees the GPU buffers at once; with the context they were made in current.
    void releaseBuffers();

    // Whether anything was built.
    bool built() const { return built_; }

    // The arrays as built: three floats per vertex and per line end (mm), four per colour
    // (raw channel values: 255 and 172 both saturate to full intensity when drawn), three
    // indices per triangle, and per grid cell (column + row * columns) its vertex or -1.
    std::vector<float> vertices;
    std::vector<float> colours;
    std::vector<std::uint32_t> indices;
    std::vector<float> supportLines;
    std::vector<float> outlines;
    std::vector<int> cellMap;
    double z = 0.0;  // mm, the height of the last build
    int columns = 0;
    int rows = 0;
    const std::array<float, 3> baseColour{{172.0f, 172.0f, 172.0f}};

private:
    // Plane and outlines at height; the colours are left to the caller.
    void buildGeometry(const SupportGrid& grid, double height);
    // True when the geometry was built from a grid of this size, origin and occupied cells.
    bool matchesGrid(const SupportGrid& grid) const;
    void buildSupportLines(const SupportGrid& grid);
    void appendColour(float r, float g, float b, float a);
    // Uploads the arrays that changed since their last upload; false when a buffer cannot be
    // created.
    bool upload();
    void drawTriangles();
    void drawLines(QOpenGLBuffer& buffer, int ends, bool black);

    bool built_ = false;
    bool geometryStale_ = false;
    bool coloursStale_ = false;
    bool linesStale_ = false;
    // What the geometry was built from, to tell a rebuilt grid.
    std::int64_t originX_ = 0;
    std::int64_t originY_ = 0;
    int cellSize_ = 0;
    std::vector<std::uint8_t> occupied_;

    QOpenGLBuffer vertexBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer colourBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer_{QOpenGLBuffer::IndexBuffer};
    QOpenGLBuffer supportLineBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer outlineBuffer_{QOpenGLBuffer::VertexBuffer};
};
