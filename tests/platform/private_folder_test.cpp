#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
mode_t modeOf(const QString& path) {
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}
}  // namespace

TEST(PrivateFolder, CreatesWithOwnerOnlyRights) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/VELTA Vudodad"));
    ASSERT_TRUE(platform::ensurePrivateFolder(path));
    EXPECT_EQ(modeOf(path), 0700u);
    EXPECT_TRUE(platform::ensurePrivateFolder(path)) << "an existing private folder is accepted";
}

TEST(PrivateFolder, NarrowsAWideOwnFolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide"));
    ASSERT_TRUE(QDir().mkpath(path));
    chmod(QFile::encodeName(path).constData(), 0777);
    ASSERT_TRUE(platform::ensurePrivateFolder(path));
    EXPECT_EQ(modeOf(path), 0700u);
}

TEST(PrivateFolder, RefusesSymlinksAndFiles) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
    EXPECT_FALSE(platform::ensurePrivateFolder(link));

    const QString file = dir.filePath(QStringLiteral("file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(platform::ensurePrivateFolder(file));
    EXPECT_FALSE(platform::ensurePrivateFolder(QString()));
}

// Each refusal says why, so that the window can tell the user what stands in the folder's way.
TEST(PrivateFolder, RefusalsSayWhy) {
    using platform::FolderRefusal;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    struct Case {
        QString path;
        FolderRefusal refusal;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("new/private")), FolderRefusal::None},
        {link, FolderRefusal::SymbolicLink},
        {file, FolderRefusal::NotAFolder},
        {file + QStringLiteral("/below"), FolderRefusal::CannotCreate},
        {QString(), FolderRefusal::CannotCreate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(platform::securePrivateFolder(c.path), c.refusal);
        EXPECT_EQ(platform::ensurePrivateFolder(c.path), c.refusal == FolderRefusal::None);
    }
    // The root's folder belongs to the system, not to an ordinary user.
    if (geteuid() != 0) {
        EXPECT_EQ(platform::securePrivateFolder("/"), FolderRefusal::OtherOwner);
    }
}

TEST(PrivateFolder, TempRootIsPerUserAndPrivate) {
    const QString root = platform::privateTempRoot();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(root.contains(QStringLiteral("VELTA Vudodad-%1").arg(geteuid())));
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(platform::privateTempRootPath(), root);
}

namespace {

bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

}  // namespace

// A held stem is a lock file of the prefix and six letters or digits, only the user's, which
// goes with the hold.
TEST(HeldFileStem, MakesAndReleasesItsLockFile) {
    QTemporaryDir dir;
    platform::HeldFileStem stem;
    ASSERT_TRUE(stem.create(dir.path(), QStringLiteral("14_03_59_")));
    const QString name = QFileInfo(stem.path()).fileName();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^14_03_59_[A-Za-z0-9]{6}$")).match(name).hasMatch())
        << name.toStdString();
    const QString lock = stem.path() + QStringLiteral(".lock");
    ASSERT_TRUE(QFile::exists(lock));
    EXPECT_EQ(modeOf(lock), 0600u);

    platform::HeldFileStem other;
    ASSERT_TRUE(other.create(dir.path(), QStringLiteral("14_03_59_")));
    EXPECT_NE(other.path(), stem.path());

    stem.release();
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_TRUE(stem.path().isEmpty());
    EXPECT_FALSE(stem.create(dir.filePath(QStringLiteral("missing")), QStringLiteral("a_")));
}

// The sweep of a start: a stem whose lock file nobody holds was left by an instance that ended
// (the kernel drops a lock with its process, as a lock file never locked here stands for); its
// files go. Everything else stays: the stems of running instances, files without a lock file,
// links, other endings.
TEST(HeldFileStem, SweepRemovesOnlyTheFilesOfStemsNobodyHolds) {
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QStringList endings{QStringLiteral(".tempGcodeF"), QStringLiteral(".tempGcodeI")};
    const auto at = [&](const QString& name) { return dir.filePath(name); };

    platform::HeldFileStem running;
    ASSERT_TRUE(running.create(dir.path(), QStringLiteral("10_00_00_")));
    const QString runningName = QFileInfo(running.path()).fileName();
    for (const QString& ending : endings) ASSERT_TRUE(touch(running.path() + ending));

    for (const char* name :
         {"11_00_00_ended1.lock", "11_00_00_ended1.tempGcodeF", "11_00_00_ended1.tempGcodeI",
          "11_00_00_ended1.png", "12_00_00_nolock.tempGcodeF", "13_00_00_linked.lock"}) {
        ASSERT_TRUE(touch(at(name))) << name;
    }
    // A link in the place of an ended stem's file: the link may go, never what it points at.
    const QString target = outside.filePath(QStringLiteral("user.gcode"));
    ASSERT_TRUE(touch(target));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(),
                      QFile::encodeName(at("13_00_00_linked.tempGcodeF")).constData()),
              0);
    // A link in the place of a lock file is no lock file.
    ASSERT_EQ(symlink(QFile::encodeName(at("11_00_00_ended1.lock")).constData(),
                      QFile::encodeName(at("14_00_00_vialnk.lock")).constData()),
              0);
    ASSERT_TRUE(touch(at("14_00_00_vialnk.tempGcodeI")));

    EXPECT_EQ(platform::removeAbandonedStemFiles(dir.path(), endings), 2);

    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name);
    const QStringList expected{
        runningName + ".lock",  runningName + ".tempGcodeF",  runningName + ".tempGcodeI",
        "11_00_00_ended1.png",  "12_00_00_nolock.tempGcodeF", "13_00_00_linked.tempGcodeF",
        "14_00_00_vialnk.lock", "14_00_00_vialnk.tempGcodeI",
    };
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(left, sortedExpected);
    EXPECT_TRUE(QFile::exists(target));

    // Once its holder is gone (here: the hold ended and the lock file stands again, unheld, as a
    // killed holder leaves it), the running stem's files are the sweep's too.
    const QString runningPath = running.path();
    ASSERT_TRUE(touch(at("15_00_00_second.lock")));
    running.release();
    ASSERT_TRUE(touch(runningPath + ".lock"));
    EXPECT_EQ(platform::removeAbandonedStemFiles(dir.path(), endings), 2);
    for (const QString& ending : endings) EXPECT_FALSE(QFile::exists(runningPath + ending));
    EXPECT_FALSE(QFile::exists(runningPath + ".lock"));
    // A lock file left alone by an ended instance goes as well.
    EXPECT_FALSE(QFile::exists(at("15_00_00_second.lock")));
    EXPECT_EQ(platform::removeAbandonedStemFiles(QString(), endings), 0);
}
