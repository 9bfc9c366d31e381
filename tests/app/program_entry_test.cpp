// The entry's OpenGL version check and warning box.

#include "app/program_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "tests/app/app_test_support.h"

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

}  // namespace
