// The analysis in the 3D view, probed on grabbed frames: thickness outlines red on thin walls
// and blue on thick ones, and the overhang colouring of a bridge's underside. The frames are
// kept under the build folder's images/.

#include <gtest/gtest.h>

#include "tests/analysis/analysis_models.h"
#include "tests/analysis/fake_analysis_host.h"
#include "tests/scene/viewer_fixture.h"

namespace {

class AnalysisFrame : public ShownViewer {
protected:
    // Analyses the view's model and lets the fake window draw it as the panel chooses.
    void analyse(zelkVolume& model) {
        analysis.analyzer.clear();
        analysis.analyzer.setHost(&analysis);
        analysis.analyzer.setModel(&model);
        analysis.analyzer.prepareModel();
        ASSERT_TRUE(analysis.analyzer.calculateThickness());
        analysis.analyzer.calculateFaceNormals();
        analysis.analyzer.updateThicknessColours(0.40);
        analysis.analyzer.updateOverhang(60.0);
        host.analysisShown = true;
        host.analysisFlag = true;
        host.analysed = &model;
        host.analysisDrawer = [this] {
            if (overhang) {
                analysis.analyzer.drawOverhang();
            } else {
                analysis.analyzer.drawThickness();
            }
        };
    }

    // Pixels in the rectangle around a world box's screen corners that are plainly red or blue.
    struct Count {
        int red = 0;
        int blue = 0;
    };
    Count countColours(const QImage& image, const QVector3D& low, const QVector3D& high) {
        QRect area;
        for (int i = 0; i < 8; ++i) {
            const QPoint p = screenOf((i & 1) ? high.x() : low.x(), (i & 2) ? high.y() : low.y(),
                                      (i & 4) ? high.z() : low.z());
            area = area.isNull() ? QRect(p, QSize(1, 1)) : area.united(QRect(p, QSize(1, 1)));
        }
        area = area.intersected(image.rect());
        Count count;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80) ++count.red;
                if (qBlue(pixel) > 150 && qRed(pixel) < 80 && qGreen(pixel) < 80) ++count.blue;
            }
        }
        return count;
    }

    FakeAnalysisHost analysis;
    bool overhang = false;
};

}  // namespace

TEST_F(AnalysisFrame, ThinWallsShowRedOutlinesAndThickWallsBlue) {
    struct Case {
        double wall;
        bool red;
        const char* image;
    };
    for (const Case& c :
         {Case{0.2, true, "analysis_thin_walls"}, Case{2.0, false, "analysis_thick_walls"}}) {
        host.models.clear();
        zelkVolume& box = analysismodels::addHollowBox(host.models, 85.0, 80.0, 40.0, c.wall);
        analyse(box);
        const QImage image = frame(c.image);
        const Count count = countColours(image, QVector3D(85, 80, 0), QVector3D(125, 120, 40));
        // The solid floor and ceiling layers measure across the whole box: blue on both.
        if (c.red) {
            EXPECT_GT(count.red, 500) << c.wall;
            EXPECT_GT(count.red, 4 * count.blue) << c.wall;
        } else {
            EXPECT_GT(count.blue, 500) << c.wall;
            EXPECT_EQ(count.red, 0) << c.wall;
        }
        EXPECT_GT(host.analysisDraws, 0);
    }
}

TEST_F(AnalysisFrame, OverhangShowsTheUndersideOfABridgeRed) {
    zelkVolume& bridge = analysismodels::addBridge(host.models, 90.0, 90.0);
    analyse(bridge);
    overhang = true;
    // Looking up under the deck from the front, just above the plate.
    view->camera()->setPosition(qglviewer::Vec(98.0, 70.0, 2.0));
    view->camera()->lookAt(qglviewer::Vec(98.0, 93.0, 20.0));
    const QImage image = frame(QStringLiteral("analysis_bridge_overhang"));
    // Lit from the camera at a slant: shades of red and blue.
    auto shadeOf = [](QRgb pixel, bool red) {
        const int main = red ? qRed(pixel) : qBlue(pixel);
        const int other = std::max(qGreen(pixel), red ? qBlue(pixel) : qRed(pixel));
        return main > 60 && main > 3 * other;
    };
    const QRgb underside = image.pixel(screenOf(98.0, 93.0, 20.0));
    EXPECT_TRUE(shadeOf(underside, true))
        << qRed(underside) << "," << qGreen(underside) << "," << qBlue(underside);
    // A pillar's front is steep, not overhanging: blue.
    const QRgb pillar = image.pixel(screenOf(92.0, 90.0, 10.0));
    EXPECT_TRUE(shadeOf(pillar, false))
        << qRed(pillar) << "," << qGreen(pillar) << "," << qBlue(pillar);

    // The same view without the panel: no analysis is drawn.
    host.analysisShown = false;
    host.analysisDraws = 0;
    frame(QStringLiteral("analysis_bridge_closed"));
    EXPECT_EQ(host.analysisDraws, 0);
}
