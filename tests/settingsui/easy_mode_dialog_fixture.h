#pragma once

// The easy-mode, printer settings and start/end dialogs over the temporary application tree,
// made with the test host as parent as the main window makes them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "settingsui/dialogs/profile_setting_easymode_dlg.h"
#include "tests/settingsui/profile_dialog_fixture.h"

class SmallDialogTest : public ProfileDialogTest {
protected:
    void TearDown() override {
        if (shown) delete shown.data();
        ProfileDialogTest::TearDown();
    }

    TestDialogHost& makeHost() {
        if (!host) host = std::make_unique<TestDialogHost>(profiles, common, configs);
        return *host;
    }

    // Makes the dialog with the host as parent and shows it.
    template <class Dialog>
    Dialog* showDialog() {
        auto* made = new Dialog(&makeHost());
        shown = made;
        made->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(made));
        // Keys and focus go to the active window only, and a window can be activated only once
        // it is mapped: activate it then and wait until the display server has done so.
        made->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(made));
        return made;
    }

    ProfileSettingEasymodeDlg* openEasy(const QString& model = QStringLiteral("MK320")) {
        loadModel(model);
        return showDialog<ProfileSettingEasymodeDlg>();
    }

    template <class T>
    T* find(const char* name) {
        T* widget = shown ? shown->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox* combo(const char* name) { return find<QComboBox>(name); }
    QCheckBox* check(const char* name) { return find<QCheckBox>(name); }
    void press(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // Toggles a check box from the keyboard, as a user tabbing to it would (the box has no text,
    // so a click in its middle may miss the indicator).
    void toggle(const char* name) {
        QCheckBox* box = check(name);
        shown->activateWindow();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
    // Chooses the item of a combo by its text, as the user would.
    void choose(const char* name, const QString& text) {
        QComboBox* box = combo(name);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << name << " " << text.toStdString();
        box->setCurrentIndex(index);
    }

    // Saves a picture of the shown dialog for a person to look at and checks the dark header
    // strip above the light body.
    void savePicture(const QString& fileName) {
        const QImage image = shown->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
        QDir().mkpath(folder);
        ASSERT_TRUE(image.save(QDir(folder).filePath(fileName)));
        EXPECT_EQ(image.pixelColor(image.width() / 2, 5), QColor(60, 60, 60));
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 5), QColor(224, 224, 224));
    }

    QPointer<QDialog> shown;
};
