// The small commands of the main window: the about box with its home-page link, the mouse and
// shortcut help, the FAQ page, the hidden OpenGL and program-version entries, the checks of
// the print-direction optimiser and the support brush size.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "app/dialogs/information_dialog.h"
#include "app/dialogs/shortcut_info_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "profiles/machine_profile.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/browser.h"
#include "widgets/common_dialog.h"
#include "widgets/settings_store.h"

namespace {

using apptest::AppFolders;
using apptest::ModalAnswer;

const char* const kDeploymentKeys[] = {"deployment/printerSiteUrl", "deployment/corporateSiteUrl",
                                       "deployment/partnerFaqUrl", "deployment/partnerHomeUrl"};

// Fixture for the help commands. SetUp prepares one model folder, and only open() builds the main
// window, so the about-box tests can build InformationDialog alone without any window. TearDown
// releases the window and then the site keys.
class HelpCommands : public ::testing::Test {
protected:
    // The "model" setting is written before any window exists, so the tavinP made in open() starts
    // with the MK310 model that was just added to the folders.
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK310"));
        tavinP::writeSetting("model", "MK310");
    }
    // The window is destroyed before the deployment keys are removed, so no site setting outlives
    // a test; "lang" and the profile's company value are left as the test set them.
    void TearDown() override {
        window.reset();
        for (const char* key : kDeploymentKeys) settings::remove(QString::fromLatin1(key));
    }

    // Each site gets its own loopback host, so an expected link shows which key it came from. The
    // tests expect the host-only addresses to come back with a trailing "/" and the addresses with
    // a path to come back unchanged.
    void configureSites() {
        settings::write("deployment/printerSiteUrl", "http://127.0.0.2:8102");
        settings::write("deployment/corporateSiteUrl", "http://127.0.0.3:8103");
        settings::write("deployment/partnerFaqUrl", "https://127.0.0.4/partner/faq");
        settings::write("deployment/partnerHomeUrl", "https://127.0.0.5/partner");
    }

    // startEnded must be false for a usable window; the helper then waits until the window is
    // exposed and has settled and painted, so the later action triggers act on a live viewer.
    void open() {
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    }

    // The messages the window shows while f runs, each answered with OK.
    QStringList messagesOf(const std::function<void()>& f) {
        // The hook lasts only for this call. Every commonDialog opened while f runs is recorded in
        // the order it appears and closed with OK, so f never blocks on a modal box.
        QStringList messages;
        commonDialog::ScopedModalHook hook([&messages](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        f();
        return messages;
    }

    AppFolders folders;
    std::unique_ptr<tavinP> window;
};

// Uses the "tavinP" translation context, so the expected text matches what the window shows in any
// language.
QString mainMsg(const char* key) { return QCoreApplication::translate("tavinP", key); }

// Saves a picture of a dialog under the test build folder for a person to look at.
void saveImage(QWidget* dialog, const QString& name) {
    // mkpath creates the folder on the first run, and grab() renders the dialog into a pixmap. A
    // later save under the same name replaces the earlier picture.
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    dialog->grab().save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
}

// The texts of a help table, one "view | key | description" line per grid row that holds a key;
// a view name stands on its group's first row only.
QStringList tableRows(QWidget* frame) {
    // A frame that has no grid layout yields an empty list, which then fails the comparison with
    // the expected table.
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    if (!grid) return {};
    QStringList rows;
    // itemAtPosition also returns a spanning label for every row it covers. For example, "Model"
    // spans the Wheel to Shift + Middle rows but gives text only on its first row, which yields
    // lines such as " | Right | Rotates camera". Rows without any label, such as separators, are
    // dropped.
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        // Set by any label in the row, including a spanning one whose text is not taken, so the
        // continuation rows of a group are still listed.
        bool text = false;
        for (int column = 0; column < 3; ++column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            QString cell;
            if (label) {
                int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(grid->indexOf(label), &r, &c, &rowSpan, &columnSpan);
                if (r == row) cell = label->text();  // a spanning view name counts once
                text = true;
            }
            cells << cell;
        }
        if (text) rows << cells.join(" | ");
    }
    return rows;
}

// Company 0 with "en" selects the printer site. Releasing the current OpenGL context makes the
// about box report an empty OpenGL version.
TEST_F(HelpCommands, TheAboutBoxShowsItsPiecesAndLinksTheHomePage) {
    configureSites();
    settings::write("lang", "en");
    currentMachineProfile.company.value = 0;
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) context->doneCurrent();

    std::vector<QUrl> opened;
    // The hook records URLs instead of starting a browser, so the test can check that clicking the
    // label opened exactly one address.
    SystemBrowser::ScopedHook browser([&opened](const QUrl& url) { opened.push_back(url); });
    QString about;
    QString link;
    ModalAnswer answer([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "InformationDialog");
        EXPECT_EQ(dialog->size(), QSize(350, 280));
        EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
        about = dialog->findChild<QLabel*>("label")->text();
        auto* linkLabel = dialog->findChild<QLabel*>("label_2");
        link = linkLabel->text();
        saveImage(dialog, "about_box_link");
        // Clicking the centre of the link label must open its address through SystemBrowser;
        // Escape then closes the dialog.
        QTest::mouseClick(linkLabel, Qt::LeftButton, {}, linkLabel->rect().center());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    { InformationDialog dialog(nullptr); }
    // Creating and destroying the dialog inside the block above is enough to show it, which is why
    // the answer is checked right after the block.
    EXPECT_TRUE(answer.answered());
    // Without a current context the OpenGL line ends after its label.
    EXPECT_EQ(about, "VELTA Vudodad\n\n\nVersion : " + tavinP::getFileVersion() +
                         "\n\nOpenGL Version : \n\n\nVELTA Vudodad is developed by Talmer.\n\n"
                         "Copyright (c) Talmer. All rights reserved.");
    // The printer site address also serves as the link text.
    EXPECT_EQ(link, "<a href='http://127.0.0.2:8102/'>http://127.0.0.2:8102/</a>");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "http://127.0.0.2:8102/");
}

// Company 2 takes the partner home page in every language. Company 0 takes the corporate site for
// "ko" and the printer site for "de" or an empty language.
TEST_F(HelpCommands, TheHomePageFollowsTheEditionAndTheLanguage) {
    configureSites();
    struct Case {
        int company;
        const char* lang;
        const char* link;
    };
    const Case cases[] = {
        {2, "ko", "https://127.0.0.5/partner"}, {2, "de", "https://127.0.0.5/partner"},
        {0, "ko", "http://127.0.0.3:8103/"},    {0, "de", "http://127.0.0.2:8102/"},
        {0, "", "http://127.0.0.2:8102/"},
    };
    for (const Case& c : cases) {
        currentMachineProfile.company.value = c.company;
        settings::write("lang", c.lang);
        QString link;
        ModalAnswer answer([&](QWidget* dialog) {
            link = dialog->findChild<QLabel*>("label_2")->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
        });
        { InformationDialog dialog(nullptr); }
        // The company and the language are streamed into the failure message so that a failing row
        // of the table can be identified.
        EXPECT_EQ(link, QStringLiteral("<a href='%1'>%1</a>").arg(c.link)) << c.company << c.lang;
    }
    // Without a configured site there is no link to click.
    for (const char* key : kDeploymentKeys) settings::remove(QString::fromLatin1(key));
    currentMachineProfile.company.value = 0;
    // Preset to a non-empty text, so an empty result proves that the callback ran and read an
    // empty label.
    QString link = "unset";
    ModalAnswer answer([&](QWidget* dialog) {
        link = dialog->findChild<QLabel*>("label_2")->text();
        dialog->close();
    });
    { InformationDialog dialog(nullptr); }
    EXPECT_EQ(link, QString());
}

// Skipped where the viewer has no valid context. The version is read with the viewer's context
// current and released before the action runs.
TEST_F(HelpCommands, HelpInformationShowsTheViewsOpenGLVersion) {
    open();
    auto* context = window->ui.viewer->context();
    if (!context || !context->isValid()) GTEST_SKIP() << "no OpenGL context";
    window->ui.viewer->makeCurrent();
    const QString version = QString::fromLatin1(
        reinterpret_cast<const char*>(context->functions()->glGetString(GL_VERSION)));
    ASSERT_FALSE(version.isEmpty());
    window->ui.viewer->doneCurrent();

    QString about;
    ModalAnswer answer([&](QWidget* dialog) {
        about = dialog->findChild<QLabel*>("label")->text();
        saveImage(dialog, "about_box_opengl");
        // Centred on the window.
        EXPECT_LE(
            (dialog->frameGeometry().center() - window->frameGeometry().center()).manhattanLength(),
            4);
        QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
    });
    window->ui.actionInformation->trigger();
    EXPECT_TRUE(answer.answered());
    // The action's about box shows the viewer's version even though the context was released, and
    // the value sits between newlines on its own line.
    EXPECT_TRUE(about.contains("\nOpenGL Version : " + version + "\n")) << about.toStdString();
    EXPECT_TRUE(about.contains("Version : " + tavinP::getFileVersion() + "\n"));

    // The hidden OpenGL entry shows the same text.
    EXPECT_EQ(messagesOf([&] { window->ui.actionCheck_OpenGL_ver->trigger(); }),
              QStringList{version});
    EXPECT_EQ(messagesOf([&] { window->ui.actionProgram_Version->trigger(); }),
              QStringList{"ver : 0.487"});
}

// Two rounds are run. Round one switches to the key tab and leaves with Escape, and round two
// closes with the button, so both exits are covered and the reopened dialog must be back on tab 0.
TEST_F(HelpCommands, TheShortcutHelpListsBothTablesAndOpensOnMouseControl) {
    open();
    // The header comes first; a view name appears only on the first row of its group.
    const QStringList mouse = {
        "View | Key + Mouse Control | Description",
        "Model | Wheel | Zooms camera",
        " | Left double click | Zooms camera to fit the model",
        " | Right | Rotates camera",
        " | Shift + Right | Translates camera",
        " | Middle | Zooms camera to fit the model",
        " | Shift + Middle | Zooms on region for camera",
        "Support Edit | Left | Constructs support on edit plane",
        " | Ctrl + Left | Removes support on edit plane",
        " | Wheel | Zooms camera",
        " | Left double click | Zooms camera to fit the model",
        " | Right | Rotates camera",
        " | Shift + Right | Translates camera",
        " | Middle | Zooms camera to fit the model",
        " | Shift + Middle | Zooms on region for camera",
        "Layer | Wheel | Zooms camera",
        " | Left double click | Zooms camera to fit the model",
        " | Right | Rotates camera",
        " | Shift + Right | Translates camera",
        " | Middle | Zooms camera to fit the model",
        " | Shift + Middle | Zooms on region for camera",
    };
    const QStringList keys = {
        "View | Key | Description",
        "Model | 1 | Show mesh grid",
        " | Delete | Remove the selected model",
        " | M | Merge the selected models",
        " | S | Splits the merged model",
        "Support Edit | 1 | Show mesh grid",
        " | Up | Moves support edit plane up",
        " | Down | Moves support edit plane down",
        "Layer | Up | Moves layer slide bar up",
        " | Down | Moves layer slide bar down",
    };
    // round is streamed into the failure output so that the failing visit can be told apart.
    for (int round = 0; round < 2; ++round) {
        ModalAnswer answer([&](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), "ShortcutInfoDialog");
            EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
            auto* tabs = dialog->findChild<QTabWidget*>("tabWidget");
            ASSERT_TRUE(tabs);
            // Always on "Mouse Control", also after the last visit ended on the other tab.
            EXPECT_EQ(tabs->currentIndex(), 0);
            EXPECT_EQ(tabs->tabText(0), "Mouse Control");
            EXPECT_EQ(tabs->tabText(1), "Shortcut Key");
            EXPECT_EQ(tableRows(dialog->findChild<QWidget*>("frame_2")), mouse);
            EXPECT_EQ(tableRows(dialog->findChild<QWidget*>("frame_3")), keys);
            EXPECT_EQ(dialog->findChild<QLabel*>("label_3")->text(),
                      "Mouse Control / Shortcut Key");
            if (round == 0) saveImage(dialog, "shortcut_help_mouse");
            tabs->setCurrentIndex(1);
            if (round == 0) saveImage(dialog, "shortcut_help_keys");
            if (round == 0) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog->findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
            }
        });
        window->ui.actionShortcutInfo->trigger();
        EXPECT_TRUE(answer.answered()) << round;
    }
}

// With no site keys written, the FAQ action opens nothing and shows the translated "address not
// set" message instead.
TEST_F(HelpCommands, OnlineFaqOpensTheEditionsPageWithTheLanguage) {
    open();
    std::vector<QUrl> opened;
    SystemBrowser::ScopedHook browser([&opened](const QUrl& url) { opened.push_back(url); });
    // No site configured: nothing opens, and the user is told why.
    EXPECT_EQ(messagesOf([this] { window->ui.actionOnline_FAQ->trigger(); }),
              QStringList{QCoreApplication::translate("SystemBrowser", "MSG_webAddressNotSet")});
    EXPECT_TRUE(opened.empty());

    configureSites();
    settings::write("lang", "de");
    // With company 0, the printer site gets "/FAQs?tavin_lang=" plus the language. Once "lang" is
    // removed, the parameter is sent with an empty value.
    window->ui.actionOnline_FAQ->trigger();
    settings::remove("lang");
    window->ui.actionOnline_FAQ->trigger();
    currentMachineProfile.company.value = 2;
    settings::write("lang", "de");
    // Company 2 opens the partner FAQ address unchanged and without a language parameter. Company
    // is then set back to 0 for the tests that follow.
    window->ui.actionOnline_FAQ->trigger();
    currentMachineProfile.company.value = 0;
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].toString(), "http://127.0.0.2:8102/FAQs?tavin_lang=de");
    EXPECT_EQ(opened[1].toString(), "http://127.0.0.2:8102/FAQs?tavin_lang=");
    EXPECT_EQ(opened[2].toString(), "https://127.0.0.4/partner/faq");
}

// There are three states: no model at all, a model with no selection, and a selected model. The
// first two each show one message and print a reason to stdout, and the last shows nothing.
TEST_F(HelpCommands, TheOptimiserNeedsASelectedModel) {
    open();
    // Captures stdout around the trigger, so each call returns the shown messages and stores the
    // printed text in out.
    auto run = [this](QString* out) {
        testing::internal::CaptureStdout();
        const QStringList messages =
            messagesOf([this] { window->ui.actionOptimized_Direction->trigger(); });
        *out = QString::fromStdString(testing::internal::GetCapturedStdout());
        return messages;
    };
    QString out;
    EXPECT_EQ(run(&out), QStringList{mainMsg("MainMsgQ")});
    EXPECT_TRUE(out.contains("no model!\n")) << out.toStdString();

    // A volume is appended but selectedIndex is forced to -1, so the "no selection" branch is the
    // one taken.
    window->m_Scene.appendVolume(zelkVolume());
    window->ui.viewer->selectedIndex = -1;
    EXPECT_EQ(run(&out), QStringList{mainMsg("MainMsgF")});
    EXPECT_TRUE(out.contains("no model selected!\n")) << out.toStdString();

    window->ui.viewer->selectedIndex = 0;
    EXPECT_EQ(run(&out), QStringList());
    EXPECT_FALSE(out.contains("no model")) << out.toStdString();
}

TEST_F(HelpCommands, TheRadiusSizeSetsTheSupportBrush) {
    open();
    // Held by reference, so each check reads the brush radius as updated by the combo box's index
    // change.
    const int& cells = window->m_Processor.supportEditLayer.brushRadius;
    EXPECT_EQ(window->ui.radiusSize->currentIndex(), 2);
    EXPECT_EQ(cells, 12);
    // Each index i gives 4 × (i + 1) cells, for example index 3 gives 16. The last case changes
    // the index back to the default 2, which must restore 12.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 8}, {3, 16}, {4, 20}, {2, 12}};
    for (const auto& c : cases) {
        window->ui.radiusSize->setCurrentIndex(c.first);
        EXPECT_EQ(cells, c.second) << c.first;
    }
}

}  // namespace
