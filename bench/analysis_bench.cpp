// Times the thickness and overhang analysis on real models: preparing the model (world
// positions on the plate and slicing into layers), measuring the thickness at every outline
// point, and colouring (face normals, the thickness colours at 0.40 mm and the overhang at 60
// degrees), each as the median of a few runs. The progress box is a widget, so this needs an X
// display (run under xvfb-run).
//
//   analysis-bench [--runs N] FILE...
//
// A file ending in .gz is unpacked into a temporary folder first. The layer heights are the
// common profile's defaults; OMP_NUM_THREADS sets the thread count.

#include <omp.h>
#include <zlib.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "analysis/analysis_host.h"
#include "analysis/volume_analyzer.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"
#include "profiles/machine_profile.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class BenchHost : public AnalysisHost {
public:
    BenchHost() { common.setDefaults(); }
    QWidget* analysisParent() override { return &window; }
    VolumeContainer& analysisScene() override { return scene; }
    SliceProfile& analysisProfile() override { return profile; }
    ConfigSettings& analysisConfig() override { return config; }
    const SliceProfileForCommon& analysisCommonProfile() const override { return common; }
    VolumeAnalyzer& volumeAnalyzer() override { return analyzer; }
    void updateAnalysisView() override {}
    void DeleteAnalysisDialog() override {}
    void analysisDialogDestroyed(const QWidget*) override {}
    Viewer* analysisViewer() override { return nullptr; }
    void optimizedDialogDestroyed() override {}

    QWidget window;
    VolumeContainer scene;
    SliceProfile profile;
    ConfigSettings config;
    SliceProfileForCommon common;
    VolumeAnalyzer analyzer;
};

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

bool benchModel(const QString& path, int runs) {
    QTemporaryDir folder;
    const QString readable = readablePath(path, folder);
    BenchHost host;
    {
        ModelIO loader;
        ModelIO::ModelList list;
        if (readable.isEmpty() || !loader.LoadModel(readable, list) || list.empty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return false;
        }
        host.scene.appendVolume(std::move(*list.front()));
    }
    zelkVolume* model = host.scene.getVolume(0);
    model->relink();
    QVector3D low;
    QVector3D high;
    model->placement.worldBounds(low, high);
    model->placement.translate(105.0 - (low.x() + high.x()) / 2.0,
                               100.0 - (low.y() + high.y()) / 2.0, -low.z());

    std::vector<double> prepare;
    std::vector<double> measure;
    std::vector<double> colour;
    std::size_t points = 0;
    for (int run = 0; run < runs; ++run) {
        VolumeAnalyzer& analyzer = host.analyzer;
        analyzer.clear();
        analyzer.setHost(&host);
        analyzer.setModel(model);
        Clock::time_point start = Clock::now();
        analyzer.prepareModel();
        prepare.push_back(millisecondsSince(start));
        start = Clock::now();
        if (!analyzer.calculateThickness()) return false;
        measure.push_back(millisecondsSince(start));
        start = Clock::now();
        analyzer.calculateFaceNormals();
        analyzer.updateThicknessColours(0.40);
        analyzer.updateOverhang(60.0);
        colour.push_back(millisecondsSince(start));
        points = analyzer.outlineVertexData().size() / 3;
    }
    std::printf("%s: %zu faces, %zu layers, %zu outline points, %d threads\n", qPrintable(path),
                model->faces.size(), model->layers.size(), points, omp_get_max_threads());
    std::printf("  prepare_ms: %.1f\n  measure_ms: %.1f\n  colour_ms: %.1f\n", median(prepare),
                median(measure), median(colour));
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::forceCNumericLocale();
    setMachineProfileDefaults(currentMachineProfile);
    int runs = 3;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--runs") && i + 1 < argc) {
            runs = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--runs N] FILE...\n", argv[0]);
        return 2;
    }
    // The analysis prints its own lines ("auto On Platform"); the figures follow them.
    bool ok = true;
    for (const QString& file : files) ok = benchModel(file, runs) && ok;
    return ok ? 0 : 1;
}
