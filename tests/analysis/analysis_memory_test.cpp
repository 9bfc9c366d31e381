// Memory running out in a parallel loop of the analysis: an exception must not leave a parallel
// region (the runtime would end the program), so each loop hands the shortage to the calling
// thread, which raises it where the command turns it into its message.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

#include "analysis/print_direction_optimizer.h"
#include "analysis/support_estimate.h"
#include "analysis/volume_analyzer.h"
#include "base/parallel_guard.h"
#include "engine/config_settings.h"
#include "engine/support_grid.h"
#include "tests/analysis/analysis_models.h"
#include "tests/analysis/fake_analysis_host.h"
#include "tests/common/test_support.h"

namespace {

// The n-th iteration of any guarded loop from now on runs short, until the end of the scope.
class Shortage {
public:
    explicit Shortage(long n) { ParallelMemoryGuard::shortageAtForTesting(n); }
    ~Shortage() { ParallelMemoryGuard::shortageAtForTesting(0); }
    Shortage(const Shortage&) = delete;
    Shortage& operator=(const Shortage&) = delete;
};

}  // namespace

// Each step on a gear sliced into its layers, with the shortage in its first iteration and, in a
// loop over layers, a later one (another thread's, as a rule): the step throws std::bad_alloc on
// the calling thread; the thickness measurement keeps nothing of itself.
TEST(AnalysisMemory, AShortageInAParallelLoopEndsTheStepOnTheCallingThread) {
    SKIP_WITHOUT_SHARED_MODELS();
    FakeAnalysisHost host;
    zelkVolume* gear = analysismodels::addFile(host.scene, QStringLiteral("pinion.stl"), 50, 50);
    ASSERT_NE(gear, nullptr);
    host.analyzer.setHost(&host);
    host.analyzer.setModel(gear);
    testing::internal::CaptureStdout();
    host.analyzer.prepareModel();
    testing::internal::GetCapturedStdout();
    ASSERT_GT(gear->layers.size(), 8u);
    struct Row {
        const char* name;
        std::function<void()> step;
        std::vector<long> iterations;  // where the shortage strikes
    };
    SupportGrid grid;
    const Row rows[] = {
        {"thickness measurement", [&] { host.analyzer.calculateThickness(); }, {1, 3}},
        {"thin-region cost", [&] { PrintDirectionOptimizer::thinRegionCost(*gear); }, {1, 3}},
        {"support estimate",
         [&] {
             double overhang = 0.0;
             estimateSupportAndOverhang(grid, *gear, 60, true, 100, 150, 0, overhang);
         },
         {1}},  // a small mesh is one chunk
    };
    const testsupport::ThreadCount threads(4);
    for (const Row& row : rows) {
        for (const long at : row.iterations) {
            SCOPED_TRACE(testing::Message() << row.name << ", iteration " << at);
            const Shortage shortage(at);
            EXPECT_THROW(row.step(), std::bad_alloc);
        }
    }
    EXPECT_TRUE(host.analyzer.thicknessList().empty());
    // Without a shortage the measurement runs whole again.
    EXPECT_TRUE(host.analyzer.calculateThickness());
    EXPECT_EQ(host.analyzer.thicknessList().size(), gear->layers.size());
}
