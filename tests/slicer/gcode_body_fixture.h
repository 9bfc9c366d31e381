#pragma once

// A slicing run driven as the main window drives it, up to the G-code body: a printer folder's
// shipped profiles, models placed on its bed, the machine's motion limits, the engine's
// pipeline, the body file opened on the emitter with the window's current tool, the body
// itself and the emitter's closing step.
// The body text and the lines the run printed are kept for the tests. A body write whose
// threads deadlock fails the running test by name (DeadlockWatchdog), each layer passed on to
// the host counting as progress.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_manager.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "slicer/headless_host.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/common/test_support.h"
#include "tests/model/mesh_builders.h"
#include "tests/slicer/deadlock_watchdog.h"

// The headless host that tells a watchdog of each layer the body passes on (its cancel poll).
class WatchedHost : public HeadlessHost {
public:
    bool progressCanceled() override {
        if (watchdog) watchdog->progressed();
        return HeadlessHost::progressCanceled();
    }

    // A watchdog told by the host while it lives, also when the body throws.
    class Watch {
    public:
        explicit Watch(WatchedHost& host) : host_(host) { host_.watchdog = &watchdog_; }
        ~Watch() { host_.watchdog = nullptr; }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        WatchedHost& host_;
        DeadlockWatchdog watchdog_;
    };

private:
    DeadlockWatchdog* watchdog = nullptr;
};

class GcodeBodyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedGlobals = appGlobals;
        savedMachine = currentMachineProfile;
        processor.mainWindow = &host;
        processor.models = &scene;
    }
    void TearDown() override {
        appGlobals = savedGlobals;
        currentMachineProfile = savedMachine;
    }

    // Loads the machine file and the shipped PLA profile of every cartridge of a printer folder
    // ("MK310" one cartridge, "MK320" two).
    void loadPrinter(const char* folder) {
        appGlobals.modelProfileFolder =
            QStringLiteral(VELTA_SOURCE_DIR "/profile/") + QLatin1String(folder) + QLatin1Char('/');
        appGlobals.recentProfileFolder = dir.filePath(QStringLiteral("recent")) + QLatin1Char('/');
        bool loaded = false;
        ::testing::internal::CaptureStdout();
        loaded = ProfileManager(&profiles, &common, &configs).loadAllProfiles("advanced", true);
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded);
        ASSERT_EQ(profiles.size(), static_cast<size_t>(currentMachineProfile.extruder_count.value));
    }

    // Platform adhesion of the print (0 none, 1 skirt, 2 brim, 3 raft), on the common profile
    // and on every cartridge's.
    void setAdhesion(int type) {
        common.platform_adhesion.value = type;
        for (SliceProfile& p : profiles) p.platform_adhesion.value = type;
    }

    // Converts the profiles into engine settings and hands the window's values to the host.
    void convert() {
        ProfileManager(&profiles, &common, &configs).applyToConfigs();
        host.profiles = profiles;
        host.adhesion = common.platform_adhesion.value;
        host.supportCartridge = common.support_cartridge_index.value;
    }

    // A box standing on the plate, in the bed's frame (mm), printed by the cartridge.
    void addBox(double x0, double y0, double x1, double y1, double height, int cartridge = 0) {
        zelkVolume model;
        meshbuild::addBox(model, mm(x0), mm(y0), 0, mm(x1), mm(y1), mm(height));
        meshbuild::finish(model);
        addModel(model, cartridge);
    }
    void addModel(const zelkVolume& model, int cartridge = 0) {
        scene.appendVolume(model);
        zelkVolume* stored = scene.getVolume(scene.count() - 1);
        stored->relink();
        for (MeshPart& part : stored->parts) part.cartridgeIndex = cartridge;
    }
    static std::int64_t mm(double value) { return static_cast<std::int64_t>(value * 1000.0); }

    // Converts, runs the pipeline and writes the body into body. Returns writeGcode's result;
    // false also when the pipeline failed.
    bool slice() {
        loadMachineLimits(processor.emitter);
        convert();
        scene.updateBounds();
        processor.applyConfigSettings(configs);
        body.clear();
        ::testing::internal::CaptureStdout();
        bool ok = processor.processSlice(false);
        if (ok) {
            GcodeEmitter& emitter = processor.emitter;
            emitter.resetState();
            const QString path = dir.filePath(QStringLiteral("body.tempGcodeI"));
            EXPECT_TRUE(emitter.openOutput(path));
            emitter.currentTool = common.platform_adhesion.value == 3
                                      ? common.adhesion_cartridge_index.value
                                      : GcodeEmitter::kNoTool;
            host.firstUse.clear();
            host.slicing = true;
            host.cancelAtPoll = cancelAfterBodyPolls > 0 ? host.polls + cancelAfterBodyPolls : 0;
            {
                WatchedHost::Watch watch(host);
                ok = processor.writeGcode(scene);
            }
            if (ok) {
                EXPECT_TRUE(emitter.closeAndReport());
            }
            body = testsupport::readAll(path).toStdString();
        }
        std::fflush(stdout);
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    // The text of each model layer, from its ";LAYER:<n>" line to the empty lines before the
    // next layer's header; everything before layer 0 (the count line and the raft) in front.
    struct SplitBody {
        std::string front;
        std::vector<std::string> layers;
    };
    SplitBody splitLayers() const {
        SplitBody split;
        std::vector<size_t> starts;
        for (int n = 0;; ++n) {
            const size_t found = body.find("\r\n;LAYER:" + std::to_string(n) + "\r\n",
                                           starts.empty() ? 0 : starts.back());
            if (found == std::string::npos) break;
            starts.push_back(found + 2);
        }
        if (starts.empty()) return split;
        split.front = body.substr(0, starts[0] - 2);
        for (size_t k = 0; k < starts.size(); ++k) {
            const size_t end = k + 1 < starts.size() ? starts[k + 1] - 2 : body.size();
            split.layers.push_back(body.substr(starts[k], end - starts[k]));
        }
        return split;
    }

    QTemporaryDir dir;
    AppGlobals savedGlobals;
    MachineProfile savedMachine;
    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
    WatchedHost host;
    VolumeContainer scene;
    ZELKfffProcessor processor;
    int cancelAfterBodyPolls = 0;  // the body's poll that answers "cancelled"; 0 never
    std::string body;
    std::string printed;
};

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

inline int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
