// The settings store opens the per-user store of "Talmer" / "VELTA Vudodad" (the test main points
// the user's configuration folder at a temporary one).

#include "widgets/settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <functional>
#include <vector>

#include "tests/common/test_support.h"

namespace {

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"model", "lang", "CustomColor_0"}) settings::remove(key);
    }
};

TEST_F(SettingsStore, WritesReadAndRemovesThroughTheUserStoreFile) {
    EXPECT_FALSE(settings::contains(QStringLiteral("model")));
    EXPECT_EQ(settings::read(QStringLiteral("model")), QVariant());
    EXPECT_EQ(settings::read(QStringLiteral("model"), QStringLiteral("none")).toString(),
              QStringLiteral("none"));

    settings::write(QStringLiteral("model"), QStringLiteral("MK320"));
    settings::write(QStringLiteral("CustomColor_0"), QStringLiteral("255,0,10"));
    EXPECT_TRUE(settings::contains(QStringLiteral("model")));
    EXPECT_EQ(settings::read(QStringLiteral("model")).toString(), QStringLiteral("MK320"));

    // The write is on disk at once, in the file of the organisation and application names.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Talmer/VELTA Vudodad.conf");
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    const QByteArray text = testsupport::readAll(file);
    EXPECT_TRUE(text.contains("model=MK320")) << text.constData();
    EXPECT_TRUE(text.contains("CustomColor_0")) << text.constData();

    // Another reader of the same store sees the value.
    QSettings other(QStringLiteral("Talmer"), QStringLiteral("VELTA Vudodad"));
    EXPECT_EQ(other.value(QStringLiteral("model")).toString(), QStringLiteral("MK320"));

    settings::remove(QStringLiteral("model"));
    EXPECT_FALSE(settings::contains(QStringLiteral("model")));
    EXPECT_FALSE(testsupport::readAll(file).contains("model=MK320"));
}

// The store holds the security-print salt: only its owner may read it, also when the file
// existed before with the usual mode of new files.
TEST_F(SettingsStore, TheStoreFileIsReadableByItsOwnerAlone) {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Talmer/VELTA Vudodad.conf");
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions everyone = ownerOnly | QFile::ReadGroup | QFile::ReadOther;
    settings::write(QStringLiteral("deployment/securityPrintSalt"), QStringLiteral("SALT"));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).permissions() & everyone, ownerOnly);
    for (const auto& change : std::vector<std::function<void()>>{
             [] { settings::write(QStringLiteral("model"), QStringLiteral("MK320")); },
             [] { settings::remove(QStringLiteral("model")); }, [] { settings::sync(); }}) {
        ASSERT_TRUE(QFile::setPermissions(file, everyone));
        change();
        EXPECT_EQ(QFileInfo(file).permissions() & everyone, ownerOnly);
    }
    settings::remove(QStringLiteral("deployment/securityPrintSalt"));
}

TEST_F(SettingsStore, SyncPicksUpAValueWrittenByAnotherWriter) {
    {
        QSettings other(QStringLiteral("Talmer"), QStringLiteral("VELTA Vudodad"));
        other.setValue(QStringLiteral("lang"), QStringLiteral("de"));
    }
    settings::sync();
    EXPECT_EQ(settings::read(QStringLiteral("lang")).toString(), QStringLiteral("de"));
}

}  // namespace
