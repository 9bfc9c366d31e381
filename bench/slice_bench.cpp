// The whole slicing run, from model files to the finished G-code file, with a printer model's
// shipped profiles (PLA on every cartridge), timed step by step.
//
//   slice-bench [--threads N] [--out FILE] PRINTER_FOLDER MODEL...
//
// The models stand side by side in the middle of the bed, as the window places them. The
// finished file goes to FILE, or to a new temporary file whose name is printed. A FILE that is a
// device or a pipe (--out /dev/null) is written in place, never replaced by a file. Every figure is
// one "name: value" line on standard output: the seconds of each step (reading the files,
// adding them to the scene, the steps of the slicing run, and the engine's own stages as
// "stage_<name>_s"), total_s (all of these), peak_mb, layers and gcode_bytes. What the engine
// prints on the way is kept out of them and shown on standard error only when the run fails.
// Exit status 0 on success, 1 when loading or slicing fails, 2 for a wrong command line.

#include <omp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QVector3D>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "slicer/headless_host.h"
#include "slicer/zelk_fff_processor.h"
#include "slicer/slicing_run.h"
#include "model/model_io.h"
#include "base/utilities.h"
#include "platform/numeric_locale.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "engine/volume_container.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

struct Options {
    int threads = 0;  // 0: the parallel runtime's default (every core)
    QString out;
    QString printerFolder;
    QStringList models;
};

bool parseOptions(const QStringList& args, Options& options) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--threads") && i + 1 < args.size()) {
            bool ok = false;
            options.threads = args[++i].toInt(&ok);
            if (!ok || options.threads < 1) return false;
        } else if (arg == QLatin1String("--out") && i + 1 < args.size()) {
            options.out = args[++i];
        } else if (arg.startsWith(QLatin1String("--"))) {
            return false;
        } else if (options.printerFolder.isEmpty()) {
            options.printerFolder = arg;
        } else {
            options.models << arg;
        }
    }
    return !options.printerFolder.isEmpty() && !options.models.isEmpty();
}

// Sends what the engine prints to standard output into a temporary file while it lives, so
// that standard output carries only the figures.
class EngineOutput {
public:
    EngineOutput() : log_(std::tmpfile()) {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        if (log_ && saved_ >= 0) dup2(fileno(log_), STDOUT_FILENO);
    }
    ~EngineOutput() {
        restore();
        if (log_) std::fclose(log_);
    }
    EngineOutput(const EngineOutput&) = delete;
    EngineOutput& operator=(const EngineOutput&) = delete;

    // Standard output back to where it was; returns what the engine printed.
    std::string restore() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
            saved_ = -1;
        }
        std::string text;
        if (!log_) return text;
        std::rewind(log_);
        char chunk[4096];
        std::size_t count = 0;
        while ((count = std::fread(chunk, 1, sizeof chunk, log_)) > 0) text.append(chunk, count);
        return text;
    }

private:
    FILE* log_;
    int saved_ = -1;
};

// The engine's "<stage> time : <seconds>sec" lines as ("stage_<stage>_s", seconds).
std::vector<std::pair<std::string, double>> engineStages(const std::string& log) {
    std::vector<std::pair<std::string, double>> stages;
    static const QRegularExpression line(QStringLiteral("^(.+) time : ([-+0-9.eE]+) ?sec\\s*$"));
    for (const QString& text : QString::fromStdString(log).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) continue;
        QString name = match.captured(1).trimmed();
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        stages.emplace_back("stage_" + name.toStdString() + "_s",
                            platform::parseDoubleC(match.captured(2).toLatin1().constData()));
    }
    return stages;
}

// Side by side along x with 5 mm between them, centred on the bed, standing on the plate.
void placeOnBed(VolumeContainer& scene, const MachineProfile& machine) {
    constexpr double gap = 5.0;
    double rowWidth = -gap;
    for (zelkVolume* stored : scene.models()) {
        zelkVolume& model = *stored;
        QVector3D low;
        QVector3D high;
        model.placement.worldBounds(low, high);
        rowWidth += high.x() - low.x() + gap;
    }
    double x = machine.machine_width.value / 2.0 - rowWidth / 2.0;
    const double y = machine.machine_depth.value / 2.0;
    for (zelkVolume* stored : scene.models()) {
        zelkVolume& model = *stored;
        QVector3D low;
        QVector3D high;
        model.placement.worldBounds(low, high);
        const double width = high.x() - low.x();
        model.placement.translate(x + width / 2.0 - (low.x() + high.x()) / 2.0,
                                  y - (low.y() + high.y()) / 2.0, -low.z());
        x += width + gap;
    }
    scene.updateBounds();
}

void figure(const char* name, double value) {
    platform::fprintfC(stdout, "%s: %.3f\n", name, value);
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Talmer"));
    QCoreApplication::setApplicationName(QStringLiteral("VELTA Vudodad"));
    platform::forceCNumericLocale();

    Options options;
    if (!parseOptions(QCoreApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: %s [--threads N] [--out FILE] PRINTER_FOLDER MODEL...\n",
                     argv[0]);
        return 2;
    }
    if (options.threads > 0) omp_set_num_threads(options.threads);

    // The shipped profiles of the printer folder; an empty recent folder keeps the user's own
    // profiles out of the figures.
    QTemporaryDir recent;
    appGlobals.modelProfileFolder = QDir(options.printerFolder).absolutePath() + QLatin1Char('/');
    appGlobals.recentProfileFolder = recent.filePath(QStringLiteral("recent")) + QLatin1Char('/');

    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
    VolumeContainer scene;
    HeadlessHost host;
    ZELKfffProcessor processor;
    SlicingRunResult result;
    double loadSeconds = 0.0;   // reading the files
    double sceneSeconds = 0.0;  // adding the models to the scene and placing them
    std::size_t faces = 0;
    bool loaded = true;

    EngineOutput engineOutput;
    {
        ProfileManager manager(&profiles, &common, &configs);
        if (!manager.loadAllProfiles(QStringLiteral("advanced"), true)) {
            const std::string log = engineOutput.restore();
            std::fprintf(stderr, "%scannot load the profiles of %s\n", log.c_str(),
                         qPrintable(options.printerFolder));
            return 1;
        }
    }

    const Clock::time_point start = Clock::now();
    for (const QString& path : options.models) {
        ModelIO io;
        ModelIO::ModelList models;
        Clock::time_point step = Clock::now();
        bool read = false;
        try {
            read = io.LoadModel(path, models);
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "out of memory while loading\n");
        }
        if (!read) {
            loaded = false;
            std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
            break;
        }
        loadSeconds += secondsSince(step);
        step = Clock::now();
        // Into the scene, taking each loaded mesh over; the file-name lines of the header come
        // from the last part's name, the file path.
        for (const std::unique_ptr<zelkVolume>& model : models) {
            for (MeshPart& part : model->parts) part.name = path;
            faces += model->faces.size();
            scene.appendVolume(std::move(*model));
            scene.getVolume(scene.count() - 1)->relink();
        }
        models.clear();
        sceneSeconds += secondsSince(step);
    }
    if (loaded) {
        const Clock::time_point step = Clock::now();
        placeOnBed(scene, currentMachineProfile);
        sceneSeconds += secondsSince(step);
        host.profiles = profiles;
        host.adhesion = common.platform_adhesion.value;
        host.supportCartridge = common.support_cartridge_index.value;
        host.thumbnail.clear();  // nothing renders a picture here: the empty image block
        SlicingRun run(processor, host, scene);
        result = run.run(common, configs);
    }
    const double totalSeconds = secondsSince(start);
    const std::string log = engineOutput.restore();

    if (!loaded || !result.succeeded) {
        std::fprintf(stderr, "%s", log.c_str());
        if (loaded) std::fprintf(stderr, "slicing failed: %s\n", qPrintable(result.failure));
        return 1;
    }

    QString outPath = options.out;
    if (outPath.isEmpty()) {
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("slice-bench-XXXXXX.gcode")));
        file.setAutoRemove(false);
        if (!file.open()) {
            std::fprintf(stderr, "cannot create a temporary file\n");
            return 1;
        }
        outPath = file.fileName();
    }
    // The bytes of the finished file: what FILE holds afterwards, unless FILE is a device.
    const qint64 gcodeBytes = QFileInfo(processor.finalTempPath).size();
    if (!copyFileBytes(processor.finalTempPath, outPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
        return 1;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("gcode_file: %s\n", qPrintable(outPath));
    std::printf("threads: %d\n", omp_get_max_threads());
    std::printf("models: %d\n", scene.count());
    std::printf("triangles: %zu\n", faces);
    figure("load_s", loadSeconds);
    figure("scene_s", sceneSeconds);
    for (const auto& stage : result.stageSeconds)
        figure((stage.first + "_s").c_str(), stage.second);
    for (const auto& stage : engineStages(log)) figure(stage.first.c_str(), stage.second);
    figure("total_s", totalSeconds);
    figure("print_time_s", processor.emitter.printSeconds());
    std::printf("peak_mb: %ld\n", usage.ru_maxrss / 1024);
    std::printf("layers: %d\n", processor.maxLayerCount);
    std::printf("gcode_bytes: %lld\n", static_cast<long long>(gcodeBytes));
    return 0;
}
