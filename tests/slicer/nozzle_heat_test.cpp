// Prints of several nozzles as a printer runs them: whole slicing runs on the MK320's shipped
// profiles (and on a three-cartridge copy of its folder), each finished file played through a
// small model of the nozzles' heaters and of the filament each one holds back. Every nozzle
// must be hot for its own filament when it extrudes, must not stay heated long after its last
// line, is switched off as not used any more at most once and never before it prints again,
// and gets back on its return what it was retracted by when the head left it. A wait stands
// the head over the part and is written only where some printer needs it; every nozzle's first
// use on the models' layers gets the first-use setting.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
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
// a second and cool about 1, or as the settings say (a heater bringing a cold nozzle up while
// the bed and another nozzle draw power may manage no more than 1); an M109 holds everything
// until its nozzle is warm; moves take their length over their feed rate (the bed's wait,
// homing and tool changes count nothing, so the model never gives the nozzles more time than
// the printer would). The waits before the models' layers (the start block's, the raft's) give
// the other nozzles no time either: on a printer still warm from the print before they end at
// once. Each nozzle is held to its own cartridge's print temperature, and the printer has only
// the nozzles it is given. Whatever the heaters would have done, a nozzle's first use is never
// without a wait for it somewhere before.
//
// A wait on the models' layers stands the head over the part, so it must be one that some
// printer needs: beside the printer above, whose nozzles must never extrude cold, the model
// follows the coolest nozzles any printer may have. Those start from a 15 degree C room, heat
// only for the moves' feed-rate time (nothing while the head waits for another nozzle) and cool
// for twice that time, more than the program allows a slow printer (its estimates of the moves
// and a quarter more), and through a wait for as long as it holds them. A nozzle that nothing
// has waited for yet heats not at all (its heater may bring it up from cold as slowly as any),
// and a wait for it holds them until they have cooled to their set-points. A wait whose nozzle
// is hot even so is a fault.
class NozzleModel {
public:
    // The coolest nozzles' heaters, and the printer's unless its settings say otherwise.
    static constexpr double kHeating = 2.0;   // degrees C per s
    static constexpr double kCooling = 1.0;   // degrees C per s
    static constexpr double kAmbient = 25.0;  // degrees C
    // The coolest nozzles: their room, and how much longer than the feed-rate time they cool.
    static constexpr double kColdRoom = 15.0;  // degrees C
    static constexpr double kSlowCooling = 2.0;
    // No nozzle lays filament colder than this, and none is kept this hot long after its last
    // line (degrees C).
    static constexpr double kLowestPrinting = 170.0;

    struct Settings {
        // One per nozzle of the printer: its cartridge's print temperature, degrees C.
        std::vector<double> printTemperature;
        double toolChangeRetraction = 0.0;  // mm
        // How far a return may push back less (or more) than the switch pulled: the profile's
        // extra restart, which deliberately leaves a little filament back.
        double restartTolerance = 0.0;  // mm
        // The printer's heaters, degrees C per s.
        double heating = kHeating;
        double cooling = kCooling;
    };

    explicit NozzleModel(const Settings& s)
        : settings(s),
          nozzles(static_cast<int>(s.printTemperature.size())),
          temperature(s.printTemperature.size(), kAmbient),
          coolest(s.printTemperature.size(), kColdRoom),
          target(s.printTemperature.size(), 0.0),
          lastLayer(s.printTemperature.size(), -1),
          used(s.printTemperature.size(), false),
          retracted(s.printTemperature.size(), 0.0),
          returning(s.printTemperature.size(), false),
          waitedFor(s.printTemperature.size(), false),
          changedWithoutWait(s.printTemperature.size(), false),
          firstUseSet(s.printTemperature.size(), false),
          falseReturn(s.printTemperature.size(), false),
          switchedOffOn(s.printTemperature.size(), 0),
          extrudedAfterOff(s.printTemperature.size(), false),
          reportedTarget(s.printTemperature.size(), -1.0) {}

    // Plays the file; the faults found, one per line (at most a few of each kind).
    std::string run(const QByteArray& file) {
        int number = 0;
        for (QByteArray line : file.split('\n')) {
            ++number;
            if (line.endsWith('\r')) line.chop(1);
            if (line.startsWith(";LAYER:")) {
                ++layer;
                // The raft's layers are numbered below zero; the models' from zero.
                modelLayer = !line.mid(7).startsWith('-');
                layerTargets.push_back(target);
                continue;
            }
            const int comment = line.indexOf(';');
            const QByteArray remark = comment >= 0 ? line.mid(comment + 1) : QByteArray();
            QByteArray code = comment >= 0 ? line.left(comment) : line;
            code = code.trimmed();
            checkNozzleNames(code, remark, number);
            if (remark == "first toolchange setting" && isNozzle(tool)) firstUseSet[tool] = true;
            if (code.isEmpty()) continue;
            if (remark.contains("not used any more")) switchOff(line, code, number);
            command(code, number);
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

    // The tool number of a "T<n>" line; -1 for any other line (the pause line "TX" too).
    static int toolLine(const QByteArray& name) {
        if (name.size() < 2 || name[0] != 'T') return -1;
        bool number = false;
        const int tool = name.mid(1).toInt(&number);
        return number ? tool : -1;
    }

    void fault(int number, const std::string& what) {
        if (++faultCount <= 12) faults << "line " << number << ": " << what << "\n";
    }

    bool isNozzle(int n) const { return n >= 0 && n < nozzles; }

    // Every nozzle a line names, by its T word, its tool line or the "<n>th nozzle" of its
    // comment, is one the printer has, and a line names one nozzle only.
    void checkNozzleNames(const QByteArray& code, const QByteArray& remark, int number) {
        std::vector<int> named;
        const QList<QByteArray> words = code.split(' ');
        double v = 0;
        if (!code.isEmpty() && (words[0].startsWith('M') && field(words, 'T', &v)))
            named.push_back(static_cast<int>(v));
        if (!code.isEmpty() && toolLine(words[0]) >= 0) named.push_back(toolLine(words[0]));
        static const QRegularExpression nth(QStringLiteral("(\\d+)th nozzle"));
        const QRegularExpressionMatch m = nth.match(QString::fromLatin1(remark));
        if (m.hasMatch()) named.push_back(m.captured(1).toInt());
        for (int n : named) {
            if (!isNozzle(n)) {
                fault(number, "names nozzle " + std::to_string(n) + " of a printer with " +
                                  std::to_string(nozzles));
            }
        }
        if (named.size() > 1 &&
            std::any_of(named.begin(), named.end(), [&](int n) { return n != named[0]; }))
            fault(number, "names two nozzles: " + lineText(code, remark));
    }

    static std::string lineText(const QByteArray& code, const QByteArray& remark) {
        return (code + " ;" + remark).toStdString();
    }

    // "M104 Tn S0\t\t;Turn off the nth nozzle - not used any more": once per nozzle, and only
    // for a nozzle that never extrudes again (checked when it does).
    void switchOff(const QByteArray& whole, const QByteArray& code, int number) {
        double v = -1;
        const QList<QByteArray> words = code.split(' ');
        const int n = field(words, 'T', &v) ? static_cast<int>(v) : -1;
        const QByteArray expected = "M104 T" + QByteArray::number(n) + " S0\t\t;Turn off the " +
                                    QByteArray::number(n) + "th nozzle - not used any more";
        if (whole != expected) fault(number, "switch-off line reads " + whole.toStdString());
        if (!isNozzle(n)) return;
        if (switchedOffOn[n] != 0) {
            fault(number, "T" + std::to_string(n) + " switched off again (first on line " +
                              std::to_string(switchedOffOn[n]) + ")");
        } else {
            switchedOffOn[n] = number;
        }
    }

    // Time on the printer; the coolest nozzles heat for heating and cool for cooling seconds.
    void pass(double seconds, double heating, double cooling) {
        for (int n = 0; n < nozzles; ++n) {
            const auto approach = [&](double& t, double room, double up, double down) {
                const double goal = std::max(target[n], room);
                if (t < goal)
                    t = std::min(goal, t + up);
                else
                    t = std::max(goal, t - down);
            };
            approach(temperature[n], kAmbient, settings.heating * seconds,
                     settings.cooling * seconds);
            approach(coolest[n], kColdRoom, waitedFor[n] ? kHeating * heating : 0.0,
                     kCooling * cooling);
        }
    }
    // Moves of the given feed-rate time.
    void pass(double seconds) {
        if (seconds > 0) pass(seconds, seconds, seconds * kSlowCooling);
    }

    void command(const QByteArray& line, int number) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& name = words[0];
        double v = 0;
        if (name == "M104" || name == "M109") {
            int nozzle = tool;
            if (field(words, 'T', &v)) nozzle = static_cast<int>(v);
            if (!isNozzle(nozzle) || !field(words, 'S', &v)) return;
            target[nozzle] = v;
            if (name != "M109") return;
            const bool known = waitedFor[nozzle];
            waitedFor[nozzle] = true;
            changedWithoutWait[nozzle] = false;
            if (!modelLayer) {
                temperature[nozzle] = std::max(temperature[nozzle], v);
                coolest[nozzle] = std::max(coolest[nozzle], v);
                return;
            }
            if (coolest[nozzle] >= v) {
                fault(number, "waits for T" + std::to_string(nozzle) + " at " +
                                  std::to_string(static_cast<int>(v)) +
                                  " C that even the coolest printer has at " +
                                  std::to_string(coolest[nozzle]) + " C");
            }
            pass(std::max(0.0, v - temperature[nozzle]) / settings.heating, 0.0,
                 known ? std::max(0.0, v - coolest[nozzle]) / kHeating
                       : std::numeric_limits<double>::infinity());
            temperature[nozzle] = std::max(temperature[nozzle], v);
            coolest[nozzle] = std::max(coolest[nozzle], v);
        } else if (toolLine(name) >= 0) {
            const int next = toolLine(name);
            if (next == tool) return;
            if (isNozzle(tool) && used[tool] &&
                std::abs(retracted[tool] - settings.toolChangeRetraction) > 0.01) {
                fault(number, "T" + std::to_string(tool) + " left retracted by " +
                                  std::to_string(retracted[tool]) + " mm");
            }
            tool = next;
            if (isNozzle(tool)) {
                returning[tool] = used[tool];
                changedWithoutWait[tool] = true;
                if (!used[tool]) firstUseSet[tool] = falseReturn[tool] = false;
            }
        } else if (name == "G92") {
            if (!field(words, 'E', &v)) return;
            e = v;
            // The E value a return from the tool-change retraction declares.
            if (isNozzle(tool) && !used[tool] && std::abs(v + settings.toolChangeRetraction) < 0.01)
                falseReturn[tool] = true;
        } else if (name == "G4") {
            if (field(words, 'P', &v)) pass(v / 1000.0, v / 1000.0, v / 1000.0);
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
        const bool active = isNozzle(tool);
        if (!hasX && !hasY) {
            // A retraction or a restart: the filament moves in the nozzle, the head stays.
            if (hasE && active) retracted[tool] -= pushed;
            if (feed > 0) pass((length > 0 ? length : std::abs(pushed)) / feed);
            return;
        }
        if (feed > 0) pass(length / feed);
        if (!active || !hasE || !(pushed > 0) || length <= 0) return;

        // An extruding move: hot enough for what it was set to and for its own filament. On
        // the models' layers it is set to its own cartridge's print temperature (the raft's
        // layers print hotter on purpose).
        const std::string name = "T" + std::to_string(tool);
        const double t = temperature[tool];
        const double own = settings.printTemperature[static_cast<std::size_t>(tool)];
        if (t < target[tool] - 10.0 || t < own - 10.0 || t < kLowestPrinting) {
            fault(number,
                  name + " extrudes at " + std::to_string(static_cast<int>(t)) + " C (target " +
                      std::to_string(static_cast<int>(target[tool])) + ", its print temperature " +
                      std::to_string(static_cast<int>(own)) + ")" +
                      (changedWithoutWait[tool] ? " after a tool change without a wait" : ""));
        }
        changedWithoutWait[tool] = false;
        if (!used[tool] && !waitedFor[tool])
            fault(number, name + "'s first use: nothing has waited for it");
        if (modelLayer && std::abs(target[tool] - own) > 0.5 &&
            target[tool] != reportedTarget[tool]) {
            reportedTarget[tool] = target[tool];
            fault(number, name + " extrudes set to " +
                              std::to_string(static_cast<int>(target[tool])) +
                              " C, its print temperature is " +
                              std::to_string(static_cast<int>(own)) + " C");
        }
        if (switchedOffOn[tool] != 0 && !extrudedAfterOff[tool]) {
            extrudedAfterOff[tool] = true;
            fault(number, name + " extrudes after its switch-off on line " +
                              std::to_string(switchedOffOn[tool]));
        }
        if (returning[tool] && std::abs(retracted[tool]) > settings.restartTolerance) {
            fault(number, name + " comes back with " + std::to_string(retracted[tool]) +
                              " mm still retracted");
        }
        // A nozzle's first use on the models' layers primes it with the first-use setting; no
        // tool-change retraction ever pulled its filament back, so none is pushed back in.
        if (modelLayer && !used[tool] && !firstUseSet[tool])
            fault(number, name + " starts without the first-use setting");
        if (modelLayer && !used[tool] && falseReturn[tool])
            fault(number, name + " starts with the return from a tool-change retraction");
        returning[tool] = false;
        used[tool] = true;
        retracted[tool] = 0.0;
        lastLayer[tool] = layer;
    }

    // A nozzle more than 10 layers past its last extrusion is no longer heated to print.
    void checkIdleNozzles() {
        for (int n = 0; n < nozzles; ++n) {
            for (int k = std::max(0, lastLayer[n] + 11); k < static_cast<int>(layerTargets.size());
                 ++k) {
                if (layerTargets[k][n] >= kLowestPrinting) {
                    faults << "T" << n << " still at " << layerTargets[k][n] << " C on layer " << k
                           << ", last extrusion on layer " << lastLayer[n] << "\n";
                    break;
                }
            }
        }
    }

    Settings settings;
    int nozzles;
    std::vector<double> temperature;
    std::vector<double> coolest;  // the coolest nozzles any printer may have
    std::vector<double> target;
    std::vector<int> lastLayer;
    std::vector<bool> used;
    std::vector<double> retracted;  // mm held back since the last extrusion
    std::vector<bool> returning;    // switched back to, not yet extruded
    std::vector<bool> waitedFor;    // an M109 for it, anywhere in the file so far
    // Switched to by a tool change, no M109 for it since, not yet extruded.
    std::vector<bool> changedWithoutWait;
    // Since a nozzle not yet used was selected: the first-use setting, a declared return.
    std::vector<bool> firstUseSet;
    std::vector<bool> falseReturn;
    std::vector<int> switchedOffOn;  // the line of its "not used any more" switch-off; 0: none
    std::vector<bool> extrudedAfterOff;
    std::vector<double> reportedTarget;             // the last wrong target reported
    std::vector<std::vector<double>> layerTargets;  // at the start of each layer
    int tool = -1;
    int layer = -1;  // layers counted from the file's first, raft layers included
    bool modelLayer = false;
    double x = 0, y = 0, z = 0, e = 0;
    double feed = 0;  // mm/s
    std::ostringstream faults;
    int faultCount = 0;
};

using slicertest::Window;

const char* const kAdhesionNames[] = {"none", "skirt", "brim", "raft"};

class NozzleHeatTest : public slicertest::PrinterFolderTest {
protected:
    static QString shippedFolder(const char* model) {
        return QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(model) +
               QLatin1Char('/');
    }

    // A printer the program does not ship: the MK320's folder under another name, with three
    // cartridges, and an end code that switches the third nozzle off as well.
    QString threeCartridgeFolder() {
        const QString shipped = shippedFolder("MK320");
        const QString folder = dir.filePath(QStringLiteral("MK3T")) + QLatin1Char('/');
        if (QDir(folder).exists()) return folder;
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const QString& name : QDir(shipped).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped + name, folder + name));
        const auto edit = [&](const char* file, const QByteArray& from, const QByteArray& to) {
            const QString path = folder + QLatin1String(file);
            QByteArray text = testsupport::readAll(path);
            EXPECT_TRUE(text.contains(from)) << file;
            text.replace(from, to);
            EXPECT_TRUE(testsupport::writeAll(path, text));
        };
        edit("machine_setting_value.ini", "\r\nextruder_count 2\r\n", "\r\nextruder_count 3\r\n");
        const QByteArray offOne = "M104 T1 S0\t\t;turn off nozzle 1\r\n";
        edit("profile_start_end_code.ini", offOne, offOne + "M104 T2 S0\t\t;turn off nozzle 2\r\n");
        return folder;
    }

    // Starts on a printer folder as the program does in advanced mode. Cartridge i has the
    // folder's value profile of materials[i] as its recent profile, as after the user chose
    // that material; the others have the shipped default.
    void loadPrinter(const QString& folder, const QStringList& materials = {}) {
        appGlobals.modelProfileFolder = folder;
        const QString recent = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        QDir(recent).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(recent));
        for (int i = 0; i < materials.size(); ++i) {
            ASSERT_TRUE(QFile::copy(
                folder + QStringLiteral("profile_setting_value_%1.ini").arg(materials[i]),
                recent + QStringLiteral("recent_profile_setting_value_%1.ini").arg(i + 1)));
        }
        appGlobals.recentProfileFolder = recent;
        profiles.clear();
        configs.clear();
        common = SliceProfileForCommon();
        ::testing::internal::CaptureStdout();
        const bool loaded =
            ProfileManager(&profiles, &common, &configs).loadAllProfiles("advanced", true);
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded);
        for (int i = 0; i < materials.size(); ++i)
            ASSERT_EQ(profiles[static_cast<std::size_t>(i)].filament_material, materials[i]);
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

    // A tee: a 4 mm post, 6 mm high, under a 16 mm bar 4 mm thick that overhangs it by 6 mm on
    // either side.
    static void addTee(Window& window, double x, double y, int cartridge) {
        zelkVolume model;
        addBox(model, 6, 0, 0, 10, 4, 6);
        addBox(model, 0, 0, 6, 16, 4, 10);
        addModel(window, model, x, y, cartridge);
    }

    // What the plate holds: a 10 mm cube on each cartridge listed, in a row 10 mm apart
    // around (105, 100) or the centre given, or a 40 mm slab 2 mm thick instead, whose every layer
    // takes each nozzle long enough to stand by and be heated back in full; or a tee on the first
    // cartridge whose overhang stands on support from another one.
    struct Plate {
        std::vector<int> cubes;
        int supportCartridge = -1;  // the tee's support; -1 for no tee
        bool slabs = false;
        double centreX = 105.0;  // mm
        double centreY = 100.0;  // mm

        std::string name() const {
            if (supportCartridge >= 0)
                return "tee on cartridge 1, support on " + std::to_string(supportCartridge + 1);
            std::string text = std::string(slabs ? "slab" : "cube") +
                               (cubes.size() == 1 ? " on cartridge" : "s on cartridges");
            for (int c : cubes) text += " " + std::to_string(c + 1);
            return text;
        }
    };

    void place(Window& window, const Plate& plate) {
        if (plate.supportCartridge >= 0) {
            setEverywhere([&](auto& p) {
                p.support_placement.value = 2;
                p.support_cartridge_index.value = plate.supportCartridge;
            });
            addTee(window, 105.0, 100.0, 0);
            return;
        }
        const double side = plate.slabs ? 40.0 : 10.0;
        const double step = side + 10.0;
        const double first = plate.centreX - step / 2 * static_cast<double>(plate.cubes.size() - 1);
        for (std::size_t k = 0; k < plate.cubes.size(); ++k) {
            zelkVolume model;
            addBox(model, 0, 0, 0, side, side, plate.slabs ? 2.0 : 10.0);
            addModel(window, model, first + step * static_cast<double>(k), plate.centreY,
                     plate.cubes[k]);
        }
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

    // The printer's nozzles, each with its own cartridge's print temperature.
    NozzleModel::Settings nozzleSettings() const {
        NozzleModel::Settings s;
        for (int n = 0; n < currentMachineProfile.extruder_count.value; ++n)
            s.printTemperature.push_back(
                profiles[static_cast<std::size_t>(n)].print_temperature.value);
        s.toolChangeRetraction = profiles[0].toolchange_retraction_amount.value;
        s.restartTolerance = std::abs(profiles[0].toolchange_extra_restart_amount.value) + 0.01;
        return s;
    }

    // How a plate is printed: its adhesion, the wipe tower, and whether the nozzles stand by
    // after the shortest stint (a standby threshold of 1 s instead of the shipped 60 s, so
    // that standby and preheat come on every layer of these small models); and whether the
    // printer's heaters manage only 1 degree C a second either way.
    struct Printing {
        int adhesion;
        int adhesionCartridge;
        bool tower;
        bool quickStandby = false;
        bool slowHeaters = false;

        std::string name() const {
            return std::string(kAdhesionNames[adhesion]) + ", adhesion cartridge " +
                   std::to_string(adhesionCartridge + 1) + ", tower " + (tower ? "on" : "off") +
                   (quickStandby ? ", standby after 1 s" : "") +
                   (slowHeaters ? ", heaters at 1 C/s" : "");
        }
    };

    // Slices the plate printed so and plays the file through the printer; the printer's
    // faults, or why the run failed.
    std::string printFaults(const Plate& plate, const Printing& printing) {
        setEverywhere([&](auto& p) {
            p.platform_adhesion.value = printing.adhesion;
            p.adhesion_cartridge_index.value = printing.adhesionCartridge;
            p.wipe_tower_enabled = printing.tower;
        });
        if (printing.quickStandby) {
            for (SliceProfile& p : profiles) p.preheat_threshold_time.value = 1.0;
        }
        Window window;
        place(window, plate);
        const QByteArray file = slice(window);
        sliced = file;
        if (!result.succeeded) return result.failure.toStdString() + "\n" + printed;
        if (plate.supportCartridge >= 0 && !file.contains(";TYPE:SUPPORT\r\n"))
            return "no support printed";
        NozzleModel::Settings settings = nozzleSettings();
        if (printing.slowHeaters) settings.heating = settings.cooling = 1.0;
        NozzleModel printer(settings);
        return printer.run(file);
    }

    // The waits (M109) of a file's models' layers.
    static int bodyWaits(const QByteArray& file) {
        const int body = file.indexOf(";LAYER:0\r\n");
        if (body < 0) return 0;
        int waits = 0;
        for (const QByteArray& line : file.mid(body).split('\n'))
            waits += line.startsWith("M109 ") ? 1 : 0;
        return waits;
    }

    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    QByteArray sliced;  // the file of the last printFaults
    std::vector<ConfigSettings> configs;
    SlicingRunResult result;
    std::string printed;
};

// Every adhesion with either adhesion cartridge, under one cube on either cartridge or a cube
// on each; a tee whose overhang stands on support from the other cartridge, with and without
// the wipe tower; and a slab on each cartridge, long enough a stint for standby. Once with PLA in
// both cartridges; and with PLA (210 C) and ABS (240 C), where a nozzle set to the other
// cartridge's temperature shows, also with the nozzles standing by and preheating on every layer.
TEST_F(NozzleHeatTest, EveryNozzleIsHotWhenItPrintsAndRetractedWhenLeft) {
    std::vector<std::pair<Printing, Plate>> cases;
    for (int adhesion = 0; adhesion < 4; ++adhesion) {
        for (int cartridge = 0; cartridge < 2; ++cartridge) {
            for (const Plate& plate : {Plate{{0}}, Plate{{1}}, Plate{{0, 1}}})
                cases.push_back({{adhesion, cartridge, true}, plate});
        }
    }
    for (int adhesion : {0, 2, 3}) {
        for (bool tower : {false, true}) cases.push_back({{adhesion, 1, tower}, Plate{{}, 1}});
    }
    for (const Printing& p :
         {Printing{0, 0, true}, Printing{0, 0, false}, Printing{2, 0, true}, Printing{3, 1, true}})
        cases.push_back({p, Plate{{0, 1}, -1, true}});

    const QStringList pla = {QStringLiteral("PLA"), QStringLiteral("PLA")};
    const QStringList plaAbs = {QStringLiteral("PLA"), QStringLiteral("ABS")};
    struct Run {
        QStringList materials;
        bool quickStandby;
    };
    for (const Run& run : {Run{pla, false}, Run{plaAbs, false}, Run{plaAbs, true}}) {
        for (auto [printing, plate] : cases) {
            printing.quickStandby = run.quickStandby;
            SCOPED_TRACE(printing.name() + ", " + plate.name() + ", " +
                         run.materials.join(QLatin1Char('/')).toStdString());
            loadPrinter(shippedFolder("MK320"), run.materials);
            ASSERT_EQ(profiles.size(), 2u);
            EXPECT_EQ(printFaults(plate, printing), "");
        }
    }
}

// Heaters that manage only 1 degree C a second either way, on a printer still warm from a print
// that used only the nozzle the start block waits for: the other nozzle starts as cold as the
// room. PLA (210 C) and ABS (240 C), a 10 mm cube on each cartridge at (90, 95) and (110, 95),
// the wipe tower, every adhesion on either cartridge, the shipped standby threshold and standby
// after 1 s: a tool change that does not wait never extrudes more than 10 C below the nozzle's
// print temperature, and neither nozzle's first use goes without a wait. And on three
// cartridges (PLA, ABS, PVA, a cube on each, a brim) every nozzle's first use waits.
TEST_F(NozzleHeatTest, SlowHeatersNeverExtrudeColdAfterAToolChange) {
    const Plate plate{{0, 1}, -1, false, 100.0, 95.0};
    for (int adhesion = 0; adhesion < 4; ++adhesion) {
        for (int cartridge = 0; cartridge < 2; ++cartridge) {
            for (const bool quickStandby : {false, true}) {
                const Printing printing{adhesion, cartridge, true, quickStandby, true};
                SCOPED_TRACE(printing.name() + ", " + plate.name());
                loadPrinter(shippedFolder("MK320"), {QStringLiteral("PLA"), QStringLiteral("ABS")});
                EXPECT_EQ(printFaults(plate, printing), "");
            }
        }
    }

    const Printing brim{2, 0, true, false, true};
    const Plate cubes{{0, 1, 2}};
    SCOPED_TRACE(brim.name() + ", " + cubes.name());
    loadPrinter(threeCartridgeFolder(),
                {QStringLiteral("PLA"), QStringLiteral("ABS"), QStringLiteral("PVA")});
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(printFaults(cubes, brim), "");
}

// How often a print waits at its tool changes. PLA (210 C) and ABS (240 C), a 10 mm cube on each
// cartridge, the wipe tower and standby after 1 s: once a print waited for a nozzle, it used
// to wait at every later change, though the preheat lines had the nozzle at its temperature
// long before. The nozzle of the second cartridge is waited for at its first use, and the first
// once after that, as it may have cooled to standby while the head waited; no more. And the
// golden file of the slicing run's two-cartridge print (PLA in both, 6 mm cubes, no tower,
// standby after 5 s), played through the same printer: its first use, and the two returns
// that follow it while the nozzles recover from that first wait.
TEST_F(NozzleHeatTest, WaitsOnlyWhereANozzleMayBeCold) {
    loadPrinter(shippedFolder("MK320"), {QStringLiteral("PLA"), QStringLiteral("ABS")});
    EXPECT_EQ(printFaults(Plate{{0, 1}}, Printing{0, 0, true, true}), "");
    EXPECT_LE(bodyWaits(sliced), 2) << sliced.toStdString();

    loadPrinter(shippedFolder("MK320"), {QStringLiteral("PLA"), QStringLiteral("PLA")});
    const QByteArray golden = testsupport::readAll(QStringLiteral(
        VELTA_SOURCE_DIR "/tests/golden/final_file/mk320_both_cartridges_used.gcode"));
    ASSERT_FALSE(golden.isEmpty());
    NozzleModel printer(nozzleSettings());
    EXPECT_EQ(printer.run(golden), "");
    EXPECT_LE(bodyWaits(golden), 3);
}

// A printer folder the program does not ship may have more than two cartridges. With three,
// of PLA (210 C), ABS (240 C) and PLA set to 225 C, under cubes on any one, two or all of
// them, slabs on all or a tee with support, each with the shipped standby threshold and with
// standby after 1 s: every nozzle line names a nozzle the printer has, with that nozzle's own
// temperature; a nozzle is switched off as not used any more once at most, and never before it
// prints again.
TEST_F(NozzleHeatTest, ThreeCartridgesEachHeatedAsItsOwnAndSwitchedOffOnce) {
    std::vector<Printing> adhesions;
    for (int adhesion = 0; adhesion < 3; ++adhesion) adhesions.push_back({adhesion, 0, true});
    for (int cartridge = 0; cartridge < 3; ++cartridge) adhesions.push_back({3, cartridge, true});

    std::vector<std::pair<Printing, Plate>> cases;
    for (const Plate& plate : {Plate{{0, 1, 2}}, Plate{{2}}, Plate{{1}}, Plate{{0, 2}},
                               Plate{{1, 2}}, Plate{{2, 0, 1}}}) {
        for (const Printing& p : adhesions) cases.push_back({p, plate});
    }
    for (const Printing& p : adhesions) {
        cases.push_back({{p.adhesion, p.adhesionCartridge, false}, Plate{{0, 1, 2}}});
        cases.push_back({p, Plate{{0, 1, 2}, -1, true}});
    }
    for (int support : {1, 2}) {
        for (const Printing& p : {Printing{0, 0, true}, Printing{2, 0, false}, Printing{3, 2, true},
                                  Printing{3, 1, false}})
            cases.push_back({p, Plate{{}, support}});
    }

    const QString folder = threeCartridgeFolder();
    for (const bool quickStandby : {false, true}) {
        for (auto [printing, plate] : cases) {
            printing.quickStandby = quickStandby;
            SCOPED_TRACE(printing.name() + ", " + plate.name());
            loadPrinter(folder,
                        {QStringLiteral("PLA"), QStringLiteral("ABS"), QStringLiteral("PLA")});
            ASSERT_EQ(currentMachineProfile.extruder_count.value, 3);
            ASSERT_EQ(profiles.size(), 3u);
            profiles[2].print_temperature.value = 225;
            EXPECT_EQ(printFaults(plate, printing), "");
        }
    }
}

}  // namespace
