#pragma once

// The per-cartridge page over the temporary application tree: made after a printer model is
// loaded (its construction reads the machine profile), filled as the advanced dialog fills it
// and driven through the real widgets.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "profiles/profile_list_file.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "tests/settingsui/profile_tree_fixture.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

class CartridgePageTest : public ProfileTreeTest {
protected:
    // Tabs for printers with several cartridges.
    static constexpr int kMultiNozzleTab = 4;
    static constexpr int kWipeTowerTab = 5;

    void TearDown() override {
        warnings.reset();
        page.reset();
        ProfileTreeTest::TearDown();
    }

    void makePage() {
        warnings.reset();
        page = std::make_unique<ProfileSettingWidget>();
        warnings = std::make_unique<QSignalSpy>(page.get(), &ProfileSettingWidget::warningMessage);
    }

    // As the advanced dialog does: the model's profile names, the working records of
    // cartridge 1 and the common record, then the originals that changes are marked against.
    void fill(bool colorLayerMode = false) {
        page->setProfileNameList(loadProfileList(true, true));
        page->initUIValue(&profiles[0], &common, colorLayerMode);
        page->setOriginalValue(originalProfiles[0]);
        page->setCommonOriginalValue(originalCommon);
    }

    void showTab(int tab) {
        tabs()->setCurrentIndex(tab);
        if (!page->isVisible()) {
            page->show();
            page->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        }
    }

    QTabWidget* tabs() { return w<QTabWidget>("tabWidget_commonProfile"); }

    template <class T>
    T* w(const char* name) {
        T* widget = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Types a value into a box and leaves it with Tab, as a user finishes an edit.
    void typeAndLeave(QAbstractSpinBox* box, const QString& text) {
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Goes into a box and leaves it again without typing.
    void passThrough(QAbstractSpinBox* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
    }

    QStringList warningTexts() const {
        QStringList texts;
        for (const QList<QVariant>& args : *warnings) texts << args.at(0).toString();
        return texts;
    }

    // Widgets painted as changed (the tab widget's frame colour is not a mark).
    QStringList markedWidgets() {
        QStringList marked;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (widget != tabs() && !widget->styleSheet().isEmpty()) marked << widget->objectName();
        }
        return marked;
    }

    std::unique_ptr<ProfileSettingWidget> page;
    std::unique_ptr<QSignalSpy> warnings;
};
