// The entry's OpenGL version check and warning box, the look-up of the standard icons after the
// window's first frame, and its answer to a quit signal.

#include "app/program_entry.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/mainwindow/tavinp.h"
#include "tests/app/app_test_support.h"
#include "tests/common/icon_theme_folder.h"
#include "tests/common/test_support.h"

namespace {

TEST(ProgramEntryTest, OnlyAVersionOneOpenGLIsOld) {
    struct Case {
        const char* version;
        bool old;
    };
    const Case cases[] = {
        {"1.4 Mesa 22.3.6", true},
        {"1.1", true},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", false},
        {"2.1 Mesa 22.3.6", false},
        {"10.0", true},  // only the first character counts
        {"", false},
        {" 1.4", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOldOpenGLVersion(QString::fromLatin1(c.version)), c.old) << c.version;
    }
}

TEST(ProgramEntryTest, CurrentContextOfTheDisplayIsNotOld) {
    const QString version = openGLVersionText();
    if (version.isEmpty()) GTEST_SKIP() << "no OpenGL context on this display";
    EXPECT_FALSE(isOldOpenGLVersion(version)) << version.toStdString();
}

TEST(ProgramEntryTest, WarningNamesTheProgramAndHasOneOkButton) {
    QTranslator english;
    ASSERT_TRUE(english.load(apptest::buildAppFolder() + "/languages/tavinp_en.qm"));
    QApplication::installTranslator(&english);
    QWidget parent;
    QString title;
    QString text;
    int buttons = 0;
    apptest::ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    showOldOpenGLWarning(&parent);
    QApplication::removeTranslator(&english);
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(title, "Warning");
    EXPECT_TRUE(text.contains("VELTA Vudodad")) << text.toStdString();
    EXPECT_FALSE(text.contains("%1"));
    EXPECT_EQ(buttons, 1);
}

// Once the window has drawn its first frame, the standard icons are looked up: a dialog opened
// later, when memory may be short, takes them from Qt's cache instead of the theme's files.
TEST(ProgramEntryTest, TheStandardIconsAreLookedUpOnceTheWindowHasDrawn) {
    apptest::AppFolders folders;
    ASSERT_TRUE(folders.isValid());
    ASSERT_TRUE(folders.addModel("MK320"));
    tavinP::writeSetting("model", "MK320");
    testsupport::IconThemeFolder theme({QStringLiteral("document-save"), QStringLiteral("folder")});
    ASSERT_TRUE(theme.isValid());
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    showMainWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The look-up's helper goes once it has run.
    QTRY_VERIFY(!window.findChild<QObject*>(QStringLiteral("standardIconLookUp")));
    ASSERT_TRUE(theme.removeFiles());
    EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).name(),
              "document-save");
    EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_DirIcon).name(), "folder");
}

// A quit signal that comes while a modal loop runs over work behind a progress box: the work
// sees the box's Cancel, even of a box not shown yet; the loop ends, and a question asked while
// its callers unwind returns at once instead of waiting for an answer.
TEST(ProgramEntryTest, AQuitSignalCancelsProgressBoxesAndEndsEveryLoop) {
    const testsupport::Watchdog watchdog("a loop that a quit signal did not end");
    QProgressDialog shown(QStringLiteral("work"), QStringLiteral("Cancel"), 0, 100);
    shown.setWindowModality(Qt::ApplicationModal);
    shown.show();
    QProgressDialog waiting(QStringLiteral("work"), QStringLiteral("Cancel"), 0, 100);
    waiting.setMinimumDuration(60000);
    waiting.setValue(1);
    int cancels = 0;
    for (QProgressDialog* box : {&shown, &waiting})
        QObject::connect(box, &QProgressDialog::canceled, [&cancels] { ++cancels; });

    QEventLoop modal;
    QTimer::singleShot(0, [] { quitOnSignal(nullptr, SIGTERM); });
    modal.exec();
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(shown.wasCanceled());
    EXPECT_TRUE(waiting.wasCanceled());
    QEventLoop question;
    EXPECT_EQ(question.exec(), -1);

    // The application's own loop, run once, makes this test program's loops work again, as the
    // program's end would after its loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QEventLoop again;
    QTimer::singleShot(0, &again, [&again] { again.exit(7); });
    EXPECT_EQ(again.exec(), 7);
}

}  // namespace
