#include "scene/volume_display.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "base/shortage_point.h"
#include "model/vbo_volume.h"
#include "model/zelk_volume.h"
#include "profiles/cartridge_status.h"
#include "scene/flat_lit_program.h"
#include "scene/pick_code.h"

namespace {

class GlBuffers : public DisplayBuffers {
public:
    // Without a current context Qt defers freeing the GL names to the context's share group.
    ~GlBuffers() override {
        vertexBuffer.destroy();
        normalBuffer.destroy();
        sharedVertexBuffer.destroy();
        indexBuffer.destroy();
    }
    // Every triangle corner on its own with the triangle's flat normal: for lit drawing that
    // the flat-lit program cannot do (wire frames, other lighting) and for callers that draw
    // from them (the analysis colours). Built at their first use; most models never need them.
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer normalBuffer{QOpenGLBuffer::VertexBuffer};
    // The mesh's own vertices, shared by the triangles through the index list, so each vertex
    // is transformed about once instead of six times: lit drawing through the flat-lit program
    // and every unlit pass (pick codes, masks).
    QOpenGLBuffer sharedVertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer{QOpenGLBuffer::IndexBuffer};
    std::uint64_t serial = 0;  // names this upload (see displayBuffersSerial)
    // The contexts whose GL names these are: another view's context knows other buffers
    // under the same names, or none.
    QOpenGLContextGroup* contexts = nullptr;
    int uploadedVertices = 0;  // three per triangle: the corners the index list names
    float radius = 0.0f;       // largest distance of an uploaded vertex from the frame's origin
};

GlBuffers* buffersOf(const VboVolume& placement) {
    return static_cast<GlBuffers*>(placement.display.get());
}

void setGlColour(const QColor& colour) {
    glColor4f(static_cast<GLfloat>(colour.redF()), static_cast<GLfloat>(colour.greenF()),
              static_cast<GLfloat>(colour.blueF()), static_cast<GLfloat>(colour.alphaF()));
}

// Per-corner normals for fixed-function lighting; or the shared vertices with the index list,
// for unlit passes and for the flat-lit program.
enum class Arrays { Lit, Unlit };

bool ensureCornerBuffers(const VboVolume& v);

bool beginDraw(VboVolume& v, bool wireframe, Arrays arrays) {
    uploadBuffers(v);
    if (!hasBuffers(v) || !v.volume) return false;
    if (arrays == Arrays::Lit && !ensureCornerBuffers(v)) return false;
    GlBuffers* b = buffersOf(v);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glMultMatrixd(v.frame.worldMatrix());
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (arrays == Arrays::Lit) {
        glEnableClientState(GL_NORMAL_ARRAY);
        b->vertexBuffer.bind();
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        b->normalBuffer.bind();
        glNormalPointer(GL_FLOAT, 0, nullptr);
        b->normalBuffer.release();
    } else {
        b->sharedVertexBuffer.bind();
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        b->sharedVertexBuffer.release();
        b->indexBuffer.bind();
    }
    return true;
}

void endDraw(VboVolume& v) {
    // Nothing may stay bound: Qt's text painting draws from client-side arrays.
    GlBuffers* b = buffersOf(v);
    b->vertexBuffer.release();
    b->indexBuffer.release();
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    glPopAttrib();
}

void drawFaces(const VboVolume& v, int firstFace, int endFace, Arrays arrays) {
    // Part ends may disagree with what was uploaded (a part table from a file, a mesh changed
    // since the last upload): never ask the GPU for vertices outside the buffer.
    const int faceCount = buffersOf(v)->uploadedVertices / 3;
    firstFace = std::clamp(firstFace, 0, faceCount);
    endFace = std::clamp(endFace, firstFace, faceCount);
    if (endFace <= firstFace) return;
    if (arrays == Arrays::Lit) {
        glDrawArrays(GL_TRIANGLES, 3 * firstFace, 3 * (endFace - firstFace));
    } else {
        const auto offset = static_cast<std::uintptr_t>(firstFace) * 3 * sizeof(GLuint);
        glDrawElements(GL_TRIANGLES, 3 * (endFace - firstFace), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
    }
}

// Storage for a new buffer's contents: the buffer's own, mapped, where the driver gives it, so
// that the contents are written once and never copied; else an array uploaded at the end.
class BufferFill {
public:
    BufferFill(QOpenGLBuffer& buffer, std::size_t bytes) : buffer_(buffer), bytes_(bytes) {
        if (bytes_ > static_cast<std::size_t>(std::numeric_limits<int>::max())) return;
        buffer_.bind();
        buffer_.allocate(static_cast<int>(bytes_));
        data_ = buffer_.mapRange(0, static_cast<int>(bytes_),
                                 QOpenGLBuffer::RangeWrite | QOpenGLBuffer::RangeInvalidateBuffer);
        buffer_.release();
        if (!data_) {
            fallback_.resize(bytes_);
            data_ = fallback_.data();
        }
    }
    BufferFill(const BufferFill&) = delete;
    BufferFill& operator=(const BufferFill&) = delete;
    // Null when the buffer cannot hold that many bytes.
    template <typename T>
    T* data() const {
        return static_cast<T*>(data_);
    }
    // False when the contents did not reach the buffer (a driver may drop a mapped buffer's
    // contents; the caller then builds the buffers again at the next draw).
    bool finish() {
        if (!data_) return false;
        buffer_.bind();
        bool ok = true;
        if (fallback_.empty()) {
            ok = buffer_.unmap();
        } else {
            buffer_.allocate(fallback_.data(), static_cast<int>(bytes_));
        }
        buffer_.release();
        data_ = nullptr;
        return ok;
    }

private:
    QOpenGLBuffer& buffer_;
    std::size_t bytes_;
    void* data_ = nullptr;
    std::vector<unsigned char> fallback_;
};

// Face loops over more faces than this share the work among the OpenMP threads.
constexpr std::ptrdiff_t kParallelFaces = VboVolume::kParallelVertices;

// The face corners as the index list of the unlit draws; returns the largest distance of a
// used vertex from the frame's origin (mm).
float fillIndices(const std::vector<MeshFace>& faces, const std::vector<QVector3D>& scaled,
                  GLuint* out) {
    const auto count = static_cast<std::ptrdiff_t>(faces.size());
    float radius = 0.0f;
#pragma omp parallel for schedule(static) reduction(max : radius) if (count > kParallelFaces)
    for (std::ptrdiff_t f = 0; f < count; ++f) {
        const MeshFace& face = faces[static_cast<std::size_t>(f)];
        for (int k = 0; k < 3; ++k) {
            const std::int32_t corner = face.corners[static_cast<std::size_t>(k)];
            out[3 * f + k] = static_cast<GLuint>(corner);
            radius = std::max(radius, scaled[static_cast<std::size_t>(corner)].length());
        }
    }
    return radius;
}

// Builds the per-corner buffers from the mesh as uploaded; false when they cannot be built
// (the mesh no longer has the uploaded face count, or no buffer could be made).
bool ensureCornerBuffers(const VboVolume& v) {
    GlBuffers* b = buffersOf(v);
    if (!b || !v.volume) return false;
    if (b->vertexBuffer.isCreated() && b->normalBuffer.isCreated()) return true;
    const std::size_t corners = v.volume->faces.size() * 3;
    if (corners != static_cast<std::size_t>(b->uploadedVertices)) return false;
    std::vector<QVector3D> scaled(v.volume->vertices.size());
    v.writeScaledVertices(scaled.data());
    QOpenGLBuffer vertexBuffer(QOpenGLBuffer::VertexBuffer);
    QOpenGLBuffer normalBuffer(QOpenGLBuffer::VertexBuffer);
    if (!vertexBuffer.create() || !normalBuffer.create()) {
        vertexBuffer.destroy();
        normalBuffer.destroy();
        return false;
    }
    bool ok = false;
    try {
        // Their storage is the driver's, or an array of ours where the driver maps none.
        shortagepoint::reached("corner buffers");
        BufferFill vertices(vertexBuffer, corners * sizeof(QVector3D));
        BufferFill normals(normalBuffer, corners * sizeof(QVector3D));
        ok = vertices.data<QVector3D>() && normals.data<QVector3D>();
        if (ok) {
            v.writeTriangleBuffers(scaled.data(), vertices.data<QVector3D>(),
                                   normals.data<QVector3D>());
        }
        // Both finish, so that neither stays mapped.
        ok = vertices.finish() && ok;
        ok = normals.finish() && ok;
    } catch (const std::bad_alloc&) {
        // No GL name is left behind (a mapped buffer is unmapped as it goes); the caller's
        // command ends with its message.
        vertexBuffer.destroy();
        normalBuffer.destroy();
        throw;
    }
    if (!ok) {
        vertexBuffer.destroy();
        normalBuffer.destroy();
        return false;
    }
    b->vertexBuffer = vertexBuffer;
    b->normalBuffer = normalBuffer;
    return true;
}

}  // namespace

bool hasBuffers(const VboVolume& placement) {
    const GlBuffers* b = buffersOf(placement);
    return b && b->sharedVertexBuffer.isCreated() && b->indexBuffer.isCreated();
}

void uploadBuffers(VboVolume& v) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!v.displayStale && hasBuffers(v) && context &&
        buffersOf(v)->contexts == context->shareGroup()) {
        return;
    }
    if (!v.volume || v.volume->faces.empty() || !context) return;
    v.display.reset();
    static_assert(sizeof(QVector3D) == 3 * sizeof(float), "buffers hold three floats per vertex");
    auto b = std::make_unique<GlBuffers>();
    if (!b->sharedVertexBuffer.create() || !b->indexBuffer.create()) return;
    const std::vector<MeshFace>& faces = v.volume->faces;
    // The scaled mesh vertices, made once and uploaded as they are.
    std::vector<QVector3D> scaled(v.volume->vertices.size());
    v.writeScaledVertices(scaled.data());
    b->sharedVertexBuffer.bind();
    b->sharedVertexBuffer.allocate(scaled.data(),
                                   static_cast<int>(scaled.size() * sizeof(QVector3D)));
    b->sharedVertexBuffer.release();

    const std::size_t corners = faces.size() * 3;
    BufferFill indices(b->indexBuffer, corners * sizeof(GLuint));
    if (!indices.data<GLuint>()) return;
    b->radius = fillIndices(faces, scaled, indices.data<GLuint>());
    if (!indices.finish()) return;

    static std::uint64_t uploads = 0;  // GUI thread only, like every GL call here
    b->serial = ++uploads;
    b->contexts = context->shareGroup();
    b->uploadedVertices = static_cast<int>(corners);
    v.display = std::move(b);
    v.displayStale = false;
}

void drawVolume(VboVolume& v, bool wireframe, bool perPart) {
    // Filled faces are drawn from the shared vertices: unlit when lighting is off (the normals
    // would not count), else through the flat-lit program where it gives what fixed-function
    // lighting gives. Everything else uses the per-corner normals.
    Arrays arrays = Arrays::Lit;
    QOpenGLShaderProgram* program = nullptr;
    if (!wireframe) {
        if (!glIsEnabled(GL_LIGHTING)) {
            arrays = Arrays::Unlit;
        } else {
            program = bindFlatLitProgram();
            if (program) arrays = Arrays::Unlit;
        }
    }
    if (!beginDraw(v, wireframe, arrays)) {
        if (program) program->release();
        return;
    }
    if (perPart && !v.outOfRange) {
        int begin = 0;
        for (const MeshPart& part : v.volume->parts) {
            setGlColour(part.colour.alpha() != 0
                            ? part.colour
                            : CartridgeStatus::getCartridgeColor(part.cartridgeIndex));
            drawFaces(v, begin, part.faceEnd, arrays);
            begin = part.faceEnd;
        }
    } else {
        drawFaces(v, 0, static_cast<int>(v.volume->faces.size()), arrays);
    }
    endDraw(v);
    if (program) program->release();
}

void drawVolumeUnlit(VboVolume& v) {
    if (!beginDraw(v, false, Arrays::Unlit)) return;
    drawFaces(v, 0, static_cast<int>(v.volume->faces.size()), Arrays::Unlit);
    endDraw(v);
}

void drawVolumePickColours(VboVolume& v, int objectIndex) {
    if (!beginDraw(v, false, Arrays::Unlit)) return;
    int begin = 0;
    int k = 0;
    for (const MeshPart& part : v.volume->parts) {
        const PickColour code = pickColourFor(objectIndex, k);
        glColor3ub(code.red, code.green, code.blue);
        drawFaces(v, begin, part.faceEnd, Arrays::Unlit);
        begin = part.faceEnd;
        ++k;
    }
    endDraw(v);
}

void drawVolumePart(VboVolume& v, int part, bool wireframe) {
    if (!v.volume || part < 0 || part >= static_cast<int>(v.volume->parts.size())) return;
    if (!beginDraw(v, wireframe, Arrays::Unlit)) return;
    const auto index = static_cast<std::size_t>(part);
    drawFaces(v, part == 0 ? 0 : v.volume->parts[index - 1].faceEnd, v.volume->parts[index].faceEnd,
              Arrays::Unlit);
    endDraw(v);
}

unsigned vertexBufferId(const VboVolume& v) {
    return hasBuffers(v) && ensureCornerBuffers(v) ? buffersOf(v)->vertexBuffer.bufferId() : 0;
}

unsigned normalBufferId(const VboVolume& v) {
    return hasBuffers(v) && ensureCornerBuffers(v) ? buffersOf(v)->normalBuffer.bufferId() : 0;
}

std::uint64_t displayBuffersSerial(const VboVolume& v) {
    return hasBuffers(v) ? buffersOf(v)->serial : 0;
}

float displayRadius(const VboVolume& v) { return hasBuffers(v) ? buffersOf(v)->radius : 0.0f; }

int uploadedVertexCount(const VboVolume& v) {
    return hasBuffers(v) ? buffersOf(v)->uploadedVertices : 0;
}
