// Profile files that are damaged or are no files at all: every reader answers at once as for a
// file it cannot read, never blocking on a FIFO or crashing on a deeply nested list or on a line
// longer than memory.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "profiles/machine_profile.h"
#include "profiles/profile_list_file.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_text_format.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "tests/common/proc_status.h"
#include "tests/common/test_support.h"
#include "tests/profiles/profile_folders_fixture.h"

namespace {

class HostileProfileFilesTest : public ProfileFoldersTest {
protected:
    // A FIFO at the path: opening it for reading would wait for a writer for ever.
    static void makeFifo(const QString& path) {
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    }
};

// A list whose one custom profile sits `depth` elements below the root.
QByteArray listNested(int depth) {
    const int wrappers = depth - 3;  // profiles, custom and profile itself
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles><custom>" +
           QByteArray("<g>").repeated(wrappers) + "<profile><name>Deep</name></profile>" +
           QByteArray("</g>").repeated(wrappers) + "</custom></profiles>\n";
}

const QByteArray kShipped =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles><standard><profile><name>PLA</name>"
    "</profile></standard></profiles>\n";

using testsupport::statusKb;

constexpr char kHugeLineChild[] = "VELTA_HUGE_PROFILE_LINE_CHILD";

// Under AddressSanitizer the allocator keeps freed memory for a while: a peak of the resident
// set says nothing about the reader's own memory there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedAllocator = true;
#else
constexpr bool kSanitizedAllocator = false;
#endif

}  // namespace

// A list nested far deeper than a list is made is read as an unreadable list (an empty list),
// whichever copy it is; nesting within the limit is still read.
TEST_F(HostileProfileFilesTest, DeeplyNestedListsFallBackAsUnreadable) {
    writeModelFile(profileListFileName, kShipped);
    writeRecentFile(profileListFileName, listNested(15));
    EXPECT_EQ(loadProfileList(true, false).size(), 2);

    writeRecentFile(profileListFileName, listNested(28000));
    EXPECT_TRUE(loadProfileList(true, false).isEmpty());
    EXPECT_TRUE(loadProfileList(false, false).isEmpty());

    writeRecentFile(profileListFileName, listNested(4));
    writeModelFile(profileListFileName, listNested(28000));
    EXPECT_TRUE(loadProfileList(true, false).isEmpty());
    EXPECT_EQ(loadProfileList(false, false).size(), 1);
}

// A FIFO as either copy of the list: the shipped one reads as missing; the user one is neither
// read nor written over, and every list is empty.
TEST_F(HostileProfileFilesTest, ListCopiesThatAreNoFiles) {
    makeFifo(modelFile(profileListFileName));
    writeRecentFile(profileListFileName, listNested(4));
    EXPECT_TRUE(loadProfileList(true, false).isEmpty());
    EXPECT_EQ(loadProfileList(false, false).size(), 1);

    QFile::remove(recentFile(profileListFileName));
    makeFifo(recentFile(profileListFileName));
    ProfileListFile list;
    EXPECT_FALSE(list.prepareListPaths());
    EXPECT_TRUE(list.loadProfileList(false, false).isEmpty());
    EXPECT_FALSE(QFileInfo(recentFile(profileListFileName)).isFile());
}

// The profile, common profile, machine and start/end code readers fail on a FIFO or a device as
// on a missing file.
TEST_F(HostileProfileFilesTest, ProfileReadersTakeOnlyRegularFiles) {
    const QString fifo = tempFile(QStringLiteral("pipe.ini"));
    makeFifo(fifo);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        SliceProfile profile;
        SliceProfileForCommon common;
        MachineProfile machine;
        const std::string printed = capturedStdout([&] {
            EXPECT_FALSE(profile.load(path, false));
            EXPECT_FALSE(common.load(path));
            EXPECT_FALSE(loadMachineProfile(path, machine));
            loadStartEndCode(path);
        });
        EXPECT_NE(printed.find("Default profile loading failure!!"), std::string::npos);
        EXPECT_NE(printed.find("Common profile loading failure!!"), std::string::npos);
        EXPECT_NE(printed.find("Default Machine profile loading failure!!"), std::string::npos);
        EXPECT_NE(printed.find("Start_End file loading failure!!"), std::string::npos);
    }
}

// Text values of profile, machine, start/end code and list files are data: no control
// character of the file reaches the program, so none can reach a line of G-code or of a file.
TEST_F(HostileProfileFilesTest, ControlCharactersInTextValuesAreDropped) {
    const QByteArray controls[] = {
        QByteArray("\r"),    QByteArray("\x01"),     QByteArray("\x1b"),        QByteArray("\x7f"),
        QByteArray("\0", 1), QByteArray("\xc2\x85"), QByteArray("\xe2\x80\xa8")};
    for (const QByteArray& c : controls) {
        const std::string label = c.toHex().toStdString();
        writeModelFile("p.ini", "profile_version: 1.8\r\nfilament_material: PL" + c +
                                    "A\r\nprofile_name: My" + c + "Name\r\n");
        SliceProfile profile;
        capturedStdout([&] { ASSERT_TRUE(profile.load(modelFile("p.ini"), true)) << label; });
        EXPECT_EQ(profile.filament_material, "PLA") << label;
        EXPECT_EQ(profile.profile_name, "MyName") << label;
        // Writing it again gives one line per value.
        ASSERT_TRUE(profile.save(tempFile("again.ini")));
        const QByteArray again = testsupport::readAll(tempFile("again.ini"));
        EXPECT_EQ(again.count('\r'), again.count('\n')) << label;
        EXPECT_TRUE(again.contains("\r\nfilament_material: PLA\r\n")) << label;

        // Whitespace splits a machine file's words; any other control character is dropped.
        if (c != "\r") {
            writeModelFile("machine.ini", "machine_model MK" + c + "320\ngroup_model G" + c +
                                              "1\navailable_materials PLA_A" + c + "BS\n");
            MachineProfile machine;
            capturedStdout(
                [&] { ASSERT_TRUE(loadMachineProfile(modelFile("machine.ini"), machine)); });
            EXPECT_EQ(machine.machine_model, "MK320") << label;
            EXPECT_EQ(machine.group_model, "G1") << label;
            EXPECT_EQ(machine.availableMaterialList, QStringList({"PLA", "ABS"})) << label;
        }

        // A start-code line keeps its text without the control bytes (a lone CR would split it).
        const MachineProfile savedMachine = currentMachineProfile;
        writeModelFile("code.ini", ";[START CODE]\r\nM117 Hel" + c +
                                       "lo\tthere\r\n;[END CODE]\r\nM84" + c + "\r\n");
        capturedStdout([&] { loadStartEndCode(modelFile("code.ini")); });
        const QByteArray start = currentMachineProfile.startCode;
        const QByteArray end = currentMachineProfile.endCode;
        currentMachineProfile = savedMachine;
        if (c.size() == 1) {
            EXPECT_EQ(start, "M117 Hello\tthere\n") << label;
            EXPECT_EQ(end, "M84\n") << label;
        }
        EXPECT_FALSE(start.contains('\r')) << label;
        EXPECT_FALSE(start.contains('\x1b')) << label;
    }

    // The list's names and descriptions: XML allows CR, LF and TAB there, and the Unicode
    // line separators.
    writeRecentFile(profileListFileName,
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<profiles><custom><profile>"
                    "<name>Mine&#13;\nM104 S300\t\xc2\x85\xe2\x80\xa8!</name>"
                    "<description>a&#13;b</description><fileLocation>m&#10;ine.ini"
                    "</fileLocation></profile></custom></profiles>\n");
    const QVector<ProfileListEntry> entries = loadProfileList(false, false);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, "MineM104 S300!");
    EXPECT_EQ(entries[0].description, "ab");
    EXPECT_EQ(entries[0].fileLocation, "mine.ini");
}

// A user list that is there but cannot be read as a file (a dangling link, a folder, a file the
// user may not read) is neither created anew through it nor written over: the custom entries
// may be in it, and loading it fails as for a damaged list.
TEST_F(HostileProfileFilesTest, AUserListThatCannotBeReadIsLeftAsItIs) {
    const QString userList = recentFile(profileListFileName);
    const QString linkTarget = tempFile("elsewhere.xml");
    ASSERT_TRUE(QDir().mkpath(appGlobals.recentProfileFolder));
    ASSERT_EQ(
        symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(userList).constData()),
        0);
    {
        ProfileListFile list;
        EXPECT_FALSE(list.prepareListPaths());
        EXPECT_TRUE(list.loadProfileList(false, false).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(linkTarget));
    EXPECT_TRUE(QFileInfo(userList).isSymLink());
    QFile::remove(userList);

    ASSERT_TRUE(QDir().mkpath(userList));
    {
        ProfileListFile list;
        EXPECT_FALSE(list.prepareListPaths());
    }
    EXPECT_TRUE(QFileInfo(userList).isDir());
    QDir().rmdir(userList);

    // Only another user than root can be kept from reading a file of its own.
    if (geteuid() != 0) {
        writeRecentFile(profileListFileName, "<profiles><custom/></profiles>\n");
        ASSERT_TRUE(QFile::setPermissions(userList, QFileDevice::WriteOwner));
        {
            ProfileListFile list;
            EXPECT_FALSE(list.prepareListPaths());
        }
        QFile::setPermissions(userList, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(testsupport::readAll(userList), "<profiles><custom/></profiles>\n");
    }
}

// Lines up to the bound are read whole, with either line end and as the last line without one;
// a longer line is a read error that stops the file there, through a plain stream and through
// the text stream of the machine and list files alike.
TEST_F(HostileProfileFilesTest, ALineLongerThanTheBoundIsAReadError) {
    const std::size_t bound = profiletext::kMaxLineBytes;
    struct Case {
        const char* name;
        std::size_t length;
        const char* end;
        bool read;
    };
    const Case cases[] = {{"bound, LF", bound, "\n", true},
                          {"bound, CR LF", bound, "\r\n", true},
                          {"bound, last line", bound, "", true},
                          {"one more, LF", bound + 1, "\n", false},
                          {"one more, CR LF", bound + 1, "\r\n", false},
                          {"one more, last line", bound + 1, "", false},
                          {"two more, CR LF", bound + 2, "\r\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool last = std::strlen(c.end) == 0;
        const QByteArray line(static_cast<int>(c.length), '7');
        writeModelFile("long.ini", "first\r\n" + line + c.end + (last ? QByteArray() : "after\n"));
        for (const bool text : {false, true}) {
            FILE* file = text ? platform::openTextFile(modelFile("long.ini"), "r")
                              : platform::openRegularFile(modelFile("long.ini"));
            ASSERT_NE(file, nullptr);
            std::string read;
            ASSERT_TRUE(profiletext::readLine(file, read));
            EXPECT_EQ(read, "first");
            EXPECT_EQ(profiletext::readLine(file, read), c.read);
            if (c.read) {
                EXPECT_EQ(read.size(), c.length);
                EXPECT_EQ(read.find_first_not_of('7'), std::string::npos);
                EXPECT_EQ(profiletext::readLine(file, read), !last);
                if (!last) {
                    EXPECT_EQ(read, "after");
                }
                EXPECT_FALSE(profiletext::readLine(file, read));
                EXPECT_EQ(std::ferror(file), 0);
            } else {
                EXPECT_NE(std::ferror(file), 0);
                // Nothing more comes from the middle of the refused line.
                EXPECT_FALSE(profiletext::readLine(file, read));
                EXPECT_TRUE(read.empty());
            }
            std::fclose(file);
        }
    }
}

// A profile file with a 600 MB value line, as a file of its own, as the common file, imported
// and as a recent profile at start: refused as a damaged file, the shipped profile in its place
// at start, and the resident set grows by a few megabytes at most. The child run of this test
// does the work under an address-space limit that keeps a reader that builds the line from
// taking the computer's memory (it then either takes the file as read up to where memory ran
// out or ends the program).
TEST_F(HostileProfileFilesTest, A600MegabyteLineIsRefusedWithinABoundedPeak) {
    if (qEnvironmentVariableIsSet(kHugeLineChild)) {
        const QDir shipped(QStringLiteral(VELTA_SOURCE_DIR "/profile/MK320"));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), modelFile(name)));
        const MachineProfile savedMachine = currentMachineProfile;
        setMachineProfileDefaults(currentMachineProfile);
        currentMachineProfile.extruder_count.value = 1;

        // Digits in layer_height, streamed to the file.
        QDir().mkpath(appGlobals.recentProfileFolder);
        const QString path = recentFile(recentProfileFileName(1));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_GT(file.write("profile_version: 1.8\r\nprofile_name: Huge\r\n"
                                 "layer_height(mm): 0."),
                      0);
            const QByteArray digits(1 << 20, '1');
            for (int i = 0; i < 600; ++i) ASSERT_EQ(file.write(digits), digits.size());
            ASSERT_GT(file.write(" 0.05 0.4\r\nprint_temperature(C): 215 180 230\r\n"), 0);
        }
        ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                         QFile::encodeName(recentFile(recentCommonProfileFileName)).constData()),
                  0);

        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
        limit.rlim_cur = static_cast<rlim_t>(statusKb("VmSize") + (512 << 10)) << 10;
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
        FILE* clearRefs = std::fopen("/proc/self/clear_refs", "w");
        ASSERT_NE(clearRefs, nullptr);
        std::fputs("5", clearRefs);
        std::fclose(clearRefs);
        const long long before = statusKb("VmRSS");

        SliceProfile profile;
        SliceProfileForCommon common;
        std::vector<SliceProfile> profiles(1);
        std::vector<ConfigSettings> configs(1);
        ProfileManager manager(&profiles, &common, &configs);
        bool loaded = true;
        bool commonLoaded = true;
        bool imported = true;
        bool started = false;
        const std::string printed = capturedStdout([&] {
            loaded = profile.load(path, false);
            commonLoaded = common.load(path);
            imported = manager.importProfile(path, 0);
            started = manager.loadAdvancedProfiles();
        });
        const long long growth = statusKb("VmHWM") - before;
        currentMachineProfile = savedMachine;
        std::printf("child: loaded %d common %d imported %d started %d name %s growth-kb %lld\n",
                    loaded ? 1 : 0, commonLoaded ? 1 : 0, imported ? 1 : 0, started ? 1 : 0,
                    profiles[0].profile_name.toUtf8().constData(), growth);
        EXPECT_NE(printed.find("Default profile loading failure!!"), std::string::npos);
        EXPECT_NE(printed.find("Common profile loading failure!!"), std::string::npos);
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHugeLineChild), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HostileProfileFilesTest."
                                "A600MegabyteLineIsRefusedWithinABoundedPeak")});
    ASSERT_TRUE(child.waitForFinished(300000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("child: loaded 0 common 0 imported 0 started 1 name PLA Standard "))
        << output.toStdString();
    const int at = output.indexOf("growth-kb ");
    ASSERT_GE(at, 0) << output.toStdString();
    const long long growthKb = output.mid(at + 10).split('\n').front().toLongLong();
    if (!kSanitizedAllocator) {
        EXPECT_LT(growthKb, 32 << 10) << output.toStdString();
    }
}
