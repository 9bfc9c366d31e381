#pragma once

// The advanced profile dialog over the temporary application tree: a host widget over the
// fixture's plain records (as the main window is for the real program), the dialog made as
// the main window makes it, and helpers that drive its real widgets.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

#include "profiles/cartridge_status.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "settingsui/profile_dialog_host.h"
#include "tests/common/window_settle.h"
#include "tests/settingsui/profile_tree_fixture.h"
#include "widgets/common_dialog.h"

// The nozzle temperature the per-cartridge page of a dialog shows.
inline double shownTemperature(QObject* dialog) {
    return dialog->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_print_temperature"))
        ->value();
}

// The window and every button it shows lie inside the available area of its screen.
inline void expectInsideScreen(QWidget* window, const char* when) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << when << ": " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " in " << area.width() << "x" << area.height();
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << when << ": " << button->objectName().toStdString();
    }
}

// Sets the support placement of the window's common page to None, then to Everywhere, which
// shows the support settings, and waits (bounded) until the window has grown by them.
inline void growBySupportEverywhere(QWidget* window) {
    auto* support = window->findChild<QComboBox*>(QStringLiteral("comboBox_support"));
    ASSERT_NE(support, nullptr);
    const int everywhere = support->findText(QStringLiteral("Everywhere"));
    ASSERT_GE(everywhere, 0);
    support->setCurrentIndex(0);
    QApplication::processEvents();
    const int before = window->height();
    support->setCurrentIndex(everywhere);
    ASSERT_TRUE(testsupport::settleLayout(window));
    ASSERT_GT(window->height(), before);
}

class TestDialogHost : public QWidget, public ProfileDialogHost {
public:
    TestDialogHost(std::vector<SliceProfile>& profiles, SliceProfileForCommon& common,
                   std::vector<ConfigSettings>& configs)
        : profiles_(profiles), common_(common), configs_(configs) {}

    std::vector<SliceProfile>& hostProfileList() override { return profiles_; }
    SliceProfileForCommon& hostCommonProfile() override { return common_; }
    std::vector<ConfigSettings>& hostEngineSettings() override { return configs_; }
    bool coloredLayerOn() const override { return coloredLayer; }
    QVector<int> getUsedExtruderList(const SliceProfileForCommon&) const override {
        QVector<int> all;
        for (int i = 0; i < static_cast<int>(profiles_.size()); ++i) all << i;
        return all;
    }
    void refreshAfterProfileChange(bool changed) override { refreshes.push_back(changed); }
    bool replicationPrintChecked() const override { return replicationPrint; }
    QString hostEasyQuality() const override { return easyQuality; }
    void setHostEasyQuality(const QString& quality) override { easyQuality = quality; }
    QString hostReadSetting(const QString& key) const override { return settings.value(key); }
    void hostWriteSetting(const QString& key, const QString& value) override {
        settings.insert(key, value);
        settingWrites << key;
    }
    // Records the switch with the machine model current at the call; acceptModelSwitch false
    // refuses it.
    bool setPrinterModel(const QString& model, bool loadMachineFile) override {
        modelSwitches << QStringLiteral("%1 %2 %3")
                             .arg(model,
                                  loadMachineFile ? QStringLiteral("load") : QStringLiteral("keep"),
                                  currentMachineProfile.machine_model);
        return acceptModelSwitch;
    }
    // Records the chooser's callbacks as "import <index>" or "export <index>".
    void ImportProfile(int index) override {
        profileCommands << QStringLiteral("import %1").arg(index);
    }
    void ExportProfile(int index) override {
        profileCommands << QStringLiteral("export %1").arg(index);
    }

    bool coloredLayer = false;
    bool replicationPrint = false;
    bool acceptModelSwitch = true;
    QString easyQuality = QStringLiteral("normal");
    QMap<QString, QString> settings;
    QStringList settingWrites;
    QStringList modelSwitches;
    QStringList profileCommands;
    std::vector<bool> refreshes;

private:
    std::vector<SliceProfile>& profiles_;
    SliceProfileForCommon& common_;
    std::vector<ConfigSettings>& configs_;
};

class ProfileDialogTest : public ProfileTreeTest {
protected:
    // Every message box the dialogs open is answered with OK at once and its text kept, and
    // the list of an adjusted-settings notice with it.
    void SetUp() override {
        ProfileTreeTest::SetUp();
        hook = std::make_unique<commonDialog::ScopedModalHook>([this](commonDialog& box) {
            messages << box.messageText();
            if (auto* list =
                    box.findChild<QTextEdit*>(QLatin1String(AdjustedSettingsNotice::kListName)))
                noticeLists << list->toPlainText();
            box.clickOk();
        });
    }

    void TearDown() override {
        if (dialog) delete dialog.data();
        host.reset();
        hook.reset();
        ProfileTreeTest::TearDown();
    }

    // Loads the model, sizes the cartridge list to it and opens the dialog as the main window
    // does (a new dialog with the window as parent, then shown).
    void open(const QString& model = QStringLiteral("MK320")) {
        loadModel(model);
        openLoaded();
    }

    void openLoaded() {
        CartridgeStatus::initCartridgeInfoForMachine();
        host = std::make_unique<TestDialogHost>(profiles, common, configs);
        dialog = new ProfileSettingMultiDlg(host.get());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
        // Keys and focus go to the active window only, and a window can be activated only once
        // it is mapped: activate it then and wait until the display server has done so.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    }

    template <class T>
    T* w(const char* name) {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QListWidget* rows() { return w<QListWidget>("listWidget_cartridge_list"); }

    void chooseRow(int row) {
        QListWidgetItem* item = rows()->item(row);
        QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {},
                          rows()->visualItemRect(item).center());
    }

    // Shows the tab that holds the box, types the text and leaves the box with Tab.
    void typeAndLeave(const char* name, const QString& text) {
        typeInto(name, text);
        QTest::keyClick(w<QAbstractSpinBox>(name), Qt::Key_Tab);
    }

    // Shows the tab that holds the box and types the text over its value; the box keeps the
    // focus.
    void typeInto(const char* name, const QString& text) {
        auto* box = w<QAbstractSpinBox>(name);
        ASSERT_NE(box, nullptr);
        focusOnItsTab(box);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Shows the tab that holds the box, presses the keys in it (each changes what it shows, all
    // together nothing) and leaves it with Tab.
    void pressIn(const char* name, std::initializer_list<Qt::Key> keys) {
        auto* box = w<QAbstractSpinBox>(name);
        ASSERT_NE(box, nullptr);
        focusOnItsTab(box);
        const QString start = box->text();
        for (const Qt::Key key : keys) {
            const QString before = box->text();
            QTest::keyClick(box, key);
            EXPECT_NE(box->text(), before) << name << " " << key;
        }
        EXPECT_EQ(box->text(), start) << name;
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Turns the mouse wheel over the middle of the widget by the angle (in eighths of a degree,
    // 120 a notch; positive away from the user).
    static void wheel(QWidget* widget, int angle) {
        const QPoint middle = widget->rect().center();
        QWheelEvent event(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    // Shows the tab that holds the widget and gives it the focus.
    void focusOnItsTab(QWidget* widget) {
        const QList<QTabWidget*> tabWidgets = dialog->findChildren<QTabWidget*>();
        for (QWidget* page = widget->parentWidget(); page; page = page->parentWidget()) {
            for (QTabWidget* tabs : tabWidgets) {
                if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
            }
        }
        dialog->activateWindow();
        widget->setFocus();
    }

    void click(const char* name) { QTest::mouseClick(w<QPushButton>(name), Qt::LeftButton); }

    // Writes a custom entry into the user's profile list of the current model.
    void addCustomEntry(const QString& name, const QString& fileLocation) {
        QDir().mkpath(appGlobals.recentProfileFolder);
        const QString xml = QStringLiteral(
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles>\n"
                                " <custom>\n  <profile>\n   <name>%1</name>\n"
                                "   <description>mine</description>\n"
                                "   <fileLocation>%2</fileLocation>\n  </profile>\n"
                                " </custom>\n</profiles>\n")
                                .arg(name, fileLocation);
        ASSERT_TRUE(testsupport::writeAll(
            QDir(appGlobals.recentProfileFolder).filePath(QStringLiteral("profile_list.xml")),
            xml.toUtf8()));
    }

    QStringList messages;
    QStringList noticeLists;
    std::unique_ptr<commonDialog::ScopedModalHook> hook;
    std::unique_ptr<TestDialogHost> host;
    QPointer<ProfileSettingMultiDlg> dialog;
};
