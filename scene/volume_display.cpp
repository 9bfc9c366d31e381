#include "scene/volume_display.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <algorithm>
#include <vector>

#include "model/vbo_volume.h"
#include "model/zelk_volume.h"
#include "profiles/cartridge_status.h"
#include "scene/pick_code.h"

namespace {

class GlBuffers : public DisplayBuffers {
public:
    // Without a current context Qt defers freeing the GL names to the context's share group.
    ~GlBuffers() override {
        vertexBuffer.destroy();
        normalBuffer.destroy();
    }
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer normalBuffer{QOpenGLBuffer::VertexBuffer};
    int uploadedVertices = 0;  // vertices held by the buffers
    float radius = 0.0f;       // largest distance of an uploaded vertex from the frame's origin
};

GlBuffers* buffersOf(const VboVolume& placement) {
    return static_cast<GlBuffers*>(placement.display.get());
}

void setGlColour(const QColor& colour) {
    glColor4f(static_cast<GLfloat>(colour.redF()), static_cast<GLfloat>(colour.greenF()),
              static_cast<GLfloat>(colour.blueF()), static_cast<GLfloat>(colour.alphaF()));
}

bool beginDraw(VboVolume& v, bool wireframe) {
    uploadBuffers(v);
    if (!hasBuffers(v) || !v.volume) return false;
    GlBuffers* b = buffersOf(v);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glMultMatrixd(v.frame.worldMatrix());
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    b->vertexBuffer.bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    b->normalBuffer.bind();
    glNormalPointer(GL_FLOAT, 0, nullptr);
    b->normalBuffer.release();
    return true;
}

void endDraw(VboVolume& v) {
    buffersOf(v)->vertexBuffer.release();
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    glPopAttrib();
}

void drawFaces(const VboVolume& v, int firstFace, int endFace) {
    // Part ends may disagree with what was uploaded (a part table from a file, a mesh changed
    // since the last upload): never ask the GPU for vertices outside the buffer.
    const int faceCount = buffersOf(v)->uploadedVertices / 3;
    firstFace = std::clamp(firstFace, 0, faceCount);
    endFace = std::clamp(endFace, firstFace, faceCount);
    if (endFace > firstFace) glDrawArrays(GL_TRIANGLES, 3 * firstFace, 3 * (endFace - firstFace));
}

}  // namespace

bool hasBuffers(const VboVolume& placement) {
    const GlBuffers* b = buffersOf(placement);
    return b && b->vertexBuffer.isCreated() && b->normalBuffer.isCreated();
}

void uploadBuffers(VboVolume& v) {
    if (!v.displayStale && hasBuffers(v)) return;
    if (!v.volume || v.volume->faces.empty() || !QOpenGLContext::currentContext()) return;
    v.display.reset();
    std::vector<QVector3D> vertices;
    std::vector<QVector3D> normals;
    v.buildTriangleBuffers(vertices, normals);
    const int bytes = static_cast<int>(vertices.size() * sizeof(QVector3D));
    static_assert(sizeof(QVector3D) == 3 * sizeof(float), "buffers hold three floats per vertex");
    auto b = std::make_unique<GlBuffers>();
    if (!b->vertexBuffer.create() || !b->normalBuffer.create()) return;
    b->vertexBuffer.bind();
    b->vertexBuffer.allocate(vertices.data(), bytes);
    b->vertexBuffer.release();
    b->normalBuffer.bind();
    b->normalBuffer.allocate(normals.data(), bytes);
    b->normalBuffer.release();
    b->uploadedVertices = static_cast<int>(vertices.size());
    for (const QVector3D& vertex : vertices) b->radius = std::max(b->radius, vertex.length());
    v.display = std::move(b);
    v.displayStale = false;
}

void drawVolume(VboVolume& v, bool wireframe, bool perPart) {
    if (!beginDraw(v, wireframe)) return;
    if (perPart && !v.outOfRange) {
        int begin = 0;
        for (const MeshPart& part : v.volume->parts) {
            setGlColour(part.colour.alpha() != 0
                            ? part.colour
                            : CartridgeStatus::getCartridgeColor(part.cartridgeIndex));
            drawFaces(v, begin, part.faceEnd);
            begin = part.faceEnd;
        }
    } else {
        drawFaces(v, 0, static_cast<int>(v.volume->faces.size()));
    }
    endDraw(v);
}

void drawVolumePickColours(VboVolume& v, int objectIndex) {
    if (!beginDraw(v, false)) return;
    int begin = 0;
    int k = 0;
    for (const MeshPart& part : v.volume->parts) {
        const PickColour code = pickColourFor(objectIndex, k);
        glColor3ub(code.red, code.green, code.blue);
        drawFaces(v, begin, part.faceEnd);
        begin = part.faceEnd;
        ++k;
    }
    endDraw(v);
}

void drawVolumePart(VboVolume& v, int part, bool wireframe) {
    if (!v.volume || part < 0 || part >= static_cast<int>(v.volume->parts.size())) return;
    if (!beginDraw(v, wireframe)) return;
    const auto index = static_cast<std::size_t>(part);
    drawFaces(v, part == 0 ? 0 : v.volume->parts[index - 1].faceEnd,
              v.volume->parts[index].faceEnd);
    endDraw(v);
}

unsigned vertexBufferId(const VboVolume& v) {
    return hasBuffers(v) ? buffersOf(v)->vertexBuffer.bufferId() : 0;
}

unsigned normalBufferId(const VboVolume& v) {
    return hasBuffers(v) ? buffersOf(v)->normalBuffer.bufferId() : 0;
}

float displayRadius(const VboVolume& v) { return hasBuffers(v) ? buffersOf(v)->radius : 0.0f; }

int uploadedVertexCount(const VboVolume& v) {
    return hasBuffers(v) ? buffersOf(v)->uploadedVertices : 0;
}
