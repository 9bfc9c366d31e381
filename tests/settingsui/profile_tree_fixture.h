#pragma once

// A fixture for the settings pages and dialogs: a temporary application tree holding copies of
// the shipped printer models MK310 and MK320, with the application's folders pointed at it and
// the profiles loaded as the main window loads them in advanced mode. A test may edit a line
// of a copied file before it loads a model. The folders, the machine profile and the
// temperature unit are put back afterwards.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "engine/config_settings.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "tests/common/test_support.h"
#include "widgets/widget_resources.h"

class ProfileTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        savedGlobals_ = appGlobals;
        savedMachine_ = currentMachineProfile;
        initWidgetResources();
        const QDir root(dir_.path());
        appGlobals.applicationFolder = root.filePath(QStringLiteral("app"));
        appGlobals.dataFolder = root.filePath(QStringLiteral("data"));
        appGlobals.temperatureUnit = QStringLiteral("C");
        for (const char* model : {"MK310", "MK320"}) copyModel(QString::fromLatin1(model));
    }

    void TearDown() override {
        appGlobals = savedGlobals_;
        currentMachineProfile = savedMachine_;
    }

    // The copy of a shipped file of a printer model.
    QString modelFile(const QString& model, const QString& name) const {
        return QDir(appGlobals.applicationFolder)
            .filePath(QStringLiteral("profile/") + model + QLatin1Char('/') + name);
    }

    // Replaces the line of the copied file that starts with key by newLine.
    void editLine(const QString& model, const QString& name, const QByteArray& key,
                  const QByteArray& newLine) {
        const QString path = modelFile(model, name);
        QByteArray text = testsupport::readAll(path);
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        QList<QByteArray> lines = text.split('\n');
        bool found = false;
        for (QByteArray& line : lines) {
            if (!line.startsWith(key)) continue;
            line = newLine + (line.endsWith('\r') ? "\r" : "");
            found = true;
        }
        ASSERT_TRUE(found) << key.toStdString() << " in " << path.toStdString();
        ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
    }

    // Removes the lines of the copied file that start with any of the keys: each key has one.
    void cutLines(const QString& model, const QString& name, const QList<QByteArray>& keys) {
        const QString path = modelFile(model, name);
        QList<QByteArray> lines = testsupport::readAll(path).split('\n');
        const auto cut =
            std::remove_if(lines.begin(), lines.end(), [&keys](const QByteArray& line) {
                return std::any_of(keys.begin(), keys.end(),
                                   [&line](const QByteArray& key) { return line.startsWith(key); });
            });
        ASSERT_EQ(lines.end() - cut, keys.size()) << path.toStdString();
        lines.erase(cut, lines.end());
        ASSERT_TRUE(testsupport::writeAll(path, lines.join('\n')));
    }

    // Points the folders at the model's copy and loads its machine file and profiles as the
    // main window does in advanced mode; the loaded records are also kept as the originals.
    void loadModel(const QString& model) {
        appGlobals.modelProfileFolder =
            QDir(appGlobals.applicationFolder).filePath(QStringLiteral("profile/") + model) +
            QLatin1Char('/');
        appGlobals.recentProfileFolder =
            QDir(appGlobals.dataFolder).filePath(QStringLiteral("profile/") + model) +
            QLatin1Char('/');
        ASSERT_TRUE(ProfileManager(&profiles, &common, &configs)
                        .loadAllProfiles(QStringLiteral("advanced"), true))
            << model.toStdString();
        keepAsOriginals();
    }

    // Loads the model's shipped profile of a material into one cartridge, working and
    // original, and gathers the common record again.
    void loadMaterial(int cartridge, const QString& material) {
        SliceProfile& profile = profiles.at(static_cast<size_t>(cartridge));
        ASSERT_TRUE(profile.load(appGlobals.modelProfileFolder +
                                     QStringLiteral("profile_setting_value_") + material +
                                     QStringLiteral(".ini"),
                                 false));
        ProfileManager::rebuildCommonProfile(profiles, common, -1, -1, -1, -1, {});
        keepAsOriginals();
    }

    void keepAsOriginals() {
        originalProfiles = profiles;
        originalCommon = common;
    }

    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
    std::vector<SliceProfile> originalProfiles;
    SliceProfileForCommon originalCommon;

private:
    void copyModel(const QString& model) {
        const QDir source(QStringLiteral(VELTA_SOURCE_DIR "/profile/") + model);
        const QDir target(modelFile(model, QString()));
        ASSERT_TRUE(QDir().mkpath(target.path()));
        QDirIterator files(source.path(), QDir::Files);
        while (files.hasNext()) {
            files.next();
            const QString copy = target.filePath(files.fileName());
            ASSERT_TRUE(QFile::copy(files.filePath(), copy)) << files.filePath().toStdString();
            // The copies are edited by tests, whatever the source tree's permissions.
            QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
        }
    }

    QTemporaryDir dir_;
    AppGlobals savedGlobals_;
    MachineProfile savedMachine_;
};
