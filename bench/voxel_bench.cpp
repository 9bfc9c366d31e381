// Builds the voxel infill lattice of one model file and prints the build time, the cutting
// time over all layers and the peak memory.
//
//   voxel-bench FILE [LINE_DISTANCE_MM [LATTICE_TYPE [LAYER_HEIGHT_MM]]]
//
// The defaults are a 2.0 mm line distance (20 % density with a 0.4 mm line), lattice type 0
// and 0.2 mm layers. Lattice types 2 and 3 build types 0 and 1 with the overhang-reducing
// passes, as the infill patterns 6 and 7 do. The model stays where the file puts it. Each layer is
// cut against a square sparse area covering the whole model, so the cut and the clipping run in
// full.

#include <malloc.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/infill_voxel.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// A line "Key:   N kB" of /proc/self/status, in MB; -1 when missing.
double statusMegabytes(const char* key) {
    FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1.0;
    char line[256];
    double result = -1.0;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            result = std::atof(line + keyLength + 1) / 1024.0;
            break;
        }
    }
    std::fclose(file);
    return result;
}

// Starts a new peak (VmHWM) from the current resident size; false where the kernel cannot.
bool resetPeak() {
    FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file) return false;
    const bool written = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QCoreApplication app(argc, argv);
    platform::forceCNumericLocale();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [LINE_DISTANCE_MM [LATTICE_TYPE [LAYER_HEIGHT_MM]]]\n",
                     argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double lineDistance = argc > 2 ? platform::parseDoubleC(argv[2]) : 2.0;
    const int latticeType = argc > 3 ? std::atoi(argv[3]) : 0;
    const double layerHeight = argc > 4 ? platform::parseDoubleC(argv[4]) : 0.2;
    if (!(layerHeight > 0.0)) {
        std::fprintf(stderr, "layer height must be above 0\n");
        return 2;
    }

    ModelIO loader;
    ModelIO::ModelList models;
    if (!loader.LoadModel(path, models) || models.empty()) {
        std::printf("load failed\n");
        return 1;
    }
    zelkVolume& model = *models.front();
    const IntPoint3 low = model.minCorner();
    const IntPoint3 high = model.maxCorner();
    std::printf("model: %zu vertices, %zu faces, peak memory while loading %.1f MB\n",
                model.vertices.size(), model.faces.size(), statusMegabytes("VmHWM"));
    malloc_trim(0);
    const double residentBefore = statusMegabytes("VmRSS");
    const bool peakReset = resetPeak();

    InfillVoxel voxel;
    const bool reduceOverhang = latticeType == 2 || latticeType == 3;
    voxel.setLatticeType(reduceOverhang ? latticeType - 2 : latticeType);
    voxel.setMesh(&model);
    const auto buildStart = Clock::now();
    voxel.generate(lineDistance, reduceOverhang);
    const double buildSeconds = secondsBetween(buildStart, Clock::now());
    const std::array<int, 3> n = voxel.gridPoints();
    const double buildPeak = statusMegabytes("VmHWM");
    // Hand freed heap pages back first, so the resident growth is what the lattice holds.
    malloc_trim(0);
    const double residentAfter = statusMegabytes("VmRSS");

    PolygonSet area;
    area.push_back(Polygon{{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}});
    std::size_t lines = 0;
    int layers = 0;
    // A fingerprint of every line, to compare the output of two builds of the program.
    std::uint64_t fingerprint = 1469598103934665603ULL;
    const auto cutStart = Clock::now();
    for (double h = low.z * 0.001 + layerHeight / 2; h < high.z * 0.001; h += layerHeight) {
        PolygonSet result;
        voxel.layerLines(area, result, 400, 15, h);
        lines += result.size();
        ++layers;
        for (const Polygon& line : result) {
            for (const IntPoint& p : line) {
                fingerprint = (fingerprint ^ static_cast<std::uint64_t>(p.X)) * 1099511628211ULL;
                fingerprint = (fingerprint ^ static_cast<std::uint64_t>(p.Y)) * 1099511628211ULL;
            }
        }
    }
    const double cutSeconds = secondsBetween(cutStart, Clock::now());

    std::printf("line distance %.3f mm, lattice type %d%s: cube %.3f mm%s, %d x %d x %d points\n",
                lineDistance, voxel.latticeType(), reduceOverhang ? " reducing overhangs" : "",
                static_cast<double>(voxel.voxelSize()), voxel.wasCoarsened() ? " (coarsened)" : "",
                n[0], n[1], n[2]);
    if (peakReset) {
        std::printf(
            "build %.3f s, peak memory %.1f MB (%.1f MB above the loaded model), "
            "lattice kept %.1f MB\n",
            buildSeconds, buildPeak, buildPeak - residentBefore, residentAfter - residentBefore);
    } else {
        std::printf("build %.3f s, process peak memory %.1f MB, lattice kept %.1f MB\n",
                    buildSeconds, buildPeak, residentAfter - residentBefore);
    }
    std::printf("cut %d layers of %.2f mm: %.3f s, %zu lines, fingerprint %016llx\n", layers,
                layerHeight, cutSeconds, lines, static_cast<unsigned long long>(fingerprint));
    return 0;
}
