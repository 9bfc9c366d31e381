// The OBJ reader of ModelIO: positions ("v" lines) and polygon faces ("f" lines). Polygons are
// cut into triangles by repeatedly taking off the corner with the smallest angle.
//
// An OBJ file is untrusted input: a face corner is used only when it names a position that the
// file has already given; a face with any other corner (0, negative relative indices, indices
// past the positions read so far, numbers that do not fit) is skipped as a whole.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "model/buffered_file.h"
#include "model/model_io.h"
#include "platform/numeric_locale.h"

namespace {

// Far longer than any real line, short enough that a file without line ends cannot make one
// huge string.
constexpr std::size_t kMaxObjLine = std::size_t(1) << 24;

constexpr double kPi = 3.141592653589793;

// Splits a line at space characters only (a tab is part of a token); runs of spaces count as
// one separator, as with strtok.
class SpaceTokens {
public:
    explicit SpaceTokens(const std::string& line) : p_(line.c_str()) {}
    // The next token as a NUL- or space-terminated text, or null at the end of the line.
    const char* next(std::size_t& length) {
        while (*p_ == ' ') ++p_;
        if (*p_ == '\0') return nullptr;
        const char* begin = p_;
        while (*p_ != '\0' && *p_ != ' ') ++p_;
        length = static_cast<std::size_t>(p_ - begin);
        return begin;
    }

private:
    const char* p_;
};

bool isToken(const char* token, std::size_t length, const char* word) {
    return std::char_traits<char>::length(word) == length &&
           std::char_traits<char>::compare(token, word, length) == 0;
}

// A decimal number as the C library's atof reads it: leading text that is no number gives 0.
// A number never extends over the space that ends its token.
double tokenNumber(const char* token) { return platform::parseDoubleC(token); }

// The position index of a face corner ("7", "7/2", "7/2/5", "7//5"): the integer before the
// first "/", counted from 1 by the file. Returns the index counted from 0, or -1 when it names
// no position read so far.
std::int64_t cornerPosition(const char* token, std::size_t positionCount) {
    errno = 0;
    char* end = nullptr;
    const long long index = std::strtoll(token, &end, 10);
    if (end == token || errno != 0) return -1;
    if (index < 1 || static_cast<unsigned long long>(index) > positionCount) return -1;
    return index - 1;
}

bool samePosition(const MeshPosition& a, const MeshPosition& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The angle in degrees between the directions from corner i to its previous and to its next
// corner, projected on the XY plane: the absolute difference of the two directions, so it
// ranges over 0..360. 0 when either neighbour lies on i.
double cornerAngle(const MeshPosition& previous, const MeshPosition& i, const MeshPosition& next) {
    if (samePosition(previous, i) || samePosition(next, i)) return 0.0;
    return std::fabs(std::atan2(previous.y - i.y, previous.x - i.x) -
                     std::atan2(next.y - i.y, next.x - i.x)) *
           180.0 / kPi;
}

// Cuts polygons into triangles: while three or more corners remain, the corner with the
// smallest angle (the first in polygon order on a tie) gives the triangle (corner, next,
// previous), which keeps the polygon's orientation, and leaves the polygon. Removing a corner
// changes only its two neighbours' angles, so the corners wait in a heap ordered by (angle,
// place in the polygon) and stale heap entries are skipped; a polygon of n corners costs
// O(n log n). The buffers are kept between polygons.
class PolygonCutter {
public:
    // corners: position indices counted from 0, all inside positions. Appends the triangles
    // (corners are position indices) to faces.
    void cut(const std::vector<std::int32_t>& corners, const std::vector<MeshPosition>& positions,
             std::vector<MeshFace>& faces) {
        const auto n = static_cast<std::int32_t>(corners.size());
        previous_.resize(corners.size());
        next_.resize(corners.size());
        version_.assign(corners.size(), 0);
        removed_.assign(corners.size(), 0);
        heap_.clear();
        for (std::int32_t c = 0; c < n; ++c) {
            previous_[c] = c == 0 ? n - 1 : c - 1;
            next_[c] = c == n - 1 ? 0 : c + 1;
        }
        const auto keyOf = [&](std::int32_t c) {
            const double angle = cornerAngle(positions[corners[previous_[c]]],
                                             positions[corners[c]], positions[corners[next_[c]]]);
            // A corner without a comparable angle is taken only when no other corner has one.
            return std::isnan(angle) ? std::numeric_limits<double>::infinity() : angle;
        };
        for (std::int32_t c = 0; c < n; ++c) heap_.push_back({keyOf(c), c, 0});
        std::make_heap(heap_.begin(), heap_.end(), Later());

        std::int32_t remaining = n;
        while (remaining >= 3) {
            std::pop_heap(heap_.begin(), heap_.end(), Later());
            const Entry best = heap_.back();
            heap_.pop_back();
            if (removed_[best.corner] || best.version != version_[best.corner]) continue;

            const std::int32_t c = best.corner;
            const std::int32_t before = previous_[c];
            const std::int32_t after = next_[c];
            MeshFace face;
            face.corners = {{corners[c], corners[after], corners[before]}};
            faces.push_back(face);

            removed_[c] = 1;
            next_[before] = after;
            previous_[after] = before;
            if (--remaining < 3) break;
            for (const std::int32_t changed : {before, after}) {
                heap_.push_back({keyOf(changed), changed, ++version_[changed]});
                std::push_heap(heap_.begin(), heap_.end(), Later());
            }
        }
    }

private:
    struct Entry {
        double angle;
        std::int32_t corner;  // place in the polygon as given
        std::uint32_t version;
    };
    // Heap order: the smallest angle on top, then the earliest corner.
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.angle > b.angle || (a.angle == b.angle && a.corner > b.corner);
        }
    };

    std::vector<std::int32_t> previous_;
    std::vector<std::int32_t> next_;
    std::vector<std::uint32_t> version_;
    std::vector<char> removed_;
    std::vector<Entry> heap_;
};

}  // namespace

bool ModelIO::readObj(const QString& path) {
    if (cancel_) return false;
    zelkVolume& model = *currentModel_;
    model.faces.clear();

    BufferedFile file;
    if (!file.open(path)) return false;

    std::vector<MeshPosition> positions;
    std::vector<std::int32_t> polygon;
    PolygonCutter cutter;
    std::int64_t skippedFaces = 0;
    std::string line;
    for (;;) {
        const BufferedFile::LineEnd end = file.readLine(line, kMaxObjLine);
        if (end == BufferedFile::LineEnd::TooLong) {
            std::printf("%s : OBJ line too long\n", path.toLocal8Bit().constData());
            return false;
        }
        SpaceTokens tokens(line);
        std::size_t length = 0;
        const char* keyword = tokens.next(length);
        if (keyword && isToken(keyword, length, "v")) {
            MeshPosition position;
            for (double* coordinate : {&position.x, &position.y, &position.z}) {
                const char* token = tokens.next(length);
                if (!token) break;
                *coordinate = tokenNumber(token);
            }
            positions.push_back(position);
        } else if (keyword && isToken(keyword, length, "f")) {
            polygon.clear();
            bool usable = true;
            while (const char* token = tokens.next(length)) {
                const std::int64_t index = cornerPosition(token, positions.size());
                if (index < 0) usable = false;
                polygon.push_back(static_cast<std::int32_t>(index));
            }
            if (!usable)
                ++skippedFaces;
            else if (polygon.size() >= 3)
                cutter.cut(polygon, positions, model.faces);
        }
        updateReadProgress(file.position());
        if (cancel_) return false;
        if (end == BufferedFile::LineEnd::FileEnd) break;
    }
    file.close();
    if (skippedFaces > 0)
        std::printf("%s : %lld OBJ faces skipped, corner outside the positions read\n",
                    path.toLocal8Bit().constData(), static_cast<long long>(skippedFaces));

    // Vertices are made in order of first use, so positions no face uses are dropped. The
    // micrometre positions stay 0 until the scene computes world positions.
    model.vertices.clear();
    std::vector<std::int32_t> vertexOfPosition(positions.size(), -1);
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        for (std::int32_t& corner : model.faces[f].corners) {
            std::int32_t& vertex = vertexOfPosition[static_cast<std::size_t>(corner)];
            if (vertex < 0) {
                const MeshPosition& p = positions[static_cast<std::size_t>(corner)];
                MeshVertex made;
                made.x = p.x;
                made.y = p.y;
                made.z = p.z;
                vertex = static_cast<std::int32_t>(model.vertices.size());
                model.vertices.push_back(std::move(made));
            }
            corner = vertex;
            model.vertices[static_cast<std::size_t>(vertex)].faces.push_back(
                static_cast<std::int32_t>(f));
        }
    }
    return postProcess();
}
