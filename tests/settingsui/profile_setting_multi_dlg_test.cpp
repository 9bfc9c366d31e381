// The advanced profile dialog on the real widgets: the cartridge rows, edits kept per
// cartridge, Apply, OK and Cancel against the host's records and the profile files, the
// wipe-tower block, what the user set by hand at OK, stored profiles picked by name, and a
// picture of the dialog.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <map>

#include "profiles/profile_manager.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "tests/common/window_settle.h"
#include "tests/settingsui/profile_dialog_fixture.h"

namespace {

// Every file below a folder with its bytes.
std::map<QString, QByteArray> filesBelow(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = testsupport::readAll(path);
    }
    return files;
}

// The keys whose stand-ins the profile still holds, in alphabetical order.
std::string held(const SliceProfile& profile) {
    QStringList keys = profile.standInsHeld();
    keys.sort();
    return keys.join(QLatin1Char(' ')).toStdString();
}

// Every cartridge holds the values it held before, setting by setting.
void expectValuesAsBefore(const std::vector<SliceProfile>& profiles,
                          const std::vector<SliceProfile>& before) {
    ASSERT_EQ(profiles.size(), before.size());
    for (size_t i = 0; i < profiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(profiles[i].keysDifferingFrom(before[i]), QStringList());
    }
}

TEST_F(ProfileDialogTest, RowsLabelAndFrameColourOfTheChosenCartridge) {
    open();
    ASSERT_EQ(rows()->count(), 2);
    EXPECT_EQ(rows()->item(0)->text(), QStringLiteral("Cartridge(1)"));
    EXPECT_EQ(rows()->item(1)->text(), QStringLiteral("Cartridge(2)"));
    EXPECT_EQ(rows()->currentRow(), 0);
    EXPECT_EQ(w<QLabel>("label_cartridge_profile_setting")->text(),
              QStringLiteral("Cartridge 1 : Profile Settings"));
    EXPECT_TRUE(w<QTabWidget>("tabWidget_commonProfile")
                    ->styleSheet()
                    .contains(QStringLiteral("rgb(255,148,53)")));
    EXPECT_EQ(rows()->item(0)->background().color(), QColor(255, 148, 53));

    chooseRow(1);
    EXPECT_EQ(w<QLabel>("label_cartridge_profile_setting")->text(),
              QStringLiteral("Cartridge 2 : Profile Settings"));
    EXPECT_TRUE(w<QTabWidget>("tabWidget_commonProfile")
                    ->styleSheet()
                    .contains(QStringLiteral("rgb(53,158,255)")));
    EXPECT_EQ(rows()->item(0)->background().color(), QColor(255, 255, 255));
}

TEST_F(ProfileDialogTest, SingleCartridgePrinterHasOneRow) {
    open(QStringLiteral("MK310"));
    ASSERT_EQ(rows()->count(), 1);
    EXPECT_EQ(rows()->item(0)->text(), QStringLiteral("Cartridge(1)"));
    EXPECT_EQ(w<QLabel>("label_cartridge_profile_setting")->text(),
              QStringLiteral("Cartridge 1 : Profile Settings"));
}

TEST_F(ProfileDialogTest, ReplicationModeLocksTheSecondRow) {
    loadModel(QStringLiteral("MK320"));
    currentMachineProfile.replicationPrintMode = true;
    openLoaded();
    EXPECT_FALSE(rows()->item(1)->flags() & Qt::ItemIsEnabled);
    chooseRow(1);
    EXPECT_EQ(rows()->currentRow(), 0);
}

TEST_F(ProfileDialogTest, RowColoursRepeatPastFourCartridges) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ProfileSettingMultiDlg::cartridgeColor(i),
                  ProfileSettingMultiDlg::cartridgeColor(i % 4))
            << i;
    }
    EXPECT_EQ(ProfileSettingMultiDlg::cartridgeColor(3), QColor(3, 156, 140));
}

TEST_F(ProfileDialogTest, EditsStayPerCartridgeUntilApply) {
    open();
    const std::vector<SliceProfile> before = profiles;
    auto* applyButton = w<QPushButton>("pushButton_apply");
    EXPECT_FALSE(applyButton->isEnabled());

    typeAndLeave("doubleSpinBox_print_temperature", QStringLiteral("215"));
    EXPECT_TRUE(applyButton->isEnabled());
    chooseRow(1);
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), before[1].print_temperature.value);
    chooseRow(0);
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), 215);
    EXPECT_DOUBLE_EQ(profiles[0].print_temperature.value, before[0].print_temperature.value);
    EXPECT_TRUE(host->refreshes.empty());

    click("pushButton_apply");
    EXPECT_DOUBLE_EQ(profiles[0].print_temperature.value, 215);
    EXPECT_EQ(configs[0].print_temperature, 215);
    EXPECT_EQ(host->refreshes, std::vector<bool>{true});
    EXPECT_FALSE(applyButton->isEnabled());
    EXPECT_TRUE(dialog->isVisible());

    click("pushButton_ok");
    EXPECT_EQ(host->refreshes, (std::vector<bool>{true, false}));
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

// Settings standing in for a printer file's (SliceProfile::standIns) in both cartridges. On the
// first cartridge's page the user types the fan speed and the layer height (a shared setting)
// over their shown values, turns a check box off and on again by keys and chooses another fill
// pattern and back; on the common page the user types the brim's line count over its value;
// then cartridge 2 is shown and cartridge 1 again, and OK. Every value is as it was, yet what
// the user set by hand is the user's own: in cartridge 1, and the shared and common ones in
// both cartridges. What was only shown keeps its mark: the infill speed and the print
// temperature of both, and cartridge 2's own settings.
TEST_F(ProfileDialogTest, WhatTheUserSetsByHandIsTheirOwnWhateverItsValue) {
    loadModel(QStringLiteral("MK320"));
    ASSERT_EQ(profiles.size(), 2u);
    for (SliceProfile& profile : profiles) {
        profile.markStandIns({"fan_speed_regular", "layer_height", "solid_top", "infill_pattern",
                              "brim_line_count", "infill_speed", "print_temperature"});
    }
    const std::vector<SliceProfile> before = profiles;
    openLoaded();

    typeAndLeave("doubleSpinBox_fan_speed_regular",
                 QString::number(before[0].fan_speed_regular.value));
    typeAndLeave("doubleSpinBox_layer_height", QString::number(before[0].layer_height.value));
    auto* solidTop = w<QCheckBox>("checkBox_solid_top");
    ASSERT_TRUE(solidTop->isEnabled());
    focusOnItsTab(solidTop);
    QTest::keyClick(solidTop, Qt::Key_Space);
    QTest::keyClick(solidTop, Qt::Key_Space);
    auto* pattern = w<QComboBox>("comboBox_fill_pattern");
    ASSERT_GT(pattern->count(), 1);
    const bool last = pattern->currentIndex() == pattern->count() - 1;
    focusOnItsTab(pattern);
    QTest::keyClick(pattern, last ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_NE(pattern->currentIndex(), before[0].infill_pattern.value);
    QTest::keyClick(pattern, last ? Qt::Key_Down : Qt::Key_Up);
    typeAndLeave("spinBox_brim_line_count", QString::number(before[0].brim_line_count.value));
    chooseRow(1);
    chooseRow(0);
    click("pushButton_ok");

    EXPECT_EQ(held(profiles[0]), "infill_speed print_temperature");
    EXPECT_EQ(held(profiles[1]),
              "fan_speed_regular infill_pattern infill_speed print_temperature solid_top");
    expectValuesAsBefore(profiles, before);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Every other way the user changes a value by hand counts too, back at its stand-in: the fan
// speed stepped PageDown then PageUp, the layer height Up then Down, the brim's line count by the
// box's arrow buttons up then down, and the fill pattern by the wheel down then up. The wheel
// over a number box scrolls the page and changes nothing: the skirt's line count keeps its mark.
TEST_F(ProfileDialogTest, WhatTheUserStepsOrWheelsBackIsTheirOwn) {
    loadModel(QStringLiteral("MK320"));
    ASSERT_EQ(profiles.size(), 2u);
    for (SliceProfile& profile : profiles) {
        profile.fan_speed_regular.value = 50;
        profile.markStandIns({"fan_speed_regular", "layer_height", "brim_line_count",
                              "infill_pattern", "skirt_line_count", "print_temperature"});
    }
    const std::vector<SliceProfile> before = profiles;
    openLoaded();

    pressIn("doubleSpinBox_fan_speed_regular", {Qt::Key_PageDown, Qt::Key_PageUp});
    pressIn("doubleSpinBox_layer_height", {Qt::Key_Up, Qt::Key_Down});
    auto* brim = w<QSpinBox>("spinBox_brim_line_count");
    focusOnItsTab(brim);
    ASSERT_TRUE(testsupport::settleLayout(dialog));
    QStyleOptionSpinBox option;
    option.initFrom(brim);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        const QRect place = brim->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, brim);
        ASSERT_TRUE(place.isValid());
        const int value = brim->value();
        QTest::mouseClick(brim, Qt::LeftButton, {}, place.center());
        EXPECT_NE(brim->value(), value) << arrow;
    }
    auto* pattern = w<QComboBox>("comboBox_fill_pattern");
    focusOnItsTab(pattern);
    const bool last = pattern->currentIndex() == pattern->count() - 1;
    wheel(pattern, last ? 120 : -120);
    ASSERT_NE(pattern->currentIndex(), before[0].infill_pattern.value);
    wheel(pattern, last ? -120 : 120);
    auto* skirt = w<QSpinBox>("spinBox_skirt_line_count");
    focusOnItsTab(skirt);
    ASSERT_TRUE(skirt->isEnabled());
    wheel(skirt, -120);
    click("pushButton_ok");

    EXPECT_EQ(held(profiles[0]), "print_temperature skirt_line_count");
    // The layer height and the brim are shared: the user's own in both cartridges.
    EXPECT_EQ(held(profiles[1]),
              "fan_speed_regular infill_pattern print_temperature skirt_line_count");
    expectValuesAsBefore(profiles, before);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// A value typed over its stand-in and then Reset is what Reset put there, not the user's. The
// shipped ABS file cut of its fan speed and brim lines, "ABS Standard" picked by name: the
// built-in values stand in for both. Typed as they stand and reset to the same values, both
// keep their marks at OK.
TEST_F(ProfileDialogTest, ResetTakesBackWhatTheUserTyped) {
    cutLines(QStringLiteral("MK320"), QStringLiteral("profile_setting_value_ABS.ini"),
             {"fan_speed_regular", "brim_line_count"});
    if (HasFatalFailure()) return;
    loadModel(QStringLiteral("MK320"));
    openLoaded();
    w<QComboBox>("comboBox_profileNameList")->setCurrentText(QStringLiteral("ABS Standard"));
    auto* fan = w<QDoubleSpinBox>("doubleSpinBox_fan_speed_regular");
    auto* brim = w<QSpinBox>("spinBox_brim_line_count");
    typeAndLeave("doubleSpinBox_fan_speed_regular", fan->text());
    typeAndLeave("spinBox_brim_line_count", brim->text());
    auto* reset = w<QPushButton>("pushButton_reset");
    focusOnItsTab(reset);
    ASSERT_TRUE(reset->isVisible());
    QTest::mouseClick(reset, Qt::LeftButton);
    click("pushButton_ok");

    EXPECT_DOUBLE_EQ(profiles[0].fan_speed_regular.value, 50);
    EXPECT_EQ(profiles[0].brim_line_count.value, 20);
    EXPECT_EQ(held(profiles[0]), "brim_line_count fan_speed_regular");
}

// MK320 on PLA, the shipped ABS file cut of its print temperature and fan speed lines, "ABS
// Standard" picked by name for the first cartridge: the built-in values stand in for both
// (210 and 50; PLA's fan speed is 100, its temperature 210 too). OK with nothing else keeps both
// marks, whatever the window held before; the fan speed typed equal to its stand-in after the
// pick is the user's own.
TEST_F(ProfileDialogTest, AProfilePickedByNameKeepsItsStandInMarks) {
    cutLines(QStringLiteral("MK320"), QStringLiteral("profile_setting_value_ABS.ini"),
             {"print_temperature", "fan_speed_regular"});
    if (HasFatalFailure()) return;
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed after the pick" : "nothing else");
        loadModel(QStringLiteral("MK320"));
        ASSERT_EQ(profiles[0].filament_material, QStringLiteral("PLA"));
        ASSERT_DOUBLE_EQ(profiles[0].fan_speed_regular.value, 100);
        ASSERT_TRUE(profiles[0].standInsHeld().isEmpty());
        openLoaded();

        w<QComboBox>("comboBox_profileNameList")->setCurrentText(QStringLiteral("ABS Standard"));
        ASSERT_EQ(w<QComboBox>("comboBox_Material")->currentText(), QStringLiteral("ABS"));
        ASSERT_DOUBLE_EQ(w<QDoubleSpinBox>("doubleSpinBox_fan_speed_regular")->value(), 50);
        if (typed) typeAndLeave("doubleSpinBox_fan_speed_regular", QStringLiteral("50"));
        click("pushButton_ok");
        ASSERT_TRUE(dialog.isNull() || !dialog->isVisible());

        EXPECT_EQ(profiles[0].filament_material, QStringLiteral("ABS"));
        EXPECT_DOUBLE_EQ(profiles[0].fan_speed_regular.value, 50);
        EXPECT_DOUBLE_EQ(profiles[0].print_temperature.value, 210);
        EXPECT_EQ(held(profiles[0]),
                  typed ? "print_temperature" : "fan_speed_regular print_temperature");
        EXPECT_TRUE(profiles[1].standInsHeld().isEmpty());
        if (dialog) delete dialog.data();
    }
}

TEST_F(ProfileDialogTest, OkWithoutChangesStillWritesBackWithFalse) {
    open();
    configs.assign(configs.size(), ConfigSettings());
    configs[0].print_temperature = 1;
    click("pushButton_ok");
    EXPECT_EQ(host->refreshes, std::vector<bool>{false});
    EXPECT_EQ(configs[0].print_temperature, static_cast<int>(profiles[0].print_temperature.value));
}

TEST_F(ProfileDialogTest, CancelAfterEditsLeavesRecordsAndFilesAlone) {
    open();
    const std::vector<SliceProfile> before = profiles;
    const auto files = filesBelow(QDir(appGlobals.dataFolder).path());
    const auto shipped = filesBelow(QDir(appGlobals.applicationFolder).path());
    typeAndLeave("doubleSpinBox_print_temperature", QStringLiteral("215"));
    chooseRow(1);
    typeAndLeave("doubleSpinBox_print_temperature", QStringLiteral("222"));
    click("pushButton_cancel");
    EXPECT_TRUE(host->refreshes.empty());
    for (size_t i = 0; i < profiles.size(); ++i) {
        EXPECT_DOUBLE_EQ(profiles[i].print_temperature.value, before[i].print_temperature.value);
    }
    EXPECT_EQ(filesBelow(QDir(appGlobals.dataFolder).path()), files);
    EXPECT_EQ(filesBelow(QDir(appGlobals.applicationFolder).path()), shipped);
}

TEST_F(ProfileDialogTest, WipeTowerBaseBelowItsMinimumBlocksOk) {
    open();
    common.wipe_tower_enabled = true;
    const double oldBase = common.wipe_tower_base_size.value;
    // The base is checked against the outer size plus the walls: far too small a base fails.
    auto* base = w<QDoubleSpinBox>("doubleSpinBox_wipetower_base_size");
    base->setValue(base->minimum());
    auto* outer = w<QDoubleSpinBox>("doubleSpinBox_wipetower_outer_size");
    outer->setValue(outer->maximum());
    messages.clear();
    click("pushButton_ok");
    EXPECT_EQ(messages, QStringList{ProfileSettingWidget::tr("MSG_wipeTowerWarning")});
    EXPECT_TRUE(host->refreshes.empty());
    EXPECT_DOUBLE_EQ(common.wipe_tower_base_size.value, oldBase);
    EXPECT_TRUE(dialog->isVisible());
}

// A too small base typed into its box, then OK or Apply pressed while the box still has the
// focus: the box's own check and the button's check concern the same edit, one message.
TEST_F(ProfileDialogTest, WipeTowerEditPressedAwayWarnsOnce) {
    for (const char* button : {"pushButton_ok", "pushButton_apply"}) {
        open();
        w<QCheckBox>("checkBox_wipetower_enable")->setChecked(true);
        auto* outer = w<QDoubleSpinBox>("doubleSpinBox_wipetower_outer_size");
        outer->setValue(outer->maximum());
        auto* base = w<QDoubleSpinBox>("doubleSpinBox_wipetower_base_size");
        for (QWidget* page = base->parentWidget(); page; page = page->parentWidget()) {
            for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
                if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
        }
        dialog->activateWindow();
        base->setFocus();
        base->selectAll();
        QTest::keyClicks(base, QString::number(base->minimum() + 1));
        ASSERT_TRUE(base->hasFocus());
        messages.clear();
        click(button);
        EXPECT_EQ(messages, QStringList{ProfileSettingWidget::tr("MSG_wipeTowerWarning")})
            << button;
        EXPECT_TRUE(host->refreshes.empty()) << button;
        EXPECT_TRUE(dialog->isVisible()) << button;

        // Leaving the box by the keyboard still warns at once, and OK then warns again.
        base->setFocus();
        base->selectAll();
        QTest::keyClicks(base, QString::number(base->minimum() + 2));
        messages.clear();
        QTest::keyClick(base, Qt::Key_Tab);
        EXPECT_EQ(messages.size(), 1) << button;
        click(button);
        EXPECT_EQ(messages.size(), 2) << button;
        delete dialog.data();
    }
}

// Return or keypad Enter in a value field confirms as OK does: the typed value is taken into
// the working copy, written back with the engine settings, and the dialog closes. A nozzle
// temperature outside the material's range warns once (its own check) and is still taken, as
// OK takes it.
TEST_F(ProfileDialogTest, EnterInAValueFieldConfirmsAsOk) {
    const struct {
        const char* field;
        double value;
        QStringList messages;
    } cases[] = {
        {"doubleSpinBox_print_speed", 47, {}},
        {"doubleSpinBox_print_temperature", 205, {}},
        {"doubleSpinBox_print_temperature", 215, {ProfileSettingWidget::tr("SettingMsgB")}},
    };
    for (const auto& c : cases) {
        for (const auto& key : {std::make_pair(Qt::Key_Return, Qt::NoModifier),
                                std::make_pair(Qt::Key_Enter, Qt::KeypadModifier)}) {
            SCOPED_TRACE(std::string(c.field) + (key.first == Qt::Key_Enter ? " keypad" : ""));
            open();
            auto* box = w<QDoubleSpinBox>(c.field);
            ASSERT_GE(c.value, box->minimum());
            ASSERT_LE(c.value, box->maximum());
            typeInto(c.field, QString::number(c.value));
            ASSERT_TRUE(box->hasFocus());
            messages.clear();
            QTest::keyClick(box, key.first, key.second);

            EXPECT_EQ(messages, c.messages);
            EXPECT_EQ(host->refreshes, std::vector<bool>{true});
            const SliceProfile& taken = profiles[0];
            EXPECT_DOUBLE_EQ(QString(c.field).endsWith("speed") ? taken.printer_speed.value
                                                                : taken.print_temperature.value,
                             c.value);
            QTest::qWait(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(dialog.isNull());
            if (dialog) delete dialog.data();
        }
    }
}

// A too small wipe-tower base typed, then Enter: the box's own check and OK's check concern
// the same edit, so the warning shows once and the dialog stays open with nothing written
// back. Leaving the box afterwards does not warn about that edit again; Enter again is OK
// pressed again and warns again.
TEST_F(ProfileDialogTest, EnterOnABadWipeTowerSizeWarnsOnceAndStaysOpen) {
    for (const auto& key : {std::make_pair(Qt::Key_Return, Qt::NoModifier),
                            std::make_pair(Qt::Key_Enter, Qt::KeypadModifier)}) {
        SCOPED_TRACE(key.first == Qt::Key_Enter ? "keypad" : "return");
        open();
        w<QCheckBox>("checkBox_wipetower_enable")->setChecked(true);
        // The largest outer part, typed and left, so that its own edit is checked already.
        auto* outer = w<QDoubleSpinBox>("doubleSpinBox_wipetower_outer_size");
        typeAndLeave("doubleSpinBox_wipetower_outer_size", QString::number(outer->maximum()));
        ASSERT_DOUBLE_EQ(outer->value(), outer->maximum());
        const double oldBase = common.wipe_tower_base_size.value;
        auto* base = w<QDoubleSpinBox>("doubleSpinBox_wipetower_base_size");
        typeInto("doubleSpinBox_wipetower_base_size", QString::number(base->minimum() + 1));
        ASSERT_TRUE(base->hasFocus());
        messages.clear();
        QTest::keyClick(base, key.first, key.second);

        const QStringList once{ProfileSettingWidget::tr("MSG_wipeTowerWarning")};
        EXPECT_EQ(messages, once);
        EXPECT_TRUE(host->refreshes.empty());
        EXPECT_DOUBLE_EQ(common.wipe_tower_base_size.value, oldBase);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());

        QTest::keyClick(base, Qt::Key_Tab);
        EXPECT_EQ(messages, once);
        base->setFocus();
        QTest::keyClick(base, key.first, key.second);
        EXPECT_EQ(messages.size(), 2);
        EXPECT_TRUE(host->refreshes.empty());
        EXPECT_TRUE(dialog->isVisible());
        delete dialog.data();
    }
}

// Shown again (the window restored after minimising), the dialog stays where the user moved
// it and on the cartridge the user chose; only the first show centres it and picks cartridge 1.
TEST_F(ProfileDialogTest, ALaterShowKeepsPlaceAndCartridge) {
    open();
    chooseRow(1);
    const QPoint moved = dialog->pos() + QPoint(-37, 23);
    dialog->move(moved);
    dialog->hide();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    EXPECT_EQ(dialog->pos(), moved);
    EXPECT_EQ(rows()->currentRow(), 1);
    EXPECT_EQ(w<QLabel>("label_cartridge_profile_setting")->text(),
              QStringLiteral("Cartridge 2 : Profile Settings"));
}

// Opened from a main window low in the right corner, the centred dialog would hang off the
// screen; it is placed inside the available area, and stays there when Everywhere makes the
// form grow by the support settings.
TEST_F(ProfileDialogTest, StaysInsideTheScreenWhenShownAndWhenItGrows) {
    loadModel(QStringLiteral("MK320"));
    CartridgeStatus::initCartridgeInfoForMachine();
    host = std::make_unique<TestDialogHost>(profiles, common, configs);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    host->setGeometry(area.right() - 360, area.bottom() - 160, 400, 200);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    dialog = new ProfileSettingMultiDlg(host.get());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    expectInsideScreen(dialog, "shown");

    growBySupportEverywhere(dialog);
    expectInsideScreen(dialog, "grown");

    const QImage image = dialog->grab().toImage();
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    ASSERT_TRUE(
        image.save(QDir(folder).filePath(QStringLiteral("advanced_dialog_everywhere_%1x%2.png")
                                             .arg(dialog->screen()->geometry().width())
                                             .arg(dialog->screen()->geometry().height()))));
}

TEST_F(ProfileDialogTest, EditAndResetFollowTheChosenEntry) {
    loadModel(QStringLiteral("MK320"));
    addCustomEntry(QStringLiteral("My PLA"), QStringLiteral("my_pla.ini"));
    SliceProfile mine = profiles[0];
    mine.profile_name = QStringLiteral("My PLA");
    ASSERT_TRUE(mine.save(QDir(appGlobals.recentProfileFolder).filePath("my_pla.ini")));
    openLoaded();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    auto* edit = w<QPushButton>("pushButton_edit");
    auto* reset = w<QPushButton>("pushButton_reset");

    names->setCurrentText(QStringLiteral("My PLA"));
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(reset->isVisible());
    names->setCurrentText(QStringLiteral("PLA Standard"));
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(reset->isVisible());

    SliceProfile unknown = profiles[1];
    unknown.profile_name = QStringLiteral("Nobody's");
    chooseRow(1);
    dialog->findChild<ProfileSettingWidget*>()->setUIValue(unknown);
    EXPECT_EQ(names->currentText(), unknownProfileName);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(reset->isVisible());
}

// A new custom profile's file still carries the name of the profile it was copied from until
// it is saved: picking the entry gives the list's name, and the entry stays editable.
TEST_F(ProfileDialogTest, PickingACustomEntryGivesTheListsName) {
    loadModel(QStringLiteral("MK320"));
    addCustomEntry(QStringLiteral("Copied"), QStringLiteral("copied.ini"));
    SliceProfile copied = profiles[0];
    copied.profile_name = QStringLiteral("PLA Standard");
    ASSERT_TRUE(copied.save(QDir(appGlobals.recentProfileFolder).filePath("copied.ini")));
    openLoaded();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    names->setCurrentText(QStringLiteral("Copied"));
    EXPECT_EQ(names->currentText(), QStringLiteral("Copied"));
    EXPECT_TRUE(w<QPushButton>("pushButton_edit")->isVisible());
}

TEST_F(ProfileDialogTest, PickingAStoredProfileLoadsItWithoutMarks) {
    open();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    names->setCurrentText(QStringLiteral("ABS Standard"));
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), 240);
    EXPECT_EQ(w<QComboBox>("comboBox_Material")->currentText(), QStringLiteral("ABS"));
    QStringList marked;
    for (QWidget* widget : dialog->findChild<ProfileSettingWidget*>()->findChildren<QWidget*>()) {
        if (widget->objectName() != QLatin1String("tabWidget_commonProfile") &&
            !widget->styleSheet().isEmpty()) {
            marked << widget->objectName();
        }
    }
    EXPECT_TRUE(marked.isEmpty()) << marked.join(", ").toStdString();
    EXPECT_EQ(profiles[0].profile_name, QStringLiteral("PLA Standard"));
}

TEST_F(ProfileDialogTest, UnreadableStoredProfileKeepsTheWorkingProfile) {
    loadModel(QStringLiteral("MK320"));
    // A readable name whose file is gone, and one whose location leaves the folder.
    addCustomEntry(QStringLiteral("Gone"), QStringLiteral("gone.ini"));
    openLoaded();
    typeAndLeave("doubleSpinBox_print_temperature", QStringLiteral("215"));
    messages.clear();
    auto* names = w<QComboBox>("comboBox_profileNameList");
    names->setCurrentText(QStringLiteral("Gone"));
    EXPECT_EQ(messages, QStringList{ProfileSettingMultiDlg::tr("msgErrorCannotFindProfile")});
    EXPECT_EQ(names->currentText(), QStringLiteral("PLA Standard"));
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), 215);
}

TEST_F(ProfileDialogTest, EntryLeavingItsFolderCountsAsMissing) {
    loadModel(QStringLiteral("MK320"));
    // The shipped ABS file, reached by a way out of the user's folder.
    addCustomEntry(QStringLiteral("Escape"),
                   QStringLiteral("../../../app/profile/MK320/profile_setting_value_ABS.ini"));
    openLoaded();
    messages.clear();
    w<QComboBox>("comboBox_profileNameList")->setCurrentText(QStringLiteral("Escape"));
    EXPECT_EQ(messages, QStringList{ProfileSettingMultiDlg::tr("msgErrorCannotFindProfile")});
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), profiles[0].print_temperature.value);
}

// The shipped ABS values emptied: picking "ABS Standard" keeps the working profile, as for a
// file that is gone, and also names the file with what is wrong with it, which no run slices
// past. Mended and picked again, the file is taken and no longer refuses a run, with no full
// reload of the profiles in between: the dialog's own reading clears it.
TEST_F(ProfileDialogTest, ADamagedShippedEntryIsNamedAndTakenOnceMended) {
    loadModel(QStringLiteral("MK320"));
    const QString abs = modelFile(QStringLiteral("MK320"), "profile_setting_value_ABS.ini");
    const QByteArray shipped = testsupport::readAll(abs);
    ASSERT_FALSE(shipped.isEmpty());
    ASSERT_TRUE(testsupport::writeAll(abs, QByteArray()));
    openLoaded();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    auto* names = w<QComboBox>("comboBox_profileNameList");

    names->setCurrentText(QStringLiteral("ABS Standard"));
    EXPECT_EQ(messages, (QStringList{ProfileSettingMultiDlg::tr("msgErrorCannotFindProfile"),
                                     AdjustedSettingsNotice::tr("msgProfileFilesReplaced")}));
    EXPECT_EQ(noticeLists, QStringList{AdjustedSettingsNotice::listText({replacedFile(
                               abs, FileReplacement::BuiltInProfile, FileDamage::Empty)})});
    EXPECT_EQ(names->currentText(), QStringLiteral("PLA Standard"));
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile), QDir::cleanPath(abs));

    ASSERT_TRUE(testsupport::writeAll(abs, shipped));
    messages.clear();
    names->setCurrentText(QStringLiteral("ABS Standard"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_DOUBLE_EQ(shownTemperature(dialog), 240);
    EXPECT_EQ(damagedPrinterFile(currentMachineProfile).toStdString(), "");
}

TEST_F(ProfileDialogTest, PictureOfTheDialog) {
    open();
    ASSERT_TRUE(testsupport::settleLayout(dialog));
    const QImage image = dialog->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VELTA_SETTINGSUI_IMAGES);
    QDir().mkpath(folder);
    ASSERT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("advanced_dialog.png"))));
    // The per-cartridge page is framed in the first cartridge's colour.
    QWidget* tabPage = w<QTabWidget>("tabWidget_commonProfile")->currentWidget();
    const QPoint onBorder = tabPage->mapTo(dialog, QPoint(1, tabPage->height() / 2));
    EXPECT_EQ(QColor(image.pixel(onBorder)), QColor(255, 148, 53));
}

}  // namespace
