// Profile files that are damaged or are no files at all: every reader answers at once as for a
// file it cannot read, never blocking on a FIFO or crashing on a deeply nested list.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "profiles/machine_profile.h"
#include "profiles/profile_list_file.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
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
