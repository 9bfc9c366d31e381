#pragma once

// Reading model files into model records, with progress and cancel for the loading dialog.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/vertex_merge_table.h"
#include "model/zelk_volume.h"

class BufferedFile;
class CountingParallelMemoryGuard;

// Reads STL (binary or ASCII), PLY (ASCII or binary little-endian), OBJ and AMF (plain or
// zipped) files, and writes models as AMF or ASCII STL. One object serves one load on the GUI
// thread: the caller connects the signals to a progress dialog and the dialog's cancel button
// to LoadCancel(), which takes effect at the next progress step. A cancel from any thread at
// any moment of a load ends it with nothing loaded.
class ModelIO : public QObject {
    Q_OBJECT
public:
    // Models live behind pointers: the placement record of each points back at it, so a
    // model must never move in memory.
    using ModelList = std::vector<std::unique_ptr<zelkVolume>>;

    explicit ModelIO(QObject* parent = nullptr);
    ~ModelIO() override;

    // Reads the file and appends its model(s) to the list; true on success. On failure or
    // cancel every model appended by this call is removed again. Running out of memory is such
    // a failure too (never an exception): outOfMemory() then tells it apart.
    bool LoadModel(const QString& path, ModelList& models);
    // Whether the last LoadModel failed because memory ran out.
    bool outOfMemory() const { return outOfMemory_; }

    // The steps of a load between which no progress is reported: the parallel merge of a
    // binary STL file's corners ended, its faces listed on their vertices, the loaded model
    // reported (the last thing a load does).
    enum class LoadStep { Merged, Linked, Reported };
    // Test seam: called on the loading thread as each of these steps ends.
    void setStepHookForTesting(std::function<void(LoadStep)> hook) { stepHook_ = std::move(hook); }
    // Test seam for the parallel merge of a binary STL file's corners, where every thread
    // settles the corners of its own share: called by each thread after each block of records
    // it walked, with the corners of its share settled so far and the corners its share holds;
    // then with ended set once its share is settled or stopped, and by the calling thread
    // again after each poll while it waits for the other threads.
    using MergeHook = std::function<void(std::size_t settled, std::size_t corners, bool ended)>;
    void setMergeHookForTesting(MergeHook hook) { mergeHook_ = std::move(hook); }
    // Test seam for the same step: called by each thread with its share's number before the
    // share's guard takes it, with that guard (how many shares have ended, whether one
    // failed). A share held here until another one has failed is skipped by the guard.
    using MergeShareHook =
        std::function<void(std::size_t share, const CountingParallelMemoryGuard&)>;
    void setMergeShareHookForTesting(MergeShareHook hook) { mergeShareHook_ = std::move(hook); }

    // Finishes the current model after reading: neighbours of every face (progress 80 to 100,
    // cancellable). False when cancelled or when no vertex or no face was built.
    bool postProcess();
    // Turns every face around by swapping corners 1 and 2. The neighbour entries stay where
    // they are.
    static void flipFaces(zelkVolume& model);
    // Reports an open mesh, or turns an inside-out closed mesh around, and prints the loaded
    // line on standard output. Always true.
    bool reportLoaded(const QString& path);

    // Writes every model, where it stands on the build plate, into one AMF file; writes one
    // model as an ASCII STL file. Both replace an existing file only when the whole file was
    // written; false (leaving any earlier file alone) when it could not be, or when a model's
    // placement record is not attached to that model.
    static bool SaveAMF(const QString& path, const std::vector<const zelkVolume*>& models);
    static bool SaveSTL(const QString& path, const zelkVolume& model);

    // The progress scale: reading runs from 0 to kReadingEnd, post-processing up to
    // kProgressMaximum.
    static constexpr int kProgressMaximum = 100;
    static constexpr int kReadingEnd = 80;

signals:
    void fileMaxSize(int maximum);
    void fileCurrentLocate(int value);
    void fileLoadingState(QString state);

public slots:
    void LoadCancel();

private:
    // Measures the file (false, with its line, when it cannot be opened) and starts the
    // progress. May throw std::bad_alloc.
    bool measureFile(const QString& path);
    // Reads the file by its extension into models and finishes what was read (parts, checks,
    // the loaded report); false when the file gives no usable model. May throw std::bad_alloc.
    bool readAndFinish(const QString& path, ModelList& models, std::size_t modelsBefore);
    bool readBinaryStl(const QString& path);
    // The records of a binary STL file merged one by one on the calling thread, as the threads
    // of readBinaryStl merge them together: the road when there is only one thread.
    bool mergeBinaryStlOneByOne(BufferedFile& file, std::uint32_t count);
    bool readAsciiStl(const QString& path);
    bool readBinaryPly(const QString& path);
    bool readAsciiPly(const QString& path);
    // What both PLY readers do, each with its body encoding: header, elements, face links and
    // post-processing.
    bool readPly(const QString& path, bool binary);
    bool readObj(const QString& path);
    // Appends one model per AMF object to the list and leaves the first of them current.
    bool readAmf(const QString& path, ModelList& models);

    // The reading progress at this byte position of the file (of a file of another size, given
    // by its reciprocal).
    void updateReadProgress(std::int64_t position);
    void updateReadProgress(std::int64_t position, double sizeReciprocal);
    // Emits fileCurrentLocate only when the value grew.
    void emitProgress(int value);
    void stepEnded(LoadStep step) {
        if (stepHook_) stepHook_(step);
    }

    VertexMergeTable mergeTable_;
    zelkVolume* currentModel_ = nullptr;
    // Set by LoadCancel on the GUI thread (from the progress dialog's events, which the
    // loading thread 0 pumps), read by every thread of a parallel step.
    std::atomic<bool> cancel_{false};
    bool outOfMemory_ = false;
    std::int64_t fileSize_ = 0;
    double fileSizeReciprocal_ = 0.0;
    int currentProgress_ = 0;
    int lastProgress_ = 0;
    std::function<void(LoadStep)> stepHook_;
    MergeHook mergeHook_;
    MergeShareHook mergeShareHook_;
};

// True when the file's size is exactly 84 + 50 × N bytes, N being the little-endian triangle
// count at byte 80; every other file is taken as ASCII.
bool isBinaryStl(const QString& path);

// True when the PLY header says binary_little_endian, or ends ("end_header") without saying
// which format; false for "ascii".
bool plyHeaderSaysBinary(const QString& path);
