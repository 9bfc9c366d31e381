// The main window's model file commands on the real window: files chosen in the open dialog
// (answered through the file-dialog seam), the command line and drops load behind their
// progress boxes; the scene is saved as AMF or as a set of ASCII STL files, with its messages.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "app/mainwindow/model_file_names.h"
#include "app/mainwindow/tavinp.h"
#include "app/program_entry.h"
#include "model/amf_reader.h"
#include "model/buffered_file.h"
#include "model/model_io.h"
#include "tests/app/app_test_support.h"
#include "tests/common/allocation_shortage.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "tests/model/model_file_fixtures.h"
#include "tests/model/zip_fixture.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"
#include "widgets/icon_dialog.h"

namespace {

using testsupport::sharedModel;

// Counts the model loading boxes that were shown.
class ProgressBoxCounter : public QObject {
public:
    ProgressBoxCounter() { qApp->installEventFilter(this); }
    ~ProgressBoxCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* box = qobject_cast<QProgressDialog*>(watched);
            if (box && box->windowTitle() == QLatin1String("Model Loading..")) ++shown;
        }
        return false;
    }
    int shown = 0;
};

// Answers every file dialog with the given names (and a save dialog with the chosen filter)
// and keeps the requests.
struct DialogAnswers {
    explicit DialogAnswers(QStringList names, QString filter = QString())
        : hook([this, names, filter](const FileDialogRequest& request) {
              requests.push_back(request);
              if (onRequest) onRequest(request);
              return FileDialogAnswer(names, filter);
          }) {}
    std::vector<FileDialogRequest> requests;
    std::function<void(const FileDialogRequest&)> onRequest;
    FileDialogs::ScopedHook hook;
};

// Answers every message box with Yes (or No) and OK, and keeps the messages.
struct MessageAnswers {
    explicit MessageAnswers(bool yes = true)
        : hook([this, yes](commonDialog& box) {
              messages << box.messageText();
              if (onMessage) onMessage(box);
              if (yes)
                  box.clickYes();
              else
                  box.clickNo();
              box.clickOk();
          }) {}
    QStringList messages;
    std::function<void(commonDialog&)> onMessage;
    commonDialog::ScopedModalHook hook;
};

// Holds the process's address space to this many megabytes more than it uses now, as on a
// computer whose memory is nearly full, until it goes out of scope.
class AddressSpaceRoom {
public:
    explicit AddressSpaceRoom(long long megabytes) {
        if (getrlimit(RLIMIT_AS, &saved_) != 0) return;
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return;
        long long sizeKb = -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                sizeKb = line.mid(7).trimmed().split(' ')[0].toLongLong();
        if (sizeKb <= 0) return;
        rlimit limit = saved_;
        limit.rlim_cur = static_cast<rlim_t>((sizeKb + megabytes * 1024) * 1024);
        limited_ = setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceRoom() {
        if (limited_) setrlimit(RLIMIT_AS, &saved_);
    }
    AddressSpaceRoom(const AddressSpaceRoom&) = delete;
    AddressSpaceRoom& operator=(const AddressSpaceRoom&) = delete;
    bool limited() const { return limited_; }

private:
    rlimit saved_{};
    bool limited_ = false;
};

class ModelFilesTest : public ::testing::Test {
protected:
    // The whole window as the display shows it, kept as images/<name>.png.
    QImage shownImage(const QString& name) {
        const QImage image =
            testsupport::shownWindow(window.get()).convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    }

    // Where the plate point (x, y, z) in mm shows in the window.
    QPoint windowPointOf(double x, double y, double z) {
        Viewer* viewer = window->ui.viewer;
        viewer->camera()->computeProjectionMatrix();
        viewer->camera()->computeModelViewMatrix();
        const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(qglviewer::Vec(x, y, z));
        return viewer->mapTo(window.get(), QPoint(qRound(p.x), qRound(p.y)));
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(apptest::openWindow(folders, "MK320", window));
        ASSERT_TRUE(work.isValid());
    }

    int loadLines() const { return folders.logText().count("LoadModelFile : "); }

    int sceneCount() const { return window->m_Scene.count(); }

    // A link in the work folder to a shared model, under a name of the test's choice.
    QString linkedModel(const QString& model, const QString& name) {
        const QString link = work.filePath(name);
        EXPECT_TRUE(QFile::link(sharedModel(model), link));
        return link;
    }

    // Sends a drag entering the window with this data; true when the window accepted it.
    bool dragEnter(QMimeData& data) {
        QDragEnterEvent event(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }

    void drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        ASSERT_TRUE(dragEnter(data));
        QDropEvent event(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    QTemporaryDir work;
};

TEST_F(ModelFilesTest, OpenDialogLoadsEachFileInOrderAndSelectsTheLast) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QStringList files = {sharedModel("bunny.stl"), sharedModel("bunny.ply"),
                               sharedModel("bunny.obj")};
    DialogAnswers dialog(files);
    ProgressBoxCounter boxes;
    MessageAnswers messages;
    EXPECT_FALSE(window->ui.actionSave_model_file->isEnabled());
    window->LoadModelFile();

    ASSERT_EQ(dialog.requests.size(), 1u);
    const FileDialogRequest& request = dialog.requests.front();
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::OpenFiles);
    EXPECT_EQ(request.parent, window.get());
    EXPECT_EQ(request.caption, "Open 3D model");
    EXPECT_TRUE(request.directory.isEmpty());
    EXPECT_EQ(request.filter,
              "All supported formats (*.ply *.obj *.stl *.amf );;Stanford Polygon Library "
              "(*.ply);;Object (*.obj) ;;Stereolithography (*.stl) ;;Additive Manufacturing "
              "File(*.amf)");

    EXPECT_EQ(boxes.shown, 3);
    EXPECT_TRUE(messages.messages.isEmpty());
    ASSERT_EQ(sceneCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const zelkVolume* model = window->m_Scene.getVolume(i);
        EXPECT_EQ(model->faces.size(), 75408u) << i;
        ASSERT_EQ(model->parts.size(), 1u);
        EXPECT_EQ(model->parts.front().name, files.at(i));
    }
    EXPECT_EQ(window->ui.viewer->selectedIndex, 2);
    const QString log = folders.logText();
    int at = -1;
    for (const QString& file : files) {
        const int next = log.indexOf("LoadModelFile : " + file);
        EXPECT_GT(next, at) << file.toStdString();
        at = next;
    }
    EXPECT_EQ(loadLines(), 3);
    EXPECT_FALSE(window->m_HideSlicingNotice);
    EXPECT_TRUE(window->ui.actionSave_model_file->isEnabled());
}

// The Load entry of the File menu and the Load button open the dialog; Save Model its own.
TEST_F(ModelFilesTest, MenuEntriesAndLoadButtonReachTheCommands) {
    SKIP_WITHOUT_SHARED_MODELS();
    DialogAnswers dialog({sharedModel("pinion.stl")});
    MessageAnswers messages;
    const std::pair<const char*, std::function<void()>> senders[] = {
        {"File > Load Model", [this]() { window->ui.actionLoad_model_file->trigger(); }},
        {"Load button", [this]() { QTest::mouseClick(window->ui.loadIcon, Qt::LeftButton); }},
    };
    int expected = 0;
    for (const auto& sender : senders) {
        SCOPED_TRACE(sender.first);
        sender.second();
        EXPECT_EQ(sceneCount(), ++expected);
        EXPECT_EQ(dialog.requests.size(), static_cast<size_t>(expected));
    }
    // The save dialog is cancelled: the load answer names a shared model file, which a save
    // would overwrite.
    DialogAnswers saveDialog({});
    window->ui.actionSave_model_file->trigger();
    EXPECT_EQ(dialog.requests.size(), 2u);
    ASSERT_EQ(saveDialog.requests.size(), 1u);
    EXPECT_EQ(saveDialog.requests.back().kind, FileDialogRequest::Kind::SaveFile);
}

// One AMF object of three volumes, the walls between them on shared vertices: one model whose
// parts are rebuilt so that no vertex is shared between parts.
TEST_F(ModelFilesTest, MultiPartModelStaysOneModelWithItsPartsRebuilt) {
    const QString path = testsupport::testData("model_files/three_volumes.amf");
    window->LoadModelFile(path);
    ASSERT_EQ(sceneCount(), 1);
    const zelkVolume& model = *window->m_Scene.getVolume(0);
    ASSERT_EQ(model.parts.size(), 3u);
    EXPECT_EQ(model.faces.size(), 36u);
    EXPECT_EQ(model.vertices.size(), 24u);
    std::vector<int> partOfFace(model.faces.size());
    int begin = 0;
    for (std::size_t p = 0; p < model.parts.size(); ++p) {
        EXPECT_EQ(model.parts[p].name, path);
        EXPECT_EQ(model.parts[p].faceEnd, 12 * static_cast<int>(p + 1));
        for (int f = begin; f < model.parts[p].faceEnd; ++f) partOfFace[f] = static_cast<int>(p);
        begin = model.parts[p].faceEnd;
    }
    for (const MeshVertex& vertex : model.vertices) {
        ASSERT_FALSE(vertex.faces.empty());
        for (std::int32_t face : vertex.faces)
            EXPECT_EQ(partOfFace[face], partOfFace[vertex.faces.front()]);
    }
    // Each box is closed on its own.
    for (const MeshFace& face : model.faces)
        for (std::int32_t neighbour : face.neighbours) EXPECT_GE(neighbour, 0);
    EXPECT_EQ(window->ui.viewer->selectedIndex, 0);
}

// An AMF file of three objects gives three models, each named by the file, the last selected.
TEST_F(ModelFilesTest, AmfObjectsBecomeModelsOfTheirOwn) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString path = sharedModel("multi-volume.amf");
    window->LoadModelFile(path);
    ASSERT_EQ(sceneCount(), 3);
    std::size_t faces = 0;
    for (int i = 0; i < 3; ++i) {
        const zelkVolume& model = *window->m_Scene.getVolume(i);
        ASSERT_EQ(model.parts.size(), 1u);
        EXPECT_EQ(model.parts.front().name, path);
        faces += model.faces.size();
    }
    EXPECT_EQ(faces, 1226u);
    EXPECT_EQ(window->ui.viewer->selectedIndex, 2);
    EXPECT_EQ(loadLines(), 1);
}

TEST_F(ModelFilesTest, UnreadableModelFilesAreNamedWithTheirReasonAndAddNothing) {
    const QString broken = work.filePath("broken.stl");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a model\n");
    }
    const QString emptyStl = work.filePath("empty.stl");
    const QString emptyAmf = work.filePath("empty.amf");
    for (const QString& path : {emptyStl, emptyAmf}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString folder = work.filePath("models.stl");
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char* name;
        QString path;
        const char* reason;  // null: no message
        bool logged;
    };
    const Case cases[] = {
        {"missing file", work.filePath("missing.stl"), "MainMsg_ModelFile_Missing", false},
        {"empty path", QString(), nullptr, false},
        {"a folder", folder, "MainMsg_ModelFile_Folder", false},
        {"text named .stl", broken, "MainMsg_ModelFile_Format", true},
        {"0-byte .stl", emptyStl, "MainMsg_ModelFile_Empty", false},
        {"0-byte .amf", emptyAmf, "MainMsg_ModelFile_Empty", false},
    };
    int lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswers messages;
        window->LoadModelFile(c.path);
        EXPECT_EQ(sceneCount(), 0);
        if (c.logged) ++lines;
        EXPECT_EQ(loadLines(), lines);
        EXPECT_EQ(window->ui.viewer->selectedIndex, -1);
        if (!c.reason) {
            EXPECT_TRUE(messages.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(messages.messages.size(), 1);
        const QString& text = messages.messages[0];
        EXPECT_TRUE(text.contains(window->tr("MainMsg_ModelFile_NotLoaded"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.path.toHtmlEscaped())) << text.toStdString();
        EXPECT_TRUE(text.contains(window->tr(c.reason))) << text.toStdString();
        EXPECT_NE(window->tr(c.reason), c.reason);
    }
    EXPECT_TRUE(window->m_HideSlicingNotice);
    EXPECT_FALSE(window->ui.actionSave_model_file->isEnabled());
}

// A load cancelled from its progress box adds nothing and tells nothing; its log line stays.
TEST_F(ModelFilesTest, LoadCancelledFromItsProgressBoxAddsNothing) {
    SKIP_WITHOUT_SHARED_MODELS();
    MessageAnswers messages;
    const apptest::ModalAnswer answer([](QWidget* modal) {
        auto* box = qobject_cast<QProgressDialog*>(modal);
        ASSERT_NE(box, nullptr);
        auto* cancel = box->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Cancel");
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    window->LoadModelFile(sharedModel("bunny-300k.stl"));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(sceneCount(), 0);
    EXPECT_EQ(loadLines(), 1);
    EXPECT_EQ(window->ui.viewer->selectedIndex, -1);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(window->m_HideSlicingNotice);
    EXPECT_FALSE(window->ui.actionSave_model_file->isEnabled());
}

// Memory running out while a file is read, as on a full computer (the process's address space
// is held to a little more than it uses): the file is named with the memory message, the models
// already on the plate stay as they were, and the window goes on loading.
TEST_F(ModelFilesTest, LoadThatRunsOutOfMemoryKeepsTheScene) {
    SKIP_WITHOUT_SHARED_MODELS();
    window->LoadModelFile(sharedModel("pinion.stl"));
    ASSERT_EQ(sceneCount(), 1);
    const zelkVolume* placed = window->m_Scene.getVolume(0);
    const std::size_t faces = placed->faces.size();
    const qglviewer::Vec position = placed->placement.frame.position();
    const QImage before = shownImage(QStringLiteral("out_of_memory_before"));

    // The header names 16 M vertices, a gigabyte of them, over a file of 16 MB.
    constexpr int kVertices = 16 << 20;
    const QString ply = work.filePath(QStringLiteral("huge.ply"));
    ASSERT_TRUE(testsupport::writeAll(
        ply, "ply\nformat ascii 1.0\nelement vertex " + QByteArray::number(kVertices) +
                 "\nproperty float x\nelement face 0\nproperty list uchar int vertex_indices\n"
                 "end_header\n" +
                 QByteArray(kVertices, '\n')));
    MessageAnswers messages;
    messages.onMessage = [](commonDialog& box) {
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        box.grab().save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                            .filePath(QStringLiteral("out_of_memory_message.png")));
    };
    {
        AddressSpaceRoom room(256);
        ASSERT_TRUE(room.limited());
        window->LoadModelFile(ply);
    }

    ASSERT_EQ(messages.messages.size(), 1);
    const QString& text = messages.messages[0];
    EXPECT_TRUE(text.contains(window->tr("MainMsg_ModelFile_NotLoaded"))) << text.toStdString();
    EXPECT_TRUE(text.contains(ply.toHtmlEscaped())) << text.toStdString();
    EXPECT_TRUE(text.contains(window->tr("MainMsg_ModelFile_Memory"))) << text.toStdString();
    EXPECT_NE(window->tr("MainMsg_ModelFile_Memory"), "MainMsg_ModelFile_Memory");
    ASSERT_EQ(sceneCount(), 1);
    EXPECT_EQ(window->m_Scene.getVolume(0), placed);
    EXPECT_EQ(placed->faces.size(), faces);
    EXPECT_EQ(placed->placement.frame.position(), position);
    EXPECT_EQ(window->ui.viewer->selectedIndex, 0);
    EXPECT_EQ(folders.logText().count("LoadModelFile refused : " + ply), 1);
    // The plate shows what it showed before.
    EXPECT_EQ(shownImage(QStringLiteral("out_of_memory_after")), before);

    window->LoadModelFile(sharedModel("cube-cut.stl"));
    EXPECT_EQ(sceneCount(), 2);
    EXPECT_EQ(messages.messages.size(), 1);
}

// Memory that runs out at the load's first buffer (which measures the file before any reader
// runs), or inside the unzipping of a zipped AMF document: the file is named with the memory
// reason, never as of the wrong format; the scene keeps its models, selection and saved state;
// and the window goes on: the same file loads once memory is back.
TEST_F(ModelFilesTest, AShortageAtTheFirstBufferOrInTheUnzippingKeepsTheScene) {
    const QString stl = work.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(testsupport::writeAll(stl, modelfiles::binaryStl(modelfiles::cubeTriangles())));
    const QString zipped = work.filePath(QStringLiteral("cube.amf"));
    ASSERT_TRUE(zipfixture::writeZip(
        zipped, "cube.amf",
        "<?xml version=\"1.0\"?>\n<amf><object id=\"0\"><mesh><vertices>"
        "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>10</x><y>0</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>0</x><y>10</y><z>0</z></coordinates></vertex>"
        "<vertex><coordinates><x>0</x><y>0</y><z>10</z></coordinates></vertex></vertices><volume>"
        "<triangle><v1>0</v1><v2>2</v2><v3>1</v3></triangle>"
        "<triangle><v1>0</v1><v2>1</v2><v3>3</v3></triangle>"
        "<triangle><v1>1</v1><v2>2</v2><v3>3</v3></triangle>"
        "<triangle><v1>0</v1><v2>3</v2><v3>2</v3></triangle>"
        "</volume></mesh></object></amf>\n"));
    window->LoadModelFile(stl);
    ASSERT_EQ(sceneCount(), 1);

    const auto firstBuffer = [] {
        allocationshortage::set({allocationshortage::Where::SettingThread,
                                 BufferedFile::kBufferSize, QString(), false});
    };
    const struct {
        const char* name;
        QString path;
        std::function<void()> arm;
    } cases[] = {
        {"binary STL, first buffer", stl, firstBuffer},
        {"zipped AMF, first buffer", zipped, firstBuffer},
        {"zipped AMF, zlib's state", zipped, [] { unzipShortageAtForTesting(1); }},
        {"zipped AMF, zlib's window", zipped, [] { unzipShortageAtForTesting(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = sceneCount();
        const zelkVolume* last = window->m_Scene.getVolume(count - 1);
        window->ui.viewer->selectVolume(0);
        window->m_Scene.dirty = false;
        MessageAnswers messages;
        c.arm();
        bool thrown = false;
        try {
            window->LoadModelFile(c.path);
        } catch (...) {
            thrown = true;
        }
        allocationshortage::clear();
        unzipShortageAtForTesting(0);
        EXPECT_FALSE(thrown) << "the shortage left the command";

        EXPECT_EQ(messages.messages.size(), 1);
        const QString text = messages.messages.value(0);
        EXPECT_TRUE(text.contains(window->tr("MainMsg_ModelFile_Memory"))) << text.toStdString();
        EXPECT_FALSE(text.contains(window->tr("MainMsg_ModelFile_Format"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.path).toHtmlEscaped()))
            << text.toStdString();
        ASSERT_EQ(sceneCount(), count);
        EXPECT_EQ(window->m_Scene.getVolume(count - 1), last);
        EXPECT_EQ(window->ui.viewer->selectedIndex, 0);
        EXPECT_FALSE(window->m_Scene.dirty);

        const int messagesBefore = messages.messages.size();
        window->LoadModelFile(c.path);
        EXPECT_EQ(sceneCount(), count + 1);
        EXPECT_EQ(messages.messages.size(), messagesBefore);
    }
}

// A load whose parallel threads the system refuses names the file with the out-of-memory
// reason and leaves the scene as it was; the program goes on and loads the file once threads
// are to be had.
TEST_F(ModelFilesTest, LoadWhoseThreadsTheSystemRefusesKeepsTheScene) {
    SKIP_WITHOUT_SHARED_MODELS();
    window->LoadModelFile(sharedModel("pinion.stl"));
    ASSERT_EQ(sceneCount(), 1);
    const zelkVolume* placed = window->m_Scene.getVolume(0);
    const QString cube = sharedModel("cube-cut.stl");
    MessageAnswers messages;
    messages.onMessage = [](commonDialog& box) {
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        box.grab().save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                            .filePath(QStringLiteral("refused_threads_message.png")));
    };
    {
        const apptest::RefusedThreads refused;
        window->LoadModelFile(cube);
    }
    ASSERT_EQ(messages.messages.size(), 1);
    const QString& text = messages.messages[0];
    EXPECT_TRUE(text.contains(window->tr("MainMsg_ModelFile_Memory"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(cube).toHtmlEscaped()))
        << text.toStdString();
    ASSERT_EQ(sceneCount(), 1);
    EXPECT_EQ(window->m_Scene.getVolume(0), placed);
    EXPECT_EQ(window->ui.viewer->selectedIndex, 0);

    window->LoadModelFile(cube);
    EXPECT_EQ(sceneCount(), 2);
    EXPECT_EQ(messages.messages.size(), 1);
}

// Files from the open dialog, a drop and the command line: each readable one is loaded, and one
// message names each file left out with its reason.
TEST_F(ModelFilesTest, EveryRouteLoadsEachFileAndNamesEachOneLeftOut) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString emptyAmf = work.filePath("empty.amf");
    {
        QFile file(emptyAmf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString notes = work.filePath("notes.txt");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a <b>note</b> & more\n");
    }
    const QString missing = work.filePath("gone <1>.stl");
    const QString cube = sharedModel("cube-cut.stl");
    const QString pinion = sharedModel("pinion.stl");
    enum class Route { Dialog, Drop, CommandLine };
    struct Case {
        const char* name;
        Route route;
        QStringList paths;
        int loaded;
        QStringList refused;
        QStringList reasons;
    };
    const Case cases[] = {
        {"dialog",
         Route::Dialog,
         {cube, emptyAmf, pinion},
         2,
         {emptyAmf},
         {"MainMsg_ModelFile_Empty"}},
        {"drop", Route::Drop, {missing, cube}, 1, {missing}, {"MainMsg_ModelFile_Missing"}},
        {"command line",
         Route::CommandLine,
         {cube, missing, notes, pinion},
         2,
         {missing, notes},
         {"MainMsg_ModelFile_Missing", "MainMsg_ModelFile_Ending"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->DeleteVolume_All();
        MessageAnswers messages;
        messages.onMessage = [](commonDialog& box) {
            QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
            box.grab().save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                                .filePath(QStringLiteral("refused_model_files.png")));
        };
        switch (c.route) {
            case Route::Dialog: {
                DialogAnswers dialogs(c.paths);
                window->ui.actionLoad_model_file->trigger();
                break;
            }
            case Route::Drop: {
                QList<QUrl> urls;
                for (const QString& path : c.paths) urls << QUrl::fromLocalFile(path);
                drop(urls);
                break;
            }
            case Route::CommandLine:
                loadCommandLineModel(*window, QStringList{"velta-vudodad"} + c.paths);
                break;
        }
        EXPECT_EQ(sceneCount(), c.loaded);
        ASSERT_EQ(messages.messages.size(), 1);
        const QString& text = messages.messages[0];
        const char* head =
            c.refused.size() == 1 ? "MainMsg_ModelFile_NotLoaded" : "MainMsg_ModelFiles_NotLoaded";
        EXPECT_TRUE(text.contains(window->tr(head))) << text.toStdString();
        for (int i = 0; i < c.refused.size(); ++i) {
            // Names are shown as text, never as markup.
            EXPECT_TRUE(text.contains(c.refused[i].toHtmlEscaped())) << text.toStdString();
            EXPECT_TRUE(text.contains(window->tr(c.reasons[i].toLatin1().constData())))
                << text.toStdString();
        }
    }
}

// Reset Position returns a model to where it stood after the loading's fit or inch offer, on
// the plate, not to where it stood before it was scaled.
TEST_F(ModelFilesTest, ResetPositionReturnsToThePlaceAfterTheLoadingOffers) {
    struct Case {
        const char* name;
        double edge;  // mm
        const char* offer;
        double height;  // mm, after the offer
    };
    const Case cases[] = {
        {"inch model scaled by 25.4", 2.0, "MainMsg_AutoScaling_InchToMM", 50.8},
        {"oversized model fitted", 600.0, "MainMsg_AutoScaling_TooLarge", -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->DeleteVolume_All();
        const QString path =
            apptest::writeCubeStl(work.path(), c.edge, QString::number(c.edge) + ".stl");
        ASSERT_FALSE(path.isEmpty());
        {
            MessageAnswers messages;
            window->LoadModelFile(path);
            EXPECT_EQ(messages.messages, QStringList{window->tr(c.offer)});
        }
        ASSERT_EQ(sceneCount(), 1);
        VboVolume& placement = window->m_Scene.getVolume(0)->placement;
        QVector3D min;
        QVector3D max;
        placement.worldBounds(min, max);
        if (c.height > 0) {
            EXPECT_NEAR(max.z() - min.z(), c.height, 1e-3);
        }
        EXPECT_LT(max.z() - min.z(), 500.0f);
        EXPECT_NEAR(min.z(), 0.0f, 1e-3f);
        const qglviewer::Vec loaded = placement.frame.position();
        // What Reset Position returns to is where the offer left the model.
        const qglviewer::Vec reference = placement.referenceFrame.position();
        EXPECT_NEAR(reference.x, loaded.x, 1e-3);
        EXPECT_NEAR(reference.y, loaded.y, 1e-3);
        EXPECT_NEAR(reference.z, loaded.z, 1e-3);

        // Moved away, then back with the move panel's Reset Position.
        placement.translate(30.0, -20.0, 0.0);
        QTest::mouseClick(window->ui.move, Qt::LeftButton);
        ASSERT_FALSE(window->m_IconDialog.isNull());
        auto* reset = window->m_IconDialog->findChild<QPushButton*>("pushButton_resetpos");
        ASSERT_NE(reset, nullptr);
        QTest::mouseClick(reset, Qt::LeftButton);
        const qglviewer::Vec back = placement.frame.position();
        EXPECT_NEAR(back.x, loaded.x, 1e-3);
        EXPECT_NEAR(back.y, loaded.y, 1e-3);
        EXPECT_NEAR(back.z, loaded.z, 1e-3);
        placement.worldBounds(min, max);
        EXPECT_NEAR(min.z(), 0.0f, 1e-3f) << "the model sank into or rose off the plate";
        QTest::mouseClick(window->ui.move, Qt::LeftButton);
    }
}

// The entry loads every argument after the program's name, in order.
TEST_F(ModelFilesTest, CommandLineLoadsEveryArgument) {
    SKIP_WITHOUT_SHARED_MODELS();
    MessageAnswers messages;
    loadCommandLineModel(*window, {"velta-vudodad"});
    loadCommandLineModel(*window, {"velta-vudodad", ""});
    EXPECT_EQ(sceneCount(), 0);
    EXPECT_EQ(loadLines(), 0);
    EXPECT_TRUE(messages.messages.isEmpty());
    loadCommandLineModel(*window,
                         {"velta-vudodad", sharedModel("bunny.stl"), sharedModel("pinion.stl")});
    ASSERT_EQ(sceneCount(), 2);
    EXPECT_EQ(window->m_Scene.getVolume(0)->faces.size(), 75408u);
    EXPECT_EQ(window->m_Scene.getVolume(1)->parts.front().name, sharedModel("pinion.stl"));
    EXPECT_EQ(loadLines(), 2);
    EXPECT_TRUE(folders.logText().contains("LoadModelFile : " + sharedModel("bunny.stl")));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ModelFilesTest, DropsLoadModelFilesOfAnyCaseAndIgnoreTheRest) {
    SKIP_WITHOUT_SHARED_MODELS();
    const QString upper = linkedModel("cube-cut.stl", "CUBE.STL");
    const QString mixed = linkedModel("pinion.obj", "gear.Obj");
    const QString text = linkedModel("pinion.stl", "notes.txt");
    const QString bare = linkedModel("pinion.stl", "noending");
    drop({QUrl::fromLocalFile(upper)});
    ASSERT_EQ(sceneCount(), 1);
    EXPECT_EQ(window->m_Scene.getVolume(0)->faces.size(), 376u);
    EXPECT_EQ(window->m_Scene.getVolume(0)->parts.front().name, upper);

    drop({QUrl::fromLocalFile(text), QUrl::fromLocalFile(bare),
          QUrl(QStringLiteral("http://127.0.0.1/model.stl")), QUrl::fromLocalFile(mixed)});
    ASSERT_EQ(sceneCount(), 2);
    EXPECT_EQ(window->m_Scene.getVolume(1)->parts.front().name, mixed);
    EXPECT_EQ(loadLines(), 2);
    EXPECT_EQ(window->ui.viewer->selectedIndex, 1);
}

TEST_F(ModelFilesTest, DragsAreRefusedWithoutFilesWhileSavingOrWithTheMenuBarOff) {
    SKIP_WITHOUT_SHARED_MODELS();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(sharedModel("pinion.stl"))});
    QMimeData plain;
    plain.setText(sharedModel("pinion.stl"));
    EXPECT_TRUE(dragEnter(files));
    EXPECT_FALSE(dragEnter(plain));

    window->ui.menuBar->setEnabled(false);
    EXPECT_FALSE(dragEnter(files));
    window->ui.menuBar->setEnabled(true);

    window->LoadModelFile(sharedModel("pinion.stl"));
    ASSERT_EQ(sceneCount(), 1);
    DialogAnswers dialog({});
    bool refused = false;
    dialog.onRequest = [&](const FileDialogRequest&) {
        EXPECT_TRUE(window->m_IsSavingModel);
        refused = !dragEnter(files);
    };
    window->SaveModelFile();
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(window->m_IsSavingModel);
    EXPECT_TRUE(dragEnter(files));
}

TEST_F(ModelFilesTest, LoadedModelsLandApartAndAModelOffThePlateIsNotSliced) {
    SKIP_WITHOUT_SHARED_MODELS();
    window->LoadModelFile(sharedModel("cube-cut.stl"));
    window->LoadModelFile(sharedModel("cube-cut.stl"));
    ASSERT_EQ(sceneCount(), 2);
    QVector3D min[2];
    QVector3D max[2];
    for (int i = 0; i < 2; ++i) {
        const VboVolume& v = window->m_Scene.getVolume(i)->placement;
        v.worldBounds(min[i], max[i]);
        EXPECT_NEAR(min[i].z(), 0.0, 1e-4) << i;
        EXPECT_FALSE(v.outOfRange) << i;
        EXPECT_EQ(v.referenceFrame.position(), v.frame.position()) << i;
    }
    // The first at the centre of the MK320's 230 x 200 mm bed, the second at least 3 mm away.
    EXPECT_NEAR((min[0].x() + max[0].x()) / 2, 115.0, 1e-3);
    EXPECT_NEAR((min[0].y() + max[0].y()) / 2, 100.0, 1e-3);
    const double gap = std::max({min[1].x() - max[0].x(), min[0].x() - max[1].x(),
                                 min[1].y() - max[0].y(), min[0].y() - max[1].y()});
    EXPECT_GE(gap, 2.4);
    EXPECT_LE(gap, 5.0);

    // Dragged past the plate's edge (the view's translation), the model is flagged and the
    // slice command refuses the scene.
    Viewer* view = window->ui.viewer;
    ASSERT_EQ(view->selectedIndex, 1);
    view->SelectedVolumeTranslate(-max[1].x() + 5, 0, 0);
    EXPECT_TRUE(window->m_Scene.getVolume(1)->placement.outOfRange);
    // The flagged model is drawn grey; the other keeps its cartridge's colour (yellow).
    view->TopView();
    const QImage picture = shownImage("cube_off_the_plate");
    const auto isGrey = [](const QColor& c) {
        return c.red() < 180 && std::abs(c.red() - c.green()) < 10 &&
               std::abs(c.green() - c.blue()) < 10;
    };
    const auto isYellow = [](const QColor& c) {
        return c.red() > 120 && c.green() > 120 && c.blue() < 100;
    };
    const auto count = [&](int model, const std::function<bool(const QColor&)>& test) {
        QVector3D low;
        QVector3D high;
        window->m_Scene.getVolume(model)->placement.worldBounds(low, high);
        const QPoint a = windowPointOf(low.x(), low.y(), high.z());
        const QPoint b = windowPointOf(high.x(), high.y(), high.z());
        int n = 0;
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) {
            for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
                n += test(picture.pixelColor(x, y)) ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(count(1, isGrey), 200);
    EXPECT_EQ(count(1, isYellow), 0);
    EXPECT_GT(count(0, isYellow), 200);
    MessageAnswers messages;
    EXPECT_FALSE(window->Slice());
    EXPECT_EQ(messages.messages, QStringList{tavinP::tr("MainMsgB")});
    EXPECT_FALSE(window->m_IsSlicing);
    EXPECT_TRUE(window->ui.normalViewer->isChecked());

    // Back on the plate it slices.
    view->SelectedVolumeTranslate(max[1].x() - 5, 0, 0);
    EXPECT_FALSE(window->m_Scene.getVolume(1)->placement.outOfRange);
}

// Saving a scene of three models under a name of each kind, read back with ModelIO.
class ModelSaveTest : public ModelFilesTest {
protected:
    void SetUp() override {
        SKIP_WITHOUT_SHARED_MODELS();
        ModelFilesTest::SetUp();
        if (HasFatalFailure()) return;
        window->LoadModelFile(sharedModel("pinion.stl"));
        window->LoadModelFile(sharedModel("cube-cut.stl"));
        window->LoadModelFile(testsupport::testData("model_files/three_volumes.amf"));
        ASSERT_EQ(sceneCount(), 3);
        out = work.filePath("out");
        ASSERT_TRUE(QDir().mkpath(out));
    }

    // Saves through the dialog answered with name and the chosen file type (empty: the dialog
    // reports none); the messages shown.
    QStringList save(const QString& name, bool yes = true, const QString& filter = QString()) {
        DialogAnswers dialog({name}, filter);
        MessageAnswers messages(yes);
        window->SaveModelFile();
        EXPECT_EQ(dialog.requests.size(), 1u);
        if (!dialog.requests.empty()) lastRequest = dialog.requests.front();
        return messages.messages;
    }

    static std::vector<std::size_t> readBack(const QString& path) {
        ModelIO reader;
        ModelIO::ModelList models;
        EXPECT_TRUE(reader.LoadModel(path, models)) << path.toStdString();
        std::vector<std::size_t> faces;
        for (const auto& model : models) faces.push_back(model->faces.size());
        return faces;
    }

    // Smallest and largest vertex coordinate per axis of the first model of a file, mm.
    static std::array<double, 6> boundsOf(const QString& path) {
        ModelIO reader;
        ModelIO::ModelList models;
        std::array<double, 6> bounds{1e9, 1e9, 1e9, -1e9, -1e9, -1e9};
        if (!reader.LoadModel(path, models)) return bounds;
        for (const MeshVertex& v : models.front()->vertices) {
            const double p[3] = {v.x, v.y, v.z};
            for (int a = 0; a < 3; ++a) {
                bounds[a] = std::min(bounds[a], p[a]);
                bounds[a + 3] = std::max(bounds[a + 3], p[a]);
            }
        }
        return bounds;
    }

    static QByteArray head(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
    }

    QStringList outFiles() const { return QDir(out).entryList(QDir::Files, QDir::Name); }

    QString out;
    FileDialogRequest lastRequest;
    const std::vector<std::size_t> faceCounts{1300, 376, 36};
};

TEST_F(ModelSaveTest, StlNameWritesOneAsciiFilePerModel) {
    const QStringList messages = save(out + "/a.stl");
    EXPECT_EQ(lastRequest.caption, "Save 3D model as");
    EXPECT_EQ(lastRequest.filter, "Stereolithography (*.stl) ;;Additive Manufacturing File(*.amf)");
    EXPECT_EQ(lastRequest.directory, testsupport::testData("model_files/three_volumes"));
    EXPECT_EQ(lastRequest.parent, window.get());
    EXPECT_EQ(messages, QStringList{tavinP::tr("MainMsg_SaveModel")});
    EXPECT_EQ(outFiles(), (QStringList{"a.stl", "a_1.stl", "a_2.stl"}));
    const QStringList names = {"a.stl", "a_1.stl", "a_2.stl"};
    for (int i = 0; i < 3; ++i) {
        const QString path = out + "/" + names.at(i);
        EXPECT_EQ(head(path), "solid") << i;
        EXPECT_EQ(readBack(path), std::vector<std::size_t>{faceCounts[i]}) << i;
    }
    // Saved in world coordinates: the first model was placed on the middle of the MK320's
    // 230 x 200 mm bed, standing on it, with the file's size.
    const std::array<double, 6> saved = boundsOf(out + "/a.stl");
    const std::array<double, 6> read = boundsOf(sharedModel("pinion.stl"));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(saved[k + 3] - saved[k], read[k + 3] - read[k], 1e-3) << k;
    }
    EXPECT_NEAR((saved[0] + saved[3]) / 2, 115.0, 1e-3);
    EXPECT_NEAR((saved[1] + saved[4]) / 2, 100.0, 1e-3);
    EXPECT_NEAR(saved[2], 0.0, 1e-3);
    EXPECT_TRUE(folders.logText().contains("Save_Model : " + out + "/a.stl"));
}

TEST_F(ModelSaveTest, AmfNamesOfAnyCaseWriteOneAmfFile) {
    for (const char* name : {"x.AMF", "s.amf"}) {
        SCOPED_TRACE(name);
        const QString path = out + "/" + name;
        EXPECT_EQ(save(path), QStringList{tavinP::tr("MainMsg_SaveModel")});
        EXPECT_EQ(outFiles(), QStringList{name});
        EXPECT_EQ(head(path), "<?xml");
        EXPECT_EQ(readBack(path), faceCounts);
        QFile::remove(path);
    }
}

// A name without an ending of either type takes the type chosen in the dialog, and its ending;
// a typed ending decides whatever type was chosen. Filters as the dialog reports them.
TEST_F(ModelSaveTest, ChosenTypeDecidesForANameWithoutItsEnding) {
    const QString stl = QStringLiteral("Stereolithography (*.stl)");
    const QString amf = QStringLiteral("Additive Manufacturing File(*.amf)");
    const QStringList stlSet = {"sceneD.stl", "sceneD_1.stl", "sceneD_2.stl"};
    struct Case {
        const char* typed;
        QString filter;
        QStringList written;  // in name order
        bool isAmf;
    };
    const Case cases[] = {
        {"sceneD", amf, {"sceneD.amf"}, true},
        {"sceneD.", amf, {"sceneD.amf"}, true},
        {"scene.v2", amf, {"scene.v2.amf"}, true},
        {"sceneD", stl, stlSet, false},
        {"sceneD", QString(), stlSet, false},
        {"scene.v2", stl, {"scene.v2.stl", "scene.v2_1.stl", "scene.v2_2.stl"}, false},
        {"sceneD.stl", amf, stlSet, false},
        {"sceneD.AMF", stl, {"sceneD.AMF"}, true},
        // A typed STL ending keeps its case in every file of the set, as the log names it.
        {"sceneE.Stl", amf, {"sceneE.Stl", "sceneE_1.Stl", "sceneE_2.Stl"}, false},
        {"sceneF.STL", stl, {"sceneF.STL", "sceneF_1.STL", "sceneF_2.STL"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " as " + c.filter.toStdString());
        for (const QString& old : outFiles()) QFile::remove(out + "/" + old);
        EXPECT_EQ(save(out + "/" + c.typed, true, c.filter),
                  QStringList{tavinP::tr("MainMsg_SaveModel")});
        EXPECT_EQ(outFiles(), c.written);
        const QString first = out + "/" + c.written.front();
        EXPECT_EQ(head(first), c.isAmf ? "<?xml" : "solid");
        EXPECT_EQ(readBack(first),
                  c.isAmf ? faceCounts : std::vector<std::size_t>{faceCounts.front()});
        EXPECT_TRUE(folders.logText().contains("Save_Model : " + first));
    }

    // The dialog asked about "sceneD", not about the file the chosen type makes of it.
    for (const QString& old : outFiles()) QFile::remove(out + "/" + old);
    const QString completed = out + "/sceneD.amf";
    {
        QFile file(completed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QStringList messages = save(out + "/sceneD", false, amf);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(completed));
    EXPECT_EQ(head(completed), "old");
    messages = save(out + "/sceneD", true, amf);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.back(), tavinP::tr("MainMsg_SaveModel"));
    EXPECT_EQ(outFiles(), QStringList{"sceneD.amf"});
    EXPECT_EQ(readBack(completed), faceCounts);
}

TEST_F(ModelSaveTest, FailuresAndRefusalsAreReported) {
    // A folder that cannot be made: a plain file stands in its place.
    const QString blocker = out + "/file";
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString fail = tavinP::tr("MainMsg_SaveModel_Fail");
    EXPECT_EQ(save(blocker + "/a.stl"), QStringList{fail});
    EXPECT_EQ(save(blocker + "/a.amf"), QStringList{fail});
    EXPECT_EQ(outFiles(), QStringList{"file"});

    // A cancelled dialog says nothing.
    EXPECT_TRUE(save(QString()).isEmpty());

    // A model outside the build volume is refused before the dialog.
    window->m_Scene.getVolume(1)->placement.outOfRange = true;
    {
        DialogAnswers dialog({out + "/a.stl"});
        MessageAnswers messages;
        window->SaveModelFile();
        EXPECT_TRUE(dialog.requests.empty());
        EXPECT_EQ(messages.messages, QStringList{tavinP::tr("MainMsgB")});
    }
}

TEST_F(ModelSaveTest, ExistingFilesOfTheSetAreAskedAboutOnce) {
    const QString second = out + "/a_1.stl";
    for (const QString& path : {out + "/a.stl", second}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // No: nothing is written, not even the file the dialog asked about.
    QStringList messages = save(out + "/a.stl", false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(second));
    EXPECT_FALSE(messages.front().contains(out + "/a.stl\n"));
    EXPECT_EQ(outFiles(), (QStringList{"a.stl", "a_1.stl"}));
    EXPECT_EQ(head(second), "old");

    // Yes: the one question, then the whole set.
    messages = save(out + "/a.stl", true);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.front().contains(second));
    EXPECT_EQ(messages.back(), tavinP::tr("MainMsg_SaveModel"));
    EXPECT_EQ(outFiles(), (QStringList{"a.stl", "a_1.stl", "a_2.stl"}));
    EXPECT_EQ(readBack(second), std::vector<std::size_t>{376});
}

TEST(ModelSaveEmptyTest, NoModelIsRefusedBeforeTheDialog) {
    apptest::AppFolders folders;
    ASSERT_TRUE(folders.addModel("MK310"));
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    DialogAnswers dialog({"/tmp/never.stl"});
    MessageAnswers messages;
    window.SaveModelFile();
    EXPECT_TRUE(dialog.requests.empty());
    EXPECT_EQ(messages.messages, QStringList{tavinP::tr("MainMsg_Warning_NoModelForSaving")});
}

TEST(ModelFileNamesTest, NamesDerivedFromPaths) {
    // The base name cut from the model's own file name, not searched for in its folders.
    EXPECT_EQ(defaultSaveName("/home/cube/m/cube.stl", ""), "/home/cube/m/cube");
    EXPECT_EQ(defaultSaveName("/home/cube/m/cube.stl", ".gcode"), "/home/cube/m/cube.gcode");
    EXPECT_EQ(defaultSaveName("/d/v1.2.part.amf", ""), "/d/v1.2.part");
    EXPECT_EQ(defaultSaveName("", ".gcode"), "");

    for (const char* amf : {"x.amf", "x.AMF", "/d/x.Amf"}) EXPECT_TRUE(isAmfFileName(amf)) << amf;
    for (const char* stl : {"x.stl", "x", "xamf", "x.amf.stl"})
        EXPECT_FALSE(isAmfFileName(stl)) << stl;

    EXPECT_EQ(stlSetFileNames("/o/v1.2.stl", 3),
              (QStringList{"/o/v1.2.stl", "/o/v1.2_1.stl", "/o/v1.2_2.stl"}));
    EXPECT_EQ(stlSetFileNames("/o/a", 2), (QStringList{"/o/a.stl", "/o/a_1.stl"}));
    EXPECT_TRUE(stlSetFileNames("/o/a.stl", 0).isEmpty());
    EXPECT_EQ(stlSetFileNames("/o/x.Stl", 2), (QStringList{"/o/x.Stl", "/o/x_1.Stl"}));

    const QString filters = "Stereolithography (*.stl) ;;Additive Manufacturing File(*.amf)";
    const QString amf = "Additive Manufacturing File(*.amf)";
    const struct {
        const char* name;
        QString chosen;
        const char* saved;
    } saves[] = {
        {"/o/a", amf, "/o/a.amf"},
        {"/o/a", "", "/o/a.stl"},
        {"/o/a.", amf, "/o/a.amf"},
        {"/o.d/a", amf, "/o.d/a.amf"},
        {"/o/a.obj", amf, "/o/a.obj.amf"},
        {"/o/a.Stl", amf, "/o/a.Stl"},
        {"/o/a.amf", "Stereolithography (*.stl)", "/o/a.amf"},
        {"", amf, ""},
    };
    for (const auto& c : saves)
        EXPECT_EQ(savedModelFileName(c.name, filters, c.chosen), c.saved) << c.name;
}

}  // namespace
