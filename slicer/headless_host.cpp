/*
 * Implements a windowless engine host that records what the engine shows into plain fields;
 * progress polls are counted, so a test can make a chosen poll cancel or throw std::bad_alloc.
 */
#include "slicer/headless_host.h"

#include <QDir>
#include <new>

#include "base/utilities.h"

HeadlessHost::HeadlessHost()
    : thumbnail(QDir(tempFolderPath()).filePath(QStringLiteral("thumbnail_image.png"))) {}

void HeadlessHost::openProgress(const ProgressStage& stage) {
    openedStages.push_back(stage);
    progressOpen = true;
}

bool HeadlessHost::progressCanceled() {
    ++polls;
    // The throw fires only on that exact poll and comes before the cancel test, so with both set
    // to 3, poll 3 throws rather than cancels.
    if (outOfMemoryAtPoll > 0 && polls == outOfMemoryAtPoll) throw std::bad_alloc();
    return cancelAtPoll > 0 && polls >= cancelAtPoll;
}

void HeadlessHost::closeProgress() {
    ++closedStages;
    progressOpen = false;
}

void HeadlessHost::showMessage(const char* key) { showMessage(key, QStringList()); }

void HeadlessHost::showMessage(const char* key, const QStringList& arguments) {
    messages.emplace_back(key);
    messageArguments.push_back(arguments);
}

void HeadlessHost::setNormalViewUI() { ++normalViewCalls; }

void HeadlessHost::addPreviewLayer(const std::vector<PreviewPath>& paths) {
    previewLayers.push_back(paths);
}

void HeadlessHost::clearPreview() {
    // Dropping the layers keeps no trace of them; previewClears lets a test still see that a clear
    // happened.
    previewLayers.clear();
    ++previewClears;
}

void HeadlessHost::setReplicationPrint(bool on) {
    if (replicationOn != on) ++replicationSwitches;
    replicationOn = on;
}
