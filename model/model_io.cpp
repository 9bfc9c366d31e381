#include "model/model_io.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "base/thread_start.h"
#include "base/utilities.h"
#include "model/buffered_file.h"
#include "model/mesh_repair.h"

namespace {

enum class ModelFormat { Amf, Stl, Ply, Obj, Unknown };

// The extension is everything from the last "." of the path, compared without regard to case;
// a path without "." has none.
ModelFormat formatOf(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return ModelFormat::Unknown;
    const QString extension = path.mid(dot);
    const auto is = [&extension](const char* name) {
        return extension.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is(".amf")) return ModelFormat::Amf;
    if (is(".stl")) return ModelFormat::Stl;
    if (is(".ply")) return ModelFormat::Ply;
    if (is(".obj")) return ModelFormat::Obj;
    return ModelFormat::Unknown;
}

bool allCoordinatesFinite(const ModelIO::ModelList& models, std::size_t first) {
    for (std::size_t m = first; m < models.size(); ++m)
        for (const MeshVertex& v : models[m]->vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    return true;
}

}  // namespace

ModelIO::ModelIO(QObject* parent) : QObject(parent) {}

ModelIO::~ModelIO() = default;

void ModelIO::LoadCancel() { cancel_ = true; }

void ModelIO::emitProgress(int value) {
    if (value <= lastProgress_) return;
    lastProgress_ = value;
    emit fileCurrentLocate(value);
}

void ModelIO::updateReadProgress(std::int64_t position) {
    updateReadProgress(position, fileSizeReciprocal_);
}

void ModelIO::updateReadProgress(std::int64_t position, double sizeReciprocal) {
    currentProgress_ =
        static_cast<int>(static_cast<double>(position) * sizeReciprocal * kReadingEnd);
    emitProgress(currentProgress_);
}

bool ModelIO::LoadModel(const QString& path, ModelList& models) {
    cancel_ = false;
    outOfMemory_ = false;
    const std::size_t modelsBefore = models.size();
    bool loaded = false;
    // Memory may run out anywhere in a load, from the buffer the file is measured through and
    // the texts of the progress signals to the readers' lists and the post-processing (the
    // parallel steps hand it back to this thread): the load then fails like any other. So may
    // the threads of the parallel steps, which the runtime would otherwise start (or end the
    // program) at the first of them; once they run, the placing and editing of the loaded
    // models start none either.
    try {
        if (measureFile(path)) {
            ensureParallelTeam();
            loaded = readAndFinish(path, models, modelsBefore);
        }
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
    } catch (const std::length_error&) {
        // A list asked to hold more than any list can: memory runs out the same way.
        outOfMemory_ = true;
    }
    if (outOfMemory_) {
        printPathLine(path, " : not enough memory to load the model\n");
        loaded = false;
    }
    // A cancel given while the load finished (from another thread) still ends it: the load is
    // over only here.
    if (cancel_.load()) loaded = false;
    if (!loaded) {
        // Dropping the models and the table only frees memory.
        models.resize(modelsBefore);
        currentModel_ = nullptr;
        mergeTable_.clear();
        return false;
    }
    return true;
}

bool ModelIO::measureFile(const QString& path) {
    {
        BufferedFile file;
        if (!file.open(path)) {
            std::printf("Wrong file path\n");
            return false;
        }
        fileSize_ = file.size();
    }
    // An empty file reads nothing; its progress simply stays at 0.
    fileSizeReciprocal_ = fileSize_ > 0 ? 1.0 / static_cast<double>(fileSize_) : 0.0;

    emit fileLoadingState(tr("File Loading.."));
    emit fileMaxSize(kProgressMaximum);
    currentProgress_ = 0;
    lastProgress_ = 0;
    return true;
}

bool ModelIO::readAndFinish(const QString& path, ModelList& models, std::size_t modelsBefore) {
    const ModelFormat format = formatOf(path);
    if (format != ModelFormat::Amf && format != ModelFormat::Unknown) {
        models.push_back(std::make_unique<zelkVolume>());
        currentModel_ = models.back().get();
    }

    bool loaded = false;
    switch (format) {
        case ModelFormat::Stl:
            // Both attempts fill the same model: faces added by a failed first attempt stay.
            if (isBinaryStl(path))
                loaded = readBinaryStl(path) || readAsciiStl(path);
            else
                loaded = readAsciiStl(path) || readBinaryStl(path);
            break;
        case ModelFormat::Ply:
            if (plyHeaderSaysBinary(path))
                loaded = readBinaryPly(path) || readAsciiPly(path);
            else
                loaded = readAsciiPly(path) || readBinaryPly(path);
            break;
        case ModelFormat::Obj:
            loaded = readObj(path);
            break;
        case ModelFormat::Amf:
            loaded = readAmf(path, models);
            break;
        case ModelFormat::Unknown:
            loaded = false;
            break;
    }
    // Some steps poll no cancel (the face lists, the parts of an AMF document): a cancel given
    // during them ends the load here, before the model is reported loaded.
    if (!loaded || cancel_.load()) return false;

    // A corner that is not a finite number has no place on the build plate and would poison
    // every bound and integer position computed from it.
    if (!allCoordinatesFinite(models, modelsBefore)) {
        std::printf("%s : corner coordinate not a finite number, not loaded\n",
                    path.toLocal8Bit().constData());
        return false;
    }

    if (format != ModelFormat::Amf) {
        MeshPart part;
        part.faceEnd = static_cast<std::int32_t>(currentModel_->faces.size());
        currentModel_->parts.push_back(part);
    }
    reportLoaded(path);
    stepEnded(LoadStep::Reported);
    return true;
}

bool ModelIO::postProcess() {
    // The cancel flag is cleared only when a load starts: a cancel given during a step that
    // polled none (the merge's last steps, the face lists) ends the load here.
    if (cancel_.load()) return false;
    emit fileLoadingState(tr("Post Processing.."));
    // This step always reports its start, even when reading already ended at 80.
    lastProgress_ = kReadingEnd;
    emit fileCurrentLocate(kReadingEnd);

    mergeTable_.clear();

    zelkVolume& model = *currentModel_;
    const std::size_t faceCount = model.faces.size();
    if (faceCount > 0) {
        const double step =
            static_cast<double>(kProgressMaximum - kReadingEnd) / static_cast<double>(faceCount);
        const bool done = computeNeighbours(model, [&](std::size_t face) {
            currentProgress_ = static_cast<int>(static_cast<double>(face) * step + kReadingEnd);
            emitProgress(currentProgress_);
            return !cancel_.load(std::memory_order_relaxed);
        });
        if (!done) return false;
    }

    emit fileCurrentLocate(kProgressMaximum);
    return !model.vertices.empty() && !model.faces.empty();
}

void ModelIO::flipFaces(zelkVolume& model) {
    for (MeshFace& face : model.faces) std::swap(face.corners[1], face.corners[2]);
}

bool ModelIO::reportLoaded(const QString& path) {
    const QByteArray text = path.toLocal8Bit();
    if (hasHole(*currentModel_)) {
        std::printf("%s has hole\n", text.constData());
    } else if (signedVolume(*currentModel_) < 0) {
        std::printf("%s : flip face normal\n", text.constData());
        flipFaces(*currentModel_);
    }
    std::printf("%s is loaded\n", text.constData());
    return true;
}
