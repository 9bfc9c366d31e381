#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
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
