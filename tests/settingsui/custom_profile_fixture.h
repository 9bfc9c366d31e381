#pragma once

// The custom-profile dialogs over the copied MK320 tree: the user's profile list and profile
// files in its recent-profile folder, and the custom profile editors the dialogs open as
// top-level windows.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include "profiles/profile_list_file.h"
#include "settingsui/dialogs/custom_profile_editor.h"
#include "tests/settingsui/profile_dialog_fixture.h"

class CustomProfileTest : public ProfileDialogTest {
protected:
    void SetUp() override {
        ProfileDialogTest::SetUp();
        loadModel(QStringLiteral("MK320"));
    }

    void TearDown() override {
        for (CustomProfileEditor* editor : openEditors()) delete editor;
        ProfileDialogTest::TearDown();
    }

    QString recent(const QString& name) const {
        return QDir(appGlobals.recentProfileFolder).filePath(name);
    }
    QString userList() const { return recent(profileListFileName); }

    static QList<CustomProfileEditor*> openEditors() {
        QList<CustomProfileEditor*> editors;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* editor = qobject_cast<CustomProfileEditor*>(window)) editors << editor;
        }
        return editors;
    }

    // Runs the deferred deletions of closed dialogs.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The entries of the user list as stored.
    static QVector<ProfileListEntry> storedCustomEntries() { return loadProfileList(false, false); }

    // One custom profile "<name>" in the recent folder, its file a copy of the shipped PLA file.
    void makeProfileFile(const QString& location) {
        QFile::remove(recent(location));
        ASSERT_TRUE(QFile::copy(
            modelFile(QStringLiteral("MK320"), QStringLiteral("profile_setting_value_PLA.ini")),
            recent(location)));
    }

    // A profile element of the user list.
    static QString entryXml(const QString& name, const QString& description,
                            const QString& location) {
        return QStringLiteral(
                   "  <profile>\n   <name>%1</name>\n   <description>%2</description>\n"
                   "   <fileLocation>%3</fileLocation>\n  </profile>\n")
            .arg(name, description, location);
    }

    void writeUserList(const QString& body) {
        QDir().mkpath(appGlobals.recentProfileFolder);
        ASSERT_TRUE(testsupport::writeAll(
            userList(),
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n") + body +
             QStringLiteral("</profiles>\n"))
                .toUtf8()));
    }
};
