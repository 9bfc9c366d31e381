// Save G-code and Print hand on the layer view's finished file only while it was made from the
// scene and profiles as they are: two cubes sliced with PLA in both cartridges, then the second
// cartridge changed (to a material that may not print with PLA, or a setting that may), and
// then Save G-code and Print to a fake network printer (a real snmpd and a loopback job port).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "model/model_io.h"
#include "printers/network_checks.h"
#include "printers/print_confirm.h"
#include "tests/app/app_test_support.h"
#include "tests/printers/job_listener.h"
#include "tests/printers/snmpd_agent.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

// The community and enterprise arc are written into the settings in SetUp, so the app queries the
// agent with the same values it was started with.
const QString kCommunity = QStringLiteral("vtestfr");
const QString kArc = QStringLiteral("1.3.6.1.4.1.99998");
const QString kStatusOid = QStringLiteral("1.3.6.1.2.1.25.3.5.1.1.1");

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so the size and equality checks fail
    // instead of the test crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Texts are translated in the app's own contexts, so expected messages match whatever language the
// app shows.
QString mainText(const char* key) { return QCoreApplication::translate("tavinP", key); }
QString jobText(const char* key) { return QCoreApplication::translate("printControl", key); }

class FinishedFileTest : public ::testing::Test {
protected:
    // One agent serves the whole suite; when it fails to start, the pointer is left null and the
    // reason is saved so each test's SetUp fails with that reason.
    static void SetUpTestSuite() {
        agent = new SnmpdAgent;
        startError.clear();
        if (!agent->start(kCommunity, kArc, &startError)) {
            delete agent;
            agent = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete agent;
        agent = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_NE(agent, nullptr) << startError.toStdString();
        QString error;
        ASSERT_TRUE(listener.start(&error)) << error.toStdString();
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", "MK320");
        tavinP::writeSetting("printerPeers/snmpCommunity", kCommunity);
        tavinP::writeSetting("printerPeers/enterpriseArc", kArc);
        // The agent is shared by all tests, so its values are cleared and set again before each
        // one.
        agent->clearValues();
        agent->setInteger(kStatusOid, 3);
        agent->setString(kArc + ".10.1.0", "0,0000");
        agent->setString(kArc + ".3.1.0", "10:20");
        agent->setString(kArc + ".3.2.0", "100:100");
        agent->setString(kArc + ".3.3.0", "0:0");
        // The app is pointed at the agent's port and the listener's job port; the third port is
        // left at zero.
        tavinP::setPrinterPorts({agent->port(), listener.port(), 0});
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.0.2.10")));
        entry.setBroadcast(QHostAddress(QStringLiteral("192.0.2.255")));
        // Network lookups see one fixed interface instead of the machine's real ones.
        setInterfaceAddressSource([entry] { return InterfaceAddressList{{entry}}; });

        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Exactly two slice profiles are required because the cases index the first and second
        // cartridge directly.
        ASSERT_EQ(window->m_SliceProfiles.size(), 2u);
        // The printer's address is loopback, so Print reaches the agent and the listener through
        // the ports set above.
        window->m_PrinterInfo = {"Network", "Lab", "127.0.0.1", "MK320"};
        window->showPrinterName("Lab");
        cube = apptest::writeCubeStl(folders.root(), 20.0);
        ASSERT_FALSE(cube.isEmpty());
    }

    void TearDown() override {
        window.reset();
        // Printer ports and the address source are static, so they are reset here to keep them
        // from leaking into later tests.
        tavinP::setPrinterPorts(PrinterPorts());
        setInterfaceAddressSource({});
    }

    void addCube(double x, double y, int cartridge) {
        ModelIO io;
        ModelIO::ModelList loaded;
        ASSERT_TRUE(io.LoadModel(cube, loaded));
        // The part is named after the STL path and given its cartridge before the model is copied
        // into the scene.
        loaded[0]->parts.back().name = cube;
        loaded[0]->parts.back().cartridgeIndex = cartridge;
        window->m_Scene.appendVolume(*loaded[0]);
        // The appended volume is the last one in the scene, and relink and the move are applied to
        // that stored copy, not to the loaded model.
        zelkVolume* stored = window->m_Scene.getVolume(window->m_Scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, 10.0);
        // Refreshes the menus after the scene changes.
        window->updateMenuState();
    }

    // Runs code with every message box recorded and answered (Yes to the Save G-code question,
    // else OK), every file dialog answered with chosen and the print confirmation accepted.
    void run(const std::function<void()>& code, const QString& chosen = QString()) {
        commonDialog::ScopedModalHook boxes([this](commonDialog& box) {
            messages << box.messageText();
            // Only the Save G-code question is answered Yes; every other box, refusals included,
            // gets OK and is recorded in order.
            if (box.messageText() == mainText("MainMsgW")) {
                box.clickYes();
            } else {
                box.clickOk();
            }
        });
        // An empty chosen path returns no file from any file dialog.
        FileDialogs::ScopedHook dialogs([chosen](const FileDialogRequest&) {
            return chosen.isEmpty() ? QStringList() : QStringList{chosen};
        });
        // The print confirmation is not answered through the hook but polled every 10 ms; the
        // timer fires only while the code runs the event loop (a modal dialog or qWaitFor).
        QTimer confirm;
        confirm.setInterval(10);
        QObject::connect(&confirm, &QTimer::timeout, [] {
            auto* dialog = qobject_cast<printConfirm*>(QApplication::activeModalWidget());
            if (dialog) dialog->findChild<QPushButton*>("buttonYes")->click();
        });
        confirm.start();
        // The hooks and the timer are locals, so they are active only while the code runs.
        code();
    }

    // Print, then waits for the job to end; the job's last box is recorded and closed.
    void print() {
        run([this] {
            QTest::mouseClick(window->ui.print, Qt::LeftButton);
            // Waits up to 120 seconds for the print job object to be released, which marks the end
            // of the job.
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_PrintJob.isNull(); }, 120000));
        });
        // Once the job ends, any common dialog still visible on the window is the job's closing
        // message; it is recorded and closed.
        for (commonDialog* box : window->findChildren<commonDialog*>()) {
            if (!box->isVisible()) continue;
            jobBoxes << box->messageText();
            box->clickOk();
        }
    }

    static SnmpdAgent* agent;
    static QString startError;
    apptest::AppFolders folders;
    JobListener listener;
    std::unique_ptr<tavinP> window;
    QString cube;
    QStringList messages;
    QStringList jobBoxes;
};

SnmpdAgent* FinishedFileTest::agent = nullptr;
QString FinishedFileTest::startError;

TEST_F(FinishedFileTest, ChangedProfilesAreSlicedAgainOrRefusedBeforeSavingOrPrinting) {
    struct Case {
        const char* name;
        bool forbiddenMaterial;  // cartridge 2 to ABS; otherwise a layer height of 0.3 mm
        bool reslice;            // the profile change slices the layer view again
    };
    // The cases cover a forbidden pair with and without a re-slice, and an allowed change without
    // one.
    const Case cases[] = {
        {"forbidden pair, re-slice refused", true, true},
        {"forbidden pair, no re-slice", true, false},
        {"allowed change, no re-slice", false, false},
    };
    addCube(80.0, 100.0, 0);
    addCube(130.0, 100.0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from PLA in both cartridges, a 0.2 mm layer height and a printer
        // that reports the matching pair.
        window->m_SliceProfiles[0].filament_material = "PLA";
        window->m_SliceProfiles[1].filament_material = "PLA";
        window->m_CommonProfile.layer_height.value = 0.2;
        agent->setString(kArc + ".3.4.0", "PLA:PLA");
        // Switching to the normal view first makes the layer-view click slice again with the reset
        // profiles.
        window->ui.normalViewer->click();
        run([this] { QTest::mouseClick(window->ui.layerViewer, Qt::LeftButton); });
        ASSERT_TRUE(window->ui.layerViewer->isChecked());
        // The finished file of that first slice is kept; its size proves the slice wrote G-code.
        const QByteArray old = readAll(window->m_Processor.finalTempPath);
        ASSERT_GT(old.size(), 1000);

        if (c.forbiddenMaterial) {
            window->m_SliceProfiles[1].filament_material = "ABS";
            agent->setString(kArc + ".3.4.0", "PLA:ABS");
        } else {
            window->m_CommonProfile.layer_height.value = 0.3;
        }
        messages.clear();
        run([&] { window->refreshAfterProfileChange(c.reslice); });
        // Expected refusal: the message text filled in with both materials.
        const QString refusal = mainText("msg_diffMaterial").arg("PLA", "ABS");
        if (c.reslice) {
            // A re-slice with the forbidden pair is refused, and the view falls back to normal so
            // the old materials' layers are no longer shown.
            EXPECT_EQ(messages, QStringList{refusal});
            // The layers of the old materials are no longer shown.
            EXPECT_TRUE(window->ui.normalViewer->isChecked());
            EXPECT_FALSE(window->ui.layerViewer->isChecked());
            EXPECT_FALSE(window->ui.layerFrame->isVisible());
        } else {
            // Without a re-slice nothing is shown, and the layer view keeps its now-stale finished
            // file.
            EXPECT_TRUE(messages.isEmpty());
        }

        // The case name goes into the file name, so each case saves to its own target.
        const QString target = folders.root() + "/" + c.name + ".gcode";
        messages.clear();
        run([this] { window->SaveGCode(); }, target);
        // With the forbidden pair, the Yes to the question is followed by the refusal, nothing is
        // written and the view returns to normal.
        if (c.forbiddenMaterial) {
            EXPECT_FALSE(QFile::exists(target));
            EXPECT_EQ(messages, (QStringList{mainText("MainMsgW"), refusal}));
            EXPECT_TRUE(window->ui.normalViewer->isChecked());
        } else {
            const QByteArray saved = readAll(target);
            EXPECT_GT(saved.size(), 1000);
            // The saved file differs from the 0.2 mm one and equals the current finished file, so
            // Save G-code sliced again at 0.3 mm before writing.
            EXPECT_TRUE(saved != old) << "the file of the old layer height was saved";
            EXPECT_TRUE(saved == readAll(window->m_Processor.finalTempPath));
            EXPECT_EQ(messages, (QStringList{mainText("MainMsgW"), mainText("MainMsgA")}));
        }

        // Print from the layer view of the case's state.
        if (!window->ui.layerViewer->isChecked()) {
            // The layer view is rebuilt with PLA and then ABS is set back, so Print meets a
            // finished file made from the allowed pair.
            window->m_SliceProfiles[1].filament_material = "PLA";
            run([this] { QTest::mouseClick(window->ui.layerViewer, Qt::LeftButton); });
            ASSERT_TRUE(window->ui.layerViewer->isChecked());
            window->m_SliceProfiles[1].filament_material = "ABS";
        } else if (!c.forbiddenMaterial) {
            // The allowed case still shows the 0.3 mm file, so the layer height goes back to 0.2
            // mm to make that file stale before Print.
            window->m_CommonProfile.layer_height.value = 0.2;
        }
        const QByteArray before = readAll(window->m_Processor.finalTempPath);
        // The listener keeps every byte it has received across cases, so only what comes after
        // this mark belongs to this print.
        const QByteArray sentBefore = listener.received();
        messages.clear();
        jobBoxes.clear();
        print();
        const QByteArray sent = listener.received().mid(sentBefore.size());
        if (c.forbiddenMaterial) {
            // With the forbidden pair nothing reaches the job port: the refusal is shown and the
            // job ends with its own box.
            EXPECT_TRUE(sent.isEmpty()) << sent.left(60).toStdString();
            EXPECT_TRUE(messages.contains(refusal));
            EXPECT_EQ(jobBoxes, QStringList{jobText("PrintMsgB")});
        } else {
            // Waits for the sender to close the connection so the comparison sees the whole file.
            ASSERT_TRUE(listener.waitForSenderClose(10000));
            const QByteArray now = readAll(window->m_Processor.finalTempPath);
            EXPECT_TRUE(now != before) << "the file of the other layer height was kept";
            // The bytes sent equal the freshly sliced file, which differs from the one made before
            // Print.
            EXPECT_TRUE(sent == now) << sent.left(60).toStdString();
            EXPECT_EQ(jobBoxes, QStringList{jobText("PrintMsgG")});
            EXPECT_TRUE(window->ui.layerViewer->isChecked());
        }
    }
}

}  // namespace
