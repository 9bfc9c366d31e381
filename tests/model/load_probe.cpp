// A model load in a process of its own, for the tests that measure what a load costs in memory
// or that make memory run out, which a test cannot do to its own process.
//
//   velta_model_load_probe FILE [ROOM_MB [THREADS]]
//
// Loads FILE through ModelIO::LoadModel. With ROOM_MB (not 0) the process may use only that many
// more megabytes of address space than it holds when the load starts, so memory runs out as it does
// on a full computer. With THREADS the load runs that many threads, whose workers beyond the
// default ones are not running yet when the room is measured. Prints what ModelIO prints, then
// one line per figure (VELTA_PROBE_LIMIT_MB in the environment limits the probe's whole address
// space to that many megabytes from its start on, as "ulimit -v" does):
//   loaded 0|1
//   models N
//   faces F            (of all models)
//   out-of-memory 0|1
//   peak-growth-kb K   (the resident set's peak during the load, less its size before it)

#include <omp.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "platform/openmp_wait.h"
#include "tests/common/proc_status.h"

namespace {

using testsupport::statusKb;

// Starts the peak of the resident set afresh at its present size.
bool resetPeak() {
    FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs) return false;
    const bool written = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* limitMb = std::getenv("VELTA_PROBE_LIMIT_MB")) {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = static_cast<rlim_t>(std::atoll(limitMb)) << 20;
        if (limit.rlim_cur == 0 || setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    }
    platform::ensurePassiveOpenMpWait(argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Talmer"));
    QCoreApplication::setApplicationName(QStringLiteral("VELTA Vudodad"));
    QCoreApplication app(argc, argv);
    platform::forceCNumericLocale();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [ROOM_MB]\n", argv[0]);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);

    // Every worker thread starts, and takes its stack and its share of the allocator, before
    // the room is measured: the room is for the load alone.
#pragma omp parallel
    {
        std::vector<char> touch(1 << 16, 1);
        if (touch[static_cast<std::size_t>(omp_get_thread_num()) % touch.size()] != 1) std::abort();
    }
    ModelIO loader;
    ModelIO::ModelList models;

    if (argc > 3) omp_set_num_threads(std::atoi(argv[3]));
    if (argc > 2 && std::strcmp(argv[2], "0") != 0) {
        const long long roomKb = std::atoll(argv[2]) * 1024;
        const long long sizeKb = statusKb("VmSize");
        if (roomKb <= 0 || sizeKb < 0) return 2;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = static_cast<rlim_t>((sizeKb + roomKb) * 1024);
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    }
    const bool peakReset = resetPeak();
    const long long before = statusKb("VmRSS");

    const bool loaded = loader.LoadModel(path, models);

    long long peak = peakReset ? statusKb("VmHWM") : -1;
    if (peak < 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peak = usage.ru_maxrss;
    }
    std::size_t faces = 0;
    for (const auto& model : models) faces += model->faces.size();
    std::printf("loaded %d\nmodels %zu\nfaces %zu\nout-of-memory %d\npeak-growth-kb %lld\n",
                loaded ? 1 : 0, models.size(), faces, loader.outOfMemory() ? 1 : 0, peak - before);
    std::fflush(stdout);
    return 0;
}
