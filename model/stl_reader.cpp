// The two STL readers of ModelIO and the binary/ASCII decision.

#include <omp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "base/parallel_guard.h"
#include "model/buffered_file.h"
#include "model/huge_pages.h"
#include "model/model_io.h"
#include "model/parallel_mesh.h"
#include "model/vertex_merge_table.h"
#include "platform/numeric_locale.h"

namespace {

constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kRecordSize = 50;
// Longest ASCII line read; a longer run without a line end ends the reading.
constexpr std::size_t kMaxAsciiLine = 1023;

std::uint32_t littleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

double littleEndianFloat(const unsigned char* p) {
    const std::uint32_t bits = littleEndian32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

MeshPosition cornerAt(const unsigned char* p) {
    return {littleEndianFloat(p), littleEndianFloat(p + 4), littleEndianFloat(p + 8)};
}

// Corner k (0..2) of the record. Bytes 0..11 of a record hold the normal and 48..49 the
// attribute; neither is used. The corners follow the normal.
MergeCorner cornerOf(const unsigned char* record, std::size_t k) {
    return MergeCorner::of(cornerAt(record + 12 + k * 12));
}

enum class VertexLine {
    None,        // not a vertex line
    Position,    // a vertex line with its position
    Unreadable,  // a vertex line without three whole, finite numbers
};

// A vertex line is white space, the exact word "vertex" and three numbers in the C format;
// text after the third number plays no part. A line that begins with the word but whose
// numbers are missing, cut short ("1.0e"), run into other text, or not finite (nan, inf, a
// value out of the double range) is unreadable: it still takes its place among the corners,
// so that the triangles after it keep their own corners.
VertexLine parseVertexLine(const std::string& line, MeshPosition& position) {
    const char* p = line.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // "vertexes" or "vertex_normal" is another word.
    if (std::strncmp(p, "vertex", 6) != 0 || std::isalpha(static_cast<unsigned char>(p[6])) ||
        p[6] == '_')
        return VertexLine::None;
    p += 6;
    double values[3];
    for (double& value : values) {
        char* end = nullptr;
        value = platform::parseDoubleC(p, &end);
        if (end == p || !std::isfinite(value) ||
            (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))))
            return VertexLine::Unreadable;
        p = end;
    }
    position = {values[0], values[1], values[2]};
    return VertexLine::Position;
}

// Reads the records of a binary STL file into a model and merges their corners on every core,
// with exactly the vertices and faces that merging them one by one in file order gives (addFace
// with a VertexMergeTable): vertices numbered in the order of the corner that made them, faces
// in file order without those whose corners collapse, vertex face lists left empty.
//
// Whether a corner joins a vertex depends only on the vertices made before it under the same
// cell key. So the keys are shared out among the threads, and each thread settles its own
// keys' corners in file order into a table of its own; what it finds for each of its corners
// goes to a list of its own, in the same order. Then the file is walked again in ranges, one
// per thread, taking each corner's answer from its share's list: the vertices made in a range
// are numbered after those of the ranges before it, and the faces get their vertex numbers.
// No thread writes where another one does; the file is read through small buffers of each
// thread's own.
class BinaryStlMerge {
public:
    BinaryStlMerge(const BufferedFile& file, zelkVolume& model, std::uint32_t count,
                   const ModelIO::MergeHook& hook, const ModelIO::MergeShareHook& shareHook)
        : file_(file),
          model_(model),
          count_(count),
          hook_(hook),
          shareHook_(shareHook),
          threads_(static_cast<std::size_t>(std::clamp(omp_get_max_threads(), 1, 255))) {}

    // report(bytes read) is called by the calling thread now and then; false cancels. False
    // when cancelled or when the file could not be read; throws std::bad_alloc when memory
    // runs out.
    bool run(const std::function<bool(std::int64_t)>& report) {
        // Fresh pages cost a fault each: the large lists ask for huge pages before they are
        // first written.
        shareOf_.reserve(3 * count_);
        adviseHugePages(shareOf_);
        shareOf_.resize(3 * count_);
        counts_.assign(threads_ * threads_, 0);
        shares_.resize(threads_);
        if (!classify() || !settleAll(report)) return false;
        numberVertices();
        if (failed_.load()) return false;
        buildFaces();
        return true;
    }

private:
    static constexpr std::size_t kReadRecords = 2048;
    // A list entry: the place of the corner's vertex in its share's list of made vertices,
    // with this bit set when the corner made it.
    static constexpr std::uint32_t kMadeHere = 0x80000000u;

    // One thread's share of the keys: the vertices made under them in the order they were
    // made, with their positions (single precision holds a binary STL position exactly), and
    // the answer for each of the share's corners in file order. Aligned apart, as the threads
    // write their own shares all the time.
    struct alignas(64) Share {
        struct Made {
            float x;
            float y;
            float z;
        };
        VertexMergeTable table;  // key -> places in made
        std::vector<Made> made;
        std::vector<std::uint32_t> answers;
        std::vector<std::int32_t> vertexOf;  // per place in made, its vertex number
        std::size_t corners = 0;             // of the whole file
    };

    // Any thread; calls work(first record, records, bytes) for each buffer of the range, false
    // when a read fails.
    template <class Work>
    bool readRange(std::size_t first, std::size_t last, std::vector<unsigned char>& buffer,
                   Work&& work) const {
        for (std::size_t at = first; at < last; at += kReadRecords) {
            const std::size_t records = std::min(kReadRecords, last - at);
            if (!file_.readAt(buffer.data(), records * kRecordSize, offsetOf(at))) return false;
            if (!work(at, records, buffer.data())) return false;
        }
        return true;
    }

    static std::int64_t offsetOf(std::size_t record) {
        return std::int64_t(kHeaderSize + 4) + std::int64_t(record) * std::int64_t(kRecordSize);
    }

    std::pair<std::size_t, std::size_t> range(std::size_t k) const {
        return threadRange(count_, static_cast<int>(k), static_cast<int>(threads_));
    }

    // Runs work(k) for every range (or share) k on the threads, each k on one thread. The team
    // is the default one, which the load made sure of: a smaller team (more than 255 threads)
    // would let the runtime end workers that the next step then starts again.
    template <class Work>
    void forEach(Work&& work) {
        ParallelMemoryGuard guard;
        forEach(
            guard, [](std::size_t, const ParallelMemoryGuard&) {}, work);
    }

    // The same with the caller's guard, which the work may watch (how many ranges have ended,
    // whether one failed); before(k, guard) runs on k's thread before the guard takes k.
    template <class Guard, class Before, class Work>
    void forEach(Guard& guard, const Before& before, Work&& work) {
        const auto n = static_cast<std::int64_t>(threads_);
#pragma omp parallel for schedule(static, 1)
        for (std::int64_t k = 0; k < n; ++k) {
            before(static_cast<std::size_t>(k), std::as_const(guard));
            guard.run([&] { work(static_cast<std::size_t>(k)); });
        }
        guard.rethrowIfFailed();
    }

    // Which share every corner belongs to, and how many corners of each share every range has.
    bool classify() {
        forEach([&](std::size_t k) {
            std::vector<unsigned char> buffer(kReadRecords * kRecordSize);
            std::size_t* counts = &counts_[k * threads_];
            const auto [first, last] = range(k);
            const bool read =
                readRange(first, last, buffer,
                          [&](std::size_t at, std::size_t records, const unsigned char* bytes) {
                              for (std::size_t r = 0; r < records; ++r) {
                                  for (std::size_t c = 0; c < 3; ++c) {
                                      const std::uint8_t share = mergeShareOfKey(
                                          cornerOf(bytes + r * kRecordSize, c).key, threads_);
                                      shareOf_[3 * (at + r) + c] = share;
                                      ++counts[share];
                                  }
                              }
                              return true;
                          });
            if (!read) failed_.store(true);
        });
        if (failed_.load()) return false;
        for (std::size_t s = 0; s < threads_; ++s) {
            std::size_t total = 0;
            for (std::size_t k = 0; k < threads_; ++k) total += counts_[k * threads_ + s];
            shares_[s].corners = total;
            shares_[s].answers.reserve(total);
            adviseHugePages(shares_[s].answers);
        }
        return true;
    }

    // Each share's corners in file order against its own table. The calling thread reports
    // how many corners all the shares have settled, and goes on reporting (and so taking a
    // cancel from the progress dialog) after its own share until every other share has ended:
    // one share can hold far more corners than the others. A share ends however it ends: all
    // settled, stopped by a cancel, out of memory, thrown, or skipped by the guard once another
    // share failed; the guard counts each of them. A cancel or a failed share ends the wait at
    // once, and the other shares stop at their next block of records.
    bool settleAll(const std::function<bool(std::int64_t)>& report) {
        std::atomic<bool> stop{false};
        std::vector<std::atomic<std::size_t>> settled(threads_);
        CountingParallelMemoryGuard guard;
        const auto stopped = [&] { return stop.load(std::memory_order_relaxed) || guard.failed(); };
        const auto reportAll = [&] {
            std::size_t corners = 0;
            for (const std::atomic<std::size_t>& n : settled)
                corners += n.load(std::memory_order_acquire);
            // The corners settled stand for the bytes of their records.
            const auto bytes = static_cast<std::int64_t>(corners * kRecordSize / 3);
            if (!report(offsetOf(0) + bytes)) stop.store(true, std::memory_order_relaxed);
        };
        // The test seam runs before the guard takes the share.
        const auto seam = [this](std::size_t s, const CountingParallelMemoryGuard& watched) {
            if (shareHook_) shareHook_(s, watched);
        };
        forEach(guard, seam, [&](std::size_t s) {
            Share& share = shares_[s];
            // A closed mesh has about half as many vertices as faces; the room for the
            // positions is twice that, as pages never written cost nothing.
            share.table.reserve(count_ / 2 / threads_ + 3);
            share.made.reserve(count_ / threads_ + 3);
            adviseHugePages(share.made);
            std::vector<unsigned char> buffer(kReadRecords * kRecordSize);
            // Thread 0 is the caller, the one that may report.
            const bool reporter = omp_get_thread_num() == 0;
            Pending pending;
            std::uint64_t comparisonsCounted = 0;
            const bool read = readRange(
                0, count_, buffer,
                [&](std::size_t at, std::size_t records, const unsigned char* bytes) {
                    if (stopped()) return false;
                    for (std::size_t c = 3 * at; c < 3 * (at + records); ++c) {
                        if (shareOf_[c] != s) continue;
                        pending.corners[pending.size++] =
                            cornerOf(bytes + (c / 3 - at) * kRecordSize, c % 3);
                        if (pending.size == Pending::kSize) settle(share, pending);
                    }
                    settle(share, pending);
                    // Counted before the corners are reported settled: a report that
                    // includes them comes after their count.
                    addVertexMergeComparisons(share.table.comparisons() - comparisonsCounted);
                    comparisonsCounted = share.table.comparisons();
                    settled[s].store(share.answers.size(), std::memory_order_release);
                    if (hook_) hook_(share.answers.size(), share.corners, false);
                    if (reporter) reportAll();
                    return true;
                });
            if (!read && !stopped()) failed_.store(true);
            // The table is needed no more; its memory goes before the vertices are made.
            share.table.clear();
            if (hook_) hook_(share.answers.size(), share.corners, true);
            // Each share on a thread of its own: wait for the others here, reporting. The
            // guard counts this share only once the wait is over.
            if (reporter && static_cast<std::size_t>(omp_get_num_threads()) >= threads_) {
                while (guard.ended() + 1 < threads_ && !stopped()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    if (!stopped()) reportAll();
                    if (hook_) hook_(share.answers.size(), share.corners, true);
                }
                if (!stopped()) reportAll();
            }
        });
        return !stop.load() && !failed_.load();
    }

    // A thread's next corners of its share, settled together so that the table slots and
    // vertex entries of all of them are requested from memory before the first is looked up.
    struct Pending {
        static constexpr std::size_t kSize = 128;
        MergeCorner corners[kSize];
        std::size_t size = 0;
    };

    static void settle(Share& share, Pending& pending) {
        for (std::size_t i = 0; i < pending.size; ++i) share.table.prefetch(pending.corners[i].key);
        for (std::size_t i = 0; i < pending.size; ++i) {
            const std::int32_t head = share.table.first(pending.corners[i].key);
            if (head >= 0) __builtin_prefetch(&share.made[static_cast<std::size_t>(head)]);
        }
        for (std::size_t i = 0; i < pending.size; ++i) {
            const MergeCorner& corner = pending.corners[i];
            share.answers.push_back(find(share, corner));
        }
        pending.size = 0;
    }

    static std::uint32_t find(Share& share, const MergeCorner& corner) {
        const auto positionOf = [&share](std::int32_t i) {
            const Share::Made& m = share.made[static_cast<std::size_t>(i)];
            return MeshPosition{m.x, m.y, m.z};
        };
        const std::int32_t found = share.table.find(corner, positionOf);
        if (found >= 0) return static_cast<std::uint32_t>(found);
        const MeshPosition& p = corner.position;
        const auto place = static_cast<std::int32_t>(share.made.size());
        share.made.push_back(
            {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
        share.table.insert(corner, place, positionOf);
        return static_cast<std::uint32_t>(place) | kMadeHere;
    }

    // Where range k's corners of each share begin in that share's answers.
    std::vector<std::size_t> cursorsOf(std::size_t k) const {
        std::vector<std::size_t> cursors(threads_, 0);
        for (std::size_t before = 0; before < k; ++before)
            for (std::size_t s = 0; s < threads_; ++s) cursors[s] += counts_[before * threads_ + s];
        return cursors;
    }

    // Vertex numbers in the order of the corners that made them, after the vertices already
    // in the model (a failed earlier attempt may have left some; they are never joined).
    void numberVertices() {
        std::vector<std::size_t> madeIn(threads_ + 1, 0);
        forEach([&](std::size_t k) {
            std::vector<std::size_t> cursors = cursorsOf(k);
            const auto [first, last] = range(k);
            std::size_t made = 0;
            for (std::size_t c = 3 * first; c < 3 * last; ++c) {
                const std::uint8_t s = shareOf_[c];
                if (shares_[s].answers[cursors[s]++] & kMadeHere) ++made;
            }
            madeIn[k + 1] = made;
        });
        madeIn[0] = model_.vertices.size();
        for (std::size_t k = 1; k <= threads_; ++k) madeIn[k] += madeIn[k - 1];
        for (Share& share : shares_) share.vertexOf.resize(share.made.size());
        // Reserved and advised before the first write, so that the pages come as huge pages.
        model_.vertices.reserve(madeIn.back());
        adviseHugePages(model_.vertices);
        populateInParallel(model_.vertices, madeIn.back());
        model_.vertices.resize(madeIn.back());

        forEach([&](std::size_t k) {
            std::vector<std::size_t> cursors = cursorsOf(k);
            const auto [first, last] = range(k);
            std::size_t next = madeIn[k];
            for (std::size_t c = 3 * first; c < 3 * last; ++c) {
                const std::uint8_t s = shareOf_[c];
                Share& share = shares_[s];
                const std::uint32_t answer = share.answers[cursors[s]++];
                if (!(answer & kMadeHere)) continue;
                const std::size_t place = answer & ~kMadeHere;
                const Share::Made& m = share.made[place];
                MeshVertex& v = model_.vertices[next];
                v.x = m.x;
                v.y = m.y;
                v.z = m.z;
                v.ipos.x = VertexMergeTable::toMicrometres(v.x);
                v.ipos.y = VertexMergeTable::toMicrometres(v.y);
                v.ipos.z = VertexMergeTable::toMicrometres(v.z);
                share.vertexOf[place] = static_cast<std::int32_t>(next++);
            }
        });
        for (Share& share : shares_) std::vector<Share::Made>().swap(share.made);
    }

    // The faces in file order with their vertex numbers; those whose corners collapsed onto
    // fewer than three vertices are dropped.
    void buildFaces() {
        const std::size_t faceBase = model_.faces.size();
        model_.faces.reserve(faceBase + count_);
        adviseHugePages(model_.faces);
        populateInParallel(model_.faces, faceBase + count_);
        model_.faces.resize(faceBase + count_);
        std::vector<std::size_t> keptIn(threads_, 0);
        forEach([&](std::size_t k) {
            std::vector<std::size_t> cursors = cursorsOf(k);
            const auto [first, last] = range(k);
            std::size_t kept = 0;
            for (std::size_t f = first; f < last; ++f) {
                MeshFace& face = model_.faces[faceBase + f];
                for (std::size_t c = 0; c < 3; ++c) {
                    const std::uint8_t s = shareOf_[3 * f + c];
                    const Share& share = shares_[s];
                    face.corners[c] = share.vertexOf[share.answers[cursors[s]++] & ~kMadeHere];
                }
                const std::array<std::int32_t, 3>& v = face.corners;
                if (v[0] != v[1] && v[1] != v[2] && v[0] != v[2]) ++kept;
            }
            keptIn[k] = kept;
        });
        std::size_t kept = 0;
        for (const std::size_t n : keptIn) kept += n;
        if (kept == count_) return;
        // Rare: close the gaps on the calling thread.
        std::size_t to = faceBase;
        for (std::size_t f = faceBase; f < model_.faces.size(); ++f) {
            const std::array<std::int32_t, 3>& v = model_.faces[f].corners;
            if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;
            if (to != f) model_.faces[to] = model_.faces[f];
            ++to;
        }
        model_.faces.resize(to);
    }

    const BufferedFile& file_;
    zelkVolume& model_;
    const std::size_t count_;
    const ModelIO::MergeHook& hook_;
    const ModelIO::MergeShareHook& shareHook_;
    const std::size_t threads_;          // also the number of shares and of ranges
    std::vector<std::uint8_t> shareOf_;  // per corner of the file
    std::vector<std::size_t> counts_;    // [range * threads_ + share]: corners
    std::vector<Share> shares_;
    std::atomic<bool> failed_{false};
};

// Adds the comparisons a merging table made while it lives to the readers' counter.
class ComparisonsCounted {
public:
    explicit ComparisonsCounted(const VertexMergeTable& table)
        : table_(table), before_(table.comparisons()) {}
    ~ComparisonsCounted() { addVertexMergeComparisons(table_.comparisons() - before_); }
    ComparisonsCounted(const ComparisonsCounted&) = delete;
    ComparisonsCounted& operator=(const ComparisonsCounted&) = delete;

private:
    const VertexMergeTable& table_;
    const std::uint64_t before_;
};

}  // namespace

bool isBinaryStl(const QString& path) {
    BufferedFile file;
    if (!file.open(path)) return false;
    unsigned char head[kHeaderSize + 4];
    if (!file.read(head, sizeof head)) return false;
    const std::uint64_t count = littleEndian32(head + kHeaderSize);
    return static_cast<std::uint64_t>(file.size()) == kHeaderSize + 4 + kRecordSize * count;
}

bool ModelIO::readBinaryStl(const QString& path) {
    if (cancel_) return false;
    BufferedFile file;
    if (!file.open(path)) return false;
    unsigned char head[kHeaderSize + 4];
    if (!file.read(head, sizeof head)) return false;
    const std::uint32_t count = littleEndian32(head + kHeaderSize);

    // The count comes from the file: a file too short for it cannot be read whole, and nothing
    // is allocated for records it does not hold.
    const auto fits = static_cast<std::uint64_t>(file.remaining()) / kRecordSize;
    if (count > fits) return false;
    // Corners are numbered in 32 bits while merging, as the vertices are.
    if (std::uint64_t(count) * 3 > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return false;

    zelkVolume& model = *currentModel_;
    if (omp_get_max_threads() == 1) {
        if (!mergeBinaryStlOneByOne(file, count)) return false;
        file.close();
        return postProcess();
    }
    // The merge's lists are given back before the face lists are made.
    const bool merged = BinaryStlMerge(file, model, count, mergeHook_, mergeShareHook_)
                            .run([this](std::int64_t position) {
                                updateReadProgress(position);
                                return !cancel_.load(std::memory_order_relaxed);
                            });
    if (!merged) return false;
    file.close();
    stepEnded(LoadStep::Merged);
    // The merge's numbering and face building poll nothing.
    if (cancel_) return false;
    linkFacesToVertices(model);
    stepEnded(LoadStep::Linked);
    return postProcess();
}

bool ModelIO::mergeBinaryStlOneByOne(BufferedFile& file, std::uint32_t count) {
    zelkVolume& model = *currentModel_;
    const ComparisonsCounted counted(mergeTable_);
    model.faces.reserve(model.faces.size() + count);
    model.vertices.reserve(model.vertices.size() + count);
    mergeTable_.reserve(count / 2);
    adviseHugePages(model.faces);
    adviseHugePages(model.vertices);

    // Records are taken a block at a time so that the table slots and vertices of a whole
    // block are requested from memory before the first corner is merged; the faces are still
    // added one by one in file order.
    constexpr std::uint32_t kBlockRecords = 64;
    MergeCorner corners[kBlockRecords * 3];
    for (std::uint32_t first = 0; first < count; first += kBlockRecords) {
        const std::uint32_t records = std::min(kBlockRecords, count - first);
        const unsigned char* block = file.take(std::size_t(records) * kRecordSize);
        if (!block) return false;
        const std::uint32_t cornerCount = records * 3;
        for (std::uint32_t c = 0; c < cornerCount; ++c) {
            corners[c] = cornerOf(block + (c / 3) * kRecordSize, c % 3);
            mergeTable_.prefetch(corners[c].key);
        }
        for (std::uint32_t c = 0; c < cornerCount; ++c) {
            const std::int32_t head = mergeTable_.first(corners[c].key);
            if (head >= 0) __builtin_prefetch(&model.vertices[static_cast<std::size_t>(head)]);
        }
        for (std::uint32_t r = 0; r < records; ++r) {
            addFace(corners[3 * r], corners[3 * r + 1], corners[3 * r + 2], model, mergeTable_);
            updateReadProgress(std::int64_t(kHeaderSize + 4) +
                               std::int64_t(first + r + 1) * std::int64_t(kRecordSize));
            if (cancel_) return false;
        }
    }
    return true;
}

bool ModelIO::readAsciiStl(const QString& path) {
    if (cancel_) return false;
    BufferedFile file;
    if (!file.open(path)) return false;

    const ComparisonsCounted counted(mergeTable_);
    // Only the vertex lines count: every third one completes a face, whatever the facet
    // structure around them says. A face with an unreadable corner is dropped.
    MeshPosition corners[3];
    int kept = 0;
    bool unreadable = false;
    int dropped = 0;
    std::string line;
    while (file.readLine(line, kMaxAsciiLine) == BufferedFile::LineEnd::Ended) {
        const VertexLine vertex = parseVertexLine(line, corners[kept]);
        if (vertex == VertexLine::None) continue;
        unreadable = unreadable || vertex == VertexLine::Unreadable;
        if (++kept == 3) {
            if (unreadable)
                ++dropped;
            else
                addFace(corners[0], corners[1], corners[2], *currentModel_, mergeTable_);
            kept = 0;
            unreadable = false;
        }
        updateReadProgress(file.position());
        if (cancel_) return false;
    }
    if (dropped > 0)
        std::printf("%s : triangles dropped for unreadable vertex lines: %d\n",
                    path.toLocal8Bit().constData(), dropped);
    file.close();
    return postProcess();
}
