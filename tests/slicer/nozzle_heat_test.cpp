// Two-nozzle prints as a printer runs them: whole slicing runs on the MK320's shipped profiles,
// each finished file played through a small model of the two nozzles' heaters and of the
// filament each one holds back. Every nozzle must be hot when it extrudes, must not stay at
// print temperature long after its last line, and gets back on its return what it was
// retracted by when the head left it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/volume_container.h"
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

// What the printer does with a file, as far as the nozzles go. Heaters warm about 2 degrees C
// a second and cool about 1; an M109 holds everything until its nozzle is warm; moves take
// their length over their feed rate (the bed's wait, homing and tool changes count nothing, so
// the model never gives the nozzles more time than the printer would).
class NozzleModel {
public:
    static constexpr double kHeating = 2.0;   // degrees C per s
    static constexpr double kCooling = 1.0;   // degrees C per s
    static constexpr double kAmbient = 25.0;  // degrees C
    static constexpr int kNozzles = 2;

    struct Settings {
        std::array<double, kNozzles> printTemperature{};  // degrees C
        double toolChangeRetraction = 0.0;                // mm
        // How far a return may push back less (or more) than the switch pulled: the profile's
        // extra restart, which deliberately leaves a little filament back.
        double restartTolerance = 0.0;  // mm
    };

    explicit NozzleModel(const Settings& s) : settings(s) {
        temperature.fill(kAmbient);
        target.fill(0.0);
        lastLayer.fill(-1);
        used.fill(false);
        retracted.fill(0.0);
        returning.fill(false);
    }

    // Plays the file; the faults found, one per line (at most a few of each kind).
    std::string run(const QByteArray& file) {
        int number = 0;
        for (QByteArray line : file.split('\n')) {
            ++number;
            if (line.endsWith('\r')) line.chop(1);
            if (line.startsWith(";LAYER:")) {
                ++layer;
                layerTargets.push_back(target);
                continue;
            }
            const int comment = line.indexOf(';');
            if (comment >= 0) line.truncate(comment);
            line = line.trimmed();
            if (line.isEmpty()) continue;
            command(line, number);
        }
        checkIdleNozzles();
        return faults.str();
    }

private:
    static bool field(const QList<QByteArray>& words, char letter, double* value) {
        for (const QByteArray& w : words) {
            if (w.size() > 1 && w[0] == letter) {
                *value = w.mid(1).toDouble();
                return true;
            }
        }
        return false;
    }

    void fault(int number, const std::string& what) {
        if (++faultCount <= 12) faults << "line " << number << ": " << what << "\n";
    }

    void pass(double seconds) {
        if (!(seconds > 0)) return;
        for (int n = 0; n < kNozzles; ++n) {
            double& t = temperature[n];
            const double goal = std::max(target[n], kAmbient);
            if (t < goal)
                t = std::min(goal, t + kHeating * seconds);
            else
                t = std::max(goal, t - kCooling * seconds);
        }
    }

    void command(const QByteArray& line, int number) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& name = words[0];
        double v = 0;
        if (name == "M104" || name == "M109") {
            int nozzle = tool;
            if (field(words, 'T', &v)) nozzle = static_cast<int>(v);
            if (nozzle < 0 || nozzle >= kNozzles || !field(words, 'S', &v)) return;
            target[nozzle] = v;
            if (name == "M109" && temperature[nozzle] < v)
                pass((v - temperature[nozzle]) / kHeating);
        } else if (name.size() > 1 && name[0] == 'T' && name.mid(1).toInt() >= 0) {
            const int next = name.mid(1).toInt();
            if (next == tool) return;
            if (tool >= 0 && tool < kNozzles && used[tool] &&
                std::abs(retracted[tool] - settings.toolChangeRetraction) > 0.01) {
                fault(number, "T" + std::to_string(tool) + " left retracted by " +
                                  std::to_string(retracted[tool]) + " mm");
            }
            tool = next;
            if (tool >= 0 && tool < kNozzles) returning[tool] = used[tool];
        } else if (name == "G92") {
            if (field(words, 'E', &v)) e = v;
        } else if (name == "G4") {
            if (field(words, 'P', &v)) pass(v / 1000.0);
        } else if (name == "G0" || name == "G1") {
            move(words, number);
        }
    }

    void move(const QList<QByteArray>& words, int number) {
        double v = 0;
        if (field(words, 'F', &v)) feed = v / 60.0;
        const double fromX = x, fromY = y, fromZ = z;
        const bool hasX = field(words, 'X', &x);
        const bool hasY = field(words, 'Y', &y);
        field(words, 'Z', &z);
        double newE = e;
        const bool hasE = field(words, 'E', &newE);
        const double length = std::sqrt((x - fromX) * (x - fromX) + (y - fromY) * (y - fromY) +
                                        (z - fromZ) * (z - fromZ));
        const double pushed = newE - e;
        e = newE;
        const bool active = tool >= 0 && tool < kNozzles;
        if (!hasX && !hasY) {
            // A retraction or a restart: the filament moves in the nozzle, the head stays.
            if (hasE && active) retracted[tool] -= pushed;
            if (feed > 0) pass((length > 0 ? length : std::abs(pushed)) / feed);
            return;
        }
        if (feed > 0) pass(length / feed);
        if (!active || !hasE || !(pushed > 0) || length <= 0) return;

        // An extruding move.
        const double t = temperature[tool];
        if (t < target[tool] - 10.0 || t < 170.0) {
            fault(number, "T" + std::to_string(tool) + " extrudes at " +
                              std::to_string(static_cast<int>(t)) + " C (target " +
                              std::to_string(static_cast<int>(target[tool])) + ")");
        }
        if (returning[tool] && std::abs(retracted[tool]) > settings.restartTolerance) {
            fault(number, "T" + std::to_string(tool) + " comes back with " +
                              std::to_string(retracted[tool]) + " mm still retracted");
        }
        returning[tool] = false;
        used[tool] = true;
        retracted[tool] = 0.0;
        lastLayer[tool] = layer;
    }

    // A nozzle more than 10 layers past its last extrusion stands below its print
    // temperature.
    void checkIdleNozzles() {
        for (int n = 0; n < kNozzles; ++n) {
            for (int k = std::max(0, lastLayer[n] + 11); k < static_cast<int>(layerTargets.size());
                 ++k) {
                if (layerTargets[k][n] >= settings.printTemperature[n]) {
                    faults << "T" << n << " still at " << layerTargets[k][n] << " C on layer " << k
                           << ", last extrusion on layer " << lastLayer[n] << "\n";
                    break;
                }
            }
        }
    }

    Settings settings;
    std::array<double, kNozzles> temperature{};
    std::array<double, kNozzles> target{};
    std::array<int, kNozzles> lastLayer{};
    std::array<bool, kNozzles> used{};
    std::array<double, kNozzles> retracted{};  // mm held back since the last extrusion
    std::array<bool, kNozzles> returning{};    // switched back to, not yet extruded
    std::vector<std::array<double, kNozzles>> layerTargets;  // at the start of each layer
    int tool = -1;
    int layer = -1;  // layers counted from the file's first, raft layers included
    double x = 0, y = 0, z = 0, e = 0;
    double feed = 0;  // mm/s
    std::ostringstream faults;
    int faultCount = 0;
};

using slicertest::Window;

class NozzleHeatTest : public slicertest::PrinterFolderTest {
protected:
    void loadPrinter(const char* folder) {
        appGlobals.modelProfileFolder =
            QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(folder) + QLatin1Char('/');
        appGlobals.recentProfileFolder = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        profiles.clear();
        configs.clear();
        common = SliceProfileForCommon();
        ::testing::internal::CaptureStdout();
        const bool loaded =
            ProfileManager(&profiles, &common, &configs).loadAllProfiles("advanced", true);
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded);
    }

    // The common value and every cartridge's copy of it.
    template <typename Set>
    void setEverywhere(Set set) {
        set(common);
        for (SliceProfile& p : profiles) set(p);
    }

    static void addBox(zelkVolume& model, double x0, double y0, double z0, double x1, double y1,
                       double z1) {
        auto um = [](double mm) { return static_cast<std::int64_t>(std::llround(mm * 1000.0)); };
        meshbuild::addBox(model, um(x0), um(y0), um(z0), um(x1), um(y1), um(z1));
    }

    // A model made of boxes (mm, in its own coordinates from the origin), placed with the
    // centre of its box at (x, y) on the plate.
    static void addModel(Window& window, zelkVolume model, double x, double y, int cartridge) {
        meshbuild::finish(model);
        model.parts.back().cartridgeIndex = cartridge;
        model.parts.back().name = QStringLiteral("model.stl");
        const IntPoint3 low = model.minCorner();
        const IntPoint3 high = model.maxCorner();
        window.scene.appendVolume(model);
        zelkVolume* stored = window.scene.getVolume(window.scene.count() - 1);
        stored->relink();
        stored->placement.translate(x - (low.x + high.x) / 2000.0, y - (low.y + high.y) / 2000.0,
                                    (high.z - low.z) / 2000.0);
    }

    static void addCube(Window& window, double x, double y, int cartridge) {
        zelkVolume model;
        addBox(model, 0, 0, 0, 10, 10, 10);
        addModel(window, model, x, y, cartridge);
    }

    // A tee: a 4 mm post, 6 mm high, under a 16 mm bar 4 mm thick that overhangs it by 6 mm on
    // either side.
    static void addTee(Window& window, double x, double y, int cartridge) {
        zelkVolume model;
        addBox(model, 6, 0, 0, 10, 4, 6);
        addBox(model, 0, 0, 6, 16, 4, 10);
        addModel(window, model, x, y, cartridge);
    }

    QByteArray slice(Window& window) {
        window.host.profiles = profiles;
        window.host.adhesion = common.platform_adhesion.value;
        window.host.supportCartridge = common.support_cartridge_index.value;
        ::testing::internal::CaptureStdout();
        result = window.run.run(common, configs);
        std::fflush(stdout);
        printed = ::testing::internal::GetCapturedStdout();
        if (!result.succeeded) return QByteArray();
        return testsupport::readAll(window.processor.finalTempPath);
    }

    NozzleModel::Settings nozzleSettings() const {
        NozzleModel::Settings s;
        for (int n = 0; n < NozzleModel::kNozzles; ++n)
            s.printTemperature[n] = profiles[static_cast<std::size_t>(n)].print_temperature.value;
        s.toolChangeRetraction = profiles[0].toolchange_retraction_amount.value;
        s.restartTolerance = std::abs(profiles[0].toolchange_extra_restart_amount.value) + 0.01;
        return s;
    }

    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
    SlicingRunResult result;
    std::string printed;
};

const char* const kAdhesionNames[] = {"none", "skirt", "brim", "raft"};

// Every adhesion with either adhesion cartridge, under one cube on either cartridge or a cube
// on each; and a tee whose overhang stands on support from the other cartridge, with and
// without the wipe tower.
TEST_F(NozzleHeatTest, EveryNozzleIsHotWhenItPrintsAndRetractedWhenLeft) {
    enum class Scene { CubeOn0, CubeOn1, CubeOnEach, TeeSupportOn1 };
    struct Case {
        int adhesion;
        int adhesionCartridge;
        Scene scene;
        bool tower;
    };
    std::vector<Case> cases;
    for (int adhesion = 0; adhesion < 4; ++adhesion) {
        for (int cartridge = 0; cartridge < 2; ++cartridge) {
            for (Scene scene : {Scene::CubeOn0, Scene::CubeOn1, Scene::CubeOnEach})
                cases.push_back({adhesion, cartridge, scene, true});
        }
    }
    for (int adhesion : {0, 2, 3}) {
        for (bool tower : {false, true})
            cases.push_back({adhesion, 1, Scene::TeeSupportOn1, tower});
    }

    for (const Case& c : cases) {
        std::string name = std::string(kAdhesionNames[c.adhesion]) + ", adhesion cartridge " +
                           std::to_string(c.adhesionCartridge + 1) + ", ";
        switch (c.scene) {
            case Scene::CubeOn0:
                name += "cube on cartridge 1";
                break;
            case Scene::CubeOn1:
                name += "cube on cartridge 2";
                break;
            case Scene::CubeOnEach:
                name += "a cube on each cartridge";
                break;
            case Scene::TeeSupportOn1:
                name += std::string("tee on cartridge 1, support on 2, tower ") +
                        (c.tower ? "on" : "off");
                break;
        }
        SCOPED_TRACE(name);
        loadPrinter("MK320");
        ASSERT_EQ(profiles.size(), 2u);
        setEverywhere([&](auto& p) {
            p.platform_adhesion.value = c.adhesion;
            p.adhesion_cartridge_index.value = c.adhesionCartridge;
            p.wipe_tower_enabled = c.tower;
        });
        Window window;
        switch (c.scene) {
            case Scene::CubeOn0:
                addCube(window, 105.0, 100.0, 0);
                break;
            case Scene::CubeOn1:
                addCube(window, 105.0, 100.0, 1);
                break;
            case Scene::CubeOnEach:
                addCube(window, 95.0, 100.0, 0);
                addCube(window, 115.0, 100.0, 1);
                break;
            case Scene::TeeSupportOn1:
                setEverywhere([](auto& p) {
                    p.support_placement.value = 2;
                    p.support_cartridge_index.value = 1;
                });
                addTee(window, 105.0, 100.0, 0);
                break;
        }
        const QByteArray file = slice(window);
        ASSERT_TRUE(result.succeeded) << result.failure.toStdString() << "\n" << printed;
        if (c.scene == Scene::TeeSupportOn1) {
            ASSERT_TRUE(file.contains(";TYPE:SUPPORT\r\n"));
        }
        NozzleModel printer(nozzleSettings());
        EXPECT_EQ(printer.run(file), "");
    }
}

}  // namespace
