// The slice command: the window's scene into the processor's finished temporary G-code file,
// with the checks before the run and the layer slider and print information after it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <utility>

#include "app/mainwindow/tavinp.h"
#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "base/thread_start.h"
#include "base/utilities.h"
#include "platform/private_folder.h"
#include "scene/overlap_octree.h"
#include "widgets/common_dialog.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds of the run's steps up to and including the engine's.
double secondsThroughEngine(const SlicingRunResult& result) {
    double seconds = 0.0;
    for (const auto& [step, time] : result.stageSeconds) {
        seconds += time;
        if (step == "engine") break;
    }
    return seconds;
}

}  // namespace

bool tavinP::Slice() {
    // The progress boxes pump events while a run works: a request that arrives meanwhile (such
    // as a queued print job) must not start a second run on the same processor and files.
    if (m_IsSlicing) return false;
    m_IsSlicing = true;
    // Memory may run short anywhere in the command, not only inside the run (which ends with
    // its own message): the checks, the split, the thumbnail, the layer slider and preview.
    bool split = false;
    bool ran = false;
    try {
        return sliceSteps(split, ran);
    } catch (const std::bad_alloc&) {
        sliceRanShort(split, ran);
        return false;
    }
}

void tavinP::sliceRanShort(bool split, bool ran) {
    std::printf("out of memory in the slice command!\n");
    std::fflush(stdout);
    // The own steps of the telling are tried, each on its own; the view's are the toolkit's.
    auto attempt = [](auto&& step) {
        try {
            step();
        } catch (const std::bad_alloc&) {
        }
    };
    // The join takes no memory: the split set aside all it needs.
    if (split) mergeVolumesAfterSlicing(m_Scene, m_SplitGroups);
    m_IsSlicing = false;
    // A file whose command failed is never taken for the scene's G-code, nor its preview.
    if (ran) {
        attempt([this] { QFile::remove(m_Processor.finalTempPath); });
        ui.viewer->toolpathPreview.clear();
    }
    m_FinishedGcodeInputs.clear();
    closeProgress();
    attempt([] { writeLog(QStringLiteral("slicing ended : out of memory")); });
    attempt([this] { showMessage("MainMsg_SlicingOutOfMemory"); });
    shortageend::throughToolkit([this] { ui.viewer->update(); });
}

bool tavinP::sliceSteps(bool& split, bool& ran) {
    auto refuse = [this]() {
        m_IsSlicing = false;
        // The view draws the model names again.
        shortageend::throughToolkit([this] { ui.viewer->update(); });
        return false;
    };
    if (m_Scene.count() == 0) return refuse();
    if (!temporaryFolderUsable()) return refuse();
    if (!checkMaterialPair(m_SliceProfiles)) {
        const QString text =
            tr("msg_diffMaterial")
                .arg(m_SliceProfiles[0].filament_material, m_SliceProfiles[1].filament_material);
        commonDialog box(this, text, 2, true, false, false, false, false, false);
        refuse();
        // The layers shown were made for the materials that no longer print together.
        if (ui.layerViewer->isChecked())
            shortageend::throughToolkit([this] { setNormalViewerMode(); });
        return false;
    }
    // The parallel loops from here on (world coordinates, the overlap check, the thumbnail and
    // the run's stages) start no thread once the workers run. A thread the system refuses is
    // the run's out-of-memory message here, not the end of the program.
    try {
        ensureParallelTeam();
    } catch (const std::bad_alloc&) {
        writeLog(QStringLiteral("slicing refused : no thread for the parallel loops"));
        showMessage("MainMsg_SlicingOutOfMemory");
        return refuse();
    }
    // From here on the run deletes or replaces the finished file.
    m_FinishedGcodeInputs.clear();
    // Overlap is a question about whole models: the parts of one model may touch. Measured
    // before the split, so a model's own parts never build the octree at all.
    update_VBO_to_Volume_All(m_Scene);
    m_VolumeOverlapCheck = checkVolumeOverlap(std::as_const(m_Scene).models());
    // Each part of a multi-part model is sliced as a model of its own with its cartridge; every
    // way out below joins the parts again.
    splitVolumesBeforeSlicing(m_Scene, m_SplitGroups);
    split = true;
    writeLog(QStringLiteral("slicing start"));
    // A scene on the bed may still be refused for the wipe tower the engine puts beside it.
    const bool outOfBed = anyModelOutOfBed();
    if (outOfBed || ui.viewer->wipeTowerOffBed()) {
        const QString text = outOfBed ? tr("MainMsgB") : tr("MainMsg_SlicingWipeTowerOffPlate");
        { commonDialog box(this, text, 2, true, false, false, false, false, false); }
        refuse();
        // Joined before the normal view re-checks the selected model: checked alone, one part
        // could clear the flag that another part of the same model set.
        split = false;
        mergeVolumesAfterSlicing(m_Scene, m_SplitGroups);
        shortageend::throughToolkit([this] { setNormalViewerMode(); });
        return false;
    }

    // Monotonic: the processing time is wall time on every core, not processor time.
    const Clock::time_point start = Clock::now();
    // The thumbnail shows the models where the run will slice them.
    update_VBO_to_Volume_All(m_Scene);
    std::printf(m_VolumeOverlapCheck ? "overlaped!!!\n" : "non overlap\n");
    std::printf("m_VolumeOverlapCheck : %d\n", m_VolumeOverlapCheck ? 1 : 0);
    const MachineProfile& machine = currentMachineProfile;
    ui.viewer->makeThumbnailImage(machine.thumbnail_image_width.value,
                                  machine.thumbnail_image_height.value);
    const double thumbnailSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    // The engine reads the plan's pauses and bands only while the switch is on.
    if (coloredLayerOn()) {
        m_PauseLayerList = getPauseLayerList(m_ColoredLayerList);
        m_CartridgeLayerList = getCartridgeLayerList(m_ColoredLayerList, m_PauseLayerList);
    }
    const SlicingRunResult result = m_SlicingRun.run(m_CommonProfile, m_ConfigSettings);
    if (!result.succeeded) {
        split = false;
        mergeVolumesAfterSlicing(m_Scene, m_SplitGroups);
        return refuse();
    }
    ran = true;
    std::printf("processing time : %lf sec\n", thumbnailSeconds + secondsThroughEngine(result));
    shortageend::throughToolkit([this] { updateAfterSlicing(); });
    split = false;
    mergeVolumesAfterSlicing(m_Scene, m_SplitGroups);
    // Taken once the models are joined again, as the commands will compare them.
    m_FinishedGcodeInputs = currentSliceInputs();
    ui.viewer->previewShowsScene();
    m_IsSlicing = false;
    return true;
}

bool tavinP::temporaryFolderUsable() {
    using platform::FolderRefusal;
    const QString folder = platform::privateTempRootPath();
    FolderRefusal refusal = platform::securePrivateFolder(folder);
    // A processor made while the folder was refused has no file names in it yet.
    if (refusal == FolderRefusal::None) {
        if (m_Processor.ensureTemporaryFiles()) return true;
        refusal = FolderRefusal::CannotCreate;
    }
    struct Reason {
        FolderRefusal refusal;
        const char* key;   // the user's text
        const char* text;  // the log's
    };
    static const Reason reasons[] = {
        {FolderRefusal::CannotCreate, QT_TR_NOOP("MainMsg_TempFolderNotMade"),
         "cannot be created or written"},
        {FolderRefusal::SymbolicLink, QT_TR_NOOP("MainMsg_TempFolderLink"), "is a symbolic link"},
        {FolderRefusal::NotAFolder, QT_TR_NOOP("MainMsg_TempFolderNotFolder"), "is not a folder"},
        {FolderRefusal::OtherOwner, QT_TR_NOOP("MainMsg_TempFolderOwner"),
         "belongs to another user"},
        {FolderRefusal::CannotRestrict, QT_TR_NOOP("MainMsg_TempFolderRights"),
         "cannot be limited to this user"},
    };
    const Reason* reason = &reasons[0];
    for (const Reason& r : reasons) {
        if (r.refusal == refusal) reason = &r;
    }
    // The daily log lives in that folder too: the refusal also goes to the error output.
    const QString line = QStringLiteral("temporary folder refused : ") + folder +
                         QStringLiteral(" ") + QLatin1String(reason->text);
    writeLog(line);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    const QString native = QDir::toNativeSeparators(folder);
    commonDialog box(this, tr("MainMsg_TempFolderRefused").arg(native, tr(reason->key)), 3, true,
                     false, false, false, false, false);
    return false;
}

QByteArray tavinP::currentSliceInputs() const {
    SliceInputs inputs;
    inputs.scene = &m_Scene;
    inputs.profiles = &m_SliceProfiles;
    inputs.common = &m_CommonProfile;
    inputs.machine = &currentMachineProfile;
    inputs.colourByLayer = coloredLayerOn();
    inputs.colourPlan = m_ColoredLayerList;
    inputs.replication = replicationPrintOn();
    inputs.headerSettings << readSetting(QStringLiteral("emailAddress"))
                          << readSetting(QStringLiteral("emailCount"));
    return sliceInputsDigest(inputs);
}

bool tavinP::finishedGcodeCurrent() const {
    return !m_FinishedGcodeInputs.isEmpty() && QFileInfo(m_Processor.finalTempPath).isFile() &&
           m_FinishedGcodeInputs == currentSliceInputs();
}

bool tavinP::checkMaterialPair(const std::vector<SliceProfile>& profiles) {
    if (profiles.size() < 2 || replicationPrintOn()) return true;
    if (getUsedExtruderList(m_CommonProfile).size() < 2) return true;
    const QString& first = profiles[0].filament_material;
    const QString& second = profiles[1].filament_material;
    const int combination = checkMaterialCombination(first, second);
    if (combination == 0) return true;
    if (combination == 1) {
        commonDialog box(this, tr("msg_difficultCombination").arg(first, second), 2, true, false,
                         false, false, false, false);
        return true;
    }
    return false;
}

QVector<int> tavinP::getUsedExtruderList(const SliceProfileForCommon& common) const {
    std::vector<int> used;
    if (coloredLayerOn()) {
        for (const CartridgeBand& band : m_ColoredLayerList) {
            if (band.second != -1) used.push_back(band.second);
        }
    } else if (replicationPrintOn()) {
        for (int i = 0; i < static_cast<int>(m_SliceProfiles.size()); ++i) used.push_back(i);
    } else {
        for (const zelkVolume* model : m_Scene.models()) {
            for (const auto& part : model->parts) used.push_back(part.cartridgeIndex);
        }
    }
    // A profile with no layer height is no profile: it prints no support or adhesion.
    if (common.layer_height.value != 0.0) {
        if (common.platform_adhesion.value != 0)
            used.push_back(common.adhesion_cartridge_index.value);
        if (common.support_placement.value != 0)
            used.push_back(common.support_cartridge_index.value);
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return QVector<int>(used.begin(), used.end());
}

std::vector<bool> tavinP::getUsedCartridgeFlags() const {
    return ::getUsedCartridgeFlags(m_Processor.emitter, currentMachineProfile.extruder_count.value);
}

void tavinP::updateAfterSlicing() {
    const int layers = ui.viewer->toolpathPreview.layerCount();
    std::printf("layer  : %d\n", layers);
    ui.viewer->SetLayer(layers);
    ui.layerSlider->setMinimum(1);
    ui.layerSlider->setMaximum(layers);
    ui.layerSlider->setValue(layers);
    ui.MaxLayerNo->setText(QString::number(layers));
    ui.viewer->setPreviewOffset();
    ui.viewer->update();
    ui.actionSave_GCode->setEnabled(true);
    showPrintInfo(m_Processor.cartridgeTotals, m_Processor.cartridgeTotalsA);
}

void tavinP::showPrintInfo(std::vector<double> lengths, std::vector<double> weights) {
    const double seconds =
        m_ShowsLoadedGcode ? m_GcodeInformation.estimatedTime : m_Processor.emitter.printSeconds();
    if (seconds == 0.0) return;
    const auto whole = static_cast<long long>(seconds);
    QString text;
    // A file cut short holds less than its header counted: the figures are named as the
    // header's, for the whole job.
    if (m_ShowsLoadedGcode && m_GcodeInformation.incomplete)
        text += tr("MainMsg_PrintInfo_HeaderOfWholeFile") + QLatin1Char(' ');
    if (whole / 3600 > 0) text += QString::number(whole / 3600) + tr("hr") + QLatin1Char(' ');
    text += QString::number((whole % 3600) / 60) + tr("min") + QLatin1Char(' ');
    text += QLatin1Char(' ');

    const int cartridges = m_ShowsLoadedGcode ? m_GcodeInformation.cartridgeCount
                                              : currentMachineProfile.extruder_count.value;
    const std::vector<bool> used =
        m_ShowsLoadedGcode ? m_GcodeInformation.cartridgeUsed : getUsedCartridgeFlags();
    // A header may name more cartridges than it lists filament for: only the cartridges every
    // list has are shown.
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(0, cartridges)),
                                        used.size(), lengths.size(), weights.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (!used[i] || lengths[i] == 0.0) continue;
        QString line =
            QString::asprintf("%.2f", lengths[i] / 1000.0) + tr("meter") + QLatin1Char(' ');
        const QString weight = QString::asprintf("%.1f", weights[i]);
        if (weight != QLatin1String("0.0")) line += weight + tr("gram");
        line += QLatin1Char('\n');
        const int number = static_cast<int>(i) + 1;
        text += tr("Cartridge") + QStringLiteral("(%1) : ").arg(number) + line;
        if (replicationPrintOn())
            text += tr("Cartridge") + QStringLiteral("(%1) : ").arg(number + 1) + line;
    }
    ui.printString->setText(text);
    writeLog(QStringLiteral("print info : ") + text);
}
