#include "engine/skirt_raft.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/config_settings.h"
#include "engine/engine_budget.h"
#include "engine/support_areas.h"
#include "engine/volume_container.h"
#include "platform/numeric_locale.h"

namespace {

constexpr ClipperLib::JoinType kJoin = ClipperLib::jtMiter;

// The support the first layer prints, opened by the given width: shrunk and grown again, so
// that support features narrower than twice that width drop out.
PolygonSet openedSupportFootprint(VolumeContainer& models, int height, int openWidth) {
    const SupportAreaBuilder builder(models.supportGrid, height);
    if (builder.areas.empty()) return PolygonSet();
    return builder.areas.offset(-openWidth, kJoin).offset(openWidth, kJoin);
}

// Unites every island of every model's first layer, each grown by distance, into area.
PolygonSet uniteFirstLayers(VolumeContainer& models, PolygonSet area, int distance) {
    for (const zelkVolume* model : std::as_const(models).models()) {
        if (model->layers.empty()) continue;
        for (const MeshLayerPart& part : model->layers.front().parts) {
            area = area.unionWith(part.outline.offset(distance, kJoin));
        }
    }
    return area;
}

// Drops the holes of a ring whose area is below 100 line widths squared: the skirt goes
// around such small gaps between models instead of into them. 64-bit: wide raft lines square
// to more than a 32-bit integer holds.
void dropSmallHoles(PolygonSet& ring, int lineWidth) {
    const double bound = -100.0 * static_cast<double>(std::int64_t{lineWidth} * lineWidth);
    ring.erase(std::remove_if(ring.begin(), ring.end(),
                              [bound](const Polygon& polygon) {
                                  const double area = ClipperLib::Area(polygon);
                                  return area < 0.0 && area > bound;
                              }),
               ring.end());
}

}  // namespace

int generateSkirt(VolumeContainer& models, int distance, int lineWidth, int lineCount,
                  int minLength, int supportHeight, const BedRectangle* bed, std::int64_t margin) {
    models.skirt.clear();
    if (lineCount <= 0) return 0;

    PolygonSet base;
    if (!models.wipeTowerLayers.empty()) base = models.wipeTowerFootprint.offset(distance, kJoin);
    const PolygonSet support = openedSupportFootprint(models, supportHeight, lineWidth);
    if (!support.empty()) base = base.unionWith(support.offset(distance, kJoin));
    base = uniteFirstLayers(models, std::move(base), distance);

    PolygonSet ring;
    std::int64_t rings = lineCount;
    // 64-bit: many wide rings would pass what an int holds.
    std::int64_t grow = lineWidth / 2;
    // The rings' length and points so far, kept as they are added rather than recounted.
    std::int64_t length = 0;
    std::int64_t points = 0;
    for (std::int64_t k = 0; k < rings;) {
        ring = ring.unionWith(base.offset(static_cast<double>(grow), kJoin));
        dropSmallHoles(ring, lineWidth);
        for (const Polygon& polygon : ring) {
            length += polygon.length();
            points += static_cast<std::int64_t>(polygon.size());
        }
        models.skirt.insert(models.skirt.end(), ring.begin(), ring.end());
        ++k;
        grow += lineWidth;
        if (k > kSkirtRingBudget || points > kSkirtPointBudget) {
            models.skirt.clear();
            throw EngineBudgetExceeded("skirt");
        }
        if (bed && !insideBed(ring, *bed, margin)) return static_cast<int>(k);
        // One more ring until the skirt is long enough; an empty skirt never gets longer.
        if (length < minLength && length > 0 && k >= rings) ++rings;
    }
    return static_cast<int>(rings);
}

void generateRaftOutline(VolumeContainer& models, int margin, int lineWidth, int towerMargin) {
    PolygonSet outline = uniteFirstLayers(models, PolygonSet(), margin);
    const PolygonSet support = openedSupportFootprint(models, 0, 3 * lineWidth);
    if (!support.empty()) outline = outline.unionWith(support.offset(margin, kJoin));
    if (!models.wipeTowerLayers.empty()) {
        outline =
            outline.unionWith(models.wipeTowerLayers.front().outerRing.offset(towerMargin, kJoin));
    }
    models.raftOutline = std::move(outline);
}

BedRectangle bedRectangle(const ConfigSettings& first, const BedOffsets& offsets) {
    const std::int64_t width = first.machineWidth;
    const std::int64_t depth = first.machineDepth;
    BedRectangle bed;
    if (first.machineCenterIsZero != 0) {
        bed.minX = -width / 2;
        bed.maxX = width / 2;
        bed.minY = -depth / 2;
        bed.maxY = depth / 2;
    } else {
        bed.maxX = width;
        bed.maxY = depth;
    }
    const std::int64_t shiftX = std::int64_t{offsets.x} * 1000;
    const std::int64_t shiftY = std::int64_t{offsets.y} * 1000;
    bed.minX += shiftX;
    bed.maxX += shiftX;
    bed.minY += shiftY;
    bed.maxY += shiftY;
    return bed;
}

std::int64_t bedMargin(int lineWidth) {
    return static_cast<std::int64_t>(std::trunc(lineWidth * std::sqrt(2.0) / 2.0));
}

bool insideBed(const PolygonSet& set, const BedRectangle& bed, std::int64_t margin) {
    for (const Polygon& polygon : set) {
        for (const IntPoint& p : polygon) {
            if (p.X < bed.minX + margin || p.X > bed.maxX - margin || p.Y < bed.minY + margin ||
                p.Y > bed.maxY - margin) {
                return false;
            }
        }
    }
    return true;
}

double estimatedRaftLines(const VolumeContainer& models, const ConfigSettings& raft) {
    if (models.raftOutline.empty()) return 0.0;
    const IntBoundingBox box = models.raftOutline.boundingBox();
    // Lines may run either way: the longer side bounds the count of lines across.
    const double extent =
        static_cast<double>(std::max(box.max.X - box.min.X, box.max.Y - box.min.Y));
    // A spacing of 0 or less fills nothing.
    const auto across = [extent](int spacing) {
        return spacing > 0 ? std::floor(extent / spacing) + 1.0 : 0.0;
    };
    const double surfaceLayers = std::max(0, raft.raftSurfaceLayers);
    // The base is filled in two crossed passes. Double precision: a huge layer count times a
    // fine spacing would overflow a 64-bit count.
    return 2.0 * across(raft.raftLineSpacing) + across(raft.raftInterfaceLineSpacing) +
           surfaceLayers * across(raft.raftSurfaceLineSpacing);
}

namespace {

// The first part of the wipe tower off the bed: its outer square on every layer (the base on
// the first layers), then its inner square. The squares of a layer are those the layer writer
// prints, so a tower wider above its base is found on the layer where it leaves.
OffBed::Part towerOffBed(const VolumeContainer& models, const BedRectangle& bed,
                         std::int64_t margin) {
    constexpr std::size_t kBaseLayers = 5;
    for (std::size_t layer = 0; layer < models.wipeTowerLayers.size(); ++layer) {
        if (!insideBed(models.wipeTowerLayers[layer].outerRing, bed, margin))
            return layer < kBaseLayers ? OffBed::Part::TowerBase : OffBed::Part::TowerOuter;
    }
    for (const WipeTowerLayer& layer : models.wipeTowerLayers) {
        if (!insideBed(layer.innerSquare, bed, margin)) return OffBed::Part::TowerInner;
    }
    return OffBed::Part::None;
}

}  // namespace

bool generatingSkirtRaft(VolumeContainer& models, const std::vector<ConfigSettings>& configs,
                         int adhesionCartridge, const BedOffsets& offsets,
                         const std::function<void(int)>& updateModelBounds, OffBed* offBed) {
    const auto start = std::chrono::steady_clock::now();
    const ConfigSettings& first = configs.front();
    const bool indexValid =
        adhesionCartridge >= 0 && adhesionCartridge < static_cast<int>(configs.size());
    const ConfigSettings& adhesion = indexValid ? configs[adhesionCartridge] : first;
    const bool raft = first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0;
    const BedRectangle bed = bedRectangle(first, offsets);
    const std::int64_t skirtMargin = bedMargin(first.layer0extrusionWidth);

    int skirtRings = 0;
    if (raft) {
        skirtRings = generateSkirt(
            models, first.raftMargin + first.raftBaseLinewidth, first.raftBaseLinewidth,
            first.skirtLineCount, first.skirtMinLength, first.raftBaseThickness, &bed, skirtMargin);
        generateRaftOutline(models, first.raftMargin, adhesion.extrusionWidth,
                            first.wipeTowerRaftMargin);
        // The raft layers print with the adhesion cartridge's settings.
        if (estimatedRaftLines(models, adhesion) > static_cast<double>(kRaftLineBudget))
            throw EngineBudgetExceeded("raft");
    } else {
        skirtRings = generateSkirt(models, first.skirtDistance, first.layer0extrusionWidth,
                                   first.skirtLineCount, first.skirtMinLength,
                                   first.initialLayerThickness, &bed, skirtMargin);
        // A raft outline left from an earlier run is printed by nobody; checking it against
        // the bed would refuse a print without a raft because of where an old raft lay.
        models.raftOutline.clear();
    }
    if (updateModelBounds) updateModelBounds(raft ? 3 : 0);

    const std::int64_t raftMargin = bedMargin(adhesion.raftBaseLinewidth);
    // The tower stands beside the models and can leave the bed as easily as a skirt; the
    // skirt goes around it, so the tower is named first.
    OffBed found;
    found.part = towerOffBed(models, bed, skirtMargin);
    if (found.part == OffBed::Part::None && !insideBed(models.skirt, bed, skirtMargin)) {
        found.part = OffBed::Part::Skirt;
        found.ring = std::max(0, skirtRings - 1);
    }
    if (found.part == OffBed::Part::None && !insideBed(models.raftOutline, bed, raftMargin)) {
        const bool towerShare = raft && !models.wipeTowerLayers.empty() &&
                                !insideBed(models.wipeTowerLayers.front().outerRing.offset(
                                               first.wipeTowerRaftMargin, kJoin),
                                           bed, raftMargin);
        found.part = towerShare ? OffBed::Part::RaftTower : OffBed::Part::Raft;
    }
    if (found.part != OffBed::Part::None) {
        if (offBed) *offBed = found;
        return false;
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    platform::fprintfC(stdout, "generatingSkirtRaft time : %lfsec\n", seconds);
    std::fflush(stdout);
    return true;
}
