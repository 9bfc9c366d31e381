// The window's slice command on its real scene: the finished file against a run without a
// window, the material check and the used cartridges, the print information, cancel in either
// progress box, and the refusals.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "model/model_io.h"
#include "slicer/headless_host.h"
#include "tests/app/app_test_support.h"
#include "tests/common/test_support.h"
#include "widgets/common_dialog.h"

namespace {

// Writes an ASCII STL of an axis-aligned cube of the given edge (mm) with a corner at the origin.
QString writeCube(const QString& folder, double edge) {
    // Returns an empty string when the file cannot be opened; open() treats that as a failed
    // setup.
    const QString path = folder + QStringLiteral("/cube.stl");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    const double e = edge;
    // Two outward triangles per face, corners counter-clockwise seen from outside.
    const double faces[6][4][3] = {
        {{0, 0, 0}, {0, e, 0}, {e, e, 0}, {e, 0, 0}},  // bottom
        {{0, 0, e}, {e, 0, e}, {e, e, e}, {0, e, e}},  // top
        {{0, 0, 0}, {e, 0, 0}, {e, 0, e}, {0, 0, e}},  // front
        {{0, e, 0}, {0, e, e}, {e, e, e}, {e, e, 0}},  // back
        {{0, 0, 0}, {0, 0, e}, {0, e, e}, {0, e, 0}},  // left
        {{e, 0, 0}, {e, e, 0}, {e, e, e}, {e, 0, e}},  // right
    };
    QByteArray text = "solid cube\n";
    auto vertex = [&](const double* v) {
        text += QByteArray("      vertex ") + QByteArray::number(v[0]) + ' ' +
                QByteArray::number(v[1]) + ' ' + QByteArray::number(v[2]) + '\n';
    };
    for (const auto& face : faces) {
        // Each quad's corners 0, 1, 2, 3 split along the diagonal 0-2 into triangles 0-1-2 and
        // 0-2-3. Six faces give twelve facets.
        const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& tri : triangles) {
            // The normal is written as zero, so the winding order set above is the only
            // orientation the file carries.
            text += "  facet normal 0 0 0\n    outer loop\n";
            for (int corner : tri) vertex(face[corner]);
            text += "    endloop\n  endfacet\n";
        }
    }
    text += "endsolid cube\n";
    file.write(text);
    return path;
}

// Loads a model file into a scene as the window does and stands it with its centre at (x, y).
bool addModel(VolumeContainer& scene, const QString& path, double x, double y, double height,
              int cartridge) {
    ModelIO io;
    ModelIO::ModelList loaded;
    // Fails when the loader reports failure or loads nothing. Only the first loaded volume is
    // used, and only its last part gets the file name and cartridge.
    if (!io.LoadModel(path, loaded) || loaded.empty()) return false;
    loaded[0]->parts.back().name = path;
    loaded[0]->parts.back().cartridgeIndex = cartridge;
    scene.appendVolume(*loaded[0]);
    zelkVolume* stored = scene.getVolume(scene.count() - 1);
    stored->relink();
    // The z offset is half the given height: 10 for the 20 mm cube.
    stored->placement.translate(x, y, height / 2.0);
    return true;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so the size check after a slice fails
    // instead of crashing.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// While it lives, looks at every pass of the event loop (the engine pumps it while it works)
// for a visible progress box; the answer runs on each new box with its label.
class ProgressWatch {
public:
    explicit ProgressWatch(std::function<void(QProgressDialog*)> answer) {
        timer.setInterval(0);
        // The timer is a member, so it stops when the watch is destroyed, and the lambda's this
        // never outlives the watch. An interval of 0 makes it fire on each pass of the event loop.
        QObject::connect(&timer, &QTimer::timeout, [this, answer]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QProgressDialog*>(widget);
                // last remembers only the most recent box answered. It is a QPointer, so it turns
                // null when that box is deleted, and a new box at the same address still counts as
                // new.
                if (!box || !box->isVisible() || box == last) continue;
                last = box;
                labels << box->labelText();
                answer(box);
            }
        });
        timer.start();
    }
    QStringList labels;

private:
    QTimer timer;
    QPointer<QProgressDialog> last;
};

void clickCancel(QProgressDialog* box) {
    // Takes the first push button child; a box without one is left alone.
    auto* button = box->findChild<QPushButton*>();
    if (button) button->click();
}

class SliceCommandTest : public ::testing::Test {
protected:
    void open(const QString& model) {
        ASSERT_TRUE(folders.isValid());
        // Both models are added so the "model" setting alone picks which one the window opens
        // with.
        ASSERT_TRUE(folders.addModel("MK310"));
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", model);
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        cube = writeCube(folders.root(), 20.0);
        ASSERT_FALSE(cube.isEmpty());
    }

    void addCube(double x, double y, int cartridge) {
        ASSERT_TRUE(addModel(window->m_Scene, cube, x, y, 20.0, cartridge));
    }

    // Runs Slice with every message box answered OK and recorded.
    bool slice() {
        commonDialog::ScopedModalHook hook([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        ::testing::internal::CaptureStdout();
        const bool ok = window->Slice();
        // Flushes stdout so buffered output reaches the capture before it is read.
        std::fflush(stdout);
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    QString cube;
    QStringList messages;
    std::string printed;
};

TEST_F(SliceCommandTest, CubeGivesTheHeadlessRunsFileAndTheLayerView) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    // Save G-code is disabled first, so the later check shows that a successful slice enables it.
    window->ui.actionSave_GCode->setEnabled(false);
    ASSERT_TRUE(slice()) << printed;
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_FALSE(window->m_IsSlicing);
    const QByteArray finished = readAll(window->m_Processor.finalTempPath);
    ASSERT_GT(finished.size(), 1000);
    // After a successful slice the body file is gone and only the final file remains.
    EXPECT_FALSE(QFile::exists(window->m_Processor.bodyTempPath));
    EXPECT_TRUE(QFile::exists(window->thumbnailPath()));
    EXPECT_NE(printed.find("processing time : "), std::string::npos);

    const int layers = window->ui.viewer->toolpathPreview.layerCount();
    EXPECT_GT(layers, 50);
    // The slider spans every layer, from 1 up to the count, and starts on the top one.
    EXPECT_EQ(window->ui.layerSlider->minimum(), 1);
    EXPECT_EQ(window->ui.layerSlider->maximum(), layers);
    EXPECT_EQ(window->ui.layerSlider->value(), layers);
    EXPECT_EQ(window->ui.MaxLayerNo->text(), QString::number(layers));
    EXPECT_TRUE(window->ui.actionSave_GCode->isEnabled());
    EXPECT_TRUE(window->ui.printString->text().contains("Cartridge(1) : "))
        << window->ui.printString->text().toStdString();
    const QString log = folders.logText();
    EXPECT_TRUE(log.contains("slicing start"));
    // The log line carries the start of the print text, here its first 8 characters.
    EXPECT_TRUE(log.contains("print info : " + window->ui.printString->text().left(8)));

    // The same models, profiles and thumbnail through a run without a window. The processors
    // share their file names: the window's file was read first.
    HeadlessHost host;
    host.profiles = window->m_SliceProfiles;
    host.adhesion = window->m_CommonProfile.platform_adhesion.value;
    host.supportCartridge = window->m_CommonProfile.support_cartridge_index.value;
    host.thumbnail = window->thumbnailPath();
    VolumeContainer scene;
    ASSERT_TRUE(addModel(scene, cube, 105.0, 100.0, 20.0, 0));
    ZELKfffProcessor processor;
    SlicingRun run(processor, host, scene);
    std::vector<ConfigSettings> configs;
    ::testing::internal::CaptureStdout();
    const SlicingRunResult result = run.run(window->m_CommonProfile, configs);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(result.succeeded) << result.failure.toStdString();
    EXPECT_TRUE(readAll(processor.finalTempPath) == finished) << "the files differ";
}

// With nothing in the scene, Slice returns false before any progress box, message or "slicing
// start" log line.
TEST_F(SliceCommandTest, EmptySceneRefusesWithoutABox) {
    open("MK310");
    ProgressWatch watch([](QProgressDialog*) {});
    EXPECT_FALSE(slice());
    EXPECT_FALSE(window->m_IsSlicing);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(watch.labels.isEmpty());
    EXPECT_FALSE(folders.logText().contains("slicing start"));
}

TEST_F(SliceCommandTest, SecondSliceDuringARunIsRefused) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    int inner = -1;
    ProgressWatch watch([&](QProgressDialog*) {
        // A second Slice is tried from inside the first run's event loop, and only once: after the
        // first box, inner is no longer -1. It must return false, while the outer run goes on to
        // finish.
        if (inner == -1) inner = window->Slice() ? 1 : 0;
    });
    EXPECT_TRUE(slice());
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(window->m_IsSlicing);
    EXPECT_TRUE(QFile::exists(window->m_Processor.finalTempPath));
}

TEST_F(SliceCommandTest, CancelInEitherBoxLeavesNoFile) {
    // A cancel that leaves a worker waiting would hang the command for good.
    const testsupport::Watchdog watchdog("the cancelled slice command");
    open("MK310");
    addCube(105.0, 100.0, 0);
    struct Case {
        const char* label;  // key of the box whose Cancel is clicked
    };
    // The first pass cancels in the polygon stage and the second in the G-code stage. Each pass
    // first slices successfully so that a final file exists; its absence afterwards then shows the
    // cancelled run removed it.
    for (const Case& c : {Case{"Generating polygons.."}, Case{"Generating GCode.."}}) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(slice());
        ASSERT_TRUE(QFile::exists(window->m_Processor.finalTempPath));
        bool clicked = false;
        ProgressWatch watch([&](QProgressDialog* box) {
            // Labels are compared after translation in the ZELKfffProcessor context, since the box
            // shows them translated.
            if (box->labelText() == QCoreApplication::translate("ZELKfffProcessor", c.label)) {
                clicked = true;
                clickCancel(box);
            }
        });
        EXPECT_FALSE(slice());
        EXPECT_TRUE(clicked) << watch.labels.join("|").toStdString();
        EXPECT_FALSE(window->m_IsSlicing);
        EXPECT_FALSE(QFile::exists(window->m_Processor.finalTempPath));
        EXPECT_FALSE(QFile::exists(window->m_Processor.bodyTempPath));
    }
}

// A private temporary folder that is refused (a symbolic link in its place, a file, another
// user's folder) stops slicing, the layer view and Save G-code with a message that names the
// folder and the reason, and a log line on the error output; nothing is written through it.
TEST_F(SliceCommandTest, RefusedTemporaryFolderIsNamedWithItsReason) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    const QString root = folders.root() + QStringLiteral("/tmp");
    // The folder's name ends in the effective user id: for user 1000 it ends in "-1000", under the
    // test's own tmp root.
    const QString folder = root + QStringLiteral("/VELTA Vudodad-%1").arg(geteuid());
    const QString elsewhere = folders.root() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));

    struct Case {
        const char* name;
        std::function<bool()> refuse;  // puts the refused node in the folder's place
        const char* reasonKey;
        const char* logged;
    };
    const Case cases[] = {
        {"a symbolic link", [&] { return QFile::link(elsewhere, folder); },
         "MainMsg_TempFolderLink", "is a symbolic link"},
        {"a file", [&] { return testsupport::writeAll(folder, "x"); },
         "MainMsg_TempFolderNotFolder", "is not a folder"},
    };
    // Every command must report failure. The layer view counts as failed only when it stays
    // unchecked and has no layers. Save G-code always returns false, so only its message and its
    // log line are judged.
    const std::vector<std::pair<const char*, std::function<bool()>>> commands = {
        {"slice", [&] { return slice(); }},
        {"layer view",
         [&] {
             commonDialog::ScopedModalHook hook([this](commonDialog& box) {
                 messages << box.messageText();
                 // For a person to look at: the message as the user sees it.
                 box.grab().save(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/refused_temporary_folder.png"));
                 box.clickOk();
             });
             window->ui.layerViewer->click();
             return window->ui.layerViewer->isChecked() ||
                    window->ui.viewer->toolpathPreview.layerCount() > 0;
         }},
        {"save G-code",
         [&] {
             commonDialog::ScopedModalHook hook([this](commonDialog& box) {
                 messages << box.messageText();
                 box.clickOk();
             });
             window->SaveGCode();
             return false;
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [command, run] : commands) {
            SCOPED_TRACE(std::string(c.name) + ", " + command);
            // Both removals run so that whatever the previous pass left (a link, a file or a
            // folder) is gone before the next node is made.
            QFile::remove(folder);
            QDir(folder).removeRecursively();
            ASSERT_TRUE(c.refuse());
            messages.clear();
            ::testing::internal::CaptureStderr();
            EXPECT_FALSE(run());
            const std::string errors = ::testing::internal::GetCapturedStderr();
            // Exactly one message, the refusal. Its text is built from the refusal key with the
            // folder and the translated reason as arguments.
            ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
            const QString reason = window->tr(c.reasonKey);
            EXPECT_EQ(messages[0], window->tr("MainMsg_TempFolderRefused").arg(folder, reason));
            // A reason equal to its own key means no translation was found for it.
            EXPECT_NE(reason, QLatin1String(c.reasonKey)) << "the reason has English wording";
            EXPECT_NE(
                errors.find("temporary folder refused : " + folder.toStdString() + " " + c.logged),
                std::string::npos)
                << errors;
            EXPECT_FALSE(window->m_IsSlicing);
            EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "something was written through the link";
        }
    }

    // The folder made private again, the same window slices.
    QFile::remove(folder);
    messages.clear();
    EXPECT_TRUE(slice()) << messages.join("|").toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

// The cube stands 0.5 mm from the right edge: the skirt's first ring, 3 mm away, leaves the
// plate, and the message names the gap the user can change.
TEST_F(SliceCommandTest, SkirtOffTheBedNamesTheSetting) {
    open("MK310");
    window->m_CommonProfile.platform_adhesion.value = 1;
    for (SliceProfile& p : window->m_SliceProfiles) p.platform_adhesion.value = 1;
    const double width = currentMachineProfile.machine_width.value;
    // The cube's centre is at width - 10.5 and its half-edge is 10, so its right side stands at
    // width - 0.5.
    addCube(width - 10.5, 100.0, 0);
    EXPECT_FALSE(slice());
    EXPECT_FALSE(window->m_IsSlicing);
    ASSERT_EQ(messages.size(), 1) << printed;
    EXPECT_EQ(messages[0],
              QCoreApplication::translate("ZELKfffProcessor", "MainMsg_SlicingSettingRefused")
                  .arg(QStringLiteral("skirt_gap"), QStringLiteral("1"), QStringLiteral("3")));
    // Differs from the bare key, so the message was translated.
    EXPECT_NE(messages[0], "MainMsg_SlicingSettingRefused");
}

TEST_F(SliceCommandTest, MaterialPairOfTwoUsedCartridges) {
    open("MK320");
    ASSERT_EQ(window->m_SliceProfiles.size(), 2u);
    addCube(80.0, 100.0, 0);
    // The two 20 mm cubes have centres 50 mm apart, leaving a 30 mm gap, one cube on each
    // cartridge.
    addCube(130.0, 100.0, 1);

    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "ABS";
    // PLA with ABS on two used cartridges is refused: one message, and no slicing start in the
    // log.
    EXPECT_FALSE(slice());
    EXPECT_FALSE(window->m_IsSlicing);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], window->tr("msg_diffMaterial").arg("PLA", "ABS"));
    EXPECT_TRUE(messages[0].contains("PLA") && messages[0].contains("ABS"));
    EXPECT_FALSE(folders.logText().contains("slicing start"));

    messages.clear();
    window->m_SliceProfiles[0].filament_material = "FLEXIBLE";
    window->m_SliceProfiles[1].filament_material = "FLEXIBLE";
    // FLEXIBLE with FLEXIBLE is allowed but warned about: Slice succeeds with one message, and
    // both cartridges are marked used.
    EXPECT_TRUE(slice()) << printed;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], window->tr("msg_difficultCombination").arg("FLEXIBLE", "FLEXIBLE"));
    EXPECT_TRUE(folders.logText().contains("slicing start"));
    EXPECT_EQ(window->m_UsedCartridges, (std::vector<bool>{true, true}));
}

TEST_F(SliceCommandTest, UsedCartridgesAndMaterialCheckTable) {
    open("MK320");
    struct Case {
        const char* name;
        std::vector<int> parts;
        bool replication;
        double layerHeight;
        int support;   // support placement, on cartridge 1
        int adhesion;  // adhesion type, on cartridge 1
        std::vector<int> used;
        bool pairOk;  // PLA with ABS
    };
    // Replication uses both cartridges yet the PLA-ABS pair passes. Support or adhesion on
    // cartridge 1 also adds cartridge 1, and then the pair fails. At layer height 0, support type
    // 2 and adhesion type 1 still leave only cartridge 0.
    const Case cases[] = {
        {"support everywhere on 1", {0}, false, 0.2, 2, 0, {0, 1}, false},
        {"replication", {0}, true, 0.2, 0, 0, {0, 1}, true},
        {"layer height 0", {0}, false, 0.0, 2, 1, {0}, true},
        {"both parts on 0", {0, 0}, false, 0.2, 0, 0, {0}, true},
        {"adhesion on 1", {0}, false, 0.2, 0, 3, {0, 1}, false},
    };
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "ABS";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty scene holding one volume, with one part per entry of
        // parts.
        window->m_Scene.clear();
        zelkVolume volume;
        for (int cartridge : c.parts) {
            MeshPart part;
            part.cartridgeIndex = cartridge;
            volume.parts.push_back(part);
        }
        window->m_Scene.appendVolume(std::move(volume));
        window->ui.actionReplication_Print->setChecked(c.replication);
        SliceProfileForCommon& common = window->m_CommonProfile;
        common.layer_height.value = c.layerHeight;
        common.support_placement.value = c.support;
        common.support_cartridge_index.value = 1;
        common.platform_adhesion.value = c.adhesion;
        // Support and adhesion are both placed on cartridge 1, so cartridge 1 joins the used list
        // only through them or through replication.
        common.adhesion_cartridge_index.value = 1;
        const QVector<int> used = window->getUsedExtruderList(common);
        EXPECT_EQ(std::vector<int>(used.begin(), used.end()), c.used);
        messages.clear();
        commonDialog::ScopedModalHook hook([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        EXPECT_EQ(window->checkMaterialPair(window->m_SliceProfiles), c.pairOk);
        EXPECT_TRUE(messages.isEmpty()) << "the forbidden pair is Slice's to show";
    }
    // Replication is unchecked again so the window is left in its default state.
    window->ui.actionReplication_Print->setChecked(false);
}

TEST_F(SliceCommandTest, PrintInformationTable) {
    open("MK320");
    window->m_ShowsLoadedGcode = true;
    GcodeInformation& info = window->m_GcodeInformation;
    struct Case {
        const char* name;
        double seconds;
        int cartridges;
        std::vector<bool> used;
        std::vector<double> lengths;
        std::vector<double> weights;
        bool replication;
        const char* text;
    };
    // Lengths in millimetres are shown as metres to two decimals (1234 becomes 1.23m). 3600 s
    // gives "1hr 0min", while 3540 s drops the hour. 7322 s is 2 h and 122 s, shown as "2hr 2min".
    // A weight of 0.04 is left out, and unused or zero-length cartridges get no entry. Replication
    // repeats cartridge 1's figures as cartridge 2. A count beyond the lists shows only what the
    // lists hold, and time 0 leaves the text untouched.
    const Case cases[] = {
        {"an hour",
         3600,
         1,
         {true},
         {1234.0},
         {3.7},
         false,
         "1hr 0min  Cartridge(1) : 1.23m 3.7g\n"},
        {"59 minutes",
         3540,
         1,
         {true},
         {1234.0},
         {3.7},
         false,
         "59min  Cartridge(1) : 1.23m 3.7g\n"},
        {"weight 0.0", 3540, 1, {true}, {1234.0}, {0.04}, false, "59min  Cartridge(1) : 1.23m \n"},
        {"unused and empty", 7322, 2, {false, true}, {5.0, 0.0}, {1.0, 1.0}, false, "2hr 2min  "},
        {"replication",
         60,
         2,
         {true, false},
         {2000.0, 0.0},
         {6.0, 0.0},
         true,
         "1min  Cartridge(1) : 2.00m 6.0g\nCartridge(2) : 2.00m 6.0g\n"},
        {"count beyond the lists",
         60,
         3,
         {true, true, true},
         {1000.0},
         {3.0},
         false,
         "1min  Cartridge(1) : 1.00m 3.0g\n"},
        {"time 0", 0, 1, {true}, {1000.0}, {3.0}, false, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case so the time 0 case can show that showPrintInfo left the text
        // alone.
        window->ui.printString->setText("unchanged");
        window->ui.actionReplication_Print->setChecked(c.replication);
        info.estimatedTime = c.seconds;
        info.cartridgeCount = c.cartridges;
        info.cartridgeUsed = c.used;
        window->showPrintInfo(c.lengths, c.weights);
        EXPECT_EQ(window->ui.printString->text(), c.text);
    }
    window->ui.actionReplication_Print->setChecked(false);
    // Only the first case's line is looked for; the search covers the whole log, written while the
    // cases ran.
    EXPECT_TRUE(folders.logText().contains("print info : 1hr 0min  Cartridge(1) : 1.23m 3.7g"));
}

}  // namespace
