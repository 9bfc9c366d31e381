#pragma once

// A two-cartridge emitter writing through a real body file (so expectations hold the stored
// CR LF bytes), with round numbers: 0.25 mm of filament per mm of path and mm of width, so a
// 10 mm move at 0.4 mm width extrudes exactly 1 mm.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gcode/gcode_emitter.h"
#include "gcode/layer_path_buffer.h"
#include "tests/common/test_support.h"

class LayerBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("body.tempGcodeI"));
        configure(emitter);
    }

    // The machine limits of the default machine file.
    static std::array<double, MotionTimeEstimator::kLimitCount> defaultLimits() {
        return {600, 600, 40, 25, 0.01, 2500, 2500, 2500, 100, 10000, 25, 0.4, 5};
    }

    static void configure(GcodeEmitter& e) {
        e.resetState();
        e.moveEstimator.setLimits(defaultLimits());
        e.dryRunEstimator.setLimits(defaultLimits());
        e.cartridgeCount = 2;
        e.multiCartridge = true;
        for (int c = 0; c < 2; ++c) {
            e.configureRetraction(2000, 40, 0, 0, 0, c);  // 2 mm at F2400
            e.configureToolChange(10000, 50, 0, 0, c);    // 10 mm at F3000
        }
        e.extrusionPerMm.fill(0.25);
        e.fullFlowExtrusionPerMm = 0.25;
        e.layerThickness = 200;
        e.printSpeed = 60;        // F3600
        e.bottomLayerSpeed = 20;  // F1200
        e.raftBaseSpeed = 15;     // F900
        e.firstLayerLineWidth = 400;
        e.toolChangeLoweringBed = 2000;
        e.printTemperature.fill(210);
        e.standbyTemperature.fill(180);
        e.coolingRate.fill(10.0);
        e.heatingRate.fill(0.4);
        e.firstMovePending = false;
    }

    void open() { ASSERT_TRUE(emitter.openOutput(path)); }

    std::string body() {
        EXPECT_TRUE(emitter.closeOutput());
        return testsupport::readAll(path).toStdString();
    }

    // Travels at 100 mm/s (F6000); travels shorter than 1 mm never retract.
    std::unique_ptr<LayerPathBuffer> makeBuffer(bool spiralize = false) {
        return std::make_unique<LayerPathBuffer>(emitter, std::vector<int>{100, 100},
                                                 std::vector<int>{1000, 1000}, spiralize);
    }

    QTemporaryDir dir;
    QString path;
    GcodeEmitter emitter;
    PathStyle wall0{30, 400, "WALL-OUTER"};  // F1800
    PathStyle wall1{30, 400, "WALL-OUTER"};
    PathStyle fill0{30, 400, "FILL"};
};
