// Loads a model file through ModelIO::LoadModel and runs the slicing pipeline on it with the
// engine settings' defaults and a headless host; the processor prints the time of each stage.
//
//   slice-stages-bench FILE [REPEATS]
//
// Threads follow OMP_NUM_THREADS. Later repeats slice the same scene again, so they keep the
// support grid (no supporting line), as a second run in the program does.

#include <omp.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "engine/volume_container.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QCoreApplication app(argc, argv);
    platform::forceCNumericLocale();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [REPEATS]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    Clock::time_point start = Clock::now();
    ModelIO io;
    ModelIO::ModelList loaded;
    if (!io.LoadModel(path, loaded)) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    VolumeContainer scene;
    std::size_t faces = 0;
    for (const std::unique_ptr<zelkVolume>& model : loaded) {
        faces += model->faces.size();
        scene.appendVolume(std::move(*model));
        scene.getVolume(scene.count() - 1)->relink();
    }
    loaded.clear();
    scene.updateBounds();
    platform::fprintfC(stdout, "loaded %zu faces in %.3f s, %d threads\n", faces,
                       secondsSince(start), omp_get_max_threads());

    currentMachineProfile.extruder_count.value = 1;
    HeadlessHost host;
    host.box = SceneBox{scene.sceneSize, scene.minCorner, scene.maxCorner};
    ZELKfffProcessor processor;
    processor.mainWindow = &host;
    processor.models = &scene;
    processor.applyConfigSettings({ConfigSettings()});

    for (int run = 0; run < repeats; ++run) {
        std::printf("run %d\n", run + 1);
        start = Clock::now();
        const bool ok = processor.processSlice(false);
        platform::fprintfC(stdout, "processSlice : %s, %d layers, %.3f s\n", ok ? "true" : "false",
                           processor.maxLayerCount, secondsSince(start));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident set : %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
