#pragma once

// A shown 3D view on a fake window, for the tests that need its GL context. Skips where the
// platform gives no context (no X server); under Xvfb every test runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "scene/viewer.h"
#include "tests/model/mesh_fixtures.h"
#include "tests/scene/fake_scene_host.h"

class ShownViewer : public ::testing::Test {
protected:
    void SetUp() override {
        savedMachine = currentMachineProfile;
        savedGlobals = appGlobals;
        setMachineProfileDefaults(currentMachineProfile);
        appGlobals.applicationFolder = QStringLiteral(VELTA_APP_DIR);
        CartridgeStatus::setUsingCustomColor(false);
        CartridgeStatus::initCartridgeInfo(1);
        view = std::make_unique<Viewer>();
        view->mainWindow = &host;
        view->setMachineSize();
        view->createContextMenu();
        view->resize(640, 480);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()) || !view->context() ||
            !view->context()->isValid()) {
            GTEST_SKIP() << "no OpenGL context on this platform";
        }
    }
    void TearDown() override {
        view.reset();
        currentMachineProfile = savedMachine;
        appGlobals = savedGlobals;
        CartridgeStatus::initCartridgeInfo(1);
    }

    // A box of the given size standing on the plate with its lower corner at (x, y); one part
    // per box, the second box (when given) as part 1 beside the first.
    zelkVolume& addBox(double x, double y, double sx, double sy, double sz,
                       const QString& name = QStringLiteral("box.stl"), double secondSx = 0.0) {
        zelkVolume model;
        meshfixtures::fillBox(model, 0, 0, 0, sx, sy, sz, name);
        if (secondSx > 0.0) {
            zelkVolume second;
            meshfixtures::fillBox(second, sx, 0, 0, secondSx, sy, sz, name);
            model.append(second);
        }
        host.models.appendVolume(model);
        zelkVolume& stored = *host.models.getVolume(host.models.count() - 1);
        stored.relink();
        const double width = sx + secondSx;
        stored.placement.translate(x + width / 2.0, y + sy / 2.0, sz / 2.0);
        stored.placement.refreshSize();
        return stored;
    }

    // Renders a frame (the pick buffer with it) and keeps it as a PNG under the build folder.
    QImage frame(const QString& name) {
        const QImage image = view->grabFramebuffer();
        QDir().mkpath(QStringLiteral(VELTA_SCENE_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    }

    // A mouse move straight to the view (a moved system cursor sends nothing when it already
    // stands there).
    void moveTo(const QPoint& point, Qt::MouseButtons buttons = Qt::NoButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, buttons,
                          modifiers);
        QApplication::sendEvent(view.get(), &event);
    }

    // Widget position of a world point (mm).
    QPoint screenOf(double x, double y, double z) const {
        view->camera()->computeProjectionMatrix();
        view->camera()->computeModelViewMatrix();
        const qglviewer::Vec p = view->camera()->projectedCoordinatesOf(qglviewer::Vec(x, y, z));
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }

    // True when the pixel is the colour lit by some factor between low and high (each channel
    // clamped at 255), within tolerance.
    static bool isShadeOf(QRgb pixel, const QColor& colour, double low = 0.5, double high = 1.4,
                          int tolerance = 6) {
        for (double k = low; k <= high; k += 0.005) {
            const auto near = [&](int actual, int base) {
                return std::abs(actual - std::min(255, static_cast<int>(std::lround(base * k)))) <=
                       tolerance;
            };
            if (near(qRed(pixel), colour.red()) && near(qGreen(pixel), colour.green()) &&
                near(qBlue(pixel), colour.blue())) {
                return true;
            }
        }
        return false;
    }

    MachineProfile savedMachine;
    AppGlobals savedGlobals;
    FakeSceneHost host;
    std::unique_ptr<Viewer> view;
};
