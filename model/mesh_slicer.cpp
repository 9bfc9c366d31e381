#include "model/mesh_slicer.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/parallel_guard.h"
#include "model/zelk_volume.h"

namespace {

// Chaining accepts a neighbour's segment when its start lies within 10 µm of the current end.
constexpr int64_t kChainGapAxis = 10;
constexpr int64_t kChainGapSquared = 10 * 10;
// Ends of open polylines closer than 20 µm are joined without further search.
constexpr int64_t kNearEndsSquared = 20 * 20;
// The nearest-ends search links nothing 10 mm apart or more.
constexpr int64_t kNearestEndsLimitSquared = 10000LL * 10000LL;
// Extensive stitching only follows outlines passing within this distance of an open end.
constexpr int32_t kStitchReach = 100;
// Closed outlines whose edges (the closing edge left out) sum to less than this are dropped.
constexpr int64_t kSmallOutlineLength = 1000;

int64_t squaredDistance(const IntPoint& a, const IntPoint& b) {
    const int64_t dx = a.X - b.X;
    const int64_t dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// Length of a vector truncated to whole micrometres.
int64_t vectorLength(int64_t dx, int64_t dy) {
    return static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

int64_t distance(const IntPoint& a, const IntPoint& b) {
    return vectorLength(a.X - b.X, a.Y - b.Y);
}

// The point at height z on the edge p -> q; the product is taken in 64 bits and the division
// truncates toward zero. The callers only pass edges that cross z, so q.z != p.z.
IntPoint pointOnEdge(const IntPoint3& p, const IntPoint3& q, int64_t z) {
    const int64_t dz = static_cast<int64_t>(q.z) - p.z;
    const int64_t rise = z - p.z;
    const int64_t x = p.x + (static_cast<int64_t>(q.x) - p.x) * rise / dz;
    const int64_t y = p.y + (static_cast<int64_t>(q.y) - p.y) * rise / dz;
    return IntPoint(x, y);
}

// Calls cut(planeIndex, lone, towardStart, towardEnd, z) for every plane the triangle a, b, c
// crosses. "Below" means strictly below the plane; a vertex on the plane with both others
// below gives no segment, and neither does a triangle lying in the plane.
template <class Cut>
void forEachCut(const IntPoint3& a, const IntPoint3& b, const IntPoint3& c, int64_t firstZ,
                int64_t layerHeight, int64_t planeCount, Cut&& cut) {
    const int64_t minZ = std::min({a.z, b.z, c.z});
    const int64_t maxZ = std::max({a.z, b.z, c.z});
    const int64_t first = std::max<int64_t>((minZ - firstZ) / layerHeight, 0);
    // A stale stored box could put a vertex above the top plane; such cuts have no plane.
    const int64_t last = std::min((maxZ - firstZ) / layerHeight, planeCount - 1);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t z = firstZ + i * layerHeight;
        if (z < minZ) continue;
        const bool aBelow = a.z < z;
        const bool bBelow = b.z < z;
        const bool cBelow = c.z < z;
        if (aBelow && !bBelow && !cBelow) {
            cut(i, a, c, b, z);
        } else if (a.z > z && bBelow && cBelow) {
            cut(i, a, b, c, z);
        } else if (bBelow && !aBelow && !cBelow) {
            cut(i, b, a, c, z);
        } else if (b.z > z && aBelow && cBelow) {
            cut(i, b, c, a, z);
        } else if (cBelow && !aBelow && !bBelow) {
            cut(i, c, b, a, z);
        } else if (c.z > z && aBelow && bBelow) {
            cut(i, c, a, b, z);
        }
    }
}

void appendPoints(Polygon& target, const Polygon& source) {
    target.insert(target.end(), source.begin(), source.end());
}

void appendReversed(Polygon& target, const Polygon& source) {
    target.insert(target.end(), source.rbegin(), source.rend());
}

// Hands a polyline over to the closed outlines and leaves it empty.
void moveToPolygons(Polygon& polyline, PolygonSet& polygons) {
    polygons.push_back(std::move(polyline));
    polyline.clear();
}

// The chaining step: follows each segment through the neighbouring faces' segments. Outlines
// that come back to their first segment go to the plane's polygons, the rest to open.
void chainSegments(SlicePlane& plane, const zelkVolume& model, std::vector<Polygon>& open) {
    std::vector<PlaneSegment>& segments = plane.segments;
    const std::vector<MeshFace>& faces = model.faces;
    for (std::size_t first = 0; first < segments.size(); ++first) {
        if (segments[first].addedToPolygon) continue;
        Polygon polyline;
        polyline.push_back(segments[first].start);
        std::size_t current = first;
        bool canClose = false;
        for (;;) {
            PlaneSegment& segment = segments[current];
            segment.addedToPolygon = true;
            polyline.push_back(segment.end);
            // Only the last step decides whether the outline closes.
            canClose = false;
            int next = -1;
            for (const std::int32_t neighbour : faces[segment.faceIndex].neighbours) {
                if (neighbour < 0) continue;
                const int candidate = plane.faceToSegment.find(neighbour);
                if (candidate < 0) continue;
                const int64_t dx = segment.end.X - segments[candidate].start.X;
                const int64_t dy = segment.end.Y - segments[candidate].start.Y;
                if (dx < -kChainGapAxis || dx > kChainGapAxis || dy < -kChainGapAxis ||
                    dy > kChainGapAxis || dx * dx + dy * dy > kChainGapSquared) {
                    continue;
                }
                if (static_cast<std::size_t>(candidate) == first) canClose = true;
                if (!segments[candidate].addedToPolygon) next = candidate;
            }
            if (next < 0) break;
            current = static_cast<std::size_t>(next);
        }
        if (canClose) {
            plane.polygons.push_back(std::move(polyline));
        } else {
            open.push_back(std::move(polyline));
        }
    }
}

// Links open polylines whose end lies within 20 µm of a start; a polyline meeting itself
// closes.
void joinNearEnds(std::vector<Polygon>& open, PolygonSet& polygons) {
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i].empty()) continue;
        for (std::size_t j = 0; j < open.size(); ++j) {
            if (open[j].empty()) continue;
            if (squaredDistance(open[i].back(), open[j].front()) >= kNearEndsSquared) continue;
            if (i == j) {
                moveToPolygons(open[i], polygons);
                break;
            }
            appendPoints(open[i], open[j]);
            open[j].clear();
        }
    }
}

// Repeatedly links the closest pair of ends (end to start, or end to end with one polyline
// turned round) that lie less than 10 mm apart.
void joinNearestEnds(std::vector<Polygon>& open, PolygonSet& polygons) {
    for (;;) {
        int64_t best = kNearestEndsLimitSquared;
        int bestI = -1;
        int bestJ = -1;
        bool endToEnd = false;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].empty()) continue;
            const IntPoint& end = open[i].back();
            for (std::size_t j = 0; j < open.size(); ++j) {
                if (open[j].empty()) continue;
                int64_t d = squaredDistance(end, open[j].front());
                if (d < best) {
                    best = d;
                    bestI = static_cast<int>(i);
                    bestJ = static_cast<int>(j);
                    endToEnd = false;
                }
                if (i == j) continue;
                d = squaredDistance(end, open[j].back());
                if (d < best) {
                    best = d;
                    bestI = static_cast<int>(i);
                    bestJ = static_cast<int>(j);
                    endToEnd = true;
                }
            }
        }
        if (bestI < 0) return;
        Polygon& a = open[bestI];
        Polygon& b = open[bestJ];
        if (bestI == bestJ) {
            moveToPolygons(a, polygons);
        } else if (!endToEnd) {
            appendPoints(a, b);
            b.clear();
        } else if (b.length() < a.length()) {
            appendReversed(a, b);
            b.clear();
        } else {
            appendReversed(b, a);
            a.clear();
        }
    }
}

// Links open ends that touch the same closed outline by walking along that outline, always
// taking the shortest such link first.
void stitchAlongPolygons(SlicePlane& plane, std::vector<Polygon>& open) {
    PolygonSet& polygons = plane.polygons;
    for (;;) {
        GapCloserResult best;
        best.length = std::numeric_limits<int64_t>::max();
        int bestI = -1;
        int bestJ = -1;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].empty()) continue;
            const IntPoint& start = open[i].front();
            GapCloserResult r = plane.closeGapAlongPolygon(start, open[i].back());
            if (r.length > 0 && r.length < best.length) {
                best = r;
                bestI = bestJ = static_cast<int>(i);
            }
            for (std::size_t j = 0; j < open.size(); ++j) {
                if (j == i || open[j].empty()) continue;
                r = plane.closeGapAlongPolygon(start, open[j].back());
                if (r.length > 0 && r.length < best.length) {
                    best = r;
                    bestI = static_cast<int>(i);
                    bestJ = static_cast<int>(j);
                }
            }
        }
        if (bestI < 0) return;

        const std::size_t a = static_cast<std::size_t>(best.pointIndexA);
        const std::size_t b = static_cast<std::size_t>(best.pointIndexB);
        // The walk's points, taken before polygons grows (which may move the outline).
        Polygon walk;
        if (a != b) {
            const Polygon& along = polygons[best.polygonIndex];
            const std::size_t n = along.size();
            const std::size_t from = best.forward ? a : b;
            const std::size_t to = best.forward ? b : a;
            for (std::size_t k = from; k != to; k = (k + 1) % n) walk.push_back(along[k]);
        }
        Polygon& first = open[bestI];
        if (bestI == bestJ) {
            if (a == b) {
                moveToPolygons(first, polygons);
            } else if (best.forward) {
                // From near the first point along the outline to near the last point, then
                // back along the polyline.
                appendReversed(walk, first);
                first.clear();
                polygons.push_back(std::move(walk));
            } else {
                // Along the polyline, then on along the outline back to its first point.
                appendPoints(first, walk);
                moveToPolygons(first, polygons);
            }
        } else {
            Polygon& other = open[bestJ];
            if (a != b) {
                if (best.forward) {
                    appendReversed(other, walk);
                } else {
                    appendPoints(other, walk);
                }
            }
            // The walk ends next to first's first point in every case, so first follows in
            // its own order.
            appendPoints(other, first);
            first.clear();
        }
    }
}

// True for a closed outline too small to print: fewer than 2 points, or edges (the closing
// edge left out) that sum to less than 1000 µm.
bool isSmallOutline(const Polygon& polygon) {
    if (polygon.size() < 2) return true;
    int64_t sum = 0;
    for (std::size_t k = 1; k < polygon.size(); ++k) {
        sum += distance(polygon[k], polygon[k - 1]);
        if (sum > kSmallOutlineLength) return false;
    }
    return sum < kSmallOutlineLength;
}

}  // namespace

int FaceSegmentMap::find(int faceIndex) const {
    const auto it = std::lower_bound(faces_.begin(), faces_.end(), faceIndex);
    if (it == faces_.end() || *it != faceIndex) return -1;
    return static_cast<int>(it - faces_.begin());
}

void FaceSegmentMap::clear() { std::vector<std::int32_t>().swap(faces_); }

ClosestPolygonPoint SlicePlane::nearestPointOnPolygons(const IntPoint& p) const {
    ClosestPolygonPoint result;
    for (std::size_t n = 0; n < polygons.size(); ++n) {
        const Polygon& polygon = polygons[n];
        if (polygon.empty()) continue;
        IntPoint previous = polygon.back();
        for (std::size_t j = 0; j < polygon.size(); ++j) {
            const IntPoint& current = polygon[j];
            const int64_t ex = current.X - previous.X;
            const int64_t ey = current.Y - previous.Y;
            const int64_t length = vectorLength(ex, ey);
            if (length > 1) {
                // Position of p's projection along the edge, whole micrometres from previous.
                const int64_t t = ((p.X - previous.X) * ex + (p.Y - previous.Y) * ey) / length;
                if (t >= 0 && t <= length) {
                    const IntPoint q(previous.X + ex * t / length, previous.Y + ey * t / length);
                    if (isShorterThan(IntPoint(q.X - p.X, q.Y - p.Y), kStitchReach)) {
                        result.point = q;
                        result.polygonIndex = static_cast<int>(n);
                        result.pointIndex = static_cast<int>(j);
                        return result;
                    }
                }
            }
            previous = current;
        }
    }
    return result;
}

GapCloserResult SlicePlane::closeGapAlongPolygon(const IntPoint& a, const IntPoint& b) const {
    GapCloserResult result;
    const ClosestPolygonPoint nearA = nearestPointOnPolygons(a);
    const ClosestPolygonPoint nearB = nearestPointOnPolygons(b);
    if (nearA.polygonIndex < 0 || nearB.polygonIndex < 0 ||
        nearA.polygonIndex != nearB.polygonIndex) {
        return result;
    }
    result.polygonIndex = nearA.polygonIndex;
    result.pointIndexA = nearA.pointIndex;
    result.pointIndexB = nearB.pointIndex;
    result.forward = true;
    if (nearA.pointIndex == nearB.pointIndex) {
        result.length = distance(a, b);
        return result;
    }
    const Polygon& polygon = polygons[result.polygonIndex];
    const std::size_t n = polygon.size();
    // Walks from the point at index from forward up to (not including) to and returns the
    // length from the given start point to the given end point along that walk.
    auto walkLength = [&](const IntPoint& startPoint, std::size_t from, std::size_t to,
                          const IntPoint& endPoint) {
        IntPoint last = polygon[from];
        int64_t length = distance(last, startPoint);
        for (std::size_t k = from; k != to; k = (k + 1) % n) {
            length += distance(last, polygon[k]);
            last = polygon[k];
        }
        return length + distance(last, endPoint);
    };
    const std::size_t ia = static_cast<std::size_t>(nearA.pointIndex);
    const std::size_t ib = static_cast<std::size_t>(nearB.pointIndex);
    const int64_t forwardLength = walkLength(a, ia, ib, b);
    const int64_t backwardLength = walkLength(b, ib, ia, a);
    if (forwardLength < backwardLength) {
        result.length = forwardLength;
    } else {
        result.length = backwardLength;
        result.forward = false;
    }
    return result;
}

MeshSlicer::MeshSlicer(zelkVolume* model, int firstZ, int layerHeight, bool keepOpen,
                       bool extensiveStitching)
    : mesh(model) {
    if (mesh == nullptr) return;
    const IntPoint3& low = mesh->cornerMin;
    const IntPoint3& high = mesh->cornerMax;
    modelSize = IntPoint3{high.x - low.x, high.y - low.y, high.z - low.z};
    modelMin = IntPoint(low.x, low.y);
    modelMinZ = low.z;
    // A zero or negative layer height has no plane stack (and would divide by zero).
    if (layerHeight < 1) return;

    // A model lower than the first plane gets a single plane at its top.
    if (static_cast<int64_t>(high.z) - firstZ < 0) firstZ = high.z;
    const int64_t planeCount = (static_cast<int64_t>(high.z) - firstZ) / layerHeight + 1;
    planes.resize(static_cast<std::size_t>(planeCount));
    for (int64_t i = 0; i < planeCount; ++i) {
        planes[i].z = static_cast<int>(firstZ + i * layerHeight);
    }

    cutTriangles(firstZ, layerHeight);

    const int count = static_cast<int>(planes.size());
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int i = 0; i < count; ++i) {
        memory.run([&] { joinSegments(planes[i], *mesh, keepOpen, extensiveStitching); });
    }
    memory.rethrowIfFailed();
}

void MeshSlicer::cutTriangles(int firstZ, int layerHeight) {
    const std::vector<MeshVertex>& vertices = mesh->vertices;
    const std::vector<MeshFace>& faces = mesh->faces;
    const int64_t planeCount = static_cast<int64_t>(planes.size());
    const int64_t faceCount = static_cast<int64_t>(faces.size());

    // Faces are cut in contiguous blocks, one per thread, in two passes: the first counts the
    // segments of each block per plane, the second writes them to places found by adding up
    // those counts in block order. Every plane thus gets its segments in face order whatever
    // the thread count, without growing any list one segment at a time.
    const int64_t blockCount = std::max(1, omp_get_max_threads());
    auto blockBegin = [&](int64_t block) { return faceCount * block / blockCount; };
    std::vector<std::vector<int64_t>> offsets(static_cast<std::size_t>(blockCount),
                                              std::vector<int64_t>(planeCount, 0));
    auto corner = [&](const MeshFace& face, int k) -> const IntPoint3& {
        return vertices[face.corners[k]].ipos;
    };

#pragma omp parallel for schedule(static)
    for (int64_t block = 0; block < blockCount; ++block) {
        std::vector<int64_t>& counts = offsets[block];
        for (int64_t f = blockBegin(block); f < blockBegin(block + 1); ++f) {
            const MeshFace& face = faces[f];
            forEachCut(corner(face, 0), corner(face, 1), corner(face, 2), firstZ, layerHeight,
                       planeCount,
                       [&](int64_t plane, const IntPoint3&, const IntPoint3&, const IntPoint3&,
                           int64_t) { ++counts[plane]; });
        }
    }

    // Counts become each block's first slot per plane.
    for (int64_t plane = 0; plane < planeCount; ++plane) {
        int64_t total = 0;
        for (int64_t block = 0; block < blockCount; ++block) {
            const int64_t count = offsets[block][plane];
            offsets[block][plane] = total;
            total += count;
        }
        planes[plane].segments.resize(static_cast<std::size_t>(total));
    }

#pragma omp parallel for schedule(static)
    for (int64_t block = 0; block < blockCount; ++block) {
        std::vector<int64_t>& next = offsets[block];
        for (int64_t f = blockBegin(block); f < blockBegin(block + 1); ++f) {
            const MeshFace& face = faces[f];
            forEachCut(corner(face, 0), corner(face, 1), corner(face, 2), firstZ, layerHeight,
                       planeCount,
                       [&](int64_t plane, const IntPoint3& lone, const IntPoint3& towardStart,
                           const IntPoint3& towardEnd, int64_t z) {
                           PlaneSegment& segment = planes[plane].segments[next[plane]++];
                           segment = intersectTriangle(lone, towardStart, towardEnd, z);
                           segment.faceIndex = static_cast<int>(f);
                       });
        }
    }

    // The two passes above only count and fill slots sized beforehand; this one allocates.
    ParallelMemoryGuard memory;
#pragma omp parallel for schedule(static)
    for (int64_t plane = 0; plane < planeCount; ++plane) {
        memory.run([&] {
            SlicePlane& slicePlane = planes[plane];
            slicePlane.faceToSegment.reserve(slicePlane.segments.size());
            for (const PlaneSegment& segment : slicePlane.segments) {
                slicePlane.faceToSegment.append(segment.faceIndex);
            }
        });
    }
    memory.rethrowIfFailed();
}

PlaneSegment MeshSlicer::intersectTriangle(const IntPoint3& lone, const IntPoint3& towardStart,
                                           const IntPoint3& towardEnd, int64_t z) {
    PlaneSegment segment;
    segment.start = pointOnEdge(lone, towardStart, z);
    segment.end = pointOnEdge(lone, towardEnd, z);
    segment.addedToPolygon = false;
    return segment;
}

void MeshSlicer::joinSegments(SlicePlane& plane, const zelkVolume& model, bool keepOpen,
                              bool extensiveStitching) {
    std::vector<Polygon> open;
    chainSegments(plane, model, open);
    // The segments are the bulk of a large model's memory: free them at once.
    std::vector<PlaneSegment>().swap(plane.segments);
    plane.faceToSegment.clear();
    closeOpenPolylines(plane, open, keepOpen, extensiveStitching);
}

void MeshSlicer::closeOpenPolylines(SlicePlane& plane, std::vector<Polygon>& openPolylines,
                                    bool keepOpen, bool extensiveStitching) {
    PolygonSet& polygons = plane.polygons;
    joinNearEnds(openPolylines, polygons);
    joinNearestEnds(openPolylines, polygons);
    if (extensiveStitching) stitchAlongPolygons(plane, openPolylines);

    // What is still open keeps its points, so that the layer's open lines can be printed.
    for (Polygon& polyline : openPolylines) {
        if (polyline.empty()) continue;
        if (keepOpen) polygons.push_back(polyline);
        plane.openPolylines.push_back(std::move(polyline));
        polyline.clear();
    }

    polygons.erase(std::remove_if(polygons.begin(), polygons.end(), isSmallOutline),
                   polygons.end());
    polygons.simplify();
}

void MeshSlicer::splitLayerIntoParts(MeshLayer& layer, SlicePlane& plane, int fixFlags) {
    fixFlags &= 0x3;
    layer.sliceZ = plane.z;
    layer.printZ = plane.z;
    layer.openLines = plane.openPolylines;
    if (fixFlags & 0x2) {
        // Every outline turned the same way round, so that the non-zero union merges them all.
        for (Polygon& polygon : plane.polygons) {
            if (ClipperLib::Area(polygon) >= 0) std::reverse(polygon.begin(), polygon.end());
        }
    }
    std::vector<PolygonSet> islands = plane.polygons.splitIntoIslands(fixFlags != 0);
    layer.parts.reserve(layer.parts.size() + islands.size());
    for (PolygonSet& island : islands) {
        layer.parts.emplace_back();
        MeshLayerPart& part = layer.parts.back();
        part.outline = std::move(island);
        part.boundaryBox = part.outline.boundingBox();
    }
}
