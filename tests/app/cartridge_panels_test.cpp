// The cartridge button's two floating panels on the real window, and the colour-by-layer plan
// reaching the G-code: a pause row on the one-cartridge printer pauses the print at its layer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "model/model_io.h"
#include "scene/colored_layer_dialog.h"
#include "scene/select_cartridge_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"
#include "widgets/icon_dialog.h"

namespace {

// An ASCII STL of a cube with the given edge (mm), a corner at the origin.
QString writeCube(const QString& folder, double e) {
    // The file name is fixed whatever the edge, so each call overwrites the same file in the
    // folder.
    const QString path = folder + QStringLiteral("/cube20.stl");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    // Two outward triangles per face, corners counter-clockwise seen from outside.
    const double faces[6][4][3] = {
        {{0, 0, 0}, {0, e, 0}, {e, e, 0}, {e, 0, 0}}, {{0, 0, e}, {e, 0, e}, {e, e, e}, {0, e, e}},
        {{0, 0, 0}, {e, 0, 0}, {e, 0, e}, {0, 0, e}}, {{0, e, 0}, {0, e, e}, {e, e, e}, {e, e, 0}},
        {{0, 0, 0}, {0, 0, e}, {0, e, e}, {0, e, 0}}, {{e, 0, 0}, {e, e, 0}, {e, e, e}, {e, 0, e}},
    };
    QByteArray text = "solid cube\n";
    const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& face : faces) {
        for (const auto& tri : triangles) {
            text += "  facet normal 0 0 0\n    outer loop\n";
            for (int k = 0; k < 3; ++k) {
                const double* v = face[tri[k]];
                text += QByteArray("      vertex ") + QByteArray::number(v[0]) + ' ' +
                        QByteArray::number(v[1]) + ' ' + QByteArray::number(v[2]) + '\n';
            }
            text += "    endloop\n  endfacet\n";
        }
    }
    file.write(text + "endsolid cube\n");
    return path;
}

// open() always copies both printer models, so tests can switch between them; only the saved
// setting decides which one the window starts with.
class CartridgePanelsTest : public ::testing::Test {
protected:
    void open(const QString& model) {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK310"));
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", model);
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The 20 mm cube standing with its centre at (x, y).
    void addCube(double x, double y) {
        const QString path = writeCube(folders.root(), 20.0);
        ModelIO io;
        ModelIO::ModelList loaded;
        ASSERT_TRUE(io.LoadModel(path, loaded));
        loaded[0]->parts.back().name = path;
        window->m_Scene.appendVolume(*loaded[0]);
        zelkVolume* stored = window->m_Scene.getVolume(window->m_Scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, 10.0);
    }

    // Runs the action with every message box answered OK and recorded; standard output of
    // the engine is kept out of the test log.
    void answered(const std::function<void()>& action) {
        // fflush moves anything still buffered by C stdio into the capture before it is taken and
        // thrown away.
        commonDialog::ScopedModalHook hook([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        ::testing::internal::CaptureStdout();
        action();
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
    }

    void clickCartridgeButton() {
        answered([this] { QTest::mouseClick(window->ui.Button_SelectCartridge, Qt::LeftButton); });
        // The flush lets a panel closed by deleteLater read as null through its QPointer right
        // after the click.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The whole screen with the window and its floating panels, for a person to look at.
    void saveScreen(const QString& name) {
        EXPECT_TRUE(testsupport::settleAndPaint(window.get()));
        const QString folder = QStringLiteral(VELTA_APP_IMAGES_DIR);
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png");
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    QStringList messages;
};

TEST_F(CartridgePanelsTest, PauseRowOnOneCartridgePausesTheGcodeAtItsLayerOnly) {
    open("MK310");
    addCube(105.0, 100.0);
    // The middle row, marked -1, is the pause row. Slicing must move its layer into
    // m_PauseLayerList and keep the other two rows as cartridge bands, as the checks after Slice()
    // require.
    window->m_ColoredLayerList = {{-10, 0}, {50, -1}, {10000, 0}};
    // The switch opens the colour-by-layer table on the normal view.
    answered([this] { window->ui.btn_coloredLayer->toggleSwitch(); });
    ASSERT_TRUE(window->ui.btn_coloredLayer->isOn());
    auto* table = qobject_cast<ColoredLayerDialog*>(window->m_ColoredLayerDlg.data());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->topLayer(), 100);
    EXPECT_EQ(window->m_ColoredLayerList,
              (std::vector<CartridgeBand>{{-10, 0}, {50, -1}, {10000, 0}}));

    bool sliced = false;
    answered([&] { sliced = window->Slice(); });
    ASSERT_TRUE(sliced) << messages.join("|").toStdString();
    EXPECT_EQ(window->m_PauseLayerList, std::vector<int>{50});
    EXPECT_EQ(window->m_CartridgeLayerList, (std::vector<CartridgeBand>{{-10, 0}, {10000, 0}}));
    QFile file(window->m_Processor.finalTempPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    int pauses = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() != "TX\t\t;Pause" && lines[i] != "TX\t\t;Pause\r") continue;
        ++pauses;
        // The writer puts one empty line between the layer comment and the pause.
        int previous = i - 1;
        while (previous > 0 && lines[previous].trimmed().isEmpty()) --previous;
        EXPECT_EQ(i - previous, 2);
        EXPECT_EQ(lines[previous].trimmed(), QByteArray(";LAYER:50"));
    }
    EXPECT_EQ(pauses, 1);
}

// On the two-cartridge model the button opens and then closes the assignment panel; each click
// flushes deferred deletions, so the closed panel's pointer reads null.
TEST_F(CartridgePanelsTest, ButtonTogglesTheAssignmentPanelAndWithTheSwitchTheTable) {
    open("MK320");
    addCube(60.0, 100.0);
    ASSERT_TRUE(window->ui.Button_SelectCartridge->isVisible());
    clickCartridgeButton();
    auto* panel = qobject_cast<SelectCartridgeDialog*>(window->m_SelectCartridgeDlg.data());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NE(panel->body->findChild<QWidget*>("meshFrame_0_0"), nullptr);
    saveScreen(QStringLiteral("cartridge_assignment_panel"));
    clickCartridgeButton();
    EXPECT_TRUE(window->m_SelectCartridgeDlg.isNull());

    // The panel closes when the window moves.
    clickCartridgeButton();
    ASSERT_FALSE(window->m_SelectCartridgeDlg.isNull());
    // settleLayout lets the move be handled before the flushed deletion is checked.
    window->move(window->pos() + QPoint(5, 5));
    ASSERT_TRUE(testsupport::settleLayout(window.get()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->m_SelectCartridgeDlg.isNull());

    // With the switch on the button toggles the colour-by-layer table instead.
    answered([this] { window->ui.btn_coloredLayer->toggleSwitch(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window->m_ColoredLayerDlg.isNull());
    // With the switch on, the table opened by the switch is closed by one click and reopened by
    // the next, while the assignment panel stays closed.
    clickCartridgeButton();
    EXPECT_TRUE(window->m_ColoredLayerDlg.isNull());
    clickCartridgeButton();
    EXPECT_FALSE(window->m_ColoredLayerDlg.isNull());
    EXPECT_TRUE(window->m_SelectCartridgeDlg.isNull());
    saveScreen(QStringLiteral("colour_by_layer_table"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// A printer-model switch closes the two cartridge panels (they list the old printer's
// cartridges); a language change closes every floating panel (built in the old language).
TEST_F(CartridgePanelsTest, ModelSwitchAndLanguageChangeCloseTheFloatingPanels) {
    ASSERT_TRUE(folders.isValid());
    ASSERT_TRUE(folders.addModel("MK310"));
    ASSERT_TRUE(folders.addModel("MK320"));
    ASSERT_TRUE(folders.addModel("MK320", "MK320B"));
    enum class Panel { Assignment, ColourTable, Move };
    enum class Change { TwoCartridgeModel, OneCartridgeModel, Language };
    struct Case {
        const char* name;
        Panel panel;
        Change change;
    };
    // Each case names one panel and one change; the assignment and table cases cover both a
    // two-cartridge and a one-cartridge target model.
    const Case cases[] = {
        {"assignment, other two-cartridge model", Panel::Assignment, Change::TwoCartridgeModel},
        {"colour table, one-cartridge model", Panel::ColourTable, Change::OneCartridgeModel},
        {"colour table, other two-cartridge model", Panel::ColourTable, Change::TwoCartridgeModel},
        {"assignment, language", Panel::Assignment, Change::Language},
        {"colour table, language", Panel::ColourTable, Change::Language},
        {"move panel, language", Panel::Move, Change::Language},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh window on MK320 in English, so a previous case's language
        // or model switch does not carry over.
        window.reset();
        tavinP::writeSetting("model", "MK320");
        tavinP::writeSetting("lang", "en");
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        addCube(60.0, 100.0);

        // Flushes deferred deletions before reading the chosen QPointer, so a panel closed with
        // deleteLater reads as null.
        const auto panel = [&]() -> QWidget* {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            switch (c.panel) {
                case Panel::Assignment:
                    return window->m_SelectCartridgeDlg.data();
                case Panel::ColourTable:
                    return window->m_ColoredLayerDlg.data();
                case Panel::Move:
                    return window->m_IconDialog.data();
            }
            return nullptr;
        };
        switch (c.panel) {
            case Panel::Assignment:
                clickCartridgeButton();
                break;
            case Panel::ColourTable:
                answered([this] { window->ui.btn_coloredLayer->toggleSwitch(); });
                break;
            case Panel::Move:
                QTest::mouseClick(window->ui.move, Qt::LeftButton);
                break;
        }
        ASSERT_NE(panel(), nullptr);
        ASSERT_TRUE(panel()->isVisible());

        switch (c.change) {
            case Change::TwoCartridgeModel:
                // The model switch runs inside answered(), so any message box it raises is
                // answered OK; the language change is triggered directly.
                answered([this] { ASSERT_TRUE(window->setPrinterModel("MK320B", true)); });
                break;
            case Change::OneCartridgeModel:
                answered([this] { ASSERT_TRUE(window->setPrinterModel("MK310", true)); });
                break;
            case Change::Language:
                window->ui.actionGerman->trigger();
                break;
        }
        ASSERT_TRUE(testsupport::settleLayout(window.get()));
        // The panel counts as closed whether it was deleted or only hidden.
        QWidget* left = panel();
        EXPECT_TRUE(left == nullptr || !left->isVisible());
    }
}

}  // namespace
