// The two model writers of ModelIO: the whole scene as AMF, one model as ASCII STL. Both write
// world millimetres, where the models stand on the build plate.
//
// A file is written through CommittedFile: the text goes to a temporary file beside the
// target, which replaces the target only when every write and the flush succeeded. A failed
// save returns false and leaves whatever file had that name before untouched.

#include <QFileInfo>
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "base/committed_file.h"
#include "base/shortage_point.h"
#include "model/model_io.h"
#include "platform/file_io.h"
#include "platform/numeric_locale.h"

namespace {

// Collects text, turns each "\n" into CR LF like the program's other text files, and hands it
// to the save file in large blocks. Numbers are formatted with the "C" conventions whatever
// the user's locale is.
class ModelFileWriter {
public:
    explicit ModelFileWriter(const QString& path) : file_(path) {}

    bool open() { return file_.open(); }

    void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, format);
        const std::string text = platform::vformatC(format, args);
        va_end(args);
        platform::appendCrlf(buffer_, text.data(), text.size());
        if (buffer_.size() >= kBlockSize) flush();
    }

    // Writes what is left and puts the file in place; false when any write or the close
    // failed, and then the target is left as it was.
    bool commit() {
        flush();
        return file_.commit();
    }

private:
    static constexpr std::size_t kBlockSize = std::size_t(1) << 20;

    void flush() {
        if (!buffer_.empty()) file_.write(buffer_.data(), static_cast<qint64>(buffer_.size()));
        buffer_.clear();
        shortagepoint::reached("save model write");
    }

    CommittedFile file_;
    std::string buffer_;
};

// World positions (millimetres) of every vertex: the scaled vertex through the placement's
// frame. False when the placement does not show this very model (a copy not yet relinked):
// its vertices would not be this model's, and the file would not match the faces.
bool worldPositions(const zelkVolume& model, std::vector<qglviewer::Vec>& positions) {
    positions.clear();
    if (model.placement.volume != &model) return false;
    const std::vector<QVector3D> scaled = model.placement.getScaledVertices();
    if (scaled.size() != model.vertices.size()) return false;
    positions.reserve(scaled.size());
    for (const QVector3D& vertex : scaled) positions.push_back(model.placement.placed(vertex));
    return true;
}

// "%f" keeps six decimals. The fraction is rounded up in the sixth decimal so that a reader
// taking trunc(fraction × 255) gets the same channel value back; rounding to nearest would turn
// 127 into 0.498039, read back as 126.
double colourFraction(int channel) { return std::ceil(channel / 255.0 * 1e6) / 1e6; }

// The ASCII STL solid name: the file's name without folder and extension, so the user's
// folders do not end up inside the file. Control characters would break the line structure.
QByteArray solidName(const QString& path) {
    QByteArray name = QFileInfo(path).completeBaseName().toUtf8();
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    return name;
}

}  // namespace

bool ModelIO::SaveAMF(const QString& path, const std::vector<const zelkVolume*>& models) {
    std::vector<std::vector<qglviewer::Vec>> positions(models.size());
    for (std::size_t m = 0; m < models.size(); ++m)
        if (!models[m] || !worldPositions(*models[m], positions[m])) return false;

    ModelFileWriter out(path);
    if (!out.open()) return false;
    out.line("<?xml version=\"1.0\"?>\n");
    out.line("<amf>\n");

    // Every opaque part with a material gets a material of its own, numbered in the order
    // the parts are written; the ids the models were read with are not reused.
    std::vector<QColor> materials;
    for (std::size_t m = 0; m < models.size(); ++m) {
        const zelkVolume& model = *models[m];
        out.line("  <object>\n");
        out.line("    <mesh>\n");
        out.line("      <vertices>\n");
        for (const qglviewer::Vec& p : positions[m]) {
            out.line("        <vertex>\n");
            out.line("          <coordinates>\n");
            out.line("            <x>%f</x>\n", p.x);
            out.line("            <y>%f</y>\n", p.y);
            out.line("            <z>%f</z>\n", p.z);
            out.line("          </coordinates>\n");
            out.line("        </vertex>\n");
        }
        out.line("      </vertices>\n");

        const std::size_t faceCount = model.faces.size();
        std::size_t first = 0;
        for (const MeshPart& part : model.parts) {
            out.line("      <volume");
            if (part.materialId != -1 && part.colour.alpha() != 0) {
                out.line(" materialid = \"%d\">\n", static_cast<int>(materials.size()));
                materials.push_back(part.colour);
            } else {
                out.line(">\n");
            }
            const std::size_t end = std::min(
                faceCount, std::max(first, static_cast<std::size_t>(std::max(part.faceEnd, 0))));
            for (std::size_t f = first; f < end; ++f) {
                const MeshFace& face = model.faces[f];
                out.line("        <triangle>\n");
                out.line("          <v1>%d</v1>\n", face.corners[0]);
                out.line("          <v2>%d</v2>\n", face.corners[1]);
                out.line("          <v3>%d</v3>\n", face.corners[2]);
                out.line("        </triangle>\n");
            }
            out.line("      </volume>\n");
            first = end;
        }
        out.line("    </mesh>\n");
        out.line("  </object>\n");
    }
    for (std::size_t j = 0; j < materials.size(); ++j) {
        const QColor& colour = materials[j];
        out.line("  <material id = \"%d\">\n", static_cast<int>(j));
        out.line("    <color><r>%f</r><g>%f</g><b>%f</b></color>\n", colourFraction(colour.red()),
                 colourFraction(colour.green()), colourFraction(colour.blue()));
        out.line("  </material>\n");
    }
    out.line("</amf>");
    out.line("\n");
    return out.commit();
}

bool ModelIO::SaveSTL(const QString& path, const zelkVolume& model) {
    std::vector<qglviewer::Vec> positions;
    if (!worldPositions(model, positions)) return false;
    for (const MeshFace& face : model.faces)
        for (const std::int32_t corner : face.corners)
            if (corner < 0 || static_cast<std::size_t>(corner) >= positions.size()) return false;

    ModelFileWriter out(path);
    if (!out.open()) return false;
    const QByteArray name = solidName(path);
    out.line("%s %s\n", "solid", name.constData());
    for (const MeshFace& face : model.faces) {
        const qglviewer::Vec& p0 = positions[static_cast<std::size_t>(face.corners[0])];
        const qglviewer::Vec& p1 = positions[static_cast<std::size_t>(face.corners[1])];
        const qglviewer::Vec& p2 = positions[static_cast<std::size_t>(face.corners[2])];
        qglviewer::Vec normal = cross(p1 - p0, p2 - p0);
        const double length = normal.norm();
        // A face without area has no direction: its normal is written as zero.
        normal = length > 0.0 ? normal / length : qglviewer::Vec(0.0, 0.0, 0.0);
        out.line("\t%s %lf %lf %lf\n", "facet normal", normal.x, normal.y, normal.z);
        out.line("\t\t%s\n", "outer loop");
        for (const qglviewer::Vec* p : {&p0, &p1, &p2})
            out.line("\t\t\t%s %lf %lf %lf\n", "vertex", p->x, p->y, p->z);
        out.line("\t\t%s\n", "endloop");
        out.line("\t%s\n", "endfacet");
    }
    out.line("%s %s\n", "endsolid", name.constData());
    return out.commit();
}
