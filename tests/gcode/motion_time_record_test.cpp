#include "gcode/motion_time_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// The machine file's defaults: feed rates X Y Z E, minimum feed rate, acceleration, max
// accelerations X Y Z E, jerks XY Z E.
MotionTimeEstimator withDefaults() {
    MotionTimeEstimator estimator;
    estimator.setLimits({600, 600, 40, 25, 0.01, 2500, 2500, 2500, 100, 10000, 25, 0.4, 5});
    return estimator;
}

using Kind = MotionTimeStep::Kind;

// One step as the emitter gives it: a move, an E reset, an estimate or seconds added.
MotionTimeStep move(double x, double y, double z, double e, double speed) {
    return {Kind::Plan, x, y, z, e, speed};
}
MotionTimeStep setE(double e) { return {Kind::SetE, e, 0, 0, 0, 0}; }
MotionTimeStep estimate() { return {Kind::Calculate, 0, 0, 0, 0, 0}; }
MotionTimeStep seconds(double s) { return {Kind::AddSeconds, s, 0, 0, 0, 0}; }

using Layer = std::vector<MotionTimeStep>;

// What the emitter adds to the print time when it drives the estimator itself, and the
// estimator's position at the end of every layer.
struct Direct {
    std::vector<double> additions;
    std::vector<std::array<double, 4>> positions;
};

Direct runDirectly(MotionTimeEstimator estimator, const std::vector<Layer>& layers) {
    Direct direct;
    for (const Layer& layer : layers) {
        for (const MotionTimeStep& step : layer) {
            switch (step.kind) {
                case Kind::Plan:
                    estimator.plan(step.x, step.y, step.z, step.e, step.speed);
                    break;
                case Kind::SetE:
                    estimator.position[MotionTimeEstimator::E] = step.x;
                    break;
                case Kind::Calculate:
                    direct.additions.push_back(estimator.calculate());
                    estimator.clearBlocks();
                    break;
                case Kind::AddSeconds:
                    direct.additions.push_back(step.x);
                    break;
            }
        }
        direct.positions.push_back(estimator.position);
    }
    return direct;
}

// The same steps through a recorder, one record per layer, every record worked out on its own
// afterwards (in layer order, as the body's time thread does).
struct Recorded {
    std::vector<double> additions;
    std::vector<std::array<double, 4>> positions;
    std::vector<std::vector<double>> perLayer;
};

Recorded runRecorded(const MotionTimeEstimator& estimator, const std::vector<Layer>& layers) {
    MotionTimeRecorder recorder(estimator);
    std::vector<MotionTimeRecord> records(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        recorder.begin(records[l]);
        for (const MotionTimeStep& step : layers[l]) {
            switch (step.kind) {
                case Kind::Plan:
                    recorder.plan(step.x, step.y, step.z, step.e, step.speed);
                    break;
                case Kind::SetE:
                    recorder.setE(step.x);
                    break;
                case Kind::Calculate:
                    recorder.calculate();
                    break;
                case Kind::AddSeconds:
                    recorder.addSeconds(step.x);
                    break;
            }
        }
        recorder.end();
    }
    Recorded recorded;
    for (const MotionTimeRecord& record : records) {
        std::vector<double> additions;
        MotionTimeEstimator end;
        record.workOut(additions, end);
        recorded.perLayer.push_back(additions);
        recorded.additions.insert(recorded.additions.end(), additions.begin(), additions.end());
        recorded.positions.push_back(end.position);
    }
    return recorded;
}

// Every addition bit for bit and in order, each in the layer that made it, and the position
// every record ends at.
void expectSameAsDirect(const MotionTimeEstimator& estimator, const std::vector<Layer>& layers,
                        const std::vector<std::size_t>& additionsPerLayer) {
    const Direct direct = runDirectly(estimator, layers);
    const Recorded recorded = runRecorded(estimator, layers);
    ASSERT_EQ(recorded.additions.size(), direct.additions.size());
    for (std::size_t i = 0; i < direct.additions.size(); ++i)
        EXPECT_EQ(recorded.additions[i], direct.additions[i]) << "addition " << i;
    ASSERT_EQ(recorded.perLayer.size(), additionsPerLayer.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        EXPECT_EQ(recorded.perLayer[l].size(), additionsPerLayer[l]) << "layer " << l;
        EXPECT_EQ(recorded.positions[l], direct.positions[l]) << "layer " << l;
    }
}

// A square perimeter at height z with extrusion, ending where it began.
Layer perimeter(double z, double& e, double speed) {
    Layer layer;
    layer.push_back(move(10, 10, z, e, 120));  // travel to the start
    const double corners[4][2] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}};
    for (const auto& c : corners) {
        e += 0.8;
        layer.push_back(move(c[0], c[1], z, e, speed));
    }
    return layer;
}

// Layers that each end with their estimate: every record holds its own layer's time.
TEST(MotionTimeRecord, LayersEstimatedAtTheirEndGiveTheDirectTimes) {
    double e = 0;
    std::vector<Layer> layers;
    for (int l = 0; l < 4; ++l) {
        Layer layer = perimeter(0.2 * (l + 1), e, 30 + 10 * l);
        layer.push_back(estimate());
        layers.push_back(layer);
    }
    expectSameAsDirect(withDefaults(), layers, {1, 1, 1, 1});
}

// Moves after a layer's last estimate, and a layer without any, are estimated later with the
// next estimate, from where the estimator stood: nothing is counted twice and the position
// carried over is the one after the moves, not the one of the estimate.
TEST(MotionTimeRecord, StepsAfterAnEstimateCarryOverOnceWithTheirPosition) {
    double e = 0;
    std::vector<Layer> layers;

    Layer first = perimeter(0.2, e, 40);
    first.push_back(estimate());
    // After the estimate: a retraction and a travel up that stay pending.
    first.push_back(move(10, 10, 0.2, e - 1.0, 25));
    first.push_back(move(50, 60, 0.6, e - 1.0, 120));
    layers.push_back(first);

    // A layer with no estimate of its own: an E reset and a few moves.
    Layer second;
    second.push_back(setE(0));
    e = 0;
    second.push_back(move(50, 60, 0.4, e, 80));  // Z only, down
    e += 2;
    second.push_back(move(70, 60, 0.4, e, 35));
    second.push_back(seconds(1.5));
    layers.push_back(second);

    // Two estimates in one layer, the second right after moves that return to an earlier
    // position, and a plan to the present position (no block).
    Layer third = perimeter(0.6, e, 45);
    third.push_back(estimate());
    third.push_back(move(10, 10, 0.6, e, 45));
    e += 0.5;
    third.push_back(move(20, 10, 0.6, e, 45));
    third.push_back(move(20, 10, 0.6, e, 45));
    third.push_back(estimate());
    third.push_back(move(0, 0, 0.8, e, 120));
    layers.push_back(third);

    // The last layer estimates what all earlier ones left pending.
    Layer fourth = perimeter(0.8, e, 50);
    fourth.push_back(estimate());
    fourth.push_back(seconds(0.25));
    layers.push_back(fourth);

    // The second layer's moves count in the third layer's first estimate; its seconds count
    // where they were added.
    expectSameAsDirect(withDefaults(), layers, {1, 1, 2, 2});
}

// A recorder started from an estimator that already moved and has pending blocks (the body
// starts after the start code) takes both over.
TEST(MotionTimeRecord, RecordingStartsFromTheEstimatorsState) {
    MotionTimeEstimator estimator = withDefaults();
    estimator.plan(5, 5, 0.3, 0, 100);
    estimator.plan(5, 5, 0.3, 3, 20);
    double e = 3;
    std::vector<Layer> layers{perimeter(0.3, e, 40), perimeter(0.5, e, 40)};
    layers[1].push_back(estimate());
    expectSameAsDirect(estimator, layers, {0, 1});
}

}  // namespace
