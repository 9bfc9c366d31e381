// What a command that runs short of memory puts back besides the models: a load leaves the
// scene's change flags as they were, so that the next slice still sees a model moved before
// it; opening a G-code file puts back the replication choice that the file changed.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "base/shortage_point.h"
#include "tests/app/app_test_support.h"
#include "tests/app/shortage_window_fixture.h"
#include "tests/common/test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"

namespace {

// The change flags that tell the next slice what moved since the last one.
struct ChangeFlags {
    bool sceneDirty = false;
    std::vector<bool> moved;
    std::vector<bool> rotated;
    std::vector<bool> scaled;
    bool operator==(const ChangeFlags& o) const {
        return sceneDirty == o.sceneDirty && moved == o.moved && rotated == o.rotated &&
               scaled == o.scaled;
    }
};

class CommandShortageRows : public apptest::ShortageWindow {
protected:
    // Runs a command while memory runs short at the named point; every box is answered OK and
    // recorded. False when the shortage left the command.
    bool runShort(const char* point, int pass, const std::function<void()>& command) {
        const bool stayed = runAtPoint(point, pass, command);
        EXPECT_TRUE(struck) << "memory never ran short";
        return stayed;
    }
    void load(const QString& path) {
        commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
        ::testing::internal::CaptureStdout();
        window->LoadModelFile(path);
        ::testing::internal::GetCapturedStdout();
    }
    ChangeFlags flags() const {
        ChangeFlags f;
        f.sceneDirty = window->m_Scene.dirty;
        for (const zelkVolume* model : std::as_const(window->m_Scene).models()) {
            f.moved.push_back(model->placement.moved);
            f.rotated.push_back(model->placement.rotated);
            f.scaled.push_back(model->placement.scaled);
        }
        return f;
    }
};

// The first line where two files differ, for a failure message.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual) {
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i)) {
            return "line " + std::to_string(i + 1) + ": expected " + a.value(i).toStdString() +
                   " got " + b.value(i).toStdString();
        }
    }
    return std::string();
}

}  // namespace

// A model moved since the last slice, then a load that runs short while its model is placed:
// the load's model leaves again, and the scene's dirty flag and every model's change flags are
// as they were before the load. The next slice then builds the support for the models where
// they stand now, as a slice of the changed scene from scratch does.
TEST_F(CommandShortageRows, ALoadThatRunsShortKeepsAMoveForTheNextSlice) {
    // A T whose arms overhang its column (they need support), and a cube beside it.
    const QString tee = apptest::writeBoxes(folders.root(), "tee.stl",
                                            {{10, 0, 0, 20, 10, 5}, {0, 0, 5, 30, 10, 10}});
    const QString cube = apptest::writeCubeStl(folders.root(), 15.0);
    const QString other = apptest::writeCubeStl(folders.root(), 10.0, "other.stl");
    ASSERT_FALSE(tee.isEmpty() || cube.isEmpty() || other.isEmpty());
    window->m_CommonProfile.layer_height.value = 0.2;
    window->m_CommonProfile.support_placement.value = 2;
    for (SliceProfile& profile : window->m_SliceProfiles) {
        profile.layer_height.value = 0.2;
        profile.support_placement.value = 2;
    }
    load(tee);
    load(cube);
    ASSERT_EQ(window->m_Scene.count(), 2);
    ASSERT_TRUE(slice()) << printed;
    ASSERT_TRUE(testsupport::readAll(window->m_Processor.finalTempPath).contains(";TYPE:SUPPORT"));

    // The T moves away from the cube, on the plate.
    const qglviewer::Vec teeAt = window->m_Scene.getVolume(0)->placement.frame.position();
    const qglviewer::Vec cubeAt = window->m_Scene.getVolume(1)->placement.frame.position();
    qglviewer::Vec away = teeAt - cubeAt;
    away.z = 0.0;
    away.normalize();
    view->selectVolume(0);
    ::testing::internal::CaptureStdout();
    view->SelectedVolumeTranslate(12.0 * away.x, 12.0 * away.y, 0.0);
    ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(window->m_Scene.getVolume(0)->placement.outOfRange);
    const ChangeFlags before = flags();
    ASSERT_TRUE(before.moved[0]);

    // The load leaves the layer view, which checks the two models' places; then the load's
    // model is in the scene when its own place is checked.
    EXPECT_TRUE(runShort("range check", 3, [&] { window->LoadModelFile(other); }))
        << "the shortage left the command";
    ASSERT_NE(printed.find("other.stl : not enough memory to place the model"), std::string::npos)
        << printed;
    ASSERT_EQ(messages.size(), 1) << printed;
    EXPECT_TRUE(messages[0].contains(window->tr("MainMsg_ModelFile_Memory")))
        << messages[0].toStdString();
    EXPECT_EQ(window->m_Scene.count(), 2);
    EXPECT_TRUE(flags() == before) << "the load changed the scene's change flags";

    ASSERT_TRUE(slice()) << printed;
    const QByteArray afterLoad = testsupport::readAll(window->m_Processor.finalTempPath);
    // From scratch: the support built again whatever the flags say.
    window->m_Scene.dirty = true;
    ASSERT_TRUE(slice()) << printed;
    const QByteArray fresh = testsupport::readAll(window->m_Processor.finalTempPath);
    ASSERT_FALSE(fresh.isEmpty());
    EXPECT_TRUE(afterLoad == fresh) << firstDifference(fresh, afterLoad);
}

// Opening a G-code file changes the replication choice to the file's: a replication file turns
// it on, another file turns it off. Memory running short while the file is shown (its layers
// read into the preview, its print information once the choice has changed) puts the choice
// back as it was, with the models; the next open of the file changes it again.
TEST_F(CommandShortageRows, GcodePreviewShortagePutsTheReplicationChoiceBack) {
    {
        const QString path = apptest::writeCubeStl(folders.root(), 20.0);
        ASSERT_FALSE(path.isEmpty());
        load(path);
    }
    ASSERT_EQ(window->m_Scene.count(), 1);
    ASSERT_TRUE(slice()) << printed;
    const QByteArray whole = testsupport::readAll(window->m_Processor.finalTempPath);
    const int firstLayer = whole.indexOf(";LAYER:");
    const int lastLayer = whole.lastIndexOf(";LAYER:");
    ASSERT_GT(firstLayer, 0);
    QByteArray replication = whole;
    replication.insert(firstLayer, "M605 S2\r\n");
    const QString replicationFile = QDir(folders.root()).filePath("replication.gcode");
    const QString cutFile = QDir(folders.root()).filePath("cut.gcode");
    ASSERT_TRUE(testsupport::writeAll(replicationFile, replication));
    ASSERT_TRUE(testsupport::writeAll(cutFile, whole.left(lastLayer + 200)));

    struct Row {
        const char* name;
        bool replicationBefore;
        QString path;
        const char* point;
        int pass;
    };
    const Row rows[] = {
        {"replication file, short while its layers are read", false, replicationFile,
         "preview layer", 2},
        {"plain file cut short, short once it is shown", true, cutFile, "preview shown", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->setNormalViewUI();
        window->setReplicationPrint(row.replicationBefore);
        ASSERT_EQ(window->ui.actionReplication_Print->isChecked(), row.replicationBefore);
        const int modelsBefore = window->m_Scene.count();
        EXPECT_TRUE(runShort(row.point, row.pass, [&] { window->openGcodeForPreview(row.path); }))
            << "the shortage left the command";
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_CommandOutOfMemory")}) << printed;
        EXPECT_EQ(window->m_Scene.count(), modelsBefore);
        EXPECT_TRUE(window->loadedGcodePath().isEmpty());
        EXPECT_EQ(window->ui.actionReplication_Print->isChecked(), row.replicationBefore);

        // Shown whole, the file changes the choice.
        messages.clear();
        {
            commonDialog::ScopedModalHook hook([](commonDialog& box) { box.clickOk(); });
            ::testing::internal::CaptureStdout();
            window->openGcodeForPreview(row.path);
            ::testing::internal::GetCapturedStdout();
        }
        EXPECT_EQ(window->loadedGcodePath(), row.path);
        EXPECT_EQ(window->ui.actionReplication_Print->isChecked(), !row.replicationBefore);
    }
}
