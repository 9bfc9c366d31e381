// Times the advanced profile dialog on a copy of the shipped MK320 printer folder: opening it
// (construction, show and the first cartridge filled in) and a switch between its cartridges.
// Needs an X display (run under xvfb-run).
//
//   profile-dialog-bench [--runs N]
//
// Prints the medians over the runs (20 by default) in milliseconds.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "profiles/app_globals.h"
#include "profiles/cartridge_status.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/profile_setting_multi_dlg.h"
#include "settingsui/profile_dialog_host.h"
#include "widgets/common_dialog.h"
#include "platform/openmp_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy and takes the element at size/2, so with an even count it is the upper of the
// two middle values: 20 runs give the 11th smallest. The vector always holds at least one value,
// because runs is never below 1.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The main window's side of the dialog over plain records.
class BenchHost : public QWidget, public ProfileDialogHost {
public:
    std::vector<SliceProfile>& hostProfileList() override { return profiles; }
    SliceProfileForCommon& hostCommonProfile() override { return common; }
    std::vector<ConfigSettings>& hostEngineSettings() override { return configs; }
    bool coloredLayerOn() const override { return false; }
    // Reports every profile index as in use; for example, two cartridge profiles give {0, 1}, so
    // the dialog treats all cartridges as active.
    QVector<int> getUsedExtruderList(const SliceProfileForCommon&) const override {
        QVector<int> all;
        for (int i = 0; i < static_cast<int>(profiles.size()); ++i) all << i;
        return all;
    }
    void refreshAfterProfileChange(bool) override {}
    bool replicationPrintChecked() const override { return false; }
    QString hostEasyQuality() const override { return QStringLiteral("normal"); }
    void setHostEasyQuality(const QString&) override {}
    QString hostReadSetting(const QString&) const override { return QString(); }
    void hostWriteSetting(const QString&, const QString&) override {}
    bool setPrinterModel(const QString&, bool) override { return false; }
    void ImportProfile(int) override {}
    void ExportProfile(int) override {}

    // Empty until ProfileManager fills them in main, which happens before any dialog is built.
    std::vector<SliceProfile> profiles;
    SliceProfileForCommon common;
    std::vector<ConfigSettings> configs;
};

// Copies only the plain files directly in the folder, not subfolders, and gives up at the first
// copy that fails. QFile::copy also fails when the target file already exists.
bool copyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    QDirIterator files(from, QDir::Files);
    while (files.hasNext()) {
        files.next();
        if (!QFile::copy(files.filePath(), QDir(to).filePath(files.fileName()))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    QApplication app(argc, argv);
    int runs = 20;
    // A "--runs" counts only when a value follows it, and a later one replaces an earlier one. A
    // non-numeric value reads as 0 and becomes 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }

    QTemporaryDir tree;
    if (!tree.isValid()) return 1;
    // All four folders lie inside the temporary tree, so whatever the dialog reads or saves
    // touches only the copy.
    appGlobals.applicationFolder = QDir(tree.path()).filePath(QStringLiteral("app"));
    appGlobals.dataFolder = QDir(tree.path()).filePath(QStringLiteral("data"));
    appGlobals.modelProfileFolder =
        QDir(appGlobals.applicationFolder).filePath(QStringLiteral("profile/MK320")) + '/';
    appGlobals.recentProfileFolder =
        QDir(appGlobals.dataFolder).filePath(QStringLiteral("profile/MK320")) + '/';
    if (!copyFolder(QStringLiteral(VELTA_SOURCE_DIR "/profile/MK320"),
                    appGlobals.modelProfileFolder)) {
        std::fprintf(stderr, "cannot copy the MK320 printer folder\n");
        return 1;
    }

    BenchHost host;
    if (!ProfileManager(&host.profiles, &host.common, &host.configs)
             .loadAllProfiles(QStringLiteral("advanced"), true)) {
        std::fprintf(stderr, "cannot load the MK320 profiles\n");
        return 1;
    }
    CartridgeStatus::initCartridgeInfoForMachine();
    // A page warning must not stop the runs.
    commonDialog::ScopedModalHook answer([](commonDialog& box) { box.clickOk(); });

    std::vector<double> opening;
    std::vector<double> switching;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        // The opening time covers construction, show, waiting for the window to be exposed, and
        // the events queued by then.
        auto* dialog = new ProfileSettingMultiDlg(&host);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog)) return 1;
        QApplication::processEvents();
        opening.push_back(millisecondsSince(start));

        auto* rows = dialog->findChild<QListWidget*>(QStringLiteral("listWidget_cartridge_list"));
        const Clock::time_point switchStart = Clock::now();
        // Row 1 is the second cartridge in the list; the switch time includes the events that the
        // selection change queues.
        rows->setCurrentRow(1);
        QApplication::processEvents();
        switching.push_back(millisecondsSince(switchStart));

        dialog->close();
        // Carries out the deletions queued so far, so that closed dialogs are not left piling up
        // across runs.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("runs %d\nopen median %.1f ms\nswitch median %.1f ms\n", runs, median(opening),
                median(switching));
    return 0;
}
