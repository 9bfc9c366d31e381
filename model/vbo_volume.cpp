/*
 * Holds a mesh's placement for display: vertices are centred on their bounding-box centre, scaled
 * by a baked and a pending matrix, then placed in the world through a frame. Move, rotate and
 * scale edits change the frame or scale state, set a moved, rotated or scaled flag, and most of
 * them refresh the cached world bounds and size. Scale changes also mark the GL display stale so
 * it is rebuilt. Vertex, triangle, normal, bounds and radius queries recompute from the mesh on
 * each call, with OpenMP splitting the loops once the count passes a threshold. Size-based scaling
 * reads the cached size, so the bounds must be current first.
 */
#include "model/vbo_volume.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/zelk_volume.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The quaternion's rotation matrix (doubles) as a single-precision 4x4 matrix.
QMatrix4x4 rotationMatrix(const qglviewer::Quaternion& q) {
    qreal m[3][3];
    q.getRotationMatrix(m);
    // The default-constructed QMatrix4x4 is identity, so only the upper-left 3x3 block is
    // overwritten, the last row and column stay 0,0,0,1, and the matrix adds no translation.
    QMatrix4x4 result;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) result(row, col) = static_cast<float>(m[row][col]);
    return result;
}

// The test is exact, component by component, with no tolerance: q and -q give the same rotation
// but count as different, as do values that differ only in the last bit.
bool sameQuaternion(const qglviewer::Quaternion& a, const qglviewer::Quaternion& b) {
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Every factor a positive normal single-precision number: a factor of 0, a negative one, or
// one that underflows or overflows in float would flatten, mirror or blow up the model and make
// every later size ratio of it 0, infinite or NaN.
bool usableFactors(const QVector3D& factors) {
    // The negated comparison also rejects NaN, because NaN fails every comparison.
    for (int axis = 0; axis < 3; ++axis)
        if (!(factors[axis] > 0.0f) || !std::isnormal(factors[axis])) return false;
    return true;
}

}  // namespace

// A null model leaves the record without a mesh and, unlike setMesh, prints nothing.
VboVolume::VboVolume(zelkVolume* model) {
    if (model) setMesh(model);
}

// Placement, scale state and cached bounds are copied, but the display is not, so the two records
// never share GL buffers.
VboVolume::VboVolume(const VboVolume& other)
    : frame(other.frame),
      referenceFrame(other.referenceFrame),
      size(other.size),
      worldMin(other.worldMin),
      worldMax(other.worldMax),
      outOfRange(other.outOfRange),
      moved(other.moved),
      rotated(other.rotated),
      scaled(other.scaled),
      bakedScale(other.bakedScale),
      currentScale(other.currentScale),
      bakedScaleMatrix(other.bakedScaleMatrix),
      pendingScaleMatrix(other.pendingScaleMatrix),
      localCentre(other.localCentre) {}

VboVolume& VboVolume::operator=(const VboVolume& other) {
    // Without this guard, self-assignment would drop this record's own display for nothing.
    if (this == &other) return *this;
    volume = other.volume;
    // GL buffer names are shared handles: copying them would let either record destroy the
    // buffers the other still draws from. This record gets its own at its next draw.
    releaseDisplay();
    frame = other.frame;
    referenceFrame = other.referenceFrame;
    rememberedOrientation = other.rememberedOrientation;
    size = other.size;
    worldMin = other.worldMin;
    worldMax = other.worldMax;
    outOfRange = other.outOfRange;
    moved = other.moved;
    rotated = other.rotated;
    scaled = other.scaled;
    bakedScale = other.bakedScale;
    currentScale = other.currentScale;
    bakedScaleMatrix = other.bakedScaleMatrix;
    pendingScaleMatrix = other.pendingScaleMatrix;
    localCentre = other.localCentre;
    return *this;
}

VboVolume::~VboVolume() = default;

// Drops this record's display object and flags the data for a rebuild, whereas markDisplayStale
// only sets the flag and keeps the object.
void VboVolume::releaseDisplay() {
    display.reset();
    displayStale = true;
}

void VboVolume::markDisplayStale() { displayStale = true; }

// The order matters: the old display is released, then the centre is found, and only then the
// bounds, since bounds are measured from centred vertices.
void VboVolume::setMesh(zelkVolume* model) {
    if (!model) {
        std::printf("empty model!!\n");
        std::fflush(stdout);
        return;
    }
    volume = model;
    releaseDisplay();
    computeLocalCentre();
    refreshBounds();
}

// Takes the centre of the axis-aligned bounding box, not the vertex average: x values -2, 1 and 6
// give a centre of 2 however many vertices there are. A missing or empty mesh keeps the previous
// centre.
void VboVolume::computeLocalCentre() {
    if (!volume || volume->vertices.empty()) return;
    const MeshVertex& first = volume->vertices.front();
    QVector3D low(static_cast<float>(first.x), static_cast<float>(first.y),
                  static_cast<float>(first.z));
    QVector3D high = low;
    for (const MeshVertex& v : volume->vertices) {
        const QVector3D p(static_cast<float>(v.x), static_cast<float>(v.y),
                          static_cast<float>(v.z));
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    localCentre = (low + high) * 0.5f;
}

// Returns centred positions, unscaled and unplaced, one per mesh vertex in mesh order.
std::vector<QVector3D> VboVolume::getCentredVertices() const {
    std::vector<QVector3D> result;
    if (!volume) return result;
    result.reserve(volume->vertices.size());
    for (const MeshVertex& v : volume->vertices) result.push_back(centred(v));
    return result;
}

std::vector<QVector3D> VboVolume::getScaledVertices() const {
    std::vector<QVector3D> result;
    if (!volume) return result;
    result.resize(volume->vertices.size());
    writeScaledVertices(result.data());
    return result;
}

// out must hold one slot per mesh vertex. QMatrix4x4 applies the right-hand factor first, so the
// baked scale acts before the pending one.
void VboVolume::writeScaledVertices(QVector3D* out) const {
    if (!volume) return;
    const QMatrix4x4 total = pendingScaleMatrix * bakedScaleMatrix;
    const std::vector<MeshVertex>& source = volume->vertices;
    const auto count = static_cast<std::ptrdiff_t>(source.size());
    // Pure per-vertex work into each vertex's own slot (the matrix is only read): the same
    // floats on any number of threads. Small meshes stay on the calling thread.
#pragma omp parallel for schedule(static) if (count > kParallelVertices)
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        out[i] = total.map(centred(source[static_cast<std::size_t>(i)]));
    }
}

// Flattens each face's corner indices in face order; the reserve assumes three corners per face.
std::vector<int> VboVolume::getTriangleIndices() const {
    std::vector<int> result;
    if (!volume) return result;
    result.reserve(volume->faces.size() * 3);
    for (const MeshFace& face : volume->faces)
        result.insert(result.end(), face.corners.begin(), face.corners.end());
    return result;
}

// Builds a triangle soup: each corner gets its own copy of the scaled vertex, so shared vertices
// repeat. Corner indices are used unchecked and must lie within the vertex list.
std::vector<QVector3D> VboVolume::getTriangleVertices() const {
    std::vector<QVector3D> result;
    if (!volume) return result;
    const std::vector<QVector3D> scaledVertices = getScaledVertices();
    result.reserve(volume->faces.size() * 3);
    for (const MeshFace& face : volume->faces)
        for (std::int32_t corner : face.corners)
            result.push_back(scaledVertices[static_cast<std::size_t>(corner)]);
    return result;
}

// Both outputs end with three entries per face, in the same order as getTriangleVertices; with no
// mesh both stay empty.
void VboVolume::buildTriangleBuffers(std::vector<QVector3D>& vertices,
                                     std::vector<QVector3D>& normals) const {
    vertices.clear();
    normals.clear();
    if (!volume) return;
    const std::vector<QVector3D> scaledVertices = getScaledVertices();
    vertices.resize(volume->faces.size() * 3);
    normals.resize(vertices.size());
    writeTriangleBuffers(scaledVertices.data(), vertices.data(), normals.data());
}

// scaledVertices must cover every corner index, and vertices and normals each need three slots per
// face.
void VboVolume::writeTriangleBuffers(const QVector3D* scaledVertices, QVector3D* vertices,
                                     QVector3D* normals) const {
    if (!volume) return;
    const std::vector<MeshFace>& faces = volume->faces;
    const auto count = static_cast<std::ptrdiff_t>(faces.size());
    // Each face writes its own three slots of both arrays.
#pragma omp parallel for schedule(static) if (count > kParallelVertices)
    for (std::ptrdiff_t f = 0; f < count; ++f) {
        const MeshFace& face = faces[static_cast<std::size_t>(f)];
        QVector3D* corner = vertices + 3 * f;
        for (int k = 0; k < 3; ++k)
            corner[k] =
                scaledVertices[static_cast<std::size_t>(face.corners[static_cast<std::size_t>(k)])];
        // Flat shading: (c1-c0)x(c2-c1) equals (c1-c0)x(c2-c0), so corners wound counter-clockwise
        // as seen from outside give an outward normal, shared by all three corners. Coincident
        // corners give a zero cross product, and Qt returns a null normal for it.
        const QVector3D n =
            QVector3D::crossProduct(corner[1] - corner[0], corner[2] - corner[1]).normalized();
        normals[3 * f] = normals[3 * f + 1] = normals[3 * f + 2] = n;
    }
}

QVector3D VboVolume::centred(const MeshVertex& v) const {
    return QVector3D(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)) -
           localCentre;
}

// Maps a point from the frame's local coordinates into world coordinates, applying the frame's
// rotation and translation.
qglviewer::Vec VboVolume::placed(const QVector3D& scaledVertex) const {
    return frame.inverseCoordinatesOf(qglviewer::Vec(static_cast<double>(scaledVertex.x()),
                                                     static_cast<double>(scaledVertex.y()),
                                                     static_cast<double>(scaledVertex.z())));
}

void VboVolume::worldBounds(QVector3D& min, QVector3D& max) const {
    // With no mesh or no vertices it prints a notice and leaves min and max untouched, so
    // refreshBounds then keeps the previous bounds.
    if (!volume || volume->vertices.empty()) {
        std::printf("empty!!\n");
        std::fflush(stdout);
        return;
    }
    const QMatrix4x4 total = pendingScaleMatrix * bakedScaleMatrix;
    const std::vector<MeshVertex>& source = volume->vertices;
    const auto count = static_cast<std::ptrdiff_t>(source.size());
    // Extremes are gathered in double after placement and narrowed to float only at the end.
    double low[3];
    double high[3];
    std::fill(low, low + 3, std::numeric_limits<double>::infinity());
    std::fill(high, high + 3, -std::numeric_limits<double>::infinity());
    // Minimum and maximum do not depend on the order in which the threads meet the vertices.
#pragma omp parallel if (count > kParallelVertices)
    {
        // Each thread keeps its own extremes, so the loop takes no lock; the named critical
        // section merges them once per thread.
        double threadLow[3];
        double threadHigh[3];
        std::fill(threadLow, threadLow + 3, std::numeric_limits<double>::infinity());
        std::fill(threadHigh, threadHigh + 3, -std::numeric_limits<double>::infinity());
#pragma omp for schedule(static) nowait
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const qglviewer::Vec p =
                placed(total.map(centred(source[static_cast<std::size_t>(i)])));
            for (int axis = 0; axis < 3; ++axis) {
                threadLow[axis] = std::min(threadLow[axis], p[axis]);
                threadHigh[axis] = std::max(threadHigh[axis], p[axis]);
            }
        }
#pragma omp critical(vbo_volume_bounds)
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], threadLow[axis]);
            high[axis] = std::max(high[axis], threadHigh[axis]);
        }
    }
    min = QVector3D(static_cast<float>(low[0]), static_cast<float>(low[1]),
                    static_cast<float>(low[2]));
    max = QVector3D(static_cast<float>(high[0]), static_cast<float>(high[1]),
                    static_cast<float>(high[2]));
}

// When worldBounds leaves min untouched, this returns the default zero vector.
QVector3D VboVolume::worldMinCorner() const {
    QVector3D min;
    QVector3D max;
    worldBounds(min, max);
    return min;
}

// Example: bounds from (-5,0,2) to (5,10,2) give a size of (10,10,0), a model flat along z, which
// the size-based scaling leaves alone on that axis.
void VboVolume::refreshBounds() {
    worldBounds(worldMin, worldMax);
    size = worldMax - worldMin;
}

QVector3D VboVolume::refreshSize() {
    refreshBounds();
    return size;
}

// Finds the longest distance from the local centre after scaling; the frame is ignored because
// rotation keeps lengths. The max reduction combines each thread's result, and the result is 0
// with no mesh or no vertices.
float VboVolume::radius() const {
    float result = 0.0f;
    if (!volume) return result;
    const QMatrix4x4 total = pendingScaleMatrix * bakedScaleMatrix;
    const std::vector<MeshVertex>& source = volume->vertices;
    const auto count = static_cast<std::ptrdiff_t>(source.size());
#pragma omp parallel for schedule(static) reduction(max : result) if (count > kParallelVertices)
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        result = std::max(result, total.map(centred(source[static_cast<std::size_t>(i)])).length());
    }
    return result;
}

// Copies the frame, the reference frame and the scale state only; the other record's mesh, centre,
// cached bounds, size and flags stay as they were.
void VboVolume::copyPlacementTo(VboVolume& other) const {
    other.frame = frame;
    other.referenceFrame = referenceFrame;
    other.bakedScale = bakedScale;
    other.currentScale = currentScale;
    other.bakedScaleMatrix = bakedScaleMatrix;
    other.pendingScaleMatrix = pendingScaleMatrix;
}

// A move of exactly zero reports false. The cached bounds and size are not recomputed here.
bool VboVolume::translate(double dx, double dy, double dz) {
    if (dx == 0.0 && dy == 0.0 && dz == 0.0) return false;
    frame.translate(qglviewer::Vec(dx, dy, dz));
    moved = true;
    return true;
}

bool VboVolume::rotateLocal(double degrees, double ax, double ay, double az) {
    if (degrees == 0.0 || (ax == 0.0 && ay == 0.0 && az == 0.0)) return false;
    // Degrees become radians, so 90 gives pi/2. Turning about the frame's own position keeps that
    // position, so only the orientation and the bounds change.
    const qglviewer::Quaternion turn(qglviewer::Vec(ax, ay, az), degrees * kPi / 180.0);
    frame.rotateAroundPoint(turn, frame.position());
    refreshBounds();
    rotated = true;
    return true;
}

bool VboVolume::rotateWorld(double degrees, double ax, double ay, double az) {
    if (degrees == 0.0 || (ax == 0.0 && ay == 0.0 && az == 0.0)) return false;
    // The axis arrives in world coordinates; inverseRotate by the frame's orientation expresses it
    // in the frame's own axes, which rotateLocal expects.
    const qglviewer::Vec local = frame.orientation().inverseRotate(qglviewer::Vec(ax, ay, az));
    return rotateLocal(degrees, local.x, local.y, local.z);
}

// The orientation is stored normalized so that restoreOrientation compares like with like.
void VboVolume::storeOrientation() { rememberedOrientation = frame.orientation().normalized(); }

void VboVolume::restoreOrientation() {
    // An unchanged orientation is a no-op: it skips the bounds refresh and leaves rotated unset.
    if (sameQuaternion(frame.orientation().normalized(), rememberedOrientation)) return;
    frame.setOrientation(rememberedOrientation);
    refreshBounds();
    rotated = true;
}

bool VboVolume::resetOrientation() {
    // As with restoreOrientation, matching normalized orientations report false and change
    // nothing.
    if (sameQuaternion(frame.orientation().normalized(), referenceFrame.orientation().normalized()))
        return false;
    frame.setOrientation(referenceFrame.orientation());
    refreshBounds();
    rotated = true;
    return true;
}

bool VboVolume::resetPosition() {
    // Moves by the difference to the reference position; as with translate, the cached bounds are
    // not recomputed.
    const qglviewer::Vec d = referenceFrame.position() - frame.position();
    if (d.x == 0.0 && d.y == 0.0 && d.z == 0.0) return false;
    frame.translate(d);
    moved = true;
    return true;
}

bool VboVolume::resetScale() {
    // Returns false when no scale is in effect. Otherwise both matrices and both factor sets
    // return to one, and the display is marked stale because the drawn vertices change.
    if (bakedScaleMatrix.isIdentity() && pendingScaleMatrix.isIdentity()) return false;
    bakedScaleMatrix.setToIdentity();
    pendingScaleMatrix.setToIdentity();
    bakedScale = QVector3D(1.0f, 1.0f, 1.0f);
    currentScale = QVector3D(1.0f, 1.0f, 1.0f);
    markDisplayStale();
    refreshBounds();
    scaled = true;
    return true;
}

// Folds the pending scale into the baked one, so the product pending*baked, and every scaled
// vertex, stays the same. Because bakedScale takes currentScale, the pending ratio restarts at 1:
// baked (2,1,1) with current (4,1,1) gives a pending factor of (2,1,1) before and (1,1,1) after.
void VboVolume::bakeScale() {
    bakedScaleMatrix = pendingScaleMatrix * bakedScaleMatrix;
    pendingScaleMatrix.setToIdentity();
    bakedScale = currentScale;
}

void VboVolume::updatePendingScale() {
    // Scale factors act along the plate's axes: turn into world axes, scale, turn back.
    const qglviewer::Quaternion orientation = frame.orientation();
    // The pending factor is the componentwise ratio of current to baked: current (3,1,1) over
    // baked (1.5,1,1) stretches x by 2. It is rebuilt from the present orientation on every call.
    QMatrix4x4 factors;
    factors.scale(currentScale / bakedScale);
    pendingScaleMatrix =
        rotationMatrix(orientation.inverse()) * factors * rotationMatrix(orientation);
}

bool VboVolume::scale(double sx, double sy, double sz) {
    const QVector3D wanted(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz));
    // Floats are compared exactly, so a request that equals the current scale after narrowing to
    // float reports false. Factors that fail usableFactors also report false and change nothing.
    if (wanted == currentScale || !usableFactors(wanted)) return false;
    currentScale = wanted;
    updatePendingScale();
    markDisplayStale();
    refreshBounds();
    scaled = true;
    return true;
}

bool VboVolume::scaleAxis(double factor, int axis, bool uniform) {
    if (axis < 0 || axis > 2) return false;
    if (static_cast<float>(factor) == currentScale[axis]) return false;
    QVector3D factors = currentScale;
    // Uniform scaling multiplies all factors by the ratio on the chosen axis: current (2,1,1),
    // axis 0 and factor 3 give k 1.5 and (3,1.5,1.5). Otherwise only that axis moves, giving
    // (3,1,1).
    if (uniform) {
        const double k = factor / static_cast<double>(currentScale[axis]);
        factors *= static_cast<float>(k);
    } else {
        factors[axis] = static_cast<float>(factor);
    }
    if (!usableFactors(factors)) return false;
    currentScale = factors;
    updatePendingScale();
    markDisplayStale();
    refreshBounds();
    scaled = true;
    return true;
}

bool VboVolume::scaleAxisToSize(double millimetres, int axis, bool uniform) {
    if (axis < 0 || axis > 2) return false;
    // A flat model has no extent to stretch along that axis; any factor would be infinite.
    if (size[axis] == 0.0f) return false;
    // size is the cached extent along the world axis. For example, 20 mm wanted as 50 gives k 2.5,
    // so a current factor of 1.2 becomes 3.
    const double k = millimetres / static_cast<double>(size[axis]);
    if (k == 1.0) return false;
    return scaleAxis(static_cast<double>(currentScale[axis]) * k, axis, uniform);
}

bool VboVolume::scaleToSize(double x, double y, double z) {
    const double wanted[3] = {x, y, z};
    // Nothing changes when all three wanted sizes already match the cached size after narrowing to
    // float.
    bool same = true;
    for (int axis = 0; axis < 3; ++axis)
        same = same && static_cast<float>(wanted[axis]) == size[axis];
    if (same) return false;
    double factors[3];
    // Example: size (10,20,0), wanted (20,20,5) and factors (1,1,1) give (2,1,1).
    for (int axis = 0; axis < 3; ++axis) {
        const double current = static_cast<double>(currentScale[axis]);
        // An axis without extent keeps its factor instead of becoming infinite.
        factors[axis] =
            size[axis] == 0.0f ? current : current * wanted[axis] / static_cast<double>(size[axis]);
    }
    // If only zero-extent axes differ, the factors equal currentScale, and scale returns false.
    return scale(factors[0], factors[1], factors[2]);
}

bool VboVolume::applyScaleToMesh(double sx, double sy, double sz) {
    // Writes the factors into the mesh's vertices through its scaleVertices and sets currentScale
    // back to 1, leaving bakedScale and both matrices as they are. It reports true even with no
    // mesh.
    if (volume) volume->scaleVertices(sx, sy, sz);
    currentScale = QVector3D(1.0f, 1.0f, 1.0f);
    markDisplayStale();
    refreshBounds();
    scaled = true;
    return true;
}
