#pragma once

// The arithmetic of the 3D view that needs no OpenGL: bed grid, camera limits, the drag's
// ray-plane step, unprojection, the fixed camera of the offscreen images, the outline colour
// and thickness, the colour bands by layer and the model-name overlay. Lengths in millimetres.

#include <QGLViewer/vec.h>

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <functional>
#include <optional>
#include <vector>

#include "engine/engine_values.h"

namespace viewgeom {

// Grid lines across one side of the bed: (millimetres + 9) / cell in single precision,
// truncated (210 mm with 10 mm cells gives 21).
int gridLineCount(int millimetres, float cell);

// The camera's z-clipping coefficient after ResetCamera: 2 * height / 100 in integer division
// (195 mm gives 3, 300 mm gives 6).
int resetZClippingCoefficient(int machineHeight);

// How far the camera must move along its view direction after a zoom so that its distance d to
// the pivot stays between minimum and maximum: d - maximum beyond the far limit, d - minimum
// inside the near one, else 0.
float wheelCorrection(float d, float minimum, float maximum);

// Width in pixels of the outline band: 0.7 at the far camera limit, 2.0 at the near one.
float outlineThickness(float d, float maxDistance, float minDistance);

// The outline colour for a base colour, opaque: hue turned by 152 degrees, saturation at least
// 200 and lightness within 80..140; the fallback (255, 50, 50) for a grey base.
QColor outlineColour(const QColor& base);

// Where a ray meets the horizontal plane z = planeZ. None when the ray runs (nearly) parallel
// to the plane, meets it behind its origin, or gives a point that is not finite: a drag then
// moves nothing.
std::optional<qglviewer::Vec> rayHitsHorizontalPlane(const qglviewer::Vec& origin,
                                                     const qglviewer::Vec& direction,
                                                     double planeZ);

// The world point of a window point (x right, y down from the top, depth 0 near to 1 far) for
// column-major model-view and projection matrices and a viewport (x, y, width, height) as the
// camera gives it (its y origin at the bottom edge, height negative). None when the matrices
// cannot be inverted.
std::optional<qglviewer::Vec> unproject(double x, double y, double depth,
                                        const double modelView[16], const double projection[16],
                                        const int viewport[4]);

// The camera of the offscreen images: it looks at the centre of the models' joint bounding box
// from the front and above, at 3.2 times the box's half-diagonal.
struct FixedCamera {
    QVector3D centre;
    QVector3D eye;
    QVector3D up;
    float distance = 0.0f;
};
FixedCamera fixedCameraFor(const QVector3D& min, const QVector3D& max);

// The colour of band `band` of a layer colour list sorted by first layer. Machines with fewer
// than two cartridges show odd bands orange and even ones in cartridge 0's colour. Otherwise a
// pause takes the colour of the closest earlier entry that is not a pause (cartridge 0's when
// there is none: those layers print with cartridge 0), and a cartridge outside the machine's
// range shows grey.
QColor layerBandColour(const std::vector<CartridgeBand>& list, int band, int cartridgeCount,
                       const std::function<QColor(int)>& cartridgeColour);

const QColor kOddBandColour(255, 148, 53);
const QColor kOutOfRangeColour(150, 150, 150);

// One text of the overlay at a widget position (baseline).
struct TextLine {
    int x = 0;
    int y = 0;
    QString text;
};
// The model names of the overlay: the last ten of the given names (file name parts), the last
// one at y = 15 * shown + 15 and every earlier one 15 pixels higher; names longer than 20
// characters cut to 20 followed by "...".
std::vector<TextLine> modelNameLines(const QStringList& names);

}  // namespace viewgeom
