// The shown main window with its 3D view: the columns, the top bar, the printer panel, the
// switch and the printer's plate in the middle, by pixel probes on grabbed windows (kept as PNGs
// under the build folder's tests/app/images); the window as the view's host; what the printer
// model switch changes in the form and the view.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QScreen>
#include <QSignalBlocker>
#include <QTest>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "profiles/machine_profile.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"

namespace {

const QColor kColumn(21, 44, 67);
const QColor kTopBar(208, 208, 208);
const QColor kWhite(255, 255, 255);

// A shown window of the stored printer model.
class ShownWindow {
public:
    explicit ShownWindow(const QString& model) {
        EXPECT_TRUE(folders.isValid());
        EXPECT_TRUE(folders.addModel("MK310"));
        EXPECT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", model);
        window = std::make_unique<tavinP>();
        EXPECT_FALSE(window->startEnded());
        window->show();
        shown = QTest::qWaitForWindowExposed(window.get()) && viewer()->context() &&
                viewer()->context()->isValid();
        // The view's first frame and the layouts' last moves.
        shown = shown && testsupport::settleAndPaint(window.get());
    }

    Viewer* viewer() const { return window->ui.viewer; }

    // The whole window as the display shows it, kept as images/<name>.png. Read from the screen:
    // a widget grab composes the view's frame with its alpha and shows other colours.
    QImage grab(const QString& name) const {
        const QImage image =
            testsupport::shownWindow(window.get()).convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    }

    // The colour at a point of one of the window's widgets.
    QColor at(const QImage& image, const QWidget* widget, const QPoint& point) const {
        return QColor(image.pixel(widget->mapTo(window.get(), point)));
    }

    // The window position of a point on the plate (mm).
    QPoint onPlate(double x, double y, double z = 0.0) const {
        viewer()->camera()->computeProjectionMatrix();
        viewer()->camera()->computeModelViewMatrix();
        const qglviewer::Vec p =
            viewer()->camera()->projectedCoordinatesOf(qglviewer::Vec(x, y, z));
        return viewer()->mapTo(window.get(), QPoint(qRound(p.x), qRound(p.y)));
    }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    bool shown = false;
};

// The brightest and darkest grey level of the 3 x 3 pixels around a point.
std::pair<int, int> greyRange(const QImage& image, const QPoint& point) {
    int low = 255;
    int high = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int grey = qGray(image.pixel(point + QPoint(dx, dy)));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
    }
    return {low, high};
}

// Whether an action is enabled once shown: a hidden action reads as disabled whatever it was
// asked to be.
bool enabledWhenShown(QAction* action) {
    const bool visible = action->isVisible();
    action->setVisible(true);
    const bool enabled = action->isEnabled();
    action->setVisible(visible);
    return enabled;
}

bool near(const QColor& actual, const QColor& expected, int tolerance = 8) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

TEST(MainWindowView, ShownWindowHasItsColumnsBarPanelSwitchAndThePrintersPlate) {
    for (const char* model : {"MK310", "MK320"}) {
        SCOPED_TRACE(model);
        ShownWindow shown(model);
        if (!shown.shown) GTEST_SKIP() << "no OpenGL context on this platform";
        tavinP& window = *shown.window;
        const Ui_tavinPClass& ui = window.ui;
        EXPECT_EQ(window.objectName(), "tavinPClass");
        EXPECT_EQ(window.size(), QSize(1024, 761));
        EXPECT_EQ(window.minimumSize(), QSize(800, 600));
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_EQ(window.windowTitle(), "VELTA Vudodad");
        EXPECT_TRUE(window.acceptDrops());

        const QImage image = shown.grab(QStringLiteral("main_window_%1").arg(model));
        ASSERT_EQ(image.size(), window.size() * window.devicePixelRatioF());

        // The dark blue columns: below the left column's panel, between Print and the sliders.
        EXPECT_EQ(shown.at(image, ui.menubarFrame,
                           QPoint(ui.menubarFrame->width() / 2, ui.menubarFrame->height() - 3)),
                  kColumn);
        const int printBottom = ui.print->geometry().bottom();
        ASSERT_GT(ui.sliderMainFrame->geometry().top() - printBottom, 10);
        EXPECT_EQ(shown.at(image, ui.rightMenuFrame,
                           QPoint(ui.rightMenuFrame->width() / 2, printBottom + 5)),
                  kColumn);
        // The checked normal-view button is drawn pressed in.
        EXPECT_EQ(shown.at(image, ui.normalViewer, QPoint(4, 4)), QColor(110, 110, 110));

        // The grey top bar beside the mode text.
        EXPECT_EQ(shown.at(image, ui.topMenuFrame, QPoint(ui.topMenuFrame->width() / 2, 1)),
                  kTopBar);
        EXPECT_EQ(
            shown.at(image, ui.frame_3, QPoint(ui.frame_3->width() - 3, ui.frame_3->height() / 2)),
            kTopBar);
        EXPECT_EQ(ui.printingMode->text(), "Easy Mode (Normal Speed - Normal Quality print)");

        // The printer panel: a 2-pixel white border with rounded corners on the column.
        const QWidget* panel = ui.currentPrinterFrame;
        const int middle = panel->height() / 2;
        EXPECT_EQ(shown.at(image, panel, QPoint(0, middle)), kWhite);
        EXPECT_EQ(shown.at(image, panel, QPoint(1, middle)), kWhite);
        EXPECT_EQ(shown.at(image, panel, QPoint(panel->width() - 1, middle)), kWhite);
        EXPECT_EQ(shown.at(image, panel, QPoint(3, middle)), kColumn);
        EXPECT_EQ(shown.at(image, panel, QPoint(0, 0)), kColumn);
        EXPECT_EQ(shown.at(image, panel, QPoint(panel->width() / 2, 0)), kWhite);

        // The colour-by-layer switch, off: its light thumb at the left end.
        const QWidget* toggle = ui.btn_coloredLayer;
        EXPECT_TRUE(toggle->isVisible());
        EXPECT_EQ(shown.at(image, toggle, QPoint(toggle->height() / 2, toggle->height() / 2)),
                  QColor(0xd5, 0xd5, 0xd5));

        // The plate of this printer in the middle: a white line every 10 mm over the plate's
        // shade (a fifth of dark grey over the background), up to the bed's right edge and only
        // the background beyond it.
        EXPECT_TRUE(ui.frame->rect().contains(ui.viewer->geometry()));
        const double width = currentMachineProfile.machine_width.value;
        // Halfway between two lines across the plate.
        const double middleY = currentMachineProfile.machine_depth.value / 2.0 - 5.0;
        int lines = 0;
        for (double x = 10.0; x <= width; x += 10.0) {
            const QPoint line = shown.onPlate(x, middleY);
            const QPoint between = shown.onPlate(x - 5.0, middleY);
            ASSERT_TRUE(ui.viewer->geometry().contains(ui.viewer->mapFrom(&window, line)));
            EXPECT_GE(greyRange(image, line).second, 218) << "line at " << x << " mm";
            const auto shade = greyRange(image, between);
            EXPECT_TRUE(shade.first >= 170 && shade.second <= 175)
                << "between lines at " << x - 5.0 << " mm: " << shade.first << ".." << shade.second;
            ++lines;
        }
        EXPECT_EQ(lines, qRound(width / 10.0));
        EXPECT_EQ(greyRange(image, shown.onPlate(width + 5.0, middleY)), std::make_pair(208, 208));
        // The dark front marker under the plate's front edge.
        EXPECT_TRUE(near(QColor(image.pixel(shown.onPlate(width / 2.0, -5.0))), QColor(21, 50, 67)))
            << QColor(image.pixel(shown.onPlate(width / 2.0, -5.0))).name().toStdString();
    }
}

TEST(MainWindowView, WindowIsTheViewsHost) {
    ShownWindow shown("MK320");
    tavinP& window = *shown.window;
    Ui_tavinPClass& ui = window.ui;
    Viewer* view = ui.viewer;

    // Made by the form in its frame, then pointed at the window and set up for the printer.
    EXPECT_EQ(view->objectName(), "viewer");
    EXPECT_EQ(view->parent(), ui.frame);
    EXPECT_EQ(ui.verticalLayout_4->indexOf(view), 0);
    EXPECT_EQ(view->mainWindow, static_cast<SceneHost*>(&window));
    EXPECT_EQ(view->scene(), &window.m_Scene);
    EXPECT_EQ(view->bedSize, QVector3D(230.0f, 200.0f, 190.0f));
    EXPECT_FALSE(view->actionDeleteObject->text().isEmpty());
    EXPECT_EQ(view->objectMenu.actions().isEmpty(), false);
    // The outline shaders were found under the application folder at the first show.
    if (shown.shown) {
        EXPECT_TRUE(view->outlineProgramLinked);
    }

    SceneHost& host = window;
    EXPECT_EQ(host.processor(), &window.m_Processor);
    EXPECT_EQ(host.layerSlider(), ui.layerSlider);
    EXPECT_EQ(host.editSlider(), ui.editSlider);
    EXPECT_EQ(&host.coloredLayerList(), &window.m_ColoredLayerList);
    EXPECT_EQ(host.commonLayerHeight(), window.m_CommonProfile.layer_height.value);
    EXPECT_EQ(host.commonObjectSink(), window.m_CommonProfile.object_sink.value);
    EXPECT_EQ(host.firstCartridgeObjectSink(), window.m_SliceProfiles.front().object_sink.value);
    EXPECT_FALSE(host.isShownAnalysisDialog());
    EXPECT_TRUE(host.loadedGcodePath().isEmpty());

    // The view mode is the checked view button; editing needs the normal view with the switch
    // off.
    struct Case {
        QPushButton* button;
        bool switchOn;
        SceneHost::ViewButton mode;
        bool editable;
    };
    const Case cases[] = {
        {ui.normalViewer, false, SceneHost::ViewButton::Normal, true},
        {ui.normalViewer, true, SceneHost::ViewButton::Normal, false},
        {ui.editViewer, false, SceneHost::ViewButton::Edit, false},
        {ui.layerViewer, false, SceneHost::ViewButton::Layer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        for (QPushButton* button : {ui.normalViewer, ui.editViewer, ui.layerViewer})
            button->setChecked(button == c.button);
        if (ui.btn_coloredLayer->isOn() != c.switchOn) {
            // Only the switch's state is asked here, not the mode change its signal starts.
            const QSignalBlocker quiet(ui.btn_coloredLayer);
            ui.btn_coloredLayer->toggleSwitch();
        }
        EXPECT_EQ(host.checkedViewButton(), c.mode);
        EXPECT_EQ(host.coloredLayerOn(), c.switchOn);
        EXPECT_EQ(window.colourByLayer(), c.switchOn);
        EXPECT_EQ(host.isVolumeEditable(), c.editable);
    }
    EXPECT_FALSE(host.replicationPrintOn());
    ui.actionReplication_Print->setChecked(true);
    EXPECT_TRUE(host.replicationPrintOn());

    // An emptied scene in the view starts the colour-by-layer plan again.
    window.m_ColoredLayerList = {{-10, 0}, {30, 1}, {10000, 0}};
    emit view->resetColoredLayerListSig();
    EXPECT_EQ(window.m_ColoredLayerList, (std::vector<CartridgeBand>{{-10, 0}, {10000, 0}}));
}

// Replication needs two cartridges and starts off; the printer page needs the printer's camera;
// the view shows the new printer's bed.
TEST(MainWindowView, PrinterModelSwitchSetsReplicationWebMonitoringAndTheBed) {
    ShownWindow shown("MK320");
    tavinP& window = *shown.window;
    const Ui_tavinPClass& ui = window.ui;
    ASSERT_TRUE(shown.folders.addModel("MK320", "MK320NOCAM"));
    QFile machine(shown.folders.profileFolder() + "/MK320NOCAM/machine_setting_value.ini");
    ASSERT_TRUE(machine.open(QIODevice::Append));
    machine.write("has_web_camera 0\r\n");
    machine.close();

    EXPECT_TRUE(enabledWhenShown(ui.actionReplication_Print));
    EXPECT_FALSE(ui.actionReplication_Print->isChecked());
    EXPECT_TRUE(ui.actionWeb_Browser->isEnabled());

    ui.actionReplication_Print->setChecked(true);
    ASSERT_TRUE(window.setPrinterModel("MK310", true));
    EXPECT_FALSE(enabledWhenShown(ui.actionReplication_Print));
    EXPECT_FALSE(ui.actionReplication_Print->isChecked());
    EXPECT_FALSE(ui.actionReplication_Print->isVisible());
    EXPECT_TRUE(ui.actionWeb_Browser->isEnabled());
    EXPECT_EQ(ui.viewer->bedSize, QVector3D(210.0f, 200.0f, 195.0f));
    if (shown.shown) {
        const QImage mk310 = shown.grab("main_window_switched_to_MK310");
        // The bed's right edge moved in from 230 to 210 mm.
        EXPECT_GE(greyRange(mk310, shown.onPlate(210.0, 95.0)).second, 218);
        EXPECT_EQ(greyRange(mk310, shown.onPlate(220.0, 95.0)), std::make_pair(208, 208));
    }

    ASSERT_TRUE(window.setPrinterModel("MK320NOCAM", true));
    EXPECT_TRUE(enabledWhenShown(ui.actionReplication_Print));
    EXPECT_FALSE(ui.actionReplication_Print->isChecked());
    EXPECT_FALSE(ui.actionWeb_Browser->isEnabled());
    EXPECT_EQ(ui.viewer->bedSize, QVector3D(230.0f, 200.0f, 190.0f));

    ASSERT_TRUE(window.setPrinterModel("MK320", true));
    EXPECT_TRUE(ui.actionWeb_Browser->isEnabled());
    EXPECT_EQ(ui.printingMode->text(), "Easy Mode (Normal Speed - Normal Quality print)");
}

}  // namespace
