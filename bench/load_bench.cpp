// Loads a model file through ModelIO::LoadModel and prints the load time and the peak memory.
//
//   load-bench FILE [REPEATS]
//   load-bench --help
//
// Each repeat loads the file into a fresh model list; the time of every run is printed, the
// peak resident set size (getrusage) once at the end.

#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "model/mesh_repair.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One load into a fresh model list, with its figures printed; false when it failed.
bool loadOnce(const QString& path) {
    ModelIO loader;
    ModelIO::ModelList models;
    // The post-processing stage announces itself; the first full progress ends it.
    Clock::time_point repairStart;
    Clock::time_point repairEnd;
    QObject::connect(&loader, &ModelIO::fileLoadingState,
                     [&](const QString&) { repairStart = Clock::now(); });
    QObject::connect(&loader, &ModelIO::fileCurrentLocate, [&](int value) {
        if (value == ModelIO::kProgressMaximum) repairEnd = Clock::now();
    });
    const auto start = Clock::now();
    const bool loaded = loader.LoadModel(path, models);
    const auto end = Clock::now();
    const double seconds = secondsBetween(start, end);
    if (!loaded) {
        std::printf("load failed after %.3f s%s\n", seconds,
                    loader.outOfMemory() ? ": not enough memory" : "");
        return false;
    }
    for (const auto& model : models)
        std::printf("vertices %zu faces %zu hole %s volume %.1f mm3\n", model->vertices.size(),
                    model->faces.size(), hasHole(*model) ? "yes" : "no", signedVolume(*model));
    std::printf("load time %.3f s (reading %.3f s, neighbours %.3f s, final check %.3f s)\n",
                seconds, secondsBetween(start, repairStart), secondsBetween(repairStart, repairEnd),
                secondsBetween(repairEnd, end));
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QCoreApplication app(argc, argv);
    platform::forceCNumericLocale();
    // Asked for, the usage goes to standard output and the bench ends well; a call without a
    // file is a mistake.
    const bool help =
        argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    if (help || argc < 2) {
        std::fprintf(help ? stdout : stderr, "usage: %s FILE [REPEATS]\n       %s --help\n",
                     argv[0], argv[0]);
        return help ? 0 : 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    // A load that runs out of memory fails with its message, as in the window; so does a
    // shortage in the bench's own steps around it.
    try {
        for (int run = 0; run < repeats; ++run) {
            if (!loadOnce(path)) return 1;
        }
    } catch (const std::bad_alloc&) {
        std::printf("load failed: not enough memory\n");
        return 1;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
