/*
 * Pure arithmetic for the 3D view: each function maps plain numbers, colours or lists to a result
 * and touches no GL state, so the view may call them in any order. Failures of the drag and
 * unprojection steps come back as an empty optional, never as an infinite point; band colours
 * resolve pauses by walking back through the list.
 */
#include "scene/view_geometry.h"

#include <QFileInfo>
#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

namespace viewgeom {

int gridLineCount(int millimetres, float cell) {
    // The float division is truncated: 205 mm with 10 mm cells gives 214 / 10 = 21.4, so 21 lines.
    return static_cast<int>(static_cast<float>(millimetres + 9) / cell);
}

int resetZClippingCoefficient(int machineHeight) { return (2 * machineHeight) / 100; }

float wheelCorrection(float d, float minimum, float maximum) {
    // With limits 10 and 500, d = 520 gives 20 and d = 4 gives -6.
    if (d > maximum) return d - maximum;
    if (d < minimum) return d - minimum;
    return 0.0f;
}

float outlineThickness(float d, float maxDistance, float minDistance) {
    // Linear in d and not clamped: a d beyond either limit gives a width outside 0.7..2.0, and d
    // halfway between them gives 1.35.
    return (maxDistance - d) / (maxDistance - minDistance) * 1.3f + 0.7f;
}

QColor outlineColour(const QColor& base) {
    const QColor hsl = base.toHsl();
    // Qt reports hue -1 for an achromatic colour, so a grey has no hue to turn. Adding 512 before
    // mod 360 turns the hue by 152 degrees: hue 300 gives 812 % 360 = 92.
    if (hsl.hslHue() < 0 && hsl.hslSaturation() == 0) return QColor(255, 50, 50);
    // Opaque, strongly coloured and of middle lightness: the band stands out from the light
    // background and from a pale, dark or washed-out model alike.
    return QColor::fromHsl((hsl.hslHue() + 512) % 360, std::max(hsl.hslSaturation(), 200),
                           std::clamp(hsl.lightness(), 80, 140));
}

std::optional<qglviewer::Vec> rayHitsHorizontalPlane(const qglviewer::Vec& origin,
                                                     const qglviewer::Vec& direction,
                                                     double planeZ) {
    // A grazing ray (under about 0.06 degrees for a unit direction) meets the plane more than a
    // thousand camera heights away: no useful drag step.
    const double length = direction.norm();
    // The negated comparison also rejects a NaN length.
    if (!(length > 0.0) || std::abs(direction.z) < 1e-3 * length) return std::nullopt;
    const double t = (planeZ - origin.z) / direction.z;
    if (!std::isfinite(t) || t < 0.0) return std::nullopt;
    const qglviewer::Vec hit = origin + t * direction;
    if (!std::isfinite(hit.x) || !std::isfinite(hit.y) || !std::isfinite(hit.z)) {
        return std::nullopt;
    }
    return hit;
}

std::optional<qglviewer::Vec> unproject(double x, double y, double depth,
                                        const double modelView[16], const double projection[16],
                                        const int viewport[4]) {
    // A zero width or height would divide by zero in the mapping to device coordinates.
    if (viewport[2] == 0 || viewport[3] == 0) return std::nullopt;
    QMatrix4x4 mv;
    QMatrix4x4 proj;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // The input arrays are column-major, so element (row, column) sits at 4 * column +
            // row.
            mv(row, column) = static_cast<float>(modelView[4 * column + row]);
            proj(row, column) = static_cast<float>(projection[4 * column + row]);
        }
    }
    bool invertible = false;
    const QMatrix4x4 inverse = (proj * mv).inverted(&invertible);
    if (!invertible) return std::nullopt;
    // Maps the window point into -1..1 on each axis; x = 400 in a viewport starting at 0 with
    // width 800 gives 0.
    const QVector4D ndc(static_cast<float>(2.0 * (x - viewport[0]) / viewport[2] - 1.0),
                        static_cast<float>(2.0 * (y - viewport[1]) / viewport[3] - 1.0),
                        static_cast<float>(2.0 * depth - 1.0), 1.0f);
    const QVector4D world = inverse * ndc;
    // A w of zero is a point at infinity, which has no world position.
    if (world.w() == 0.0f) return std::nullopt;
    return qglviewer::Vec(world.x() / world.w(), world.y() / world.w(), world.z() / world.w());
}

FixedCamera fixedCameraFor(const QVector3D& min, const QVector3D& max) {
    FixedCamera camera;
    camera.centre = (min + max) / 2.0f;
    const float radius = ((max - min) / 2.0f).length();
    const QVector3D view = QVector3D(0.0f, 1.0f, -0.5f).normalized();
    // The cross product of the x axis with the view (0, 0.894, -0.447) gives up = (0, 0.447,
    // 0.894), square to the view.
    camera.up = QVector3D::crossProduct(QVector3D(1.0f, 0.0f, 0.0f), view);
    camera.distance = static_cast<float>(radius * 3.2);
    camera.eye = camera.centre - view * camera.distance;
    return camera;
}

QColor layerBandColour(const std::vector<CartridgeBand>& list, int band, int cartridgeCount,
                       const std::function<QColor(int)>& cartridgeColour) {
    // The list is ignored here; band -1 gives -1 % 2 == -1, so it takes cartridge 0's colour.
    if (cartridgeCount < 2) return band % 2 == 1 ? kOddBandColour : cartridgeColour(0);
    if (band < 0 || band >= static_cast<int>(list.size())) return kOutOfRangeColour;
    int cartridge = list[static_cast<std::size_t>(band)].second;
    // -1 marks a pause.
    if (cartridge == -1) {
        cartridge = 0;
        for (int i = band - 1; i >= 0; --i) {
            if (list[static_cast<std::size_t>(i)].second != -1) {
                cartridge = list[static_cast<std::size_t>(i)].second;
                break;
            }
        }
    }
    if (cartridge < 0 || cartridge >= cartridgeCount) return kOutOfRangeColour;
    return cartridgeColour(cartridge);
}

std::vector<TextLine> modelNameLines(const QStringList& names) {
    const int shown = std::min<int>(names.size(), 10);
    std::vector<TextLine> lines;
    for (int i = 0; i < shown; ++i) {
        QString name = QFileInfo(names[names.size() - shown + i]).fileName();
        if (name.size() > 20) name = name.left(20) + QStringLiteral("...");
        // For three names the last is at y = 60 and the first at 30.
        lines.push_back({10, 15 * shown + 15 - 15 * (shown - 1 - i), name});
    }
    return lines;
}

}  // namespace viewgeom
