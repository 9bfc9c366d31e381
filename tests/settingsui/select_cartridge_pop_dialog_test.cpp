// The import and export cartridge chooser over the copied printer models: its items per
// cartridge, "All Cartridge" in export mode, the host's command with the chosen index while the
// chooser is hidden, and Cancel and the close button calling nothing.

#include "settingsui/dialogs/select_cartridge_pop_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "profiles/cartridge_status.h"
#include "tests/common/window_settle.h"
#include "tests/settingsui/profile_dialog_fixture.h"

namespace {

// Records, with each command, whether the chooser was still shown when it ran.
class ChooserHost : public TestDialogHost {
public:
    using TestDialogHost::TestDialogHost;

    // The base records the command first; visibility is sampled afterwards, so the tests can tell
    // that the chooser hid itself before it called the host.
    void ImportProfile(int index) override {
        TestDialogHost::ImportProfile(index);
        chooserShownDuringCommand = chooserShown();
    }
    void ExportProfile(int index) override {
        TestDialogHost::ExportProfile(index);
        chooserShownDuringCommand = chooserShown();
    }

    // Starts true, so a test that expects false also fails when no command ran at all.
    bool chooserShownDuringCommand = true;

private:
    // Finds the chooser among the host's children, since it is opened with the host as parent; a
    // chooser that is already gone counts as not shown.
    bool chooserShown() const {
        auto* chooser = findChild<SelectCartridgePopDialog*>();
        return chooser && chooser->isVisible();
    }
};

class SelectCartridgePopDialogTest : public ProfileTreeTest {
protected:
    // The chooser goes first, through the guarded pointer, which is null if it already deleted
    // itself; the base restores the folders and machine profile only after every widget is gone.
    void TearDown() override {
        delete chooser.data();
        host.reset();
        ProfileTreeTest::TearDown();
    }

    // Each call makes a new host, and assigning it deletes the previous one; this lets the looped
    // tests open the chooser again. Cartridge info is set up after the model loads and before the
    // chooser is built.
    void open(const QString& model, int mode) {
        loadModel(model);
        CartridgeStatus::initCartridgeInfoForMachine();
        host = std::make_unique<ChooserHost>(profiles, common, configs);
        host->resize(600, 400);
        host->show();
        chooser = new SelectCartridgePopDialog(host.get(), mode);
        chooser->show();
        // Waits until the window is on screen, so the clicks that follow reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.data()));
    }

    QComboBox* combo() {
        return chooser->findChild<QComboBox*>(QStringLiteral("comboBox_cartridge_selection"));
    }

    // Reads the entries top to bottom, so the comparisons also check their order.
    QStringList items() {
        QStringList texts;
        for (int i = 0; i < combo()->count(); ++i) texts << combo()->itemText(i);
        return texts;
    }

    void press(const char* name) {
        auto* button = chooser->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The chooser deletes itself once closed.
    bool deletedAfterClose() {
        // Runs the pending deleteLater requests now; the guarded pointer turns null only if the
        // chooser really was destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return chooser.isNull();
    }

    std::unique_ptr<ChooserHost> host;
    QPointer<SelectCartridgePopDialog> chooser;
};

// Mode 0 is import. MK310 has one cartridge, so OK with the only entry selected sends "import 0".
TEST_F(SelectCartridgePopDialogTest, ImportOnOneCartridgeOffersThatCartridgeOnly) {
    open(QStringLiteral("MK310"), 0);
    EXPECT_EQ(chooser->findChild<QLabel*>(QStringLiteral("label_title"))->text(),
              QStringLiteral("Import Profile"));
    EXPECT_EQ(items(), QStringList{QStringLiteral("Cartridge (1)")});
    EXPECT_TRUE(chooser->isModal());
    press("pushButton_ok");
    EXPECT_EQ(host->profileCommands, QStringList{QStringLiteral("import 0")});
    EXPECT_FALSE(host->chooserShownDuringCommand);
    EXPECT_TRUE(deletedAfterClose());
}

// Mode 1 is export. The last entry's index equals the cartridge count: for MK320 the items are
// three, so "All Cartridge" sends "export 2".
TEST_F(SelectCartridgePopDialogTest, ExportAddsAllCartridgeWithTheCartridgeCountAsIndex) {
    struct Case {
        const char* model;
        QStringList items;
    };
    const Case cases[] = {
        {"MK310", {"Cartridge (1)", "All Cartridge"}},
        {"MK320", {"Cartridge (1)", "Cartridge (2)", "All Cartridge"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        open(QString::fromLatin1(c.model), 1);
        EXPECT_EQ(chooser->findChild<QLabel*>(QStringLiteral("label_title"))->text(),
                  QStringLiteral("Export Profile"));
        EXPECT_EQ(items(), c.items);
        combo()->setCurrentIndex(c.items.size() - 1);
        press("pushButton_ok");
        EXPECT_EQ(host->profileCommands,
                  QStringList{QStringLiteral("export %1").arg(c.items.size() - 1)});
        EXPECT_FALSE(host->chooserShownDuringCommand);
        EXPECT_TRUE(deletedAfterClose());
    }
}

TEST_F(SelectCartridgePopDialogTest, CancelAndCloseCallNothing) {
    // "pushButton" is the title bar's close button, and both buttons are tried in both modes.
    for (const char* button : {"pushButton_cancel", "pushButton"}) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(button) + " mode " + std::to_string(mode));
            open(QStringLiteral("MK320"), mode);
            press(button);
            EXPECT_TRUE(host->profileCommands.isEmpty());
            EXPECT_TRUE(deletedAfterClose());
        }
    }
}

TEST_F(SelectCartridgePopDialogTest, Picture) {
    open(QStringLiteral("MK320"), 1);
    // The layout has to settle before the grab, or the size and the pixel checks would measure an
    // unfinished window.
    ASSERT_TRUE(testsupport::settleLayout(chooser));
    const QImage image = chooser->grab().toImage();
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    ASSERT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("select_cartridge_pop.png"))));
    EXPECT_EQ(image.size(), QSize(255, 138));
    // The dark title strip.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 5)), QColor(60, 60, 60));
}

}  // namespace
