// The main window's form: its actions and menus, the menu entries that follow the scene, the
// brush radius entries, a re-translation that changes texts only, and the interface images.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <iterator>
#include <memory>
#include <tuple>

#include "app/mainwindow/tavinp.h"
#include "tests/app/app_test_support.h"

namespace {

// Fixture for the form tests: each test gets its own app folders holding the MK320 model and a
// newly built tavinP window, and the test body runs only when the window's startEnded() reports
// false.
class MainWindowFormTest : public ::testing::Test {
protected:
    // The folders are checked and the model is added before the window is constructed. Any failed
    // ASSERT here stops the test before its body can use a missing window.
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK320"));
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
    }

    // The entries of a menu as the user reads them: texts, "|" for a separator and the title
    // followed by ">" for a submenu.
    static QStringList entries(const QMenu* menu) {
        // Walks menu->actions() in order, so separators and submenu entries keep their places. For
        // the Help menu this yields "Language>", "Temperature Unit>", "Online FAQ", and so on.
        QStringList list;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                list << "|";
            } else if (action->menu()) {
                list << action->menu()->title() + ">";
            } else {
                list << action->text();
            }
        }
        return list;
    }

    // Declared before window, so members are destroyed in reverse order: the window goes first and
    // the folders it was built on outlive it.
    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
};

// Checks each of the 60 named form actions against one table row: its parent, text, checkability,
// properties, and the single menu and index it sits at.
TEST_F(MainWindowFormTest, ActionsHaveTheirTextsKindsPropertiesAndPlaces) {
    struct Row {
        const char* name;
        const char* text;
        bool checkable;
        // Only the names "lang", "mode" and "temperatureUnit" are looked for below, and at most
        // one of them is set per row.
        const char* property;  // "name=value", or empty
        const char* menu;      // object name, or empty for none
        // Ignored when menu is empty. Otherwise it counts separators, so "Save G-code" at 4 comes
        // after "Load Model", "Save Model", a separator and "Load G-code".
        int position;          // index in the menu's entries, separators counted
    };
    const Row rows[] = {
        {"actionLoad_model_file", "Load Model", false, "", "menuFile", 0},
        {"actionSave_GCode", "Save G-code", false, "", "menuFile", 4},
        {"actionIsometric", "Isometric", false, "", "", -1},
        {"actionTop", "Top", false, "", "", -1},
        {"actionSide", "Side", false, "", "", -1},
        {"actionFront", "Front", false, "", "", -1},
        {"actionResetPos", "ResetPos", false, "", "", -1},
        {"actionBedCenter", "BedCenter", false, "", "", -1},
        {"actionOnPlatform", "OnPlatform", false, "", "", -1},
        {"actionSlice", "Slice", false, "", "", -1},
        {"actionResetScale", "ResetScale", false, "", "", -1},
        {"actionDelete_All", "Delete All", false, "", "", -1},
        {"actionReload_All", "Reload All", false, "", "", -1},
        {"actionPrint", "Print", false, "", "", -1},
        {"actionEasy_Mode", "Easy Mode", true, "mode=easy", "menuMode", 0},
        {"actionMachine_Setting", "Printer Settings", false, "", "menuSetting", 0},
        {"actionStartEnd_Gcode", "Start / End G-code", false, "", "menuSetting", 3},
        {"actionReset_Profile", "Reset Profile", false, "", "menuProfile", 5},
        {"actionMy_Printers", "My Printers", false, "", "menuDevice", 0},
        {"actionAdd_My_Printer", "Add Network Printer", false, "", "menuDevice", 1},
        {"actionAdd_IP_Address", "Find printer by IP address", false, "", "menuDevice", 3},
        {"actionImport_Profile", "Import Profile", false, "", "menuProfile", 2},
        {"actionExport_Profile", "Export Profile", false, "", "menuProfile", 3},
        {"actionLoad_GCode", "Load G-code", false, "", "menuFile", 3},
        {"actionShowAnalysisDlg", "Show AnalysisDlg", false, "", "", -1},
        {"actionAdd_Local_Printer", "Add Local Printer", false, "", "menuDevice", 2},
        {"actionCheck_OpenGL_ver", "OpenGL Version", false, "", "", -1},
        {"actionWeb_Browser", "Web Monitoring", false, "", "menuDevice", 5},
        {"actionImage_Encoding", "Image Encoding", false, "", "", -1},
        {"actionKorean", "한국어", true, "lang=ko", "menuLanguage", 0},
        {"actionEnglish", "English", true, "lang=en", "menuLanguage", 1},
        {"actionChinese", "中文", true, "lang=zh", "menuLanguage", 2},
        {"actionThickness_Overhang", "Thickness / Overhang", false, "", "menuAnalysis", 0},
        {"actionBuild", "Build", false, "", "", -1},
        {"actionProgram_Version", "Program Version", false, "", "", -1},
        {"actionOptimized_Direction", "Optimize Print Direction", false, "", "menuAnalysis", 1},
        {"actionOnline_FAQ", "Online FAQ", false, "", "menuHelp", 2},
        {"actionShortcutInfo", "Shortcut", false, "", "menuHelp", 3},
        {"actionUpdate", "Update", false, "", "menuHelp", 5},
        {"actionInformation", "Information", false, "", "menuHelp", 6},
        {"actionMode", "Mode", false, "", "", -1},
        {"actionAdvanced_Mode", "Advanced Mode", true, "mode=advanced", "menuMode", 1},
        {"actionCelsius", "Celsius", true, "temperatureUnit=C", "menuTemperature", 0},
        {"actionFahrenheit", "Fahrenheit", true, "temperatureUnit=F", "menuTemperature", 1},
        {"actionPosition", "Move", false, "", "menuAction", 1},
        {"actionScale", "Scale", false, "", "menuAction", 2},
        {"actionRotation", "Rotation", false, "", "menuAction", 3},
        {"actionNormal_Viewer", "Normal Viewer", false, "", "menuAction", 5},
        {"actionEdit_Support", "Edit Support", false, "", "menuAction", 6},
        {"actionLayer_Viewer", "Layer Viewer", false, "", "menuAction", 7},
        {"actionPrint_2", "Print", false, "", "menuFile", 6},
        {"actionHome", "Home", false, "", "menuAction", 0},
        {"actionSave_model_file", "Save Model", false, "", "menuFile", 1},
        {"actionFrench", "Français", true, "lang=fr", "menuLanguage", 3},
        {"actionSpanish", "Español", true, "lang=es", "menuLanguage", 4},
        {"actionJapanese", "日本語", true, "lang=ja", "menuLanguage", 5},
        {"actionReplication_Print", "Replication Print", true, "", "menuDevice", 7},
        {"actionCartridge_Information", "Cartridge Information", false, "", "menuSetting", 1},
        {"actionGerman", "Deutsch", true, "lang=de", "menuLanguage", 6},
        {"actionCustom_Profile", "Custom Profile", false, "", "menuProfile", 0},
    };
    // Guards the table itself: together with the count of named direct child actions below, a row
    // missing from or added to either side fails the test.
    ASSERT_EQ(std::size(rows), 60u);

    // The form's actions are the window's direct children; the view and the mode group own
    // their own.
    QStringList formActions;
    // Actions without an object name are skipped, so only the named form actions are counted
    // against the table.
    for (const QAction* action :
         window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!action->objectName().isEmpty()) formActions << action->objectName();
    }
    EXPECT_EQ(formActions.size(), 60);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* action = window->findChild<QAction*>(row.name);
        ASSERT_NE(action, nullptr);
        // The parent must be the window itself, not a menu or group that also happens to hold the
        // action.
        EXPECT_EQ(action->parent(), window.get());
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(action->isCheckable(), row.checkable);
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_TRUE(action->icon().isNull());
        // Every row is checked against all three property names. For "lang=ko" the expected values
        // are "ko" for lang and empty for mode and temperatureUnit, so an action carrying a stray
        // property also fails; an unset property reads as an empty string.
        for (const char* property : {"lang", "mode", "temperatureUnit"}) {
            const QString expected = QString(row.property).startsWith(QString(property) + "=")
                                         ? QString(row.property).section('=', 1)
                                         : QString();
            EXPECT_EQ(action->property(property).toString(), expected) << property;
        }
        // Rows with an empty menu name stand for actions that must not be attached to any widget
        // at all.
        if (row.menu[0] == '\0') {
            // Out of every menu and widget: the user never reaches it.
            EXPECT_TRUE(action->associatedWidgets().isEmpty());
        } else {
            auto* menu = window->findChild<QMenu*>(row.menu);
            ASSERT_NE(menu, nullptr);
            // The index is taken from menu->actions(), which includes separators, matching the
            // table's position column.
            EXPECT_EQ(menu->actions().indexOf(action), row.position);
            // Exactly one associated widget, the menu, so the action is not also on a toolbar or a
            // second menu.
            EXPECT_EQ(action->associatedWidgets(), QList<QWidget*>{menu});
        }
    }

    // Texts that stand for themselves also as icon text and tool tip.
    for (const char* name : {"actionShowAnalysisDlg", "actionJapanese", "actionGerman"}) {
        // These names are all rows of the table above, so each lookup has already been checked for
        // a match.
        auto* action = window->findChild<QAction*>(name);
        EXPECT_EQ(action->iconText(), action->text()) << name;
        EXPECT_EQ(action->toolTip(), action->text()) << name;
    }

    // Hidden, disabled and exclusive entries.
    EXPECT_FALSE(window->ui.actionSlice->isVisible());
    EXPECT_FALSE(window->ui.actionReplication_Print->isVisible());
    EXPECT_FALSE(window->ui.actionNormal_Viewer->isEnabled());
    EXPECT_FALSE(window->ui.actionShowAnalysisDlg->isEnabled());
    // The mode group is reached through the Easy Mode action, and must be owned by the window and
    // hold exactly the two mode actions in this order.
    QActionGroup* modes = window->ui.actionEasy_Mode->actionGroup();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->parent(), window.get());
    EXPECT_TRUE(modes->isExclusive());
    EXPECT_EQ(modes->actions(),
              (QList<QAction*>{window->ui.actionEasy_Mode, window->ui.actionAdvanced_Mode}));
}

TEST_F(MainWindowFormTest, MenusStandInTheirOrderWithTheirSeparators) {
    // The menu bar's entries are read as plain texts, so submenu titles appear without the ">"
    // that entries() adds.
    QStringList bar;
    for (const QAction* action : window->menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, (QStringList{"File", "Mode", "Profile", "Settings", "View", "Printer",
                                "Analysis", "Help"}));
    EXPECT_EQ(window->menuBar(), window->ui.menuBar);
    // The bar spans the window's full width.
    EXPECT_EQ(window->ui.menuBar->geometry().width(), window->width());

    // QMap iterates in key order, not in the order written here; each menu is compared on its own,
    // so the order does not matter.
    const QMap<QString, QStringList> menus = {
        {"menuFile", {"Load Model", "Save Model", "|", "Load G-code", "Save G-code", "|", "Print"}},
        {"menuMode", {"Easy Mode", "Advanced Mode"}},
        {"menuProfile",
         {"Custom Profile", "|", "Import Profile", "Export Profile", "|", "Reset Profile"}},
        {"menuSetting", {"Printer Settings", "Cartridge Information", "|", "Start / End G-code"}},
        {"menuAction",
         {"Home", "Move", "Scale", "Rotation", "|", "Normal Viewer", "Edit Support",
          "Layer Viewer"}},
        {"menuDevice",
         {"My Printers", "Add Network Printer", "Add Local Printer", "Find printer by IP address",
          "|", "Web Monitoring", "|", "Replication Print"}},
        {"menuAnalysis", {"Thickness / Overhang", "Optimize Print Direction"}},
        {"menuHelp",
         {"Language>", "Temperature Unit>", "Online FAQ", "Shortcut", "|", "Update",
          "Information"}},
        {"menuLanguage", {"한국어", "English", "中文", "Français", "Español", "日本語", "Deutsch"}},
        {"menuTemperature", {"Celsius", "Fahrenheit"}},
    };
    for (auto it = menus.cbegin(); it != menus.cend(); ++it) {
        auto* menu = window->findChild<QMenu*>(it.key());
        ASSERT_NE(menu, nullptr) << it.key().toStdString();
        EXPECT_EQ(entries(menu), it.value()) << it.key().toStdString();
    }
    // Both submenus are owned by the Help menu, matching their "Language>" and "Temperature Unit>"
    // entries there.
    EXPECT_EQ(window->ui.menuLanguage->parent(), window->ui.menuHelp);
    EXPECT_EQ(window->ui.menuTemperature->parent(), window->ui.menuHelp);

    // What the Printer menu shows ends with "Web Monitoring": the replication entry is hidden.
    QString lastShown;
    // Visible separators are skipped, so the separator before the hidden Replication Print entry
    // does not count as the last shown entry.
    for (const QAction* action : window->ui.menuDevice->actions()) {
        if (action->isVisible() && !action->isSeparator()) lastShown = action->text();
    }
    EXPECT_EQ(lastShown, "Web Monitoring");
}

// Save Model, Save G-code and the Analysis menu need a model; Analysis also an editable view.
TEST_F(MainWindowFormTest, MenuStateFollowsTheModelsAndTheView) {
    // The fourth value checks the menu bar's entry for Analysis (its menuAction) as well as the
    // menu itself, since the two are enabled separately.
    const auto state = [this]() {
        return std::make_tuple(window->ui.actionSave_model_file->isEnabled(),
                               window->ui.actionSave_GCode->isEnabled(),
                               window->ui.menuAnalysis->isEnabled(),
                               window->ui.menuAnalysis->menuAction()->isEnabled());
    };
    EXPECT_EQ(state(), std::make_tuple(false, false, false, false));

    // Each change below is followed by an explicit updateMenuState() call before the state is
    // read.
    window->m_Scene.appendVolume(zelkVolume());
    window->updateMenuState();
    EXPECT_EQ(state(), std::make_tuple(true, true, true, true));

    // The layer view, then the colour-by-layer switch in the normal view: no analysis.
    window->ui.normalViewer->setChecked(false);
    window->ui.layerViewer->setChecked(true);
    window->updateMenuState();
    EXPECT_EQ(state(), std::make_tuple(true, true, false, false));
    window->ui.layerViewer->setChecked(false);
    window->ui.normalViewer->setChecked(true);
    // Toggling the switch a second time at 751 restores the normal view, and with it the analysis
    // entries.
    window->ui.btn_coloredLayer->toggleSwitch();
    window->updateMenuState();
    EXPECT_EQ(state(), std::make_tuple(true, true, false, false));
    window->ui.btn_coloredLayer->toggleSwitch();
    window->updateMenuState();
    EXPECT_EQ(state(), std::make_tuple(true, true, true, true));

    // An empty scene takes every entry back to disabled, the same as at the start.
    window->m_Scene.clear();
    window->updateMenuState();
    EXPECT_EQ(state(), std::make_tuple(false, false, false, false));
}

// The combo box holds five entries with room for a sixth (maxCount 6). Entry i shows the text i+1
// and the picture radiusSize(i+1).png.
TEST_F(MainWindowFormTest, RadiusSizeShowsTheThirdOfFiveEntriesAndTheBrushMatches) {
    QComboBox* radius = window->ui.radiusSize;
    ASSERT_EQ(radius->count(), 5);
    EXPECT_EQ(radius->currentIndex(), 2);
    EXPECT_EQ(radius->currentText(), "3");
    EXPECT_EQ(radius->maxCount(), 6);
    EXPECT_EQ(radius->maxVisibleItems(), 6);
    EXPECT_EQ(radius->iconSize(), QSize(14, 14));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(radius->itemText(i), QString::number(i + 1));
        // The icon is drawn at 14 by 14, the combo's icon size, and compared in ARGB32 so that
        // format differences do not count as a mismatch.
        const QImage shown = radius->itemIcon(i).pixmap(QSize(14, 14)).toImage();
        const QImage image(QStringLiteral(":/tavinP/Resources/radiusSize%1.png").arg(i + 1));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
    }
    // Entry "3" paints 4 x 2 + 4 cells around the pointer.
    EXPECT_EQ(window->m_Processor.supportEditLayer.brushRadius, 12);
}

// Answers every text of the form's context with a marked copy of its key.
class MarkingTranslator : public QTranslator {
public:
    // Only the context "tavinPClass" is marked. Returning a null string for any other context lets
    // Qt fall through to the next translator or to the source text, so texts from other contexts
    // stay as they were.
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        return qstrcmp(context, "tavinPClass") == 0 ? "T:" + QString::fromUtf8(sourceText)
                                                    : QString();
    }
    // A QTranslator without a loaded file reports itself empty, and installTranslator then returns
    // false; reporting not empty lets the assert at 831 pass.
    bool isEmpty() const override { return false; }
};

// Checked, enabled and visible states of the form's actions, buttons and menus, and the combo
// index: what a re-translation must leave alone.
QMap<QString, QString> formStates(tavinP& window) {
    // Keyed by object name: three flags per action and per button, the enabled flag per menu, and
    // the combo's index.
    QMap<QString, QString> states;
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->objectName().isEmpty()) continue;
        states[action->objectName()] = QString("%1%2%3")
                                           .arg(action->isChecked())
                                           .arg(action->isEnabled())
                                           .arg(action->isVisible());
    }
    // Buttons use isHidden rather than isVisible: the fixture never shows the window, so isVisible
    // would be false for every widget, while isHidden still records an explicit hide.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        states[button->objectName()] = QString("%1%2%3")
                                           .arg(button->isChecked())
                                           .arg(button->isEnabled())
                                           .arg(button->isHidden());
    }
    for (const QMenu* menu : window.findChildren<QMenu*>())
        states[menu->objectName()] = QString::number(menu->isEnabled());
    // The combo's index is stored under its own key, alongside the button and action states.
    states["radiusSize"] = QString::number(window.ui.radiusSize->currentIndex());
    return states;
}

// Changes states away from their start values, retranslates through the marking translator, then
// checks that only texts changed and that a plain retranslation brings the English back.
TEST_F(MainWindowFormTest, RetranslationChangesTextsOnly) {
    Ui_tavinPClass& ui = window->ui;
    // States away from the start values, so that a reset would show.
    ui.actionAdvanced_Mode->setChecked(true);
    ui.actionKorean->setChecked(true);
    ui.actionFahrenheit->setChecked(true);
    ui.actionHome->setEnabled(false);
    ui.radiusSize->setCurrentIndex(4);
    ui.normalViewer->setChecked(false);
    ui.editViewer->setChecked(true);
    ui.MoveLine->setChecked(false);
    // A label text set here shows whether retranslateUi resets it; the list at 867 expects it
    // empty afterwards.
    ui.printingMode->setText("Advanced Mode");
    // The snapshot is taken after the changes above, so a reset to start values would differ from
    // it.
    const QMap<QString, QString> before = formStates(*window);
    const QString layerLabel = ui.lab_coloredLayer->text();

    // The translator is installed only for the one retranslateUi call and removed at once, so the
    // second call at 878 runs without the "T:" marks.
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    ui.retranslateUi(window.get());
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(formStates(*window), before);
    EXPECT_EQ(ui.radiusSize->currentIndex(), 4);

    // Translated: action texts, menu titles, tool tips and the two label texts.
    EXPECT_EQ(ui.actionLoad_model_file->text(), "T:Load Model");
    EXPECT_EQ(ui.actionReplication_Print->text(), "T:Replication Print");
    EXPECT_EQ(ui.menuFile->title(), "T:File");
    EXPECT_EQ(ui.menuTemperature->title(), "T:Temperature Unit");
    EXPECT_EQ(ui.loadIcon->toolTip(), "T:Open 3D model");
    EXPECT_EQ(ui.settingIcon->toolTip(), "T:Settings");
    EXPECT_EQ(ui.isometric->toolTip(), "T:Isometric");
    EXPECT_EQ(ui.rotate->toolTip(), "T:Rotation");
    EXPECT_EQ(ui.radiusSizeTxt->toolTip(), "T:EditSliderHintA");
    EXPECT_EQ(ui.radiusSize->toolTip(), "T:EditSliderHintA");
    EXPECT_EQ(ui.lab_coloredLayer->toolTip(), "T:colored_layer_viewer_tooltip");
    EXPECT_EQ(ui.frame_9->toolTip(), "T:colored_layer_viewer_tooltip");
    EXPECT_EQ(ui.MoveLineTxt->text(), "T:Show travel path");
    // The rich-text label is translated as a whole, so the mark sits before its "<html>" and the
    // markup keeps the two-line "Radius<br/>Size".
    EXPECT_TRUE(ui.radiusSizeTxt->text().startsWith("T:<html>"));
    EXPECT_TRUE(ui.radiusSizeTxt->text().contains("Radius<br/>Size"));

    // Fixed texts stay as they are.
    EXPECT_EQ(ui.actionIsometric->text(), "Isometric");
    EXPECT_EQ(ui.actionSlice->text(), "Slice");
    EXPECT_EQ(ui.actionKorean->text(), "한국어");
    EXPECT_EQ(ui.actionGerman->toolTip(), "Deutsch");
    EXPECT_EQ(ui.lab_coloredLayer->text(), layerLabel);
    // The normal view, applied at the end of construction, wrote the switch's label in white.
    EXPECT_EQ(layerLabel, "<p align=center><span style=color:#ffffff;>Layer Color</span></p>");
    // The switch keeps its placeholder text, and the title is not marked either.
    EXPECT_EQ(ui.btn_coloredLayer->text(), "PushButton");
    EXPECT_EQ(window->windowTitle(), "VELTA Vudodad");

    // "none" texts are emptied; the logo label keeps its picture.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.ci, ui.loadIcon, ui.settingIcon, ui.printingMode, ui.isometric, ui.front, ui.top,
             ui.left, ui.right, ui.printString, ui.Button_SelectCartridge, ui.normalViewer,
             ui.editViewer, ui.layerViewer, ui.move, ui.scale, ui.rotate, ui.print, ui.MoveLine}) {
        // Read through the "text" property so that labels and buttons can be checked alike.
        const QString text = widget->property("text").toString();
        EXPECT_TRUE(text.isEmpty())
            << widget->objectName().toStdString() << ": " << text.toStdString();
    }
    // The emptied text of ci leaves its pixmap in place.
    EXPECT_FALSE(ui.ci->pixmap(Qt::ReturnByValue).isNull());

    // Without the translator the English wording returns.
    ui.retranslateUi(window.get());
    EXPECT_EQ(ui.actionLoad_model_file->text(), "Load Model");
    // The tool tip is neither marked nor the bare key "EditSliderHintA". Its English wording
    // therefore comes from a translation that is still installed after the marking translator is
    // removed.
    EXPECT_FALSE(ui.radiusSizeTxt->toolTip().startsWith("T:"));
    EXPECT_NE(ui.radiusSizeTxt->toolTip(), "EditSliderHintA");
    // The second retranslation also leaves every state as it was in the snapshot.
    EXPECT_EQ(formStates(*window), before);
}

// The form's buttons show their pictures at their icon sizes: the normal one, the "_grey" one
// when disabled, and for the cartridge button the open-panel picture when selected and on.
TEST_F(MainWindowFormTest, ButtonsShowTheirPictures) {
    // One row per form button: its normal picture, its grey picture (if any) and its square icon
    // size.
    struct Row {
        QAbstractButton* button;
        const char* normal;
        // nullptr means no disabled picture is compared for that button.
        const char* disabled;
        int size;
    };
    const Ui_tavinPClass& ui = window->ui;
    const Row rows[] = {
        {ui.loadIcon, "menu_load", "menu_load_grey", 60},
        {ui.settingIcon, "menu_adjust", "menu_adjust_grey", 60},
        {ui.isometric, "isometric-navy", nullptr, 22},
        {ui.front, "front-navy", nullptr, 22},
        {ui.top, "top-navy", nullptr, 22},
        {ui.left, "left-navy", nullptr, 22},
        {ui.right, "right-navy", nullptr, 22},
        {ui.Button_SelectCartridge, "FilaDown", nullptr, 14},
        {ui.normalViewer, "viewer_normal", "viewer_normal_grey", 30},
        {ui.editViewer, "viewer_edit", "viewer_edit_grey", 32},
        {ui.layerViewer, "viewer_layer", "viewer_layer_grey", 30},
        {ui.move, "icon_move", "icon_move_grey", 30},
        {ui.scale, "icon_scale", "icon_scale_grey", 30},
        {ui.rotate, "icon_rotate", "icon_rotate_grey", 30},
        {ui.print, "icon_print", "icon_print_grey", 35},
    };
    // Compared premultiplied, as pixmaps keep them: fully transparent pixels lose their colour.
    const auto picture = [](const char* name) {
        return QImage(QStringLiteral(":/tavinP/Resources/%1.png").arg(name))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Draws the button's icon at the button's own icon size in the requested mode and state, so a
    // picture stored at another size would not match.
    const auto shown = [](const QAbstractButton* button, QIcon::Mode mode, QIcon::State state) {
        return button->icon()
            .pixmap(button->iconSize(), mode, state)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button->objectName().toStdString());
        // Every icon size is square, so one number per row covers both width and height.
        EXPECT_EQ(row.button->iconSize(), QSize(row.size, row.size));
        EXPECT_EQ(shown(row.button, QIcon::Normal, QIcon::Off), picture(row.normal));
        if (row.disabled) {
            EXPECT_EQ(shown(row.button, QIcon::Disabled, QIcon::Off), picture(row.disabled));
        }
    }
    // The cartridge button's selected, checked look is the FilaUp picture, the counterpart of its
    // normal FilaDown.
    EXPECT_EQ(shown(ui.Button_SelectCartridge, QIcon::Selected, QIcon::On), picture("FilaUp"));
    EXPECT_TRUE(ui.Button_SelectCartridge->isCheckable());
    EXPECT_TRUE(ui.Button_SelectCartridge->isChecked());
    // The logo label holds a picture and scales it to the label's size.
    EXPECT_FALSE(ui.ci->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(ui.ci->hasScaledContents());
}

// Every picture the windows name under ":/tavinP/Resources/" is compiled in at the size its
// place shows it; a "_grey" picture is its pair in grey with the same shape.
TEST(InterfaceImages, EveryNamedImageResolvesAtItsSize) {
    // One row per resource picture, with its expected pixel size.
    struct Image {
        const char* name;
        int size;  // width and height, except where height is given
        // Zero stands for "same as size": only ci_ver, at 80 by 40, is not square.
        int height = 0;
    };
    const Image images[] = {
        {"logo", 64},
        {"msg_info", 40},
        {"msg_alert", 40},
        {"msg_error", 40},
        {"msg_confirm", 40},
        {"cancel_white", 24},
        {"ci_ver", 80, 40},
        {"menu_load", 60},
        {"menu_load_grey", 60},
        {"menu_adjust", 60},
        {"menu_adjust_grey", 60},
        {"isometric-navy", 22},
        {"front-navy", 22},
        {"top-navy", 22},
        {"left-navy", 22},
        {"right-navy", 22},
        {"FilaDown", 14},
        {"FilaUp", 14},
        {"radiusSize1", 14},
        {"radiusSize2", 14},
        {"radiusSize3", 14},
        {"radiusSize4", 14},
        {"radiusSize5", 14},
        {"viewer_normal", 30},
        {"viewer_normal_grey", 30},
        {"viewer_edit", 32},
        {"viewer_edit_grey", 32},
        {"viewer_layer", 30},
        {"viewer_layer_grey", 30},
        {"icon_move", 30},
        {"icon_move_grey", 30},
        {"icon_scale", 30},
        {"icon_scale_grey", 30},
        {"icon_rotate", 30},
        {"icon_rotate_grey", 30},
        {"icon_print", 35},
        {"icon_print_grey", 35},
        {"info", 20},
        {"cancel", 10},
        {"open_material", 25},
        {"checkMarker", 12},
        {"linked", 16},
    };
    apptest::AppFolders folders;  // registers the images
    for (const Image& image : images) {
        SCOPED_TRACE(image.name);
        const QImage loaded(QStringLiteral(":/tavinP/Resources/%1.png").arg(image.name));
        ASSERT_FALSE(loaded.isNull());
        // The height falls back to size when none is given.
        EXPECT_EQ(loaded.size(), QSize(image.size, image.height ? image.height : image.size));
        // Only "_grey" pictures go on to be compared with their pair.
        if (!QString(image.name).endsWith("_grey")) continue;
        // chopped(5) removes the five characters of "_grey", so "menu_load_grey" is paired with
        // "menu_load".
        const QImage pair(
            QStringLiteral(":/tavinP/Resources/%1.png").arg(QString(image.name).chopped(5)));
        // The sizes must match before the pixel loop, so that pair.pixel(x, y) stays inside the
        // pair picture.
        ASSERT_EQ(pair.size(), loaded.size());
        bool greyOnly = true;
        bool sameShape = true;
        for (int y = 0; y < loaded.height(); ++y) {
            for (int x = 0; x < loaded.width(); ++x) {
                const QRgb pixel = loaded.pixel(x, y);
                // Grey means red, green and blue are equal in every pixel, transparent ones
                // included.
                greyOnly &= qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
                // Same shape means the alpha of each pixel equals the alpha at the same place in
                // the coloured pair.
                sameShape &= qAlpha(pixel) == qAlpha(pair.pixel(x, y));
            }
        }
        EXPECT_TRUE(greyOnly);
        EXPECT_TRUE(sameShape);
    }
}

}  // namespace
