#pragma once

// The real main window over copies of the shipped printer models (MK310, MK320) for the tests
// of its profile commands: every message box answered (Yes or No by answerYes, else OK) and its
// text kept, every file dialog answered with chosenFile, and helpers that open the window, load
// a model, find a shown dialog, type into a settings dialog and save a screenshot.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/select_cartridge_pop_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace profilecommands {

using apptest::Box;
using apptest::writeBoxes;

// What a box tells: its message, then the lines of the adjusted-settings list it holds.
inline QString boxText(commonDialog& box) {
    QString text = box.messageText();
    if (auto* list = box.findChild<QTextEdit*>(QLatin1String(AdjustedSettingsNotice::kListName)))
        text += QLatin1Char('\n') + list->toPlainText();
    return text;
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// Every file of a folder (not recursive) with its bytes.
inline QMap<QString, QByteArray> folderContents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        contents.insert(name, readAll(QDir(folder).filePath(name)));
    return contents;
}

inline QString tx(const char* key) { return QCoreApplication::translate("tavinP", key); }

class ProfileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK310"));
        ASSERT_TRUE(folders.addModel("MK320"));
        // Questions get answerYes, every other box OK; each text is kept.
        hook = std::make_unique<commonDialog::ScopedModalHook>([this](commonDialog& box) {
            messages << boxText(box);
            if (onBox) onBox(box);
            auto* yes = box.findChild<QPushButton*>(QStringLiteral("buttonYes"));
            if (yes && yes->isVisibleTo(&box)) {
                answerYes ? box.clickYes() : box.clickNo();
            } else {
                box.clickOk();
            }
        });
        // Every file dialog answers with chosenFile and is recorded.
        files = std::make_unique<FileDialogs::ScopedHook>([this](const FileDialogRequest& r) {
            requests.push_back(r);
            return chosenFile.isEmpty() ? QStringList() : QStringList{chosenFile};
        });
    }

    void TearDown() override {
        window.reset();
        files.reset();
        hook.reset();
    }

    void open(const QString& model, const QString& mode) {
        tavinP::writeSetting("model", model);
        tavinP::writeSetting("mode", mode);
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Loads a model file through the window, which stands it at the bed centre.
    void load(const std::vector<Box>& boxes) {
        const QString path = writeBoxes(folders.root(), QStringLiteral("model.stl"), boxes);
        ASSERT_FALSE(path.isEmpty());
        window->LoadModelFile(path);
        ASSERT_EQ(window->m_Scene.count(), 1);
    }
    void loadCube() { load({{0, 0, 0, 20, 20, 20}}); }

    void enterLayerView() {
        ui().layerViewer->click();
        ASSERT_TRUE(ui().layerViewer->isChecked());
        ASSERT_GT(ui().layerSlider->maximum(), 1);
    }

    template <class T>
    T* shown() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (T* dialog : window->findChildren<T*>()) {
            if (dialog->isVisible()) return dialog;
        }
        return nullptr;
    }

    // Opens the chooser from the menu and answers it with the item, or with Cancel for -1.
    QStringList choose(QAction* action, int item) {
        action->trigger();
        auto* chooser = shown<SelectCartridgePopDialog>();
        EXPECT_NE(chooser, nullptr);
        if (!chooser) return {};
        auto* combo =
            chooser->findChild<QComboBox*>(QStringLiteral("comboBox_cartridge_selection"));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        if (item < 0) {
            chooser->findChild<QPushButton*>(QStringLiteral("pushButton_cancel"))->click();
        } else {
            combo->setCurrentIndex(item);
            chooser->findChild<QPushButton*>(QStringLiteral("pushButton_ok"))->click();
        }
        return items;
    }

    // Types into a spin box of a settings dialog (showing its tab) and leaves it with Tab.
    static void typeAndLeave(QWidget* dialog, const char* name, const QString& text) {
        QAbstractSpinBox* box = focusOnBox(dialog, name);
        ASSERT_NE(box, nullptr) << name;
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Presses the keys in the box (each must change what it shows), then leaves it with Tab.
    static void pressAndLeave(QWidget* dialog, const char* name, const std::vector<Qt::Key>& keys) {
        QAbstractSpinBox* box = focusOnBox(dialog, name);
        ASSERT_NE(box, nullptr) << name;
        for (const Qt::Key key : keys) {
            const QString before = box->text();
            QTest::keyClick(box, key);
            ASSERT_NE(box->text(), before) << name << " " << key;
        }
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Shows the tab that holds the box and gives it the focus.
    static QAbstractSpinBox* focusOnBox(QWidget* dialog, const char* name) {
        auto* box = dialog->findChild<QAbstractSpinBox*>(QString::fromLatin1(name));
        if (!box) return nullptr;
        for (QWidget* page = box->parentWidget(); page; page = page->parentWidget()) {
            for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
                if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
            }
        }
        dialog->activateWindow();
        box->setFocus();
        return box;
    }

    static void press(QWidget* dialog, const char* name) {
        auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The whole screen, saved for a person to look at.
    void screenshot(const QString& name) const {
        EXPECT_TRUE(testsupport::settleAndPaint(window.get()));
        const QImage image = window->screen()->grabWindow(0).toImage();
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
    }

    QString finalFile() const { return window->m_Processor.finalTempPath; }

    Ui_tavinPClass& ui() { return window->ui; }

    apptest::AppFolders folders;
    std::unique_ptr<commonDialog::ScopedModalHook> hook;
    std::unique_ptr<FileDialogs::ScopedHook> files;
    std::unique_ptr<tavinP> window;
    QStringList messages;
    // Sees every box before it is answered.
    std::function<void(commonDialog&)> onBox;
    bool answerYes = true;
    QString chosenFile;
    std::vector<FileDialogRequest> requests;
};

}  // namespace profilecommands
