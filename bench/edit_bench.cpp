// Model edit checks on one model file: the overlap check of two copies 3 mm apart and of two
// overlapping copies, and lay flat (hull, ranking and the turn) of the model. Then the overlap
// check of a two-part model whose parts share a 150 x 150 mm face, once as the slice command
// asks it (the whole model) and once with the parts as models of their own.
//
//   edit-bench [model file, default bunny-1m.stl.gz of the sample models folder] [runs, default 5]
//
// A file ending in .gz is unpacked into a temporary folder first. The figures (median and
// fastest of the runs, milliseconds) go to standard error; the checks' own diagnostics to
// standard output.

#include <zlib.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "engine/volume_container.h"
#include "model/model_io.h"
#include "scene/lay_flat_hull.h"
#include "scene/overlap_octree.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

// The file itself, or its unpacked copy in folder for a .gz file; empty on failure.
QString readablePath(const QString& path, const QTemporaryDir& folder) {
    if (!path.endsWith(QStringLiteral(".gz"))) return path;
    const QString target = folder.filePath(QStringLiteral("unpacked.stl"));
    gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
    QFile out(target);
    if (!in || !out.open(QIODevice::WriteOnly)) {
        if (in) gzclose(in);
        return QString();
    }
    std::vector<char> buffer(1 << 20);
    int read = 0;
    bool ok = true;
    while ((read = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        ok = ok && out.write(buffer.data(), read) == read;
    }
    ok = ok && read == 0;
    gzclose(in);
    return ok ? target : QString();
}

// Milliseconds of each run of work, sorted.
std::vector<double> timeRuns(int runs, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        const Clock::time_point start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void report(const char* what, const std::vector<double>& ms, const char* extra = "") {
    std::fprintf(stderr, "%-34s median %8.1f ms  fastest %8.1f ms  %s\n", what, ms[ms.size() / 2],
                 ms.front(), extra);
}

// Stands the model with its lower x corner at x (mm) and its centre at y = 100 on the plate.
void placeAt(zelkVolume& model, double x) {
    QVector3D min;
    QVector3D max;
    model.placement.worldBounds(min, max);
    model.placement.translate(x - min.x(), 100.0 - (min.y() + max.y()) / 2.0, -min.z());
}

// A closed box from (x0, 0, 0) with sides sx, 150, 150 mm as one part of model.
void appendBox(zelkVolume& model, double x0, double sx) {
    zelkVolume box;
    for (int i = 0; i < 8; ++i) {
        MeshVertex v;
        v.x = x0 + ((i & 1) ? sx : 0.0);
        v.y = (i & 2) ? 150.0 : 0.0;
        v.z = (i & 4) ? 150.0 : 0.0;
        box.vertices.push_back(v);
    }
    const std::int32_t corners[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                         {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                         {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& c : corners) {
        MeshFace face;
        face.corners = {c[0], c[1], c[2]};
        box.faces.push_back(face);
    }
    box.rebuildTopology();
    MeshPart part;
    part.faceEnd = 12;
    box.parts.push_back(part);
    model.append(box);
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(VELTA_MODELS_DIR "/bunny-1m.stl.gz");
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir folder;
    const QString readable = readablePath(path, folder);
    VolumeContainer scene;
    {
        ModelIO loader;
        ModelIO::ModelList list;
        if (readable.isEmpty() || !loader.LoadModel(readable, list) || list.empty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        scene.appendVolume(*list.front());
        scene.appendVolume(std::move(*list.front()));
    }
    zelkVolume& a = *scene.getVolume(0);
    zelkVolume& b = *scene.getVolume(1);
    a.relink();
    b.relink();
    const QVector3D size = a.placement.refreshSize();
    std::fprintf(stderr, "%s: %zu vertices, %zu triangles, %.1f x %.1f x %.1f mm\n",
                 qPrintable(path), a.vertices.size(), a.faces.size(), size.x(), size.y(), size.z());

    // The check alone: the world coordinates are written once before it, as the slice
    // command does.
    bool overlaps = false;
    const auto check = [&]() { overlaps = checkVolumeOverlap(std::as_const(scene).models()); };
    placeAt(a, 10.0);
    placeAt(b, 10.0 + size.x() + 3.0);
    update_VBO_to_Volume_All(scene);
    const std::vector<double> apart = timeRuns(runs, check);
    report("overlap check, 3 mm apart", apart, overlaps ? "overlap" : "apart");
    placeAt(b, 10.0 + size.x() * 0.5);
    update_VBO_to_Volume_All(scene);
    const std::vector<double> crossing = timeRuns(runs, check);
    report("overlap check, overlapping", crossing, overlaps ? "overlap" : "apart");

    LayFlatRotation rotation;
    const auto layFlat = [&]() {
        LayFlatHull hull;
        hull.modelVertices = &a.vertices;
        rotation = hull.findLayFlatRotation(QVector3D(0.0f, 0.0f, 1.0f));
    };
    const std::vector<double> ms = timeRuns(runs, layFlat);
    char turn[96];
    std::snprintf(turn, sizeof(turn), "turn %.2f deg about (%.3f, %.3f, %.3f)", rotation.angle,
                  rotation.axis.x(), rotation.axis.y(), rotation.axis.z());
    report("lay flat (hull and ranking)", ms, turn);

    VolumeContainer whole;
    {
        zelkVolume model;
        appendBox(model, 0.0, 75.0);
        appendBox(model, 75.0, 75.0);
        whole.appendVolume(std::move(model));
        whole.getVolume(0)->relink();
    }
    VolumeContainer parts;
    for (double x0 : {0.0, 75.0}) {
        zelkVolume model;
        appendBox(model, x0, 75.0);
        parts.appendVolume(std::move(model));
        zelkVolume& stored = *parts.getVolume(parts.count() - 1);
        stored.relink();
        const QVector3D centre = stored.placement.localCentre;
        stored.placement.translate(centre.x(), centre.y(), centre.z());
    }
    update_VBO_to_Volume_All(whole);
    update_VBO_to_Volume_All(parts);
    const std::vector<double> wholeMs =
        timeRuns(runs, [&]() { overlaps = checkVolumeOverlap(std::as_const(whole).models()); });
    report("overlap, 150 mm face, whole model", wholeMs, overlaps ? "overlap" : "apart");
    const std::vector<double> partsMs =
        timeRuns(runs, [&]() { overlaps = checkVolumeOverlap(std::as_const(parts).models()); });
    report("overlap, 150 mm face, its parts", partsMs, overlaps ? "overlap" : "apart");
    return 0;
}
