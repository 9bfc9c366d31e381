/*
 * Analyses one model's wall thickness and overhang and draws the results. prepareModel writes
 * whole-micrometre positions and slices the model into layers. calculateThickness measures the
 * layers in parallel, then flattens every outline into one float array plus a table of line loops.
 * calculateFaceNormals and then updateOverhang flag and colour each face. The colour passes only
 * rebuild float arrays and mark them stale; the draw calls upload stale arrays into GL buffers of
 * the current share group.
 */
#include "analysis/volume_analyzer.h"

#include <omp.h>

#include <QCoreApplication>
#include <QFont>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "analysis/analysis_host.h"
#include "analysis/thickness_measure.h"
#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "model/vertex_merge_table.h"
#include "model/zelk_volume.h"
#include "profiles/profile_converter.h"
#include "scene/volume_display.h"

namespace {

// Repair bits of the engine settings' fixHorrible.
constexpr int kFixUnionBits = 0x1 | 0x2 | 0x8;
// Single bits, passed to the slicer as on or off flags.
constexpr int kFixExtensiveStitching = 0x4;
constexpr int kFixKeepOpen = 0x10;

QString tr(const char* text) { return QCoreApplication::translate("VolumeAnalyzer", text); }

// Pushes times copies of the colour as red, green and blue floats from 0 to 1: once per outline
// point, or three times per face so that each corner gets it.
void appendColour(std::vector<float>& target, const QColor& colour, int times) {
    for (int i = 0; i < times; ++i) {
        target.push_back(static_cast<float>(colour.redF()));
        target.push_back(static_cast<float>(colour.greenF()));
        target.push_back(static_cast<float>(colour.blueF()));
    }
}

// Makes the buffer anew with the whole vector and needs a current context. On false the caller
// returns with its stale flag still set, so the next draw tries again. 1000 points are 3000
// floats, 12000 bytes.
template <typename T>
bool upload(QOpenGLBuffer& buffer, const std::vector<T>& data) {
    if (buffer.isCreated()) buffer.destroy();
    if (!buffer.create()) return false;
    buffer.bind();
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer.allocate(data.data(), static_cast<int>(data.size() * sizeof(T)));
    buffer.release();
    return true;
}

}  // namespace

// The analysis's own GL buffers: all outline points in one vertex and one colour buffer (each
// polygon a line loop of its slice), and the overhang colours. They belong to the context
// group they were made in; a view of another group gets new ones.
struct VolumeAnalyzer::GlBuffers {
    ~GlBuffers() {
        outlineVertices.destroy();
        outlineColours.destroy();
        overhangColours.destroy();
    }
    QOpenGLBuffer outlineVertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer outlineColours{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer overhangColours{QOpenGLBuffer::VertexBuffer};
    // The share group the buffers were made in, compared by usable with the current context's
    // group.
    QOpenGLContextGroup* contexts = nullptr;
};

VolumeAnalyzer::VolumeAnalyzer() = default;

VolumeAnalyzer::~VolumeAnalyzer() = default;

// Leaves the GL buffers in place but marks all three stale, so the next draw uploads what the next
// analysis builds.
void VolumeAnalyzer::clear() {
    mainWindow = nullptr;
    volume = nullptr;
    thickness.clear();
    pointNormals.clear();
    pointColours.clear();
    faceNormals.clear();
    overhangFlags.clear();
    loops.clear();
    outlineVertices.clear();
    outlineColours.clear();
    overhangColours.clear();
    outlineVerticesStale = true;
    outlineColoursStale = true;
    overhangColoursStale = true;
}

void VolumeAnalyzer::prepareModel() {
    // Does nothing until both the model and the host are set.
    if (!volume || !mainWindow) return;
    // Whole micrometres of the placed positions, truncated toward zero; the lowest point goes
    // onto the plate (a model that floats is lowered by at most 999 um: it stands on the plate
    // already unless something else moved it).
    const std::vector<QVector3D> scaled = volume->placement.getScaledVertices();
    const std::size_t count = std::min(scaled.size(), volume->vertices.size());
    int zmin = 999;
    for (std::size_t k = 0; k < count; ++k) {
        const qglviewer::Vec p = volume->placement.placed(scaled[k]);
        IntPoint3& micrometres = volume->vertices[k].ipos;
        micrometres.x = VertexMergeTable::toMicrometres(p.x);
        micrometres.y = VertexMergeTable::toMicrometres(p.y);
        micrometres.z = VertexMergeTable::toMicrometres(p.z);
        zmin = std::min(zmin, micrometres.z);
    }
    // A lowest z of −250 gives zmin −250 and raises every z by 250. A lowest z of 400 lowers all
    // by 400. A lowest z of 5000 leaves zmin at 999.
    if (zmin != 0) {
        std::printf("auto On Platform\n");
        std::fflush(stdout);
        for (std::size_t k = 0; k < count; ++k) volume->vertices[k].ipos.z -= zmin;
    }
    volume->minCorner();
    volume->maxCorner();

    VolumeContainer& scene = mainWindow->analysisScene();
    scene.minCorner = volume->cornerMin;
    scene.maxCorner = volume->cornerMax;
    // Corners (0, 0, 0) and (20000, 10000, 5000) give a size of 20000 by 10000 by 5000
    // micrometres.
    scene.sceneSize = IntPoint3{volume->cornerMax.x - volume->cornerMin.x,
                                volume->cornerMax.y - volume->cornerMin.y,
                                volume->cornerMax.z - volume->cornerMin.z};

    // Only the layer heights and the repair switches are used; all come from the common
    // profile folded into the all-zero analysis profile.
    ConfigSettings& config = mainWindow->analysisConfig();
    ProfileConverter().buildConfigSettings(mainWindow->analysisProfile(),
                                           mainWindow->analysisCommonProfile(), config);
    // The first cut is half a layer below the top of the first layer: a first layer of 300 with
    // layers of 200 gives 200.
    const int firstZ = config.initialLayerThickness - config.layerThickness / 2;
    const bool keepOpen = (config.fixHorrible & kFixKeepOpen) != 0;
    const bool stitching = (config.fixHorrible & kFixExtensiveStitching) != 0;
    // The islands are unions of the outlines whenever any union repair is on; the split takes
    // that as its first repair bit.
    const int repair = (config.fixHorrible & kFixUnionBits) != 0 ? 1 : 0;
    // Emptied first because the temporary slicer is built before the assignment; otherwise the old
    // and new polygons would be held at once.
    volume->slicer.planes.clear();
    volume->slicer = MeshSlicer(volume, firstZ, config.layerThickness, keepOpen, stitching);
    std::vector<SlicePlane>& planes = volume->slicer.planes;
    volume->layers.clear();
    volume->layers.resize(planes.size());
    for (std::size_t i = 0; i < planes.size(); ++i) {
        MeshSlicer::splitLayerIntoParts(volume->layers[i], planes[i], repair);
        // The layer holds the outlines now; the plane keeps only its height.
        PolygonSet().swap(planes[i].polygons);
        // Swapping with an empty set also frees the capacity, which clear would keep.
        PolygonSet().swap(planes[i].openPolylines);
    }
}

// Writes only the slot at index layer of the two outer lists, which calculateThickness sizes
// before its loop. Parallel calls therefore never resize a list another thread reads.
void VolumeAnalyzer::measureLayer(std::size_t layer) {
    const std::vector<MeshLayerPart>& parts = volume->layers[layer].parts;
    thickness[layer].resize(parts.size());
    pointNormals[layer].resize(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        PartThickness measured = measurePartThickness(parts[p].outline);
        thickness[layer][p] = std::move(measured.thickness);
        pointNormals[layer][p] = std::move(measured.normals);
    }
}

// Returns false also when no model is set. A model with no layers skips the progress box and
// returns true with empty outlines.
bool VolumeAnalyzer::calculateThickness() {
    if (!volume) return false;
    const int layerCount = static_cast<int>(volume->layers.size());
    thickness.assign(volume->layers.size(), {});
    pointNormals.assign(volume->layers.size(), {});
    if (layerCount > 0) {
        QProgressDialog progress(tr("Calculating Thickness.."), tr("Cancel"), 0, layerCount,
                                 mainWindow ? mainWindow->analysisParent() : nullptr);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(1);
        progress.setWindowTitle(tr("Calculating.."));
        progress.setFont(QFont(QStringLiteral("arial"), 10));
        progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);

        // Each layer writes only its own slots. The GUI thread (number 0) alone reports progress
        // and reads the Cancel button; every thread stops taking layers once it was pressed, or
        // once a layer ran out of memory, which this thread then raises.
        std::atomic<bool> cancelled{false};
        ParallelMemoryGuard memory;
#pragma omp parallel for schedule(dynamic)
        for (int layer = 0; layer < layerCount; ++layer) {
            memory.run([&] {
                if (cancelled.load()) return;
                measureLayer(static_cast<std::size_t>(layer));
                // Widgets belong to the GUI thread, and in an OpenMP parallel region that thread
                // is number 0, so only it touches the dialog.
                if (omp_get_thread_num() == 0) {
                    if (progress.wasCanceled()) {
                        cancelled.store(true);
                    } else {
                        // On a modal box, setValue processes events, which is when a Cancel click
                        // gets through; so wasCanceled is read again right after.
                        progress.setValue(layer);
                        if (progress.wasCanceled()) cancelled.store(true);
                    }
                }
            });
        }
        if (memory.failed()) {
            // Nothing of a measurement that ran short is kept: its memory goes back at once.
            decltype(thickness)().swap(thickness);
            decltype(pointNormals)().swap(pointNormals);
            memory.rethrowIfFailed();
        }
        if (cancelled.load()) {
            std::printf("canceled!\n");
            std::fflush(stdout);
            return false;
        }
    }
    // Built only after every layer was measured, so the points line up with the thickness lists
    // that the colours come from.
    buildOutlineVertices();
    return true;
}

void VolumeAnalyzer::buildOutlineVertices() {
    loops.clear();
    outlineVertices.clear();
    for (const MeshLayer& layer : volume->layers) {
        // Slice heights and points are in micrometres and the arrays in millimetres: sliceZ 200
        // becomes 0.2, and X 12500 becomes 12.5.
        const float z = static_cast<float>(layer.sliceZ * 0.001);
        for (const MeshLayerPart& part : layer.parts) {
            for (const Polygon& polygon : part.outline) {
                // first counts points, not floats: a first polygon of 4 points gives Loop{0, 4},
                // and the next starts at 4.
                loops.push_back(Loop{static_cast<int>(outlineVertices.size() / 3),
                                     static_cast<int>(polygon.size())});
                for (const IntPoint& point : polygon) {
                    outlineVertices.push_back(static_cast<float>(point.X * 0.001));
                    outlineVertices.push_back(static_cast<float>(point.Y * 0.001));
                    outlineVertices.push_back(z);
                }
            }
        }
    }
    outlineVerticesStale = true;
}

void VolumeAnalyzer::calculateFaceNormals() {
    faceNormals.assign(volume ? volume->faces.size() : 0, QVector3D());
    if (!volume) return;
    const std::vector<MeshVertex>& vertices = volume->vertices;
    for (std::size_t f = 0; f < volume->faces.size(); ++f) {
        const auto& corners = volume->faces[f].corners;
        const IntPoint3& a = vertices[static_cast<std::size_t>(corners[0])].ipos;
        const IntPoint3& b = vertices[static_cast<std::size_t>(corners[1])].ipos;
        const IntPoint3& c = vertices[static_cast<std::size_t>(corners[2])].ipos;
        // A face lying on the plate never overhangs, whatever its winding.
        if (a.z < 1 && b.z < 1 && c.z < 1) {
            faceNormals[f] = QVector3D(0.0f, 0.0f, 1.0f);
            continue;
        }
        const QVector3D v0(static_cast<float>(a.x), static_cast<float>(a.y),
                           static_cast<float>(a.z));
        const QVector3D v1(static_cast<float>(b.x), static_cast<float>(b.y),
                           static_cast<float>(b.z));
        const QVector3D v2(static_cast<float>(c.x), static_cast<float>(c.y),
                           static_cast<float>(c.z));
        // The normal follows the corner order: (0, 0), (1, 0), (1, 1) at one height,
        // counter-clockwise seen from above, gives (0, 0, 1).
        faceNormals[f] = QVector3D::crossProduct(v1 - v0, v2 - v1).normalized();
    }
}

void VolumeAnalyzer::updateThicknessColours(double threshold) {
    const QColor blue = QColor::fromHsv(240, 255, 255).toRgb();
    const QColor red(255, 0, 0);
    pointColours.resize(thickness.size());
    outlineColours.clear();
    // Three floats per point, as in the vertex array; drawThickness uploads the colours only when
    // the two sizes match.
    outlineColours.reserve(outlineVertices.size());
    for (std::size_t l = 0; l < thickness.size(); ++l) {
        pointColours[l].resize(thickness[l].size());
        for (std::size_t p = 0; p < thickness[l].size(); ++p) {
            pointColours[l][p].resize(thickness[l][p].size());
            for (std::size_t k = 0; k < thickness[l][p].size(); ++k) {
                const std::vector<double>& values = thickness[l][p][k];
                std::vector<QColor>& colours = pointColours[l][p][k];
                colours.resize(values.size());
                for (std::size_t i = 0; i < values.size(); ++i) {
                    // Exactly at the threshold counts as thick: at 0.40, a value of 0.40 is blue
                    // and 0.39 is red.
                    colours[i] = values[i] >= threshold ? blue : red;
                    appendColour(outlineColours, colours[i], 1);
                }
            }
        }
    }
    outlineColoursStale = true;
}

void VolumeAnalyzer::updateOverhang(double angle) {
    // A face is flagged when −z of its normal exceeds s. At 60 degrees s ≈ 0.866: z = −1 is
    // flagged, z = −0.5 is not. At 0 any face facing down is flagged, and at 90 none is. Plate
    // faces and zero normals are never flagged from 0 to 90.
    const double s = std::sin(angle * 3.141592653589793 / 180.0);
    overhangFlags.assign(faceNormals.size(), false);
    overhangColours.clear();
    overhangColours.reserve(faceNormals.size() * 9);
    for (std::size_t f = 0; f < faceNormals.size(); ++f) {
        overhangFlags[f] = s < -static_cast<double>(faceNormals[f].z());
        appendColour(overhangColours, overhangFlags[f] ? QColor(255, 0, 0) : QColor(0, 0, 255), 3);
    }
    overhangColoursStale = true;
}

namespace {

// True when the buffers exist in the current context's group; otherwise they are dropped, so
// that everything is uploaded again.
bool usable(QOpenGLContext* context, QOpenGLContextGroup* group) {
    return context && group == context->shareGroup();
}

}  // namespace

void VolumeAnalyzer::drawThickness() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Nothing is drawn before a measurement or without a current context.
    if (!context || outlineVertices.empty()) return;
    // A missing set or one from another share group is replaced, and every array is marked stale
    // so that all are uploaded into the new buffers.
    if (!gl || !usable(context, gl->contexts)) {
        gl = std::make_unique<GlBuffers>();
        gl->contexts = context->shareGroup();
        outlineVerticesStale = outlineColoursStale = overhangColoursStale = true;
    }
    if (outlineVerticesStale) {
        if (!upload(gl->outlineVertices, outlineVertices)) return;
        outlineVerticesStale = false;
    }
    if (outlineColoursStale) {
        if (outlineColours.size() != outlineVertices.size()) return;  // not coloured yet
        if (!upload(gl->outlineColours, outlineColours)) return;
        outlineColoursStale = false;
    }
    // glPushAttrib does not save client array state, so each array enabled here is disabled again
    // by hand before the pops.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glLineWidth(2.0f);
    glDisable(GL_LIGHTING);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    gl->outlineColours.bind();
    // Each pointer keeps the buffer bound when it was set, so the vertex buffer can be released
    // before drawing.
    glColorPointer(3, GL_FLOAT, 0, nullptr);
    gl->outlineVertices.bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    gl->outlineVertices.release();
    // The outlines are in world millimetres: no model matrix.
    for (const Loop& loop : loops) glDrawArrays(GL_LINE_LOOP, loop.first, loop.count);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glPopMatrix();
    glPopAttrib();
}

void VolumeAnalyzer::drawOverhang() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || !volume || overhangColours.empty()) return;
    VboVolume& placement = volume->placement;
    // Vertices and normals come from the model's own buffers; only the colours come from the
    // analysis.
    uploadBuffers(placement);
    const int vertexCount = uploadedVertexCount(placement);
    // The colours follow the faces; a model changed since the analysis is not coloured.
    if (!hasBuffers(placement) ||
        static_cast<std::size_t>(vertexCount) * 3 != overhangColours.size())
        return;
    if (!gl || !usable(context, gl->contexts)) {
        gl = std::make_unique<GlBuffers>();
        gl->contexts = context->shareGroup();
        outlineVerticesStale = outlineColoursStale = overhangColoursStale = true;
    }
    if (overhangColoursStale) {
        if (!upload(gl->overhangColours, overhangColours)) return;
        overhangColoursStale = false;
    }
    QOpenGLFunctions* f = context->functions();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    // Unlike the outlines, the model's buffers are in the model's frame, so its world matrix is
    // applied.
    glMultMatrixd(placement.frame.worldMatrix());
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_LIGHTING);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    gl->overhangColours.bind();
    glColorPointer(3, GL_FLOAT, 0, nullptr);
    f->glBindBuffer(GL_ARRAY_BUFFER, vertexBufferId(placement));
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    f->glBindBuffer(GL_ARRAY_BUFFER, normalBufferId(placement));
    glNormalPointer(GL_FLOAT, 0, nullptr);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glPopMatrix();
    glPopAttrib();
}
