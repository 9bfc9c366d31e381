#pragma once

// The print-direction optimiser's support estimate: a 400 µm raster of one model's faces from
// above, without slicing. Per cell the heights where faces cross the cell's column are sorted;
// the gaps under downward faces steeper than the support angle give the support material, and
// the steep downward faces themselves, in units of the cell's area, give the overhang. The
// model's whole-micrometre positions and corners must be current. Plain code, GUI thread.

class SupportGrid;
class zelkVolume;

// Fills the grid (the optimiser's own, never the scene's) with the model's hits and returns
// the support cost (µm of gap x 0.001 x 16 per cell); the overhang cost is added to
// overhangCost. Angle in whole degrees, distances in µm; the distances and the everywhere flag
// are only stored in the grid. Faces of zero area have no normal and add no hit. Throws
// std::bad_alloc when memory runs out.
double estimateSupportAndOverhang(SupportGrid& grid, const zelkVolume& model, int supportAngle,
                                  bool everywhere, int xyDistance, int zDistance,
                                  int horizontalExpansion, double& overhangCost);
