// The model file commands: models opened by the file dialog, the command line and drops, each
// loaded behind a progress box with Cancel, and the scene saved as one AMF file or as one ASCII
// STL file per model.

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "app/mainwindow/model_file_names.h"
#include "app/mainwindow/tavinp.h"
#include "base/committed_file.h"
#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "base/utilities.h"
#include "model/model_io.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

const char* const kOpenFilter =
    "All supported formats (*.ply *.obj *.stl *.amf );;Stanford Polygon Library (*.ply);;Object "
    "(*.obj) ;;Stereolithography (*.stl) ;;Additive Manufacturing File(*.amf)";
const char* const kSaveFilter = "Stereolithography (*.stl) ;;Additive Manufacturing File(*.amf)";

// File endings opened as a model, compared without regard to case.
bool isDroppedModelEnding(const QString& ending) {
    for (const char* model : {"stl", "obj", "ply", "amf"})
        if (ending.compare(QLatin1String(model), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A model of several parts made again part by part: each part's faces become a model of
// their own whose duplicate vertices are merged, and these are appended in order, so no
// vertex is shared between parts.
std::unique_ptr<zelkVolume> rebuildByParts(const zelkVolume& model) {
    auto rebuilt = std::make_unique<zelkVolume>();
    const auto faceCount = static_cast<std::int32_t>(model.faces.size());
    std::int32_t begin = 0;
    for (std::size_t p = 0; p < model.parts.size(); ++p) {
        const std::int32_t end = std::min(model.parts[p].faceEnd, faceCount);
        std::vector<std::int32_t> faces;
        for (std::int32_t f = begin; f < end; ++f) faces.push_back(f);
        begin = std::max(begin, end);

        zelkVolume piece;
        zelkVolume& target = p == 0 ? *rebuilt : piece;
        model.extractFaces(target, faces, static_cast<int>(p));
        const std::size_t before = target.faces.size();
        target.mergeDuplicateVertices();
        if (target.faces.size() != before) {
            std::printf("The number of facets is changed : %d -> %d\n", static_cast<int>(before),
                        static_cast<int>(target.faces.size()));
        }
        if (p > 0) rebuilt->append(piece);
    }
    return rebuilt;
}

// Memory ran out in a load command before or after any one file: the user is told in a box
// of its own, or, when even that finds no memory, on standard output.
void tellModelLoadOutOfMemory(QWidget* parent) {
    try {
        commonDialog box(parent, QCoreApplication::translate("tavinP", "MainMsg_ModelFile_Memory"),
                         2, true, false, false, false, false, false);
    } catch (const std::bad_alloc&) {
        std::fputs("not enough memory to load the model\n", stdout);
        std::fflush(stdout);
    }
}

}  // namespace

void tavinP::LoadModelFile() {
    try {
        const QStringList files = FileDialogs::getOpenFileNames(
            this, tr("Open 3D model"), QString(), QString::fromLatin1(kOpenFilter));
        if (files.isEmpty()) return;
        setNormalViewerMode();
        loadModelFiles(files);
    } catch (const std::bad_alloc&) {
        tellModelLoadOutOfMemory(this);
    }
}

void tavinP::LoadModelFile(const QString& path) {
    try {
        loadModelFiles({path});
    } catch (const std::bad_alloc&) {
        tellModelLoadOutOfMemory(this);
    }
}

void tavinP::loadModelFiles(const QStringList& paths) {
    QStringList refused;
    for (const QString& path : paths) {
        if (!path.isEmpty()) loadModelFile(path, refused);
    }
    showRefusedModelFiles(refused);
}

QString tavinP::modelFileProblem(const QString& path) const {
    const QFileInfo info(path);
    if (!info.exists()) return tr("MainMsg_ModelFile_Missing");
    if (info.isDir()) return tr("MainMsg_ModelFile_Folder");
    if (!isDroppedModelEnding(info.suffix())) return tr("MainMsg_ModelFile_Ending");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return tr("MainMsg_ModelFile_NoAccess");
    if (file.size() == 0) return tr("MainMsg_ModelFile_Empty");
    return QString();
}

void tavinP::showRefusedModelFiles(const QStringList& refused) {
    if (refused.isEmpty()) return;
    try {
        const QString head = refused.size() == 1 ? tr("MainMsg_ModelFile_NotLoaded")
                                                 : tr("MainMsg_ModelFiles_NotLoaded");
        // File names are shown as they are, never taken as markup.
        const QString text = head + QStringLiteral("\n\n") + refused.join(QStringLiteral("\n\n"));
        shortageend::throughToolkit([&] {
            commonDialog box(this, Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), 2, true,
                             false, false, false, false, false);
        });
    } catch (const std::bad_alloc&) {
        // Each file left out was named on standard output as it was refused.
        std::fputs("not enough memory to name the model files not loaded\n", stdout);
        std::fflush(stdout);
    }
}

bool tavinP::loadModelFile(const QString& path, QStringList& refused) {
    // Memory may run out anywhere in the command: in the checks of the file, the progress box,
    // the load, the parts' rebuild and the placing, the view after it. The models of this file
    // then leave the scene again, the scene is as it was before, and the file is named with the
    // memory reason (as far as memory allows: at least on standard output).
    const int countBefore = m_Scene.count();
    const int selectedBefore = ui.viewer->selectedIndex;
    const bool dirtyBefore = m_Scene.dirty;
    // The models' change flags tell the next slice what changed since the last one; a bounds
    // refresh moves them into the scene's dirty flag and clears them. The models that stay keep
    // theirs: a move before this load is still to be sliced after it.
    struct ChangeFlags {
        bool moved;
        bool rotated;
        bool scaled;
    };
    std::vector<ChangeFlags> changesBefore;
    bool placing = false;
    try {
        changesBefore.reserve(static_cast<std::size_t>(countBefore));
        for (int i = 0; i < countBefore; ++i) {
            const VboVolume& placement = m_Scene.getVolume(i)->placement;
            changesBefore.push_back({placement.moved, placement.rotated, placement.scaled});
        }
        return readAndPlaceModelFile(path, refused, placing);
    } catch (const std::bad_alloc&) {
        printPathLine(path, placing ? " : not enough memory to place the model\n"
                                    : " : not enough memory to load the model\n");
        std::fflush(stdout);
        if (m_Scene.count() > countBefore) {
            // Taking the list out and back leaves the support data alone: the scene's models
            // are the ones it had.
            std::vector<std::unique_ptr<zelkVolume>> list;
            m_Scene.swapModels(list);
            list.resize(static_cast<std::size_t>(countBefore));
            m_Scene.swapModels(list);
            m_Scene.updateBounds();
        }
        // Recorded whole before anything changed, or nothing changed yet.
        if (changesBefore.size() == static_cast<std::size_t>(countBefore)) {
            for (int i = 0; i < countBefore; ++i) {
                VboVolume& placement = m_Scene.getVolume(i)->placement;
                const ChangeFlags& was = changesBefore[static_cast<std::size_t>(i)];
                placement.moved = was.moved;
                placement.rotated = was.rotated;
                placement.scaled = was.scaled;
            }
        }
        m_Scene.dirty = dirtyBefore;
        try {
            ui.viewer->selectVolume(selectedBefore);
            refused << QDir::toNativeSeparators(path) + QStringLiteral("\n") +
                           tr("MainMsg_ModelFile_Memory");
            writeLog(QStringLiteral("LoadModelFile refused : ") + path);
        } catch (const std::bad_alloc&) {
            // The line above named the file.
        }
        shortageend::throughToolkit([this] { ui.viewer->update(); });
        return false;
    }
}

bool tavinP::readAndPlaceModelFile(const QString& path, QStringList& refused, bool& placing) {
    // Each file left out is named with its reason; a load the user cancelled is not refused.
    auto refuse = [&refused, &path](const QString& reason) {
        refused << QDir::toNativeSeparators(path) + QStringLiteral("\n") + reason;
        writeLog(QStringLiteral("LoadModelFile refused : ") + path);
        return false;
    };
    const QString problem = modelFileProblem(path);
    if (!problem.isEmpty()) return refuse(problem);
    writeLog(QStringLiteral("LoadModelFile : ") + path);

    ModelIO loader;
    ModelIO::ModelList models;
    bool loaded = false;
    bool cancelled = false;
    {
        const QString title = QCoreApplication::translate("QObject", "Model Loading..");
        // The box is the toolkit's: a shortage while it is made or set has passed through the
        // toolkit's frames and ends the program (shortageend), never the load that drives it.
        std::unique_ptr<QProgressDialog> made = shortageend::throughToolkit([&] {
            auto box = std::make_unique<QProgressDialog>(
                title, QCoreApplication::translate("QObject", "Cancel"), 0, 100, this);
            box->setWindowModality(Qt::ApplicationModal);
            box->setMinimumDuration(1);
            box->setWindowTitle(title);
            box->setFont(QFont(QStringLiteral("arial"), 10));
            box->setValue(0);
            return box;
        });
        QProgressDialog& box = *made;
        connect(&loader, &ModelIO::fileMaxSize, &box, [&box](int maximum) {
            shortageend::throughToolkit([&] { box.setMaximum(maximum); });
        });
        connect(&loader, &ModelIO::fileCurrentLocate, &box,
                [&box](int value) { shortageend::throughToolkit([&] { box.setValue(value); }); });
        connect(&loader, &ModelIO::fileLoadingState, &box, [&box](const QString& text) {
            shortageend::throughToolkit([&] { box.setLabelText(text); });
        });
        connect(&box, &QProgressDialog::canceled, &loader, &ModelIO::LoadCancel);
        QElapsedTimer clock;
        clock.start();
        loaded = loader.LoadModel(path, models);
        cancelled = box.wasCanceled();
        std::printf("model loading time : %d ms\n", static_cast<int>(clock.elapsed()));
        std::fflush(stdout);
    }
    // A failed or cancelled load has already dropped what it read; the loader printed the
    // details on standard output.
    if (!loaded || models.empty()) {
        if (cancelled) return false;
        if (loader.outOfMemory()) return refuse(tr("MainMsg_ModelFile_Memory"));
        return refuse(tr("MainMsg_ModelFile_Format"));
    }

    if (ui.viewer->toolpathPreview.layerCount() > 0) {
        ui.viewer->toolpathPreview.clear();
        setNormalViewerMode();
    }

    // Rebuilding parts and placing models needs memory too.
    placing = true;
    addLoadedModels(models, path);
    std::fflush(stdout);
    placing = false;

    shortageend::throughToolkit([this] { setNormalViewUI(); });
    m_HideSlicingNotice = false;
    return true;
}

void tavinP::addLoadedModels(std::vector<std::unique_ptr<zelkVolume>>& models,
                             const QString& path) {
    for (std::unique_ptr<zelkVolume>& model : models) {
        if (model->parts.size() >= 2) model = rebuildByParts(*model);
        for (MeshPart& part : model->parts) part.name = path;
        std::printf("n V : %d\n", static_cast<int>(model->vertices.size()));
        std::printf("n F : %d\n", static_cast<int>(model->faces.size()));
        m_Scene.appendVolume(std::move(*model));
        const int index = m_Scene.count() - 1;
        zelkVolume& stored = *m_Scene.getVolume(index);
        stored.relink();
        // On the bed: at its centre when it is the only model, else on the nearest free spot.
        ui.viewer->placeNewVolume(index);
        const QVector3D placedSize = stored.placement.refreshSize();
        autoScaling_maxSize(&stored.placement, 500.0);
        autoScaling_inchToMM(&stored.placement, 5.0);
        // A fit or an inch conversion resized the model about its centre after it was placed:
        // among other models it is placed again at its final size, so it keeps its gap. Alone
        // it stays where the fit left it (the fit may have moved it off a restricted zone).
        if (m_Scene.count() > 1 && stored.placement.refreshSize() != placedSize)
            ui.viewer->placeNewVolume(index);
        // Reset Position returns to where the model stands once the offers have changed its
        // size, on the plate.
        ui.viewer->selectVolume(index);
        ui.viewer->OnPlatform();
        stored.placement.referenceFrame.setPosition(stored.placement.frame.position());
        ui.viewer->selectVolume(index);
    }
}

void tavinP::dragEnterEvent(QDragEnterEvent* event) {
    if (ui.menuBar->isEnabled() && !m_IsSavingModel && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void tavinP::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    QStringList refused;
    try {
        // Loading runs the event loop of its progress box: keep the URLs, not the drag's data.
        const QList<QUrl> urls = event->mimeData()->urls();
        for (const QUrl& url : urls) {
            const QString path = url.toLocalFile();
            const QString ending = QFileInfo(path).suffix();
            if (isDroppedModelEnding(ending)) {
                setNormalViewerMode();
                loadModelFile(path, refused);
            } else if (ending.compare(QLatin1String("gcode"), Qt::CaseInsensitive) == 0) {
                openGcodeForPreview(path);
            }
        }
    } catch (const std::bad_alloc&) {
        tellModelLoadOutOfMemory(this);
    }
    showRefusedModelFiles(refused);
}

void tavinP::SaveModelFile() {
    if (m_Scene.count() == 0) {
        commonDialog box(this, tr("MainMsg_Warning_NoModelForSaving"), 2, true, false, false, false,
                         false, false);
        return;
    }
    for (const zelkVolume* model : static_cast<const VolumeContainer&>(m_Scene).models()) {
        if (model->placement.outOfRange) {
            commonDialog box(this, tr("MainMsgB"), 2, true, false, false, false, false, false);
            return;
        }
    }
    try {
        saveModelCommand();
    } catch (const std::bad_alloc&) {
        // The file being written has gone with its owner: nothing is reported as saved, and the
        // scene is only read by a save.
        tellCommandOutOfMemory("Save_Model");
    }
}

void tavinP::saveModelCommand() {
    // Drops are refused while the file dialog is open: the flag is down again however the
    // dialog ends.
    QString chosenFilter;
    QString chosen;
    {
        m_IsSavingModel = true;
        const auto lower = qScopeGuard([this] { m_IsSavingModel = false; });
        chosen = FileDialogs::getSaveFileName(this, tr("Save 3D model as"),
                                              defaultSaveName(m_Scene.getLastMeshName(), QString()),
                                              QString::fromLatin1(kSaveFilter), &chosenFilter);
    }
    if (chosen.isEmpty()) return;
    // A name typed without the ending of a type offered takes the type chosen in the dialog.
    const QString fileName =
        savedModelFileName(chosen, QString::fromLatin1(kSaveFilter), chosenFilter);
    writeLog(QStringLiteral("Save_Model : ") + fileName);

    const bool amf = isAmfFileName(fileName);
    // The dialog asked only about the name it returned: a completed name and the other files
    // of an STL set would be replaced without a word.
    QStringList existing;
    for (const QString& name :
         amf ? QStringList{fileName} : stlSetFileNames(fileName, m_Scene.count()))
        if (name != chosen && QFileInfo::exists(name)) existing << name;
    if (!existing.isEmpty()) {
        commonDialog box(
            this,
            tr("MainMsg_SaveModel_Replace").replace(QStringLiteral("%1"), existing.join('\n')), 4,
            false, false, true, true, false, false);
        if (!box.yesClicked) return;
    }

    if (amf ? saveAMF(fileName) : saveSTL(fileName)) {
        commonDialog box(this, tr("MainMsg_SaveModel"), 1, true, false, false, false, false, false);
        return;
    }
    // A folder, a socket or a disk device of one of the names is left alone; the user learns
    // why.
    bool refused = false;
    for (const QString& name :
         amf ? QStringList{fileName} : stlSetFileNames(fileName, m_Scene.count()))
        refused = refused || isRefusedSaveTarget(name);
    commonDialog box(this,
                     refused ? tr("MainMsg_SaveTargetNotAFile") : tr("MainMsg_SaveModel_Fail"), 2,
                     true, false, false, false, false, false);
}

bool tavinP::saveAMF(QString filename) {
    return ModelIO::SaveAMF(filename, static_cast<const VolumeContainer&>(m_Scene).models());
}

bool tavinP::saveSTL(QString filename) {
    const QStringList names = stlSetFileNames(filename, m_Scene.count());
    for (int i = 0; i < names.size(); ++i)
        if (!ModelIO::SaveSTL(names.at(i), *m_Scene.getVolume(i))) return false;
    return true;
}
