// The digest of a slicing run's inputs: equal for equal inputs, whatever the view or a run
// wrote back into the models, and different after any change the finished file depends on.

#include "slicer/slice_inputs.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/volume_container.h"

namespace {

// A one-triangle model on cartridge 0.
void addTriangle(VolumeContainer& scene) {
    // The three corners span 10 x 10 mm with one corner raised 5 mm, so the "vertex" case (its z
    // from 5 to 6) changes the mesh itself.
    zelkVolume model;
    for (const auto& p : {Point3d{0, 0, 0}, Point3d{10, 0, 0}, Point3d{0, 10, 5}}) {
        MeshVertex vertex;
        vertex.x = p.x;
        vertex.y = p.y;
        vertex.z = p.z;
        model.vertices.push_back(vertex);
    }
    MeshFace face;
    // The corner indices refer to the three vertices in the order they were pushed.
    face.corners = {{0, 1, 2}};
    model.faces.push_back(face);
    MeshPart part;
    part.faceEnd = 1;
    part.name = QStringLiteral("/models/triangle.stl");
    model.parts.push_back(part);
    scene.appendVolume(std::move(model));
    // The model was moved into the scene, so relink runs on the scene's copy, the last one
    // appended.
    scene.getVolume(scene.count() - 1)->relink();
}

// Holds every input the digest reads as a member, so a case can change any one of them and digest
// again; digest() hands the container and profiles over by pointer each time, so later edits are
// seen.
struct Inputs {
    Inputs() {
        addTriangle(scene);
        profiles.resize(2);
        for (SliceProfile& profile : profiles) profile.setDefaults();
        profiles[0].filament_material = QStringLiteral("PLA");
        profiles[1].filament_material = QStringLiteral("PLA");
        // Two cartridges, matching the two profiles.
        machine.extruder_count.value = 2;
        machine.startCode = "G28\n";
    }
    QByteArray digest() {
        SliceInputs inputs;
        inputs.scene = &scene;
        inputs.profiles = &profiles;
        inputs.common = &common;
        inputs.machine = &machine;
        inputs.colourByLayer = colourByLayer;
        inputs.colourPlan = plan;
        inputs.replication = replication;
        inputs.headerSettings = settings;
        return sliceInputsDigest(inputs);
    }
    VolumeContainer scene;
    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    MachineProfileValues machine;
    bool colourByLayer = false;
    std::vector<CartridgeBand> plan{{-10, 0}, {10000, 0}};
    bool replication = false;
    // Two empty header settings; the "e-mail recipients" case fills the first.
    QStringList settings{QString(), QString()};
};

TEST(SliceInputsDigest, ChangesWithEveryInputTheFileDependsOn) {
    struct Case {
        const char* name;
        std::function<void(Inputs&)> change;
    };
    const Case cases[] = {
        {"second cartridge's material",
         [](Inputs& in) { in.profiles[1].filament_material = "ABS"; }},
        {"a profile setting", [](Inputs& in) { in.profiles[0].print_temperature.value += 5; }},
        {"a common setting", [](Inputs& in) { in.common.layer_height.value = 0.3; }},
        {"machine start code", [](Inputs& in) { in.machine.startCode += "M117\n"; }},
        {"machine number", [](Inputs& in) { in.machine.machine_max_feedrate_X.value += 1; }},
        {"model moved", [](Inputs& in) { in.scene.getVolume(0)->placement.translate(1, 0, 0); }},
        {"model rotated",
         [](Inputs& in) { in.scene.getVolume(0)->placement.rotateWorld(90, 0, 0, 1); }},
        {"model scaled", [](Inputs& in) { in.scene.getVolume(0)->placement.scale(2, 2, 2); }},
        {"vertex", [](Inputs& in) { in.scene.getVolume(0)->vertices[2].z = 6; }},
        {"part cartridge", [](Inputs& in) { in.scene.getVolume(0)->parts[0].cartridgeIndex = 1; }},
        {"second model", [](Inputs& in) { addTriangle(in.scene); }},
        {"support mark", [](Inputs& in) { in.scene.supportGrid.needSupport = {1}; }},
        {"colour by layer on", [](Inputs& in) { in.colourByLayer = true; }},
        {"replication", [](Inputs& in) { in.replication = true; }},
        {"e-mail recipients", [](Inputs& in) { in.settings[0] = "a@example.org"; }},
    };
    // Each case builds its own Inputs, so every change is measured against the untouched defaults
    // and no change carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs inputs;
        const QByteArray before = inputs.digest();
        // A second digest of the same inputs must match the first, so an inequality after the
        // change comes from the change and not from a digest that varies between calls.
        EXPECT_EQ(inputs.digest(), before);
        c.change(inputs);
        EXPECT_NE(inputs.digest(), before);
    }
}

TEST(SliceInputsDigest, StaysForWhatARunWritesBackAndForAnIdlePlan) {
    Inputs inputs;
    const QByteArray before = inputs.digest();
    // A reference to the stored volume, so the writes below reach the scene the digest reads.
    zelkVolume& model = *inputs.scene.getVolume(0);
    // A run's world positions, micrometre positions and layers; the heat-up blocks it builds.
    model.worldVertices.assign(model.vertices.size(), Point3d{1, 2, 3});
    model.vertices[0].ipos = IntPoint3{5, 6, 7};
    model.layers.resize(3);
    inputs.machine.heatUpBeforeStartCode = "M104 S200\n";
    // The plan is read only while colour by layer is on.
    inputs.plan = {{-10, 1}, {20, 0}};
    // None of these writes moves the digest, and the plan's change is ignored while colour by
    // layer is off.
    EXPECT_EQ(inputs.digest(), before);
    inputs.colourByLayer = true;
    const QByteArray on = inputs.digest();
    inputs.plan = {{-10, 0}, {20, 1}};
    // With colour by layer on, moving the cartridge from the first band to the second now changes
    // the digest.
    EXPECT_NE(inputs.digest(), on);
}

}  // namespace
