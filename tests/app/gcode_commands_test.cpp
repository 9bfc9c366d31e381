// The window's G-code file commands on its real scene: Save G-code from the layer and the normal
// view, its question, cancel and failure of the copy; Open G-code of the window's own files,
// of a replication file and of unreadable ones, by dialog and by drop; the return to the normal
// view.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QOpenGLContext>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/mainwindow/model_file_names.h"
#include "app/mainwindow/tavinp.h"
#include "base/committed_file.h"
#include "model/model_io.h"
#include "scene/move_dialog.h"
#include "scene/select_cartridge_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

// An ASCII STL of an axis-aligned cube of the given edge (mm) with a corner at the origin.
QString writeCube(const QString& folder, double edge) {
    const QString path = folder + QStringLiteral("/cube.stl");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    const double e = edge;
    const double faces[6][4][3] = {
        {{0, 0, 0}, {0, e, 0}, {e, e, 0}, {e, 0, 0}}, {{0, 0, e}, {e, 0, e}, {e, e, e}, {0, e, e}},
        {{0, 0, 0}, {e, 0, 0}, {e, 0, e}, {0, 0, e}}, {{0, e, 0}, {0, e, e}, {e, e, e}, {e, e, 0}},
        {{0, 0, 0}, {0, 0, e}, {0, e, e}, {0, e, 0}}, {{e, 0, 0}, {e, e, 0}, {e, e, e}, {e, 0, e}},
    };
    QByteArray text = "solid cube\n";
    for (const auto& face : faces) {
        const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& tri : triangles) {
            text += "  facet normal 0 0 0\n    outer loop\n";
            for (int corner : tri) {
                text += QByteArray("      vertex ") + QByteArray::number(face[corner][0]) + ' ' +
                        QByteArray::number(face[corner][1]) + ' ' +
                        QByteArray::number(face[corner][2]) + '\n';
            }
            text += "    endloop\n  endfacet\n";
        }
    }
    text += "endsolid cube\n";
    file.write(text);
    return path;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool nearColour(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colours the layer view draws printed paths with: walls, inner walls, fill and skin, in
// their current and their older shades.
bool toolpathColour(const QColor& colour) {
    static const QColor colours[] = {{255, 0, 0}, {128, 0, 0}, {255, 255, 0}, {204, 204, 0},
                                     {0, 255, 0}, {0, 204, 0}, {255, 0, 255}, {204, 0, 204}};
    for (const QColor& c : colours) {
        if (nearColour(colour, c)) return true;
    }
    return false;
}

// The pixels of an image in those colours, within radius pixels of a point when one is given.
int toolpathPixels(const QImage& image, const QPoint& around = QPoint(-1, -1), int radius = 2) {
    QRect area = image.rect();
    if (around != QPoint(-1, -1))
        area = QRect(around - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1));
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (toolpathColour(QColor(image.pixel(x, y)))) ++count;
        }
    }
    return count;
}

// The kind of file the path itself is (S_IFIFO, S_IFSOCK ...), 0 when there is none.
mode_t fileKind(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    return info.st_mode & S_IFMT;
}

// While it lives, cancels every copy box of the window as soon as the copy updates it.
class CopyCanceller {
public:
    explicit CopyCanceller(QWidget* window) {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, window]() {
            for (auto* box : window->findChildren<QProgressDialog*>()) {
                if (box->labelText() != QCoreApplication::translate("QObject", "Saving G-code.."))
                    continue;
                seen = true;
                if (box->value() > 0) box->cancel();
            }
        });
        timer.start();
    }
    bool seen = false;

private:
    QTimer timer;
};

class GcodeCommandsTest : public ::testing::Test {
protected:
    void open(const QString& model) {
        ASSERT_TRUE(folders.isValid());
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
        ModelIO io;
        ModelIO::ModelList loaded;
        ASSERT_TRUE(io.LoadModel(cube, loaded));
        loaded[0]->parts.back().name = cube;
        loaded[0]->parts.back().cartridgeIndex = cartridge;
        window->m_Scene.appendVolume(*loaded[0]);
        zelkVolume* stored = window->m_Scene.getVolume(window->m_Scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, 10.0);
        window->updateMenuState();
    }

    // Runs code with every message box recorded and answered (Yes where shown, else OK) and
    // every file dialog recorded and answered with chosen.
    void run(const std::function<void()>& code, const QString& chosen, bool yes = true) {
        commonDialog::ScopedModalHook boxes([this, yes](commonDialog& box) {
            messages << box.messageText();
            if (box.messageText() == window->tr("MainMsgW") ||
                box.messageText().endsWith(window->tr("MainMsgW"))) {
                yes ? box.clickYes() : box.clickNo();
            } else {
                box.clickOk();
            }
        });
        FileDialogs::ScopedHook dialogs([this, chosen](const FileDialogRequest& request) {
            requests.push_back(request);
            return chosen.isEmpty() ? QStringList() : QStringList{chosen};
        });
        ::testing::internal::CaptureStdout();
        code();
        std::fflush(stdout);
        printed = ::testing::internal::GetCapturedStdout();
    }

    void slice() {
        run([this]() { ASSERT_TRUE(window->Slice()); }, QString());
        window->setLayerViewerMode();
        messages.clear();
    }

    int logCount(const QString& text) const { return folders.logText().count(text); }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    QString cube;
    QStringList messages;
    std::vector<FileDialogRequest> requests;
    std::string printed;
};

TEST_F(GcodeCommandsTest, LayerViewSavesTheFinishedFileWithoutSlicingAgain) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    slice();
    const QByteArray finished = readAll(window->m_Processor.finalTempPath);
    ASSERT_GT(finished.size(), 1000);
    const QString target = folders.root() + "/saved.gcode";

    run([this]() { window->SaveGCode(); }, target);
    EXPECT_EQ(logCount("slicing start"), 1);
    EXPECT_TRUE(readAll(target) == finished) << "the saved file differs";
    EXPECT_TRUE(folders.logText().contains("SaveGCode : " + target));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], window->tr("MainMsgW"));
    EXPECT_EQ(messages[1], window->tr("MainMsgA"));
    EXPECT_NE(messages[1], "MainMsgA");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::SaveFile);
    EXPECT_EQ(requests[0].caption, window->tr("Save G-code"));
    EXPECT_EQ(requests[0].filter, "gcode type(*.gcode)");
    EXPECT_EQ(requests[0].directory, defaultSaveName(cube, ".gcode"));
    EXPECT_EQ(window->m_SavedGcodePath, target);
    EXPECT_NE(printed.find("copy_file!\nfile size = " + std::to_string(finished.size())),
              std::string::npos);
    // No temporary file of the copy is left beside the target.
    EXPECT_EQ(QDir(folders.root()).entryList({"saved*"}, QDir::Files), QStringList{"saved.gcode"});
}

TEST_F(GcodeCommandsTest, NormalViewSlicesSwitchesToTheLayerViewAndSaves) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    ASSERT_TRUE(window->ui.normalViewer->isChecked());
    const QString target = folders.root() + "/fromNormal.gcode";
    run([this]() { window->SaveGCode(); }, target);
    EXPECT_EQ(logCount("slicing start"), 1);
    EXPECT_TRUE(window->ui.layerViewer->isChecked());
    EXPECT_FALSE(window->ui.normalViewer->isChecked());
    EXPECT_TRUE(window->ui.layerFrame->isVisible());
    EXPECT_GT(window->ui.viewer->toolpathPreview.layerCount(), 50);
    const QByteArray saved = readAll(target);
    EXPECT_GT(saved.size(), 1000);
    EXPECT_TRUE(saved == readAll(window->m_Processor.finalTempPath));
    EXPECT_EQ(messages.back(), window->tr("MainMsgA"));

    // A finished file that is gone (a later run failed or was cancelled) is made again, though
    // the layer view still shows layers.
    ASSERT_TRUE(QFile::remove(window->m_Processor.finalTempPath));
    messages.clear();
    run([this]() { window->SaveGCode(); }, target);
    EXPECT_EQ(logCount("slicing start"), 2);
    EXPECT_TRUE(readAll(target) == readAll(window->m_Processor.finalTempPath));
    EXPECT_EQ(messages.back(), window->tr("MainMsgA"));
}

TEST_F(GcodeCommandsTest, ForbiddenMaterialPairSavesNothingAndAddsNoMessage) {
    open("MK320");
    addCube(80.0, 100.0, 0);
    addCube(130.0, 100.0, 1);
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "ABS";
    const QString target = folders.root() + "/pair.gcode";
    run([this]() { window->SaveGCode(); }, target);
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], window->tr("MainMsgW"));
    EXPECT_EQ(messages[1], window->tr("msg_diffMaterial").arg("PLA", "ABS"));
    EXPECT_TRUE(window->ui.normalViewer->isChecked());
}

TEST_F(GcodeCommandsTest, QuestionWithTheWebCameraNoteAndNoWritesNothing) {
    open("MK310");
    ASSERT_TRUE(currentMachineProfile.has_web_camera);
    addCube(105.0, 100.0, 0);
    tavinP::writeSetting("emailAddress", "someone@example.com");
    const QString target = folders.root() + "/no.gcode";
    run([this]() { window->SaveGCode(); }, target, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "- " + window->tr("MainMsgZ") + "\n" + window->tr("MainMsgW"));
    EXPECT_NE(window->tr("MainMsgZ"), "MainMsgZ");
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(logCount("slicing start"), 0);
    EXPECT_FALSE(folders.logText().contains("SaveGCode : "));
}

TEST_F(GcodeCommandsTest, OutOfRangeModelIsRefusedBeforeTheQuestion) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    window->m_Scene.getVolume(0)->placement.outOfRange = true;
    run([this]() { window->SaveGCode(); }, folders.root() + "/out.gcode");
    EXPECT_EQ(messages, QStringList{window->tr("MainMsgB")});
    EXPECT_TRUE(requests.empty());
}

TEST_F(GcodeCommandsTest, CancelledCopyLeavesNoFileAndAnExistingFileUnchanged) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    slice();
    // The box appears only once a copy has taken a millisecond: a finished file long enough for
    // the copy to show it. Comment lines, as a printer would skip them.
    {
        QFile finished(window->m_Processor.finalTempPath);
        ASSERT_TRUE(finished.open(QIODevice::Append));
        const QByteArray line(78, ';');
        for (int i = 0; i < 400000; ++i) finished.write(line + "\r\n");
    }
    const QString fresh = folders.root() + "/fresh.gcode";
    const QString existing = folders.root() + "/existing.gcode";
    const QByteArray old = "G28\r\nold bytes\r\n";
    ASSERT_TRUE(writeAll(existing, old));
    for (const QString& target : {fresh, existing}) {
        SCOPED_TRACE(target.toStdString());
        messages.clear();
        CopyCanceller canceller(window.get());
        run([this]() { window->SaveGCode(); }, target);
        EXPECT_TRUE(canceller.seen);
        // Cancel is the user's: no message of success or failure.
        EXPECT_EQ(messages, QStringList{window->tr("MainMsgW")});
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(readAll(existing) == old);
    EXPECT_EQ(QDir(folders.root()).entryList({"*.gcode*"}, QDir::Files),
              QStringList{"existing.gcode"});
}

TEST_F(GcodeCommandsTest, CopyThatCannotWriteShowsTheFailure) {
    open("MK310");
    addCube(105.0, 100.0, 0);
    slice();
    // A regular file in place of the folder: no user, root included, can write there.
    const QString notAFolder = folders.root() + "/plain";
    ASSERT_TRUE(writeAll(notAFolder, "x"));
    run([this, notAFolder]() { window->SaveGCode(); }, notAFolder + "/target.gcode");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], window->tr("MainMsg_SaveGcode_Fail"));
    EXPECT_NE(messages[1], "MainMsg_SaveGcode_Fail");
    // The layer view that was shown before stays.
    EXPECT_TRUE(window->ui.layerViewer->isChecked());
}

// A named pipe under the chosen name (standing in for a device such as /dev/null) gets the
// finished file in place and stays a pipe; a socket under the name is refused with a message
// that says why, and stays a socket. Neither gets a file beside it.
TEST_F(GcodeCommandsTest, SavingOntoAPipeWritesInPlaceAndOntoASocketIsRefused) {
    const testsupport::Watchdog watchdog("saving G-code into a named pipe");
    open("MK310");
    addCube(105.0, 100.0, 0);
    slice();
    const QByteArray finished = readAll(window->m_Processor.finalTempPath);
    ASSERT_GT(finished.size(), 1000);

    const QString pipe = folders.root() + "/printer.gcode";
    {
        testsupport::PipeReader reader(pipe);
        ASSERT_TRUE(reader.isValid());
        run([this]() { window->SaveGCode(); }, pipe);
        EXPECT_TRUE(reader.bytes() == finished) << "the pipe's reader got other bytes";
    }
    EXPECT_EQ(messages.back(), window->tr("MainMsgA"));
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    EXPECT_EQ(fileKind(pipe), S_IFIFO);

    const QString socket = folders.root() + "/s.gcode";
    const int listening = testsupport::bindUnixSocket(socket);
    ASSERT_GE(listening, 0);
    messages.clear();
    run([this]() { window->SaveGCode(); }, socket);
    ::close(listening);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], window->tr("MainMsg_SaveTargetNotAFile"));
    EXPECT_NE(messages[1], "MainMsg_SaveTargetNotAFile");
    EXPECT_EQ(fileKind(socket), S_IFSOCK);
    EXPECT_EQ(QDir(folders.root())
                  .entryList({"*.gcode*"}, QDir::AllEntries | QDir::System | QDir::Hidden),
              (QStringList{"printer.gcode", "s.gcode"}));
}

// The layers a slicing run hands over go to the GPU in batches while the run goes on, through
// the view's context, before the layer view draws a frame: no CPU copy of all layers waits for
// it. What is left of the last batch goes at the first frame.
TEST_F(GcodeCommandsTest, HandedOverLayersReachTheGpuBeforeTheFirstFrame) {
    open("MK310");
    ToolpathPreview& preview = window->ui.viewer->toolpathPreview;
    window->clearPreview();
    PreviewPath fill;
    fill.pathType = kPathFill;
    for (std::size_t i = 0; i <= ToolpathPreview::kUploadBatch / 2; ++i)
        fill.points.push_back({100.0 + (i % 20), 100.0 + (i % 2), 0.2});
    PreviewPath wall;
    wall.pathType = kPathWallOuter;
    wall.points = {{95.0, 95.0, 0.4}, {115.0, 95.0, 0.4}, {115.0, 115.0, 0.4}};

    QOpenGLContext* before = QOpenGLContext::currentContext();
    window->addPreviewLayer({fill});
    window->addPreviewLayer({wall});
    EXPECT_EQ(QOpenGLContext::currentContext(), before);
    ASSERT_EQ(preview.layerCount(), 2);
    EXPECT_TRUE(preview.layer(0)->uploaded());
    EXPECT_TRUE(preview.layer(0)->segmentVertices(kPathFill).empty());
    EXPECT_FALSE(preview.layer(1)->uploaded());
    EXPECT_EQ(preview.layer(1)->stripVertices(0).size(), 9u);

    window->setLayerViewerMode();
    window->ui.viewer->SetLayer(2);
    window->ui.viewer->grabFramebuffer();
    EXPECT_TRUE(preview.layer(1)->uploaded());
    EXPECT_TRUE(preview.layer(1)->stripVertices(0).empty());
}

TEST_F(GcodeCommandsTest, CopyFileOfAnEmptyAndOfAMissingSource) {
    open("MK310");
    const QString empty = folders.root() + "/empty.gcode";
    ASSERT_TRUE(writeAll(empty, QByteArray()));
    const QString copy = folders.root() + "/copy.gcode";
    bool cancelled = true;
    EXPECT_TRUE(window->copy_file(empty, copy, &cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(QFileInfo(copy).size(), 0);

    const QString never = folders.root() + "/never.gcode";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(window->copy_file(folders.root() + "/missing.gcode", never, &cancelled));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(QFile::exists(never));
    EXPECT_NE(errors.find("Check the source file : ("), std::string::npos);
}

// Whatever changes the models while the layer view shows their slice, the view's next frame
// shows none of the old toolpaths, and the window returns to the normal view with the models.
// Save G-code reaches the layer view without closing an open move panel, and the model keys
// work there. A part's cartridge counts on the two-cartridge printer.
TEST_F(GcodeCommandsTest, ModelChangesWhileTheLayerViewShowsTheirSliceEmptyIt) {
    open("MK310");
    Viewer* view = window->ui.viewer;
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    struct Case {
        const char* name;
        std::function<void()> before;  // in the normal view, before Save G-code
        std::function<void()> change;  // while the layer view shows the slice
        const char* printer = "MK310";
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"move panel", [&] { window->showMoveDialog(); },
         [&] {
             MoveDialog* panel = window->findChild<MoveDialog*>();
             ASSERT_NE(panel, nullptr);
             panel->doubleSpinBox_trans_x->setValue(-30.0);
             panel->pushButton_apply_trans->click();
         }},
        // As the rotate and scale panels do: the command, then the drop onto the bed.
        {"rotate", nothing,
         [&] {
             view->SelectedVolumeRotate(45.0, 0.0, 0.0, 1.0);
             view->OnPlatform();
         }},
        {"scale", nothing,
         [&] {
             view->SelectedVolumeScale(1.2, 1.2, 1.2);
             view->OnPlatform();
         }},
        {"delete", nothing, [&] { window->DeleteSelectedVolume(); }},
        {"copy", nothing, [&] { window->MultiplySelectedObject(1); }},
        {"merge key", nothing,
         [&] {
             view->multiSelection = {0, 1};
             view->setFocus();
             QTest::keyClick(view, Qt::Key_M);
         }},
        {"split",
         [&] {
             view->multiSelection = {0, 1};
             window->MergingSelectedObjectes();
         },
         [&] { window->SplitSelectedObject(); }},
        {"lay flat", [&] { view->SelectedVolumeRotate(30.0, 1.0, 0.0, 0.0); },
         [&] { window->LayFlat(); }},
        {"reload", [&] { view->SelectedVolumeRotate(30.0, 0.0, 0.0, 1.0); },
         [&] { window->ReloadVolume_All(); }},
        // The first cube's part to the second cartridge, chosen in the cartridge panel's row.
        {"cartridge", nothing,
         [&] {
             window->showSelectCartridgeDlg();
             auto* panel = window->findChild<SelectCartridgeDialog*>();
             ASSERT_NE(panel, nullptr);
             auto* row = panel->findChild<QComboBox*>(QStringLiteral("selectCart_0_0"));
             ASSERT_NE(row, nullptr);
             ASSERT_EQ(row->currentIndex(), 0);
             row->setFocus();
             QTest::keyClick(row, Qt::Key_Down);
             ASSERT_EQ(window->m_Scene.getVolume(0)->parts.front().cartridgeIndex, 1);
         },
         "MK320"},
    };
    const QString saved = folders.root() + "/saved.gcode";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (window->m_Model != QLatin1String(c.printer)) {
            run([&] { ASSERT_TRUE(window->setPrinterModel(c.printer, true)); }, QString());
            ASSERT_EQ(window->m_CartridgeCount, QLatin1String(c.printer) == "MK320" ? 2 : 1);
        }
        window->DeleteVolume_All();
        addCube(80.0, 100.0, 0);
        addCube(130.0, 100.0, 0);
        view->selectVolume(0);
        c.before();
        view->OnPlatform();
        run([this]() { window->SaveGCode(); }, saved);
        ASSERT_TRUE(window->ui.layerViewer->isChecked());
        ASSERT_GT(view->toolpathPreview.layerCount(), 50);
        // Nothing changed yet: selecting, the camera and the layer keep the slice on screen.
        view->selectVolume(1);
        view->IsometricCamera();
        view->SetLayer(view->toolpathPreview.layerCount() - 1);
        EXPECT_GT(toolpathPixels(view->grabFramebuffer()), 100);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->ui.layerViewer->isChecked());
        view->selectVolume(0);

        c.change();
        const QImage after = view->grabFramebuffer();
        after.save(QStringLiteral(VELTA_APP_IMAGES_DIR "/layer_view_after_%1.png")
                       .arg(QString::fromLatin1(c.name).replace(' ', '_')));
        EXPECT_EQ(toolpathPixels(after), 0);
        EXPECT_EQ(view->toolpathPreview.layerCount(), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->ui.normalViewer->isChecked());
        EXPECT_FALSE(window->ui.layerViewer->isChecked());
        EXPECT_FALSE(window->ui.layerFrame->isVisible());
        // Back in the layer view the models are sliced as they are now.
        const int runs = logCount("slicing start");
        run([this]() { window->setLayerViewerModeForAction(); }, QString());
        EXPECT_EQ(logCount("slicing start"), runs + 1);
        EXPECT_TRUE(window->ui.layerViewer->isChecked());
        EXPECT_GT(toolpathPixels(view->grabFramebuffer()), 100);
        window->setNormalViewerModeForAction();
    }
}

class OpenGcodeTest : public GcodeCommandsTest {
protected:
    // Slices a cube on the two-cartridge printer and saves the finished file; also a copy
    // that carries the replication command in its header.
    void makeFiles() {
        open("MK320");
        addCube(105.0, 100.0, 0);
        slice();
        slicedText = window->ui.printString->text();
        layers = window->ui.viewer->toolpathPreview.layerCount();
        ownFile = folders.root() + "/own.gcode";
        run([this]() { window->SaveGCode(); }, ownFile);
        ASSERT_TRUE(QFile::exists(ownFile));
        QByteArray bytes = readAll(ownFile);
        const int firstLayer = bytes.indexOf(";LAYER:");
        ASSERT_GT(firstLayer, 0);
        bytes.insert(firstLayer, "M605 S2\r\n");
        replicationFile = folders.root() + "/replication.gcode";
        ASSERT_TRUE(writeAll(replicationFile, bytes));
        messages.clear();
        requests.clear();
    }

    void openByDialog(const QString& path) {
        run([this]() { window->LoadPathfromGCode(); }, path);
    }

    void openByDrop(const QString& path) {
        run(
            [this, path]() {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(path)});
                QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                                      Qt::NoModifier);
                QCoreApplication::sendEvent(window.get(), &enter);
                ASSERT_TRUE(enter.isAccepted());
                QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
                QCoreApplication::sendEvent(window.get(), &drop);
            },
            QString());
    }

    // The text of a message box that names a file.
    static QString plain(const QString& text) {
        return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
    }

    void expectLockedPreview(const QString& path) {
        const Ui_tavinPClass& ui = window->ui;
        EXPECT_EQ(window->m_Scene.count(), 0);
        EXPECT_TRUE(window->m_IsGcodeLoaded);
        EXPECT_TRUE(window->m_ShowsLoadedGcode);
        EXPECT_EQ(window->m_LoadedGcodePath, path);
        EXPECT_EQ(window->ui.viewer->toolpathPreview.layerCount(), layers);
        EXPECT_EQ(ui.layerSlider->minimum(), 1);
        EXPECT_EQ(ui.layerSlider->maximum(), layers);
        EXPECT_EQ(ui.layerSlider->value(), layers);
        EXPECT_EQ(ui.MaxLayerNo->text(), QString::number(layers));
        EXPECT_TRUE(ui.layerViewer->isChecked());
        EXPECT_FALSE(ui.settingIcon->isEnabled());
        EXPECT_FALSE(ui.menuMode->isEnabled());
        EXPECT_FALSE(ui.menuSetting->isEnabled());
        EXPECT_FALSE(ui.menuAnalysis->isEnabled());
        EXPECT_FALSE(ui.actionNormal_Viewer->isEnabled());
        EXPECT_FALSE(ui.actionEdit_Support->isEnabled());
        EXPECT_FALSE(ui.actionSave_GCode->isEnabled());
        EXPECT_FALSE(ui.normalViewer->isEnabled());
        EXPECT_FALSE(ui.editViewer->isEnabled());
        EXPECT_NE(window->m_GcodeModelName, "NONE");
        EXPECT_EQ(window->m_Processor.cartridgeTotals, window->m_GcodeInformation.filament);
    }

    // The whole window as the display shows it, kept as images/<name>.png, and the colour
    // there of the plate point (x, y, z) in mm.
    QColor shownAt(const QString& name, double x, double y, double z) {
        const QImage image =
            testsupport::shownWindow(window.get()).convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
        Viewer* viewer = window->ui.viewer;
        viewer->camera()->computeProjectionMatrix();
        viewer->camera()->computeModelViewMatrix();
        const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(qglviewer::Vec(x, y, z));
        return QColor(image.pixel(viewer->mapTo(window.get(), QPoint(qRound(p.x), qRound(p.y)))));
    }

    QString ownFile;
    QString replicationFile;
    QString slicedText;
    int layers = 0;
};

TEST_F(OpenGcodeTest, OwnFileAndReplicationFileLockTheLayerViewUntilTheNormalView) {
    makeFiles();
    ASSERT_GT(layers, 50);
    ASSERT_TRUE(window->m_Scene.count() == 1);

    openByDialog(ownFile);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(requests[0].caption, window->tr("Open G-code"));
    EXPECT_EQ(requests[0].directory, QString());
    EXPECT_EQ(requests[0].filter, "All supported formats (*.gcode);;G-code (*.gcode)");
    EXPECT_TRUE(messages.isEmpty());
    expectLockedPreview(ownFile);
    EXPECT_FALSE(window->m_IsReplicationGcode);
    EXPECT_FALSE(window->ui.actionReplication_Print->isChecked());
    EXPECT_FALSE(window->ui.actionReplication_Print->isEnabled());
    // The header's time and filament read as the run that wrote the file showed them.
    EXPECT_TRUE(window->ui.printString->text().contains("Cartridge(1) : "));
    EXPECT_EQ(window->ui.printString->text(), slicedText);
    // The file's top layer covers the middle of the cube, where the plate shows without it.
    const QColor preview = shownAt("gcode_open_preview", 105.0, 100.0, 20.0);
    // Save G-code is off here; run anyway, it never passes the older finished file of the
    // scene off as the shown one.
    const QString stale = folders.root() + "/stale.gcode";
    run([this]() { window->SaveGCode(); }, stale);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(window->m_ShowsLoadedGcode);
    messages.clear();
    requests.clear();

    openByDialog(replicationFile);
    expectLockedPreview(replicationFile);
    EXPECT_TRUE(window->m_IsReplicationGcode);
    // The window hides the Replication Print entry, and Qt keeps a hidden action disabled:
    // only its check mark shows here.
    EXPECT_TRUE(window->ui.actionReplication_Print->isChecked());
    EXPECT_TRUE(window->ui.printString->text().contains("Cartridge(2) : "));

    window->setNormalViewUI();
    const Ui_tavinPClass& ui = window->ui;
    EXPECT_FALSE(window->m_IsGcodeLoaded);
    EXPECT_FALSE(window->m_ShowsLoadedGcode);
    EXPECT_FALSE(window->m_IsReplicationGcode);
    EXPECT_TRUE(window->m_LoadedGcodePath.isEmpty());
    EXPECT_EQ(window->m_GcodeModelName, "NONE");
    EXPECT_TRUE(ui.normalViewer->isChecked());
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.settingIcon), static_cast<QWidget*>(ui.menuMode),
          static_cast<QWidget*>(ui.menuSetting), static_cast<QWidget*>(ui.normalViewer),
          static_cast<QWidget*>(ui.editViewer), static_cast<QWidget*>(ui.layerViewer)})
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    EXPECT_TRUE(ui.actionEdit_Support->isEnabled());
    // The replication mode the file turned on stays; the file's print information goes.
    EXPECT_EQ(ui.printString->text(), window->tr("Replication Print Mode"));
    EXPECT_NE(shownAt("gcode_open_normal_view", 105.0, 100.0, 20.0), preview);

    // With a model again Save G-code comes back, and the Analysis menu once it is selected.
    addCube(105.0, 100.0, 0);
    window->setNormalViewerMode();
    EXPECT_TRUE(ui.actionSave_GCode->isEnabled());
    ui.viewer->selectVolume(0);
    EXPECT_TRUE(ui.menuAnalysis->isEnabled());
}

TEST_F(OpenGcodeTest, UnreadableFilesKeepTheSceneAndShowTheMessage) {
    makeFiles();
    window->setNormalViewUI();
    const QString folder = folders.root() + "/afolder.gcode";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {folders.root() + "/missing.gcode", folder}) {
        SCOPED_TRACE(path.toStdString());
        messages.clear();
        openByDialog(path);
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_OpenGcode_Fail")});
        EXPECT_NE(window->tr("MainMsg_OpenGcode_Fail"), "MainMsg_OpenGcode_Fail");
        EXPECT_EQ(window->m_Scene.count(), 1);
        EXPECT_FALSE(window->m_IsGcodeLoaded);
        EXPECT_FALSE(window->m_ShowsLoadedGcode);
        EXPECT_TRUE(window->m_LoadedGcodePath.isEmpty());
        EXPECT_TRUE(window->ui.normalViewer->isChecked());
        EXPECT_TRUE(window->ui.settingIcon->isEnabled());
    }
    // A cancelled dialog changes nothing and shows nothing.
    messages.clear();
    openByDialog(QString());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->m_Scene.count(), 1);
}

TEST_F(OpenGcodeTest, DropOfAModelAndAGcodeFileEndsInThePreview) {
    makeFiles();
    window->setNormalViewUI();
    window->m_Scene.clear();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(cube), QUrl::fromLocalFile(ownFile)});
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(folders.logText().contains("LoadModelFile : " + cube));
    expectLockedPreview(ownFile);

    // Opening a model afterwards returns to the normal view with the model.
    window->LoadModelFile(cube);
    EXPECT_FALSE(window->m_IsGcodeLoaded);
    EXPECT_EQ(window->m_Scene.count(), 1);
    EXPECT_TRUE(window->ui.normalViewer->isChecked());
    EXPECT_TRUE(window->ui.settingIcon->isEnabled());
}

// Files the preview cannot show, opened by the dialog and dropped: each is refused with its
// reason before anything is taken away, so the plate, the sliced layer view and its print
// information stay as they were.
TEST_F(OpenGcodeTest, FilesWithoutLayersOrBeyondTheBudgetsAreRefusedAndTheSceneKept) {
    makeFiles();
    ASSERT_TRUE(window->ui.layerViewer->isChecked());
    const GcodePreviewBudgets budgets = window->m_Processor.previewBudgets;
    const QString folder = folders.root();

    // One line of 200 MB, written in pieces: more than any line budget, read only up to it.
    const QString oneLine = folder + "/one_line.gcode";
    {
        QFile file(oneLine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray piece;
        while (piece.size() < (1 << 20)) piece += "G1 X10.5 Y20.5 E0.1 ";
        piece.truncate(1 << 20);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(file.write(piece), piece.size());
    }
    // A million layer markers between printed moves.
    const QString markers = folder + "/markers.gcode";
    {
        QByteArray text = ";TYPE:FILL\nG0 X1 Y1\n";
        text.reserve(20 * 1000000);
        for (int i = 0; i < 1000000; ++i) text += ";LAYER:\nG1 X2 Y2\n";
        ASSERT_TRUE(writeAll(markers, text));
    }
    // Another program's file: its sections have names of its own and its layers no markers
    // this program writes.
    const QString foreign = folder + "/foreign.gcode";
    ASSERT_TRUE(writeAll(foreign,
                         "; generated by some other program\n;FLAVOR:Marlin\nM140 S60\n"
                         "M104 S210\nG28\nG92 E0\nG1 Z0.3 F3000\nG1 X10 Y10\nG1 X100 Y10 E8\n"
                         ";LAYER_CHANGE\n;Z:0.2\n;TYPE:Skirt/Brim\nG1 X80 Y80 E1\n"
                         "G1 X120 Y80 E2\n;TYPE:External perimeter\nG1 X120 Y120 E3\n"
                         "G1 X80 Y120 E4\n;LAYER_CHANGE\n;Z:0.4\nG1 X80 Y80 E5\nM84\n"));
    const QString text = folder + "/notes.gcode";
    ASSERT_TRUE(writeAll(text, "Shopping list:\n- filament\n- glue stick\n"));
    const QString empty = folder + "/empty.gcode";
    ASSERT_TRUE(writeAll(empty, QByteArray()));
    const QString binary = folder + "/picture.GCODE";
    {
        QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
        for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 131) & 0xff);
        ASSERT_TRUE(writeAll(binary, bytes));
    }

    const auto tooLarge = [&](const QString& path) {
        return window->tr("MainMsg_OpenGcode_TooLarge")
            .arg(QFileInfo(path).fileName())
            .arg(budgets.layers)
            .arg(budgets.vertices / 1000000)
            .arg(budgets.lineBytes / 1024);
    };
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {text, window->tr("MainMsg_OpenGcode_NoGcode").arg("notes.gcode")},
        {empty, window->tr("MainMsg_OpenGcode_NoGcode").arg("empty.gcode")},
        {binary, window->tr("MainMsg_OpenGcode_NoGcode").arg("picture.GCODE")},
        {foreign, window->tr("MainMsg_OpenGcode_NoLayer").arg("foreign.gcode")},
        {oneLine, tooLarge(oneLine)},
        {markers, tooLarge(markers)},
    };
    for (const Case& c : cases) {
        for (const bool dropped : {false, true}) {
            SCOPED_TRACE(c.path.toStdString() + (dropped ? " dropped" : " opened"));
            messages.clear();
            dropped ? openByDrop(c.path) : openByDialog(c.path);
            EXPECT_EQ(messages, QStringList{plain(c.message)});
            EXPECT_EQ(window->m_Scene.count(), 1);
            EXPECT_FALSE(window->m_IsGcodeLoaded);
            EXPECT_FALSE(window->m_ShowsLoadedGcode);
            EXPECT_TRUE(window->m_LoadedGcodePath.isEmpty());
            EXPECT_TRUE(window->ui.layerViewer->isChecked());
            EXPECT_TRUE(window->ui.settingIcon->isEnabled());
            EXPECT_EQ(window->ui.viewer->toolpathPreview.layerCount(), layers);
            EXPECT_EQ(window->ui.layerSlider->maximum(), layers);
            EXPECT_EQ(window->ui.printString->text(), slicedText);
        }
    }
    for (const char* key :
         {"MainMsg_OpenGcode_NoGcode", "MainMsg_OpenGcode_NoLayer", "MainMsg_OpenGcode_TooLarge"})
        EXPECT_NE(window->tr(key), key);
    QFile::remove(oneLine);

    // For a person to look at: the refusal of the other program's file over the kept plate.
    window->setNormalViewUI();
    commonDialog::ScopedModalHook shot([this](commonDialog& box) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_TRUE(testsupport::settleAndPaint(&box));
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        window->screen()->grabWindow(0).save(
            QStringLiteral(VELTA_APP_IMAGES_DIR "/gcode_refused_foreign.png"));
        box.clickOk();
    });
    window->openGcodeForPreview(foreign);
    EXPECT_EQ(window->m_Scene.count(), 1);
    EXPECT_TRUE(window->ui.normalViewer->isChecked());
}

// A file of this program cut short opens with a warning, and Print sends it only when the user
// says so.
TEST_F(OpenGcodeTest, CutShortFileOpensWithAWarningAndPrintAsksFirst) {
    makeFiles();
    const QByteArray whole = readAll(ownFile);
    struct Case {
        const char* name;
        QByteArray text;
        int layers;
    };
    // The last layer without its end, and the file without its last ten layers.
    const int lastLayer = whole.lastIndexOf(";LAYER:");
    const int tenthLast = [&] {
        int at = whole.size();
        for (int i = 0; i < 10; ++i) at = whole.lastIndexOf(";LAYER:", at - 1);
        return at;
    }();
    const Case cases[] = {
        {"cut in the last layer", whole.left(lastLayer + 200), layers},
        {"ten layers short", whole.left(tenthLast), layers - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString cut = folders.root() + "/cut.gcode";
        ASSERT_TRUE(writeAll(cut, c.text));
        messages.clear();
        openByDialog(cut);
        EXPECT_EQ(messages,
                  QStringList{plain(window->tr("MainMsg_OpenGcode_Incomplete").arg("cut.gcode"))});
        EXPECT_TRUE(window->m_IsGcodeLoaded);
        EXPECT_EQ(window->m_LoadedGcodePath, cut);
        EXPECT_EQ(window->ui.viewer->toolpathPreview.layerCount(), c.layers);
        EXPECT_TRUE(window->m_GcodeInformation.incomplete);

        // No printer is chosen: past the question, Print stops at that.
        for (const bool yes : {false, true}) {
            QStringList asked;
            commonDialog::ScopedModalHook boxes([&](commonDialog& box) {
                asked << box.messageText();
                yes ? box.clickYes() : box.clickOk();
            });
            window->ui.print->click();
            QStringList expected{window->tr("MainMsg_Print_IncompleteGcode")};
            if (yes) expected << window->tr("MainMsgG");
            EXPECT_EQ(asked, expected) << (yes ? "yes" : "no");
            EXPECT_TRUE(window->m_PrintJob.isNull());
            // The printer list that Print opens for the user to choose one.
            for (MyPrinters* list : window->findChildren<MyPrinters*>()) list->close();
        }
    }
    EXPECT_NE(window->tr("MainMsg_OpenGcode_Incomplete"), "MainMsg_OpenGcode_Incomplete");
    EXPECT_NE(window->tr("MainMsg_Print_IncompleteGcode"), "MainMsg_Print_IncompleteGcode");

    // The whole file is neither warned about nor asked for.
    messages.clear();
    openByDialog(ownFile);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(window->m_GcodeInformation.incomplete);
    QStringList asked;
    commonDialog::ScopedModalHook boxes([&](commonDialog& box) {
        asked << box.messageText();
        box.clickOk();
    });
    window->ui.print->click();
    EXPECT_EQ(asked, QStringList{window->tr("MainMsgG")});
    for (MyPrinters* list : window->findChildren<MyPrinters*>()) list->close();
}

// A file cut in the middle of a move of its top layer ("G1 X1" of "G1 X1xx.x ...") draws no
// path from that unfinished line: nothing runs from the cube towards x = 1 on the plate. Its
// print line names the figures as those of the header, for the whole file.
TEST_F(OpenGcodeTest, CutFileDrawsNothingOfItsUnfinishedLastLine) {
    makeFiles();
    const QByteArray whole = readAll(ownFile);
    const int lastLayer = whole.lastIndexOf(";LAYER:");
    const int at = whole.indexOf("G1 X1", lastLayer);
    ASSERT_GT(at, lastLayer);
    const QByteArray cut = whole.left(at + 5);
    // Where the head is before the cut line: its last y and z.
    const auto lastValue = [&](const char* letter) {
        const int word = cut.lastIndexOf(QByteArray(" ") + letter);
        int end = word + 2;
        while (end < cut.size() &&
               (std::isdigit(static_cast<unsigned char>(cut[end])) || cut[end] == '.'))
            ++end;
        return cut.mid(word + 2, end - word - 2).toDouble();
    };
    const double y = lastValue("Y");
    const double z = lastValue("Z");
    ASSERT_GT(y, 90.0);
    ASSERT_GT(z, 10.0);
    const QString path = folders.root() + "/cut_top_layer.gcode";
    ASSERT_TRUE(writeAll(path, cut));
    openByDialog(path);
    ASSERT_EQ(messages,
              QStringList{plain(
                  window->tr("MainMsg_OpenGcode_Incomplete").arg(QFileInfo(path).fileName()))});
    EXPECT_TRUE(window->ui.printString->text().startsWith(
        window->tr("MainMsg_PrintInfo_HeaderOfWholeFile") + " "))
        << window->ui.printString->text().toStdString();
    EXPECT_NE(window->tr("MainMsg_PrintInfo_HeaderOfWholeFile"),
              "MainMsg_PrintInfo_HeaderOfWholeFile");

    // The top layer from above.
    Viewer* viewer = window->ui.viewer;
    qglviewer::Camera& camera = *viewer->camera();
    camera.setPosition(qglviewer::Vec(60.0, 100.0, 260.0));
    camera.setUpVector(qglviewer::Vec(0.0, 1.0, 0.0));
    camera.setViewDirection(qglviewer::Vec(0.0, 0.0, -1.0));
    viewer->update();
    const QImage image =
        testsupport::shownWindow(window.get()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    image.save(QStringLiteral(VELTA_APP_IMAGES_DIR "/gcode_cut_top_layer.png"));
    camera.computeProjectionMatrix();
    camera.computeModelViewMatrix();
    const auto shown = [&](double px, double py) {
        const QVector3D offset = viewer->previewOffset;
        const qglviewer::Vec p = camera.projectedCoordinatesOf(
            qglviewer::Vec(px + offset.x(), py + offset.y(), z + offset.z()));
        return viewer->mapTo(window.get(), QPoint(qRound(p.x), qRound(p.y)));
    };
    // The cube's paths are there; between the plate's left edge and the cube nothing is.
    EXPECT_GT(toolpathPixels(image), 100);
    for (double x = 5.0; x <= 85.0; x += 5.0) {
        EXPECT_EQ(toolpathPixels(image, shown(x, y), 3), 0) << x;
    }
}

// Files opened one after another: what the first file's header set must not outlive it when
// the second file's header does not set it again.
TEST_F(OpenGcodeTest, ReplicationFileThenPlainFileKeepsNothingOfTheReplication) {
    makeFiles();
    openByDialog(replicationFile);
    ASSERT_TRUE(window->m_IsReplicationGcode);
    ASSERT_TRUE(window->ui.printString->text().contains("Cartridge(2) : "));

    openByDialog(ownFile);
    EXPECT_TRUE(messages.isEmpty());
    expectLockedPreview(ownFile);
    EXPECT_FALSE(window->m_IsReplicationGcode);
    EXPECT_FALSE(window->m_GcodeInformation.replication);
    EXPECT_FALSE(window->ui.actionReplication_Print->isChecked());
    EXPECT_FALSE(window->ui.actionReplication_Print->isEnabled());
    EXPECT_FALSE(window->ui.printString->text().contains("Cartridge(2)"));
    EXPECT_EQ(window->ui.printString->text(), slicedText);
}

TEST_F(OpenGcodeTest, OwnFileThenFileWithoutHeaderKeepsNothingOfTheHeader) {
    makeFiles();
    openByDialog(ownFile);
    ASSERT_EQ(window->m_GcodeModelName, "MK320");
    ASSERT_TRUE(window->ui.printString->text().contains("Cartridge(1) : "));

    // The same layers without the header: the body from the first layer marker on.
    const QByteArray whole = readAll(ownFile);
    const QString bare = folders.root() + "/bare.gcode";
    ASSERT_TRUE(writeAll(bare, whole.mid(whole.indexOf(";LAYER:"))));
    messages.clear();
    openByDialog(bare);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(window->m_IsGcodeLoaded);
    EXPECT_EQ(window->m_LoadedGcodePath, bare);
    EXPECT_GT(window->ui.viewer->toolpathPreview.layerCount(), layers - 5);
    const GcodeInformation& info = window->m_GcodeInformation;
    EXPECT_EQ(window->m_GcodeModelName, "NONE");
    EXPECT_EQ(info.printerModel, "NONE");
    EXPECT_EQ(info.estimatedTime, 0.0);
    EXPECT_TRUE(info.filament.empty());
    EXPECT_TRUE(info.mass.empty());
    EXPECT_TRUE(info.cartridgeUsed.empty());
    EXPECT_EQ(info.cartridgeCount, 0);
    EXPECT_FALSE(info.incomplete);
    EXPECT_TRUE(window->m_Processor.cartridgeTotals.empty());
    EXPECT_FALSE(window->ui.printString->text().contains("Cartridge("));
    EXPECT_FALSE(window->m_IsReplicationGcode);
}

}  // namespace

// Save G-code on a full disk: the copy fails, the file that was there stays.
TEST_F(GcodeCommandsTest, CopyFileOnAFullDiskKeepsTheEarlierFile) {
    open("MK310");
    const QString source = folders.root() + "/finished.gcode";
    ASSERT_TRUE(writeAll(source, QByteArray(200000, 'G')));
    const QString target = folders.root() + "/saved.gcode";
    for (const CommitFault fault : {CommitFault::Write, CommitFault::Flush}) {
        ASSERT_TRUE(writeAll(target, "earlier"));
        bool cancelled = true;
        setCommitFaultForTesting(fault);
        const bool copied = window->copy_file(source, target, &cancelled);
        setCommitFaultForTesting(CommitFault::None);
        EXPECT_FALSE(copied);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(readAll(target), QByteArray("earlier"));
    }
}
