/*
 * Checks how the profile list is read from two XML copies: the shipped list in the model folder
 * supplies standard entries and the user's copy in the recent folder supplies custom ones.
 * Constructing ProfileListFile resolves both paths and seeds the user copy when absent, and
 * loadProfileList then merges the two documents: its first flag adds the shipped standard entries,
 * its second drops hidden ones. Edits made through userListDocument are saved by the static
 * writeListDocument.
 */
#include "profiles/profile_list_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "tests/common/test_support.h"
#include "tests/profiles/profile_folders_fixture.h"

namespace {

using testsupport::readAll;

// CRLF line ends; each entry probes one reading rule: hidden spellings, a nested group, a repeated
// name, and a section other than standard.
const QByteArray kShippedList =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<profiles>\r\n"
    " <standard>\r\n"
    "  <profile><name>PLA Standard</name><description>shipped</description>"
    "<fileLocation>profile_setting_value_PLA.ini</fileLocation></profile>\r\n"
    "  "
    "<profile><name>Old</name><fileLocation>old.ini</fileLocation><visible>N</visible></"
    "profile>\r\n"
    "  <profile><name>Lower</name><visible>n</visible></profile>\r\n"
    "  <profile><name>No</name><visible>No</visible></profile>\r\n"
    "  <group><profile><name>Nested</name><visible></visible></profile></group>\r\n"
    "  <profile><name>first</name><name>Repeated</name><extra>ignored</extra></profile>\r\n"
    " </standard>\r\n"
    " <other><profile><name>Elsewhere</name></profile></other>\r\n"
    "</profiles>\r\n";

// Two separate custom sections and a standard section sit in the user copy, so the merge order can
// be checked.
const QByteArray kUserList =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<profiles>\n"
    " <custom>\n"
    "  <profile><name>Mine</name><description>my "
    "own</description><fileLocation>Mine.ini</fileLocation>"
    "<visible>N</visible></profile>\n"
    " </custom>\n"
    " <standard><profile><name>UserStandard</name><visible>N</visible></profile></standard>\n"
    " <custom><profile><name>Second</name></profile></custom>\n"
    "</profiles>\n";

QStringList names(const QVector<ProfileListEntry>& entries) {
    QStringList out;
    for (const ProfileListEntry& e : entries) out << e.name;
    return out;
}

class ProfileListFileTest : public ProfileFoldersTest {};

TEST_F(ProfileListFileTest, FirstUseCreatesAnEmptyUserCopy) {
    writeModelFile(profileListFileName, kShippedList);
    ProfileListFile list;
    EXPECT_EQ(list.userListPath, recentFile(profileListFileName));
    EXPECT_EQ(list.shippedListPath, modelFile(profileListFileName));
    EXPECT_EQ(readAll(recentFile(profileListFileName)),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<profiles>\r\n "
              "<custom/>\r\n</profiles>\r\n");
    // Only visible exactly "N" hides an entry ("n" and "No" stay), entries inside a group still
    // count, the later of two names wins, and the other section is never read.
    EXPECT_EQ(names(list.loadProfileList(true, true)),
              QStringList({"PLA Standard", "Lower", "No", "Nested", "Repeated"}));

    // An existing user copy is left as it is.
    writeRecentFile(profileListFileName, kUserList);
    ProfileListFile again;
    // A second construction must not overwrite the user copy written just before.
    EXPECT_EQ(readAll(recentFile(profileListFileName)), kUserList);
}

TEST_F(ProfileListFileTest, StandardThenCustomEntries) {
    writeModelFile(profileListFileName, kShippedList);
    writeRecentFile(profileListFileName, kUserList);

    // Mine stays although marked N, since custom entries ignore visibility; UserStandard is marked
    // N and dropped.
    const QVector<ProfileListEntry> visible = loadProfileList(true, true);
    EXPECT_EQ(names(visible),
              QStringList({"PLA Standard", "Lower", "No", "Nested", "Repeated", "Mine", "Second"}));
    const QVector<ProfileListEntry> all = loadProfileList(true, false);
    // The user copy's standard entry follows in document order, between its two custom sections.
    EXPECT_EQ(names(all), QStringList({"PLA Standard", "Old", "Lower", "No", "Nested", "Repeated",
                                       "Mine", "UserStandard", "Second"}));
    const QVector<ProfileListEntry> custom = loadProfileList(false, false);
    // Without standard entries the user copy's standard section is skipped too, leaving custom
    // entries only.
    EXPECT_EQ(names(custom), QStringList({"Mine", "Second"}));

    const ProfileListEntry& shipped = all[0];
    EXPECT_EQ(shipped.description, QStringLiteral("shipped"));
    EXPECT_EQ(shipped.fileLocation, QStringLiteral("profile_setting_value_PLA.ini"));
    EXPECT_FALSE(shipped.isCustom);
    EXPECT_EQ(all[1].visible, QStringLiteral("N"));
    EXPECT_EQ(all[2].description, QString());  // missing field
    const ProfileListEntry& mine = all[6];
    EXPECT_TRUE(mine.isCustom);
    EXPECT_EQ(mine.visible, QString());  // visibility does not apply to custom entries
    EXPECT_EQ(mine.fileLocation, QStringLiteral("Mine.ini"));
    EXPECT_FALSE(all[7].isCustom);  // a standard section in the user copy
}

TEST_F(ProfileListFileTest, UnreadableOrMalformedCopies) {
    writeRecentFile(profileListFileName, kUserList);
    // No shipped copy: lists with standard entries are empty, custom-only lists are not.
    EXPECT_TRUE(loadProfileList(true, true).isEmpty());
    EXPECT_EQ(names(loadProfileList(false, false)), QStringList({"Mine", "Second"}));

    // Truncated XML counts as unreadable, just like a missing shipped copy.
    writeModelFile(profileListFileName, "<profiles><standard><profile>");
    EXPECT_TRUE(loadProfileList(true, false).isEmpty());
    EXPECT_EQ(loadProfileList(false, false).size(), 2);

    // A malformed user copy empties every list, the standard entries included.
    writeModelFile(profileListFileName, kShippedList);
    // The shipped copy is whole again here, so only the user copy's damage empties the lists.
    writeRecentFile(profileListFileName, "not xml at all");
    EXPECT_TRUE(loadProfileList(true, true).isEmpty());
    EXPECT_TRUE(loadProfileList(false, false).isEmpty());
}

TEST_F(ProfileListFileTest, WithoutARecentFolderNothingIsWritten) {
    // An empty recent folder leaves no path from which to build the user copy.
    appGlobals.recentProfileFolder.clear();
    writeModelFile(profileListFileName, kShippedList);
    ProfileListFile list;
    EXPECT_FALSE(list.prepareListPaths());
    EXPECT_TRUE(list.userListPath.isEmpty());
    EXPECT_TRUE(list.loadProfileList(true, true).isEmpty());
    // The user copy must not land in the working directory through an empty folder prefix.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(profileListFileName)));
}

TEST_F(ProfileListFileTest, DialogEditsAreWrittenBackWithLfLineEnds) {
    writeModelFile(profileListFileName, kShippedList);
    ProfileListFile list;
    // The freshly seeded user copy holds an empty custom element and nothing in it.
    ASSERT_EQ(list.loadProfileList(false, false).size(), 0);
    QDomElement custom =
        list.userListDocument.documentElement().firstChildElement(QStringLiteral("custom"));
    QDomElement profile = list.userListDocument.createElement(QStringLiteral("profile"));
    QDomElement name = list.userListDocument.createElement(QStringLiteral("name"));
    name.appendChild(list.userListDocument.createTextNode(QStringLiteral("Fresh")));
    profile.appendChild(name);
    custom.appendChild(profile);
    ASSERT_TRUE(ProfileListFile::writeListDocument(list.userListPath, list.userListDocument));

    // The written form differs from the seeded copy: LF line ends, single-quoted declaration,
    // one-space indent.
    EXPECT_EQ(readAll(list.userListPath),
              "<?xml version='1.0' encoding='utf-8'?>\n<profiles>\n <custom>\n  <profile>\n"
              "   <name>Fresh</name>\n  </profile>\n </custom>\n</profiles>\n");
    EXPECT_EQ(names(list.loadProfileList(true, true)),
              QStringList({"PLA Standard", "Lower", "No", "Nested", "Repeated", "Fresh"}));
    // A missing parent folder is not created; the write fails instead.
    EXPECT_FALSE(ProfileListFile::writeListDocument(tempFile(QStringLiteral("missing/x.xml")),
                                                    list.userListDocument));
}

}  // namespace
