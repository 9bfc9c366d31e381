// Every language of the Language menu on the real window: choosing it turns the menus, the mode
// line, the view's context menu, a message box, the layer view with its print time and the
// settings and printer dialogs (the printer list holding 30 printers) into that language, and no
// label, button, check box or group title is wider than its widget. Every check measures the
// window once its layout has settled. The windows are saved as PNGs
// (images/language_<font set>_<code>_...) for a person to read.
//
// Whether a text fits depends on the font: ctest runs this suite with each font set of
// scripts/fonts (FONTCONFIG_FILE), and the test first makes sure the set it was given is the one
// the window draws with.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "printers/add_ip_address.h"
#include "printers/my_printers.h"
#include "printers/printer_list_file.h"
#include "settingsui/dialogs/profile_setting_easymode_dlg.h"
#include "settingsui/dialogs/profile_setting_machine_dlg.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "tests/app/app_test_support.h"
#include "tests/common/style_options.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"
#include "widgets/icon_dialog.h"

namespace {

using apptest::AppFolders;

using testsupport::GroupBoxOption;
using testsupport::PushButtonOption;

// The font set the test program was given (scripts/fonts/<set>.conf through FONTCONFIG_FILE),
// or "machine" when it sees the machine's own fonts.
QString fontSetName() {
    const QString file = qEnvironmentVariable("FONTCONFIG_FILE");
    return file.isEmpty() ? QStringLiteral("machine") : QFileInfo(file).completeBaseName();
}

// The family each known font set draws the window's sans text and the forms' Arial with.
struct FontSetFamilies {
    const char* set;
    const char* sans;
    const char* arial;
};
const FontSetFamilies kFontSets[] = {{"readme", "DejaVu Sans", "Liberation Sans"},
                                     {"noto-sans", "Noto Sans", "Noto Sans"},
                                     {"dejavu-sans", "DejaVu Sans", "DejaVu Sans"}};

// The texts of the visible labels, buttons, check boxes, tab bars, column titles and combo boxes
// under root that need more room than their widget has, and the lists whose columns do not fit
// their viewport, as "objectName: text". Buttons that show only an icon are left out.
QStringList cutOffTexts(QWidget* root) {
    QStringList cut;
    const auto report = [&cut](QWidget* widget, const QString& text) {
        cut << widget->objectName() + QStringLiteral(": ") + text;
    };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty()) continue;
        // A wrapping label needs its lines' height and its longest word's width, a single-line
        // one its text's width.
        const bool cutOff = label->wordWrap()
                                ? label->heightForWidth(label->width()) > label->height() ||
                                      label->minimumSizeHint().width() > label->width()
                                : label->sizeHint().width() > label->width();
        if (cutOff) report(label, label->text());
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty()) continue;
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QCheckBox*>(button) &&
            !qobject_cast<QRadioButton*>(button))
            continue;
        // A push button's frame takes a few pixels on each side; the text itself must fit.
        const int needed = qobject_cast<QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(button->text()) + 6
                               : button->sizeHint().width();
        if (needed > button->width()) report(button, button->text());
        // The style draws a push button's text into the button's contents rectangle, clipped
        // to it, in the button's font.
        auto* push = qobject_cast<QPushButton*>(button);
        if (push && push->icon().isNull()) {
            const QStyleOptionButton option = PushButtonOption::of(*push);
            const QRect room =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const int drawn =
                QFontMetrics(push->font()).size(Qt::TextShowMnemonic, push->text()).width();
            if (drawn > room.width()) {
                report(push, QStringLiteral("%1 (%2 pixels drawn in %3)")
                                 .arg(push->text())
                                 .arg(drawn)
                                 .arg(room.width()));
            }
        }
    }
    // A group box's title is drawn by its style into the room the style gives it, in the box's
    // font: QPainter::drawText clips the title to that room once the laid-out text is wider.
    for (QGroupBox* box : root->findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(root) || box->title().isEmpty()) continue;
        const QStyleOptionGroupBox option = GroupBoxOption::of(*box);
        const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, box);
        const int drawn =
            QFontMetrics(box->font()).size(Qt::TextShowMnemonic, box->title()).width();
        if (!box->rect().contains(room) || drawn > room.width()) {
            report(box, QStringLiteral("%1 (%2 pixels drawn in %3)")
                            .arg(box->title())
                            .arg(drawn)
                            .arg(room.width()));
        }
    }
    // A tab bar too narrow for its tabs scrolls them, hiding the last ones.
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(root) || bar->count() == 0) continue;
        if (bar->sizeHint().width() > bar->width()) {
            report(bar, QStringLiteral("%1 pixels for %2 wide tabs")
                            .arg(bar->width())
                            .arg(bar->sizeHint().width()));
        }
    }
    // Column titles: a title wider than its column is cut off (the header adds a margin).
    for (QHeaderView* header : root->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(root) || header->orientation() != Qt::Horizontal) continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (header->fontMetrics().horizontalAdvance(title) + 8 > header->sectionSize(section))
                report(header, title);
        }
    }
    // A list whose columns do not fit in its viewport scrolls sideways: a horizontal scroll bar
    // shows, or a column runs past the viewport's right edge and its title is cut there.
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        if (!view->isVisibleTo(root) || qobject_cast<QHeaderView*>(view)) continue;
        if (view->horizontalScrollBar()->isVisible()) {
            report(view, QStringLiteral("horizontal scroll bar over %1 pixels")
                             .arg(view->viewport()->width()));
        }
        for (QHeaderView* header : view->findChildren<QHeaderView*>()) {
            if (!header->isVisibleTo(root) || header->orientation() != Qt::Horizontal) continue;
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section)) continue;
                const int right =
                    header->sectionViewportPosition(section) + header->sectionSize(section);
                if (right > view->viewport()->width()) {
                    report(view,
                           QStringLiteral("%1 ends at %2 in %3 pixels")
                               .arg(header->model()->headerData(section, Qt::Horizontal).toString())
                               .arg(right)
                               .arg(view->viewport()->width()));
                }
            }
        }
    }
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(root) || combo->currentText().isEmpty()) continue;
        // The arrow takes about 20 pixels of the right side.
        if (combo->fontMetrics().horizontalAdvance(combo->currentText()) + 24 > combo->width())
            report(combo, combo->currentText());
    }
    return cut;
}

// The texts of the visible labels, buttons, check boxes and group titles under root that are
// the English source text of a message the language file translates otherwise: English left
// standing where the language has its own words.
QStringList untranslatedTexts(QWidget* root, const QHash<QString, QString>& english) {
    QStringList left;
    const auto check = [&](QWidget* widget, const QString& text) {
        if (!widget->isVisibleTo(root) || text.isEmpty()) return;
        const auto found = english.find(text);
        if (found != english.end() && found.value() != text)
            left << widget->objectName() + QStringLiteral(": ") + text;
    };
    for (QLabel* label : root->findChildren<QLabel*>()) check(label, label->text());
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        check(button, button->text());
    for (QGroupBox* box : root->findChildren<QGroupBox*>()) check(box, box->title());
    return left;
}

class LanguagesWindowTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK320"));
        // The built translations of every language beside the program.
        const QDir built(apptest::buildAppFolder() + "/languages");
        for (const QString& file : built.entryList({"tavinp_*.qm"}, QDir::Files)) {
            const QString target = folders.appFolder() + "/languages/" + file;
            if (!QFile::exists(target)) {
                ASSERT_TRUE(QFile::copy(built.filePath(file), target));
            }
        }
        ASSERT_TRUE(translator.load(built.filePath(QStringLiteral("tavinp_") + code() + ".qm")))
            << "no built translation for " << code().toStdString();
        // Every English source text of the language's file with its translation there.
        QFile file(QStringLiteral(VELTA_SOURCE_DIR "/languages/tavinp_") + code() + ".ts");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                translations.insert(source,
                                    xml.readElementText(QXmlStreamReader::IncludeChildElements));
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        ASSERT_FALSE(translations.isEmpty());
        tavinP::writeSetting("model", "MK320");
        tavinP::writeSetting("lang", "en");
        tavinP::writeSetting("mode", "advanced");
    }

    QString code() const { return QString::fromLatin1(GetParam()); }

    // The language's own text for a key, from its file rather than from the window.
    QString expected(const char* context, const char* source) const {
        const QString text = translator.translate(context, source);
        EXPECT_FALSE(text.isEmpty()) << context << " / " << source;
        return text;
    }

    void save(const QImage& image, const QString& name) const {
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        EXPECT_TRUE(image.save(
            QDir(QStringLiteral(VELTA_APP_IMAGES_DIR))
                .filePath("language_" + fontSetName() + "_" + code() + "_" + name + ".png")));
    }

    // The window as the display shows it once its layout settled and it was painted.
    void saveWindow(QWidget* widget, const QString& name) const {
        const QImage shown = testsupport::shownWindow(widget);
        EXPECT_FALSE(shown.isNull()) << "the layout of " << name.toStdString() << " never settled";
        save(shown, name);
    }

    // The cut-off texts under root, measured once the layout of root's window has settled.
    static QStringList cutOff(QWidget* root) {
        EXPECT_TRUE(testsupport::settleLayout(root->window()))
            << root->objectName().toStdString() << ": the layout never settled";
        return cutOffTexts(root);
    }

    // Shows every page of every tab widget of a dialog in turn: each page is saved and checked
    // for cut-off texts.
    void checkPages(QWidget* dialog, const QString& name) {
        const auto tabWidgets = dialog->findChildren<QTabWidget*>();
        const QStringList cutWhole = cutOff(dialog);
        EXPECT_TRUE(cutWhole.isEmpty()) << cutWhole.join('\n').toStdString();
        saveWindow(dialog, name);
        int number = 0;
        for (QTabWidget* tabs : tabWidgets) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                const QStringList cut = cutOff(tabs->currentWidget());
                EXPECT_TRUE(cut.isEmpty()) << tabs->tabText(page).toStdString() << ":\n"
                                           << cut.join('\n').toStdString();
                saveWindow(dialog, name + "_page" + QString::number(++number));
            }
        }
    }

    template <class T>
    T* shown(tavinP& window) {
        T* found = nullptr;
        const bool appeared = QTest::qWaitFor(
            [&] {
                for (T* dialog : window.findChildren<T*>()) {
                    if (dialog->isVisible()) found = dialog;
                }
                return found != nullptr;
            },
            5000);
        if (!appeared || !QTest::qWaitForWindowExposed(found)) return nullptr;
        return found;
    }

    AppFolders folders;
    QTranslator translator;
    QHash<QString, QString> translations;  // English source text: the language's text
};

TEST_P(LanguagesWindowTest, ChosenLanguageShowsTheWindowMenusAndMessagesInIt) {
    // The fonts are the named set's: otherwise the widths below would be the machine's.
    for (const FontSetFamilies& set : kFontSets) {
        if (fontSetName() != QLatin1String(set.set)) continue;
        EXPECT_EQ(QFontInfo(QApplication::font()).family(), QLatin1String(set.sans));
        EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 10)).family(), QLatin1String(set.arial));
    }
    const bool english = code() == QLatin1String("en");

    tavinP window;
    ASSERT_FALSE(window.startEnded());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QAction* choice = nullptr;
    for (QAction* action : window.ui.menuLanguage->actions()) {
        if (action->property("lang").toString() == code()) choice = action;
    }
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    EXPECT_EQ(tavinP::readSetting("lang"), code());

    // The menu titles, in the language and no longer in English.
    const std::pair<QMenu*, const char*> menus[] = {
        {window.ui.menuFile, "File"},         {window.ui.menuSetting, "Settings"},
        {window.ui.menuDevice, "Printer"},    {window.ui.menuHelp, "Help"},
        {window.ui.menuLanguage, "Language"}, {window.ui.menuAnalysis, "Analysis"}};
    for (const auto& menu : menus) {
        EXPECT_EQ(menu.first->title(), expected("tavinPClass", menu.second));
        if (!english) {
            EXPECT_NE(menu.first->title(), QString::fromLatin1(menu.second));
        }
    }
    EXPECT_EQ(window.ui.actionEasy_Mode->text(), expected("tavinPClass", "Easy Mode"));
    EXPECT_EQ(window.ui.printingMode->text(), expected("tavinP", "Advanced Mode"));
    EXPECT_EQ(window.ui.viewer->actionResetAllSupports->text(),
              expected("Viewer", "Reset all supports"));
    EXPECT_TRUE(window.ui.lab_coloredLayer->text().contains(expected("tavinP", "Layer Color")));
    EXPECT_EQ(QCoreApplication::translate("tavinP", "MainMsgR"), expected("tavinP", "MainMsgR"));
    if (!english) {
        EXPECT_NE(expected("tavinP", "MainMsgR"), "Do you want to quit VELTA Vudodad?");
    }
    // The language names stay in their own languages.
    EXPECT_EQ(window.ui.actionKorean->text(), QStringLiteral("한국어"));
    EXPECT_EQ(window.ui.actionGerman->text(), QStringLiteral("Deutsch"));
    saveWindow(&window, "main_window");
    const QStringList cutInWindow = cutOff(&window);
    EXPECT_TRUE(cutInWindow.isEmpty()) << cutInWindow.join('\n').toStdString();

    // The move, scale and rotate panels beside the tool buttons, with a model to act on.
    window.LoadModelFile(apptest::writeCubeStl(folders.root(), 20.0));
    ASSERT_EQ(window.m_Scene.count(), 1);
    const std::pair<QWidget*, const char*> panels[] = {{window.ui.move, "move_panel"},
                                                       {window.ui.scale, "scale_panel"},
                                                       {window.ui.rotate, "rotate_panel"}};
    for (const auto& panel : panels) {
        QTest::mouseClick(panel.first, Qt::LeftButton);
        ASSERT_FALSE(window.m_IconDialog.isNull()) << panel.second;
        const QStringList cut = cutOff(window.m_IconDialog.data());
        EXPECT_TRUE(cut.isEmpty()) << panel.second << ":\n" << cut.join('\n').toStdString();
        saveWindow(&window, panel.second);
        QTest::mouseClick(panel.first, Qt::LeftButton);
        EXPECT_TRUE(window.m_IconDialog.isNull()) << panel.second;
    }

    // The layer view of the sliced cube: the travel check box's text and the print time in the
    // language, nothing cut off.
    {
        commonDialog::ScopedModalHook boxes([](commonDialog& box) { box.clickOk(); });
        ::testing::internal::CaptureStdout();
        window.setLayerViewerMode();
        ::testing::internal::GetCapturedStdout();
    }
    ASSERT_TRUE(window.ui.layerFrame->isVisible());
    EXPECT_EQ(window.ui.MoveLineTxt->text(), expected("tavinPClass", "Show travel path"));
    // 3 hours 21 minutes: both units in the language's words.
    window.m_Processor.emitter.printTime = 3 * 3600 + 21 * 60 + 5;
    window.showPrintInfo(window.m_Processor.cartridgeTotals, window.m_Processor.cartridgeTotalsA);
    EXPECT_TRUE(window.ui.printString->text().startsWith("3" + expected("tavinP", "hr") + " 21" +
                                                         expected("tavinP", "min") + "  "))
        << window.ui.printString->text().toStdString();
    saveWindow(&window, "layer_view");
    const QStringList cutInLayerView = cutOff(&window);
    EXPECT_TRUE(cutInLayerView.isEmpty()) << cutInLayerView.join('\n').toStdString();
    const QStringList englishInLayerView = untranslatedTexts(&window, translations);
    EXPECT_TRUE(englishInLayerView.isEmpty()) << englishInLayerView.join('\n').toStdString();

    // The quit question, answered No: its text and buttons are in the language.
    QStringList messages, buttons;
    {
        commonDialog::ScopedModalHook hook([&](commonDialog& box) {
            messages << box.messageText();
            for (const char* name : {"buttonYes", "buttonNo"}) {
                auto* button = box.findChild<QPushButton*>(name);
                if (button) buttons << button->text();
            }
            const QStringList cut = cutOff(&box);
            EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            save(box.grab().toImage(), "message_box");
            box.clickNo();
        });
        window.close();
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], expected("tavinP", "MainMsgR"));
    EXPECT_EQ(buttons,
              (QStringList{expected("commonDialog", "Yes"), expected("commonDialog", "No")}));
    ASSERT_TRUE(window.isVisible());

    // The settings dialogs of both modes and the printer dialogs.
    window.ViewProfileSettingMultiDlg();
    QPointer<ProfileSettingMultiDlg> advanced = shown<ProfileSettingMultiDlg>(window);
    ASSERT_FALSE(advanced.isNull());
    EXPECT_TRUE(advanced->findChild<QLabel*>("label_cartridge_profile_setting")
                    ->text()
                    .endsWith(expected("ProfileSettingMultiDlg", "Profile Settings")));
    checkPages(advanced, "advanced_dialog");
    advanced->close();

    window.ViewProfileSettingEasymodeDlg();
    QPointer<ProfileSettingEasymodeDlg> easy = shown<ProfileSettingEasymodeDlg>(window);
    ASSERT_FALSE(easy.isNull());
    EXPECT_EQ(easy->windowTitle(),
              expected("ProfileSettingEasymodeDlg", "Profile Setting - Easy Mode"));
    checkPages(easy, "easy_mode_dialog");
    easy->close();

    window.ViewProfileSettingMachineDlg();
    QPointer<ProfileSettingMachineDlg> machine = shown<ProfileSettingMachineDlg>(window);
    ASSERT_FALSE(machine.isNull());
    checkPages(machine, "machine_dialog");
    const QStringList englishInMachine = untranslatedTexts(machine, translations);
    EXPECT_TRUE(englishInMachine.isEmpty()) << englishInMachine.join('\n').toStdString();
    machine->close();

    // A list of 30 printers, longer than the list shows: with its vertical scroll bar the
    // columns still fit, nothing scrolls sideways.
    QStringList printerLines;
    for (int i = 1; i <= 30; ++i) {
        const bool usb = i % 3 == 0;
        printerLines << (usb ? QStringLiteral("USB") : QStringLiteral("Network"))
                     << QStringLiteral("VELTA MK320 %1").arg(i) << QStringLiteral("MK320")
                     << (usb ? QStringLiteral("VT320%1").arg(i, 6, 10, QLatin1Char('0'))
                             : QStringLiteral("192.168.100.%1").arg(100 + i))
                     << (i == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    ASSERT_TRUE(writePrinterListLines(printerListPath(), printerLines));
    window.ui.actionMy_Printers->trigger();
    QPointer<MyPrinters> printers = shown<MyPrinters>(window);
    ASSERT_FALSE(printers.isNull());
    auto* printerList = printers->findChild<QTreeWidget*>(QStringLiteral("myPrinters"));
    ASSERT_NE(printerList, nullptr);
    EXPECT_EQ(printerList->topLevelItemCount(), 30);
    checkPages(printers, "my_printers");
    EXPECT_TRUE(printerList->verticalScrollBar()->isVisible());
    // Every address is shown whole: the text between the cell's margins.
    const int cellMargin =
        printerList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, printerList) + 1;
    QStringList cutAddresses;
    for (int row = 0; row < printerList->topLevelItemCount(); ++row) {
        const QString address = printerList->topLevelItem(row)->text(MyPrinters::kIP);
        if (printerList->fontMetrics().horizontalAdvance(address) + 2 * cellMargin >
            printerList->header()->sectionSize(MyPrinters::kIP))
            cutAddresses << address;
    }
    EXPECT_TRUE(cutAddresses.isEmpty())
        << printerList->header()->sectionSize(MyPrinters::kIP) << " pixels for "
        << cutAddresses.join(QStringLiteral(", ")).toStdString();
    printers->close();

    window.ui.actionAdd_IP_Address->trigger();
    QPointer<AddIPAddress> byAddress = shown<AddIPAddress>(window);
    ASSERT_FALSE(byAddress.isNull());
    checkPages(byAddress, "add_ip_address");
    byAddress->close();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguagesWindowTest,
                         ::testing::Values("en", "ko", "zh", "fr", "es", "ja", "de"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
