// Finished G-code files of real slicing runs read back into the preview: one preview layer per
// ";LAYER:" line (as many as the writers handed over while slicing) and the header's job
// information as the run wrote it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVector3D>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/volume_container.h"
#include "model/model_io.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "slicer/headless_host.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"
#include "tests/slicer/headless_window.h"

namespace {

using slicertest::Window;

// What the header says, read with expressions of the test's own.
struct Header {
    // Text between the brackets of the ";PRINTER_MODEL:" line; it stays empty when the file has no
    // such line.
    QString model;
    // The hours, minutes and seconds of ";ESTIMATION_TIME:" folded into seconds: [0001:02:03]
    // gives 3600 + 120 + 3 = 3723.
    double seconds = 0.0;
    int count = 0;
    int usedNozzles = 0;
    // One entry per value of the used-state line, indexed by cartridge, as are filament, mass and
    // material.
    std::vector<bool> used;
    std::vector<double> filament;
    std::vector<double> mass;
    QStringList material;
    // True as soon as any line starts with "M605 S2".
    bool replication = false;
    // Counts every line that starts with ";LAYER:", raft layers included.
    int layerLines = 0;
};

QString capture(const QString& text, const QString& pattern, int group = 1) {
    return QRegularExpression(pattern, QRegularExpression::MultilineOption)
        .match(text)
        .captured(group);
}

Header parseHeader(const QByteArray& file) {
    // Dropping CR lets $ match at the end of each line of a file with CR LF line ends.
    const QString text = QString::fromUtf8(file).remove(QLatin1Char('\r'));
    Header h;
    h.model = capture(text, QStringLiteral("^;PRINTER_MODEL: \\[(.*)\\]$"));
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("^;ESTIMATION_TIME: \\[(\\d+):(\\d+):(\\d+)\\]$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    // If the time line is missing, every capture is empty and seconds comes out as 0.
    h.seconds = time.captured(1).toInt() * 3600.0 + time.captured(2).toInt() * 60.0 +
                time.captured(3).toInt();
    h.count = capture(text, QStringLiteral("^;CARTRIDGE_COUNT_TOTAL: \\[(\\d+)\\]$")).toInt();
    h.usedNozzles = capture(text, QStringLiteral("^;USEDNOZZLE: \\[(\\d+)\\]$")).toInt();
    // "T:F" splits into two cartridges. A missing line splits into one empty entry, which counts
    // as one unused cartridge.
    const QStringList states =
        capture(text, QStringLiteral("^;CARTRIDGE_USED_STATE: \\[(.*)\\]$")).split(':');
    for (int i = 0; i < states.size(); ++i) {
        const QString key = QString::number(i);
        h.used.push_back(states[i] == QLatin1String("T"));
        h.filament.push_back(
            capture(text, "^;ESTIMATION_FILAMENT_CARTRIDGE_" + key + ": \\[(\\d+)\\]$").toDouble());
        h.mass.push_back(capture(text, "^;MASS_CARTRIDGE_" + key + ": \\[(.*)\\]$").toDouble());
        const QString material = capture(text, "^;MATERIAL_CARTRIDGE_" + key + ": \\[(.*)\\]$");
        // An unused cartridge gets "NONE" whatever its material line holds; the reader's
        // information is compared against this.
        h.material << (h.used.back() ? material : QStringLiteral("NONE"));
    }
    h.replication = text.contains(
        QRegularExpression(QStringLiteral("^M605 S2"), QRegularExpression::MultilineOption));
    h.layerLines = text.count(
        QRegularExpression(QStringLiteral("^;LAYER:"), QRegularExpression::MultilineOption));
    return h;
}

class GcodeReadBack : public slicertest::PrinterFolderTest {
protected:
    // Points the global profile folders at the printer's folder in the source tree and at a
    // "recent" folder under the fixture's dir, then fills profiles, common and configs.
    void loadPrinter(const char* folder) {
        appGlobals.modelProfileFolder =
            QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(folder) + QLatin1Char('/');
        appGlobals.recentProfileFolder = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        ::testing::internal::CaptureStdout();
        const bool loaded =
            ProfileManager(&profiles, &common, &configs).loadAllProfiles("advanced", true);
        ::testing::internal::GetCapturedStdout();
        // A fatal failure here returns from this helper only, so callers go on after it.
        ASSERT_TRUE(loaded);
    }

    static void addCube(Window& window, double edge, double x, double y, int cartridge) {
        zelkVolume model;
        // The edge in mm becomes integer micrometres for the mesh builder: 20.0 gives 20000.
        const auto um = static_cast<std::int64_t>(edge * 1000.0);
        meshbuild::addBox(model, 0, 0, 0, um, um, um);
        meshbuild::finish(model);
        // Only the last part, the box just built, gets the cartridge and the name.
        model.parts.back().cartridgeIndex = cartridge;
        model.parts.back().name = QStringLiteral("/models/cube.stl");
        window.scene.appendVolume(model);
        // The volume fetched from the scene as its last one is what gets relinked and moved, not
        // the local model.
        zelkVolume* stored = window.scene.getVolume(window.scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, edge / 2.0);
    }

    // The sample bunny standing on the plate with its centre at (x, y); false when it does not
    // load.
    static bool addBunny(Window& window, double x, double y, int cartridge) {
        const QString path = testsupport::sharedModel(QStringLiteral("bunny.stl"));
        ModelIO io;
        ModelIO::ModelList models;
        ::testing::internal::CaptureStdout();
        const bool loaded = io.LoadModel(path, models);
        // Flushing before the capture ends puts buffered output into the capture rather than after
        // it.
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        if (!loaded || models.empty()) return false;
        for (MeshPart& part : models.front()->parts) {
            part.cartridgeIndex = cartridge;
            part.name = path;
        }
        window.scene.appendVolume(std::move(*models.front()));
        zelkVolume& stored = *window.scene.getVolume(window.scene.count() - 1);
        stored.relink();
        QVector3D low;
        QVector3D high;
        stored.placement.worldBounds(low, high);
        // Moves the bounds' centre onto (x, y) and the lowest point onto z 0; for x bounds 40 to
        // 70 and x = 55 the x shift is 0.
        stored.placement.translate(x - (low.x() + high.x()) / 2.0, y - (low.y() + high.y()) / 2.0,
                                   -low.z());
        // The scene's bounds are refreshed after the move.
        window.scene.updateBounds();
        return true;
    }

    // Slices the window's scene and reads the finished file back into a second window; returns
    // the file ("" when the run failed).
    QByteArray sliceAndReadBack(Window& sliced, Window& reader) {
        // The sliced host takes its profiles and adhesion settings from the fixture before the run
        // is built.
        sliced.host.profiles = profiles;
        sliced.host.adhesion = common.platform_adhesion.value;
        sliced.host.supportCartridge = common.support_cartridge_index.value;
        SlicingRun run(sliced.processor, sliced.host, sliced.scene);
        ::testing::internal::CaptureStdout();
        const SlicingRunResult result = run.run(common, configs);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        if (!result.succeeded) {
            // The run's failure text goes into the test output; the empty result then stops
            // expectReadBack at its first assertion.
            ADD_FAILURE() << result.failure.toStdString();
            return QByteArray();
        }
        // The reader is a separate window, so its preview and information come only from the
        // written file.
        EXPECT_TRUE(reader.processor.loadGcodePath(sliced.processor.finalTempPath));
        return testsupport::readAll(sliced.processor.finalTempPath);
    }

    // Compares three sources: the regex reading of the header, the reader's information, and the
    // sliced window's state and loaded profiles.
    void expectReadBack(const QByteArray& file, const Window& sliced, const Window& reader) {
        ASSERT_FALSE(file.isEmpty());
        const Header header = parseHeader(file);
        // Requires more than two layer lines.
        EXPECT_GT(header.layerLines, 2);
        EXPECT_EQ(static_cast<int>(reader.host.previewLayers.size()), header.layerLines);
        // The reader gets exactly as many preview layers as the slicing run handed to its own
        // host.
        EXPECT_EQ(reader.host.previewLayers.size(), sliced.host.previewLayers.size());
        EXPECT_TRUE(reader.processor.ownFile);
        EXPECT_TRUE(reader.processor.cartridgeFormat);

        const GcodeInformation& info = reader.host.gcodeInfo;
        EXPECT_EQ(info.printerModel, currentMachineProfile.machine_model);
        EXPECT_EQ(info.printerModel, header.model);
        EXPECT_GT(info.estimatedTime, 0.0);
        EXPECT_EQ(info.estimatedTime, header.seconds);
        EXPECT_EQ(info.cartridgeCount, header.count);
        // The header's cartridge count must equal the number of loaded slice profiles.
        EXPECT_EQ(info.cartridgeCount, static_cast<int>(profiles.size()));
        EXPECT_EQ(info.usedNozzleCount, header.usedNozzles);
        EXPECT_EQ(info.cartridgeUsed, header.used);
        EXPECT_EQ(info.cartridgeUsed, sliced.host.used);
        EXPECT_EQ(info.filament, header.filament);
        EXPECT_EQ(info.mass, header.mass);
        EXPECT_EQ(info.material, header.material);
        EXPECT_EQ(info.replication, header.replication);
        EXPECT_EQ(reader.host.replicationOn, header.replication);
        // Every used cartridge must carry filament and the material PLA; unused ones are skipped.
        for (std::size_t i = 0; i < info.cartridgeUsed.size(); ++i) {
            if (!info.cartridgeUsed[i]) continue;
            EXPECT_GT(info.filament[i], 0.0) << i;
            EXPECT_EQ(info.material[static_cast<int>(i)], QStringLiteral("PLA")) << i;
        }
    }

    // Filled by loadPrinter; tests may change them before sliceAndReadBack hands them to the run.
    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
};

}  // namespace

TEST_F(GcodeReadBack, CubeOnOneCartridge) {
    loadPrinter("MK310");
    Window sliced;
    Window reader;
    // A 20 mm cube at (105, 100) on cartridge 0.
    addCube(sliced, 20.0, 105.0, 100.0, 0);
    expectReadBack(sliceAndReadBack(sliced, reader), sliced, reader);
}

TEST_F(GcodeReadBack, BunnyOnOneCartridge) {
    SKIP_WITHOUT_SHARED_MODELS();
    loadPrinter("MK310");
    Window sliced;
    Window reader;
    ASSERT_TRUE(addBunny(sliced, 105.0, 100.0, 0));
    expectReadBack(sliceAndReadBack(sliced, reader), sliced, reader);
}

// Raft layers printed by the second cartridge come first and count as layers.
TEST_F(GcodeReadBack, CubesOnTwoCartridgesWithRaft) {
    loadPrinter("MK320");
    ASSERT_EQ(profiles.size(), 2u);
    // The adhesion value and the adhesion cartridge are set alike on common and on every
    // per-cartridge profile.
    common.platform_adhesion.value = 3;
    common.adhesion_cartridge_index.value = 1;
    for (SliceProfile& p : profiles) {
        p.platform_adhesion.value = 3;
        p.adhesion_cartridge_index.value = 1;
    }
    Window sliced;
    Window reader;
    // Two 6 mm cubes 18 mm apart, one on each cartridge.
    addCube(sliced, 6.0, 96.0, 100.0, 0);
    addCube(sliced, 6.0, 114.0, 100.0, 1);
    const QByteArray file = sliceAndReadBack(sliced, reader);
    expectReadBack(file, sliced, reader);
    // The file must hold a ";LAYER:-3" line.
    ASSERT_TRUE(file.contains(";LAYER:-3"));
    ASSERT_FALSE(reader.host.previewLayers.empty());
    bool raftFirst = false;
    // The first preview layer passes if any of its paths is of the raft type.
    for (const PreviewPath& path : reader.host.previewLayers.front())
        raftFirst = raftFirst || path.pathType == kPathRaft;
    EXPECT_TRUE(raftFirst);
}

// The bunny on the second cartridge only, in the replication mode: the first cartridge is
// unused, and the file turns the replication print on.
TEST_F(GcodeReadBack, BunnyOnTheSecondCartridgeInReplication) {
    SKIP_WITHOUT_SHARED_MODELS();
    loadPrinter("MK320");
    Window sliced;
    Window reader;
    // Replication is turned on in the sliced host before the model is added and sliced.
    sliced.host.replicationOn = true;
    ASSERT_TRUE(addBunny(sliced, 55.0, 100.0, 1));
    const QByteArray file = sliceAndReadBack(sliced, reader);
    expectReadBack(file, sliced, reader);
    EXPECT_TRUE(reader.host.gcodeInfo.replication);
    // Only the second cartridge is used, so the first has no material.
    EXPECT_EQ(reader.host.gcodeInfo.cartridgeUsed, (std::vector<bool>{false, true}));
    EXPECT_EQ(reader.host.gcodeInfo.material, (QStringList{"NONE", "PLA"}));
}
