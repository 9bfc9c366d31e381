// Damaged translation files: the shipped ones pass the structure check; a file with a changed
// byte in any section, a truncated file or a file that is no translation is refused, and every
// copy of the German file with one changed byte that is not refused looks up every message
// without harm. The window refuses such a file at start and on a language change, logs which
// file it refused, and shows English.

#include "app/translation_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "tests/app/app_test_support.h"

namespace {

using apptest::AppFolders;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QByteArray builtTranslation(const char* code) {
    return readAll(apptest::buildAppFolder() + QStringLiteral("/languages/tavinp_") +
                   QLatin1String(code) + QStringLiteral(".qm"));
}

quint32 read32(const QByteArray& data, int at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Where the parts of a well-formed file lie, found the way the format is laid out.
struct Layout {
    struct Section {
        unsigned char tag = 0;
        int header = 0;  // offset of the tag byte
        int data = 0;
        int length = 0;
    };
    std::vector<Section> sections;
    // In the message section: per record its start, the offset of its translation's length
    // field and its context and source text.
    struct Record {
        int start = 0;
        int translationLength = -1;
        QByteArray context;
        QByteArray source;
    };
    std::vector<Record> records;

    const Section* section(unsigned char tag) const {
        for (const Section& s : sections) {
            if (s.tag == tag) return &s;
        }
        return nullptr;
    }
    // The record whose bytes hold the file offset, or null.
    const Record* recordAt(int offset) const {
        const Section* messages = section(0x69);
        if (!messages || offset < messages->data) return nullptr;
        const Record* found = nullptr;
        for (const Record& r : records) {
            if (messages->data + r.start <= offset) found = &r;
        }
        return offset < messages->data + messages->length ? found : nullptr;
    }
};

Layout layoutOf(const QByteArray& data) {
    Layout layout;
    int at = 16;
    while (at + 5 <= data.size()) {
        Layout::Section s;
        s.tag = static_cast<unsigned char>(data[at]);
        s.header = at;
        s.length = static_cast<int>(read32(data, at + 1));
        s.data = at + 5;
        layout.sections.push_back(s);
        at = s.data + s.length;
    }
    const Layout::Section* messages = layout.section(0x69);
    if (!messages) return layout;
    int m = messages->data;
    const int end = messages->data + messages->length;
    while (m < end) {
        Layout::Record record;
        record.start = m - messages->data;
        for (;;) {
            const auto tag = static_cast<unsigned char>(data[m++]);
            if (tag == 1) break;
            if (tag == 5) {
                m += 4;
                continue;
            }
            const int size = static_cast<int>(read32(data, m));
            if (tag == 3 && record.translationLength < 0) record.translationLength = m;
            if (tag == 6) record.source = data.mid(m + 4, size);
            if (tag == 7) record.context = data.mid(m + 4, size);
            m += 4 + size;
        }
        layout.records.push_back(record);
    }
    return layout;
}

QByteArray changedAt(QByteArray data, int at, unsigned char mask = 0xff) {
    data[at] = static_cast<char>(static_cast<unsigned char>(data[at]) ^ mask);
    return data;
}

class TranslationFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        german = builtTranslation("de");
        ASSERT_FALSE(german.isEmpty());
        layout = layoutOf(german);
        ASSERT_NE(layout.section(0x42), nullptr);
        ASSERT_NE(layout.section(0x69), nullptr);
        ASSERT_NE(layout.section(0x88), nullptr);
        ASSERT_GT(layout.records.size(), 100u);
    }
    QByteArray german;
    Layout layout;
};

}  // namespace

TEST_F(TranslationFileTest, ShippedFilesPassTheCheck) {
    for (const char* code : {"en", "de", "fr", "es", "ja", "ko", "zh"}) {
        const QByteArray data = builtTranslation(code);
        ASSERT_FALSE(data.isEmpty()) << code;
        EXPECT_EQ(translationfile::structureFault(data), QString()) << code;
    }
}

// One changed byte in each section, and files cut short or of another kind.
TEST_F(TranslationFileTest, DamagedTruncatedAndForeignFilesAreRefused) {
    const Layout::Section& language = *layout.section(0xa7);
    const Layout::Section& hashes = *layout.section(0x42);
    const Layout::Section& messages = *layout.section(0x69);
    const Layout::Section& numerus = *layout.section(0x88);
    const Layout::Record& record = layout.records[10];
    QByteArray withDependency = german;
    withDependency.append("\x96\x00\x00\x00\x04\x00\x00\x00\x00", 9);
    QByteArray unsorted = german;
    // The first two hash entries change places.
    const QByteArray first = german.mid(hashes.data, 8);
    unsorted.replace(hashes.data, 8, german.mid(hashes.data + 8, 8));
    unsorted.replace(hashes.data + 8, 8, first);

    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"magic", changedAt(german, 3)},
        {"section tag", changedAt(german, language.header)},
        {"language length", changedAt(german, language.header + 4, 0x01)},
        {"hash table length", changedAt(german, hashes.header + 3, 0x10)},
        {"hash entry offset", changedAt(german, hashes.data + 8 * 72 + 6, 0xff)},
        {"hash entry offset low byte", changedAt(german, hashes.data + 8 * 5 + 7, 0x01)},
        {"hashes out of order", unsorted},
        {"message section length", changedAt(german, messages.header + 2, 0x01)},
        {"translation length, high byte", changedAt(german, record.translationLength, 0xff)},
        {"translation length, odd", changedAt(german, record.translationLength + 3, 0x01)},
        {"first field tag", changedAt(german, messages.data + record.start, 0xf0)},
        {"numerus rule", changedAt(german, numerus.data, 0x80)},
        {"numerus length", changedAt(german, numerus.header + 4, 0x03)},
        {"trailing byte", german + QByteArray(1, '\0')},
        {"dependencies", withDependency},
        {"cut in the magic", german.left(10)},
        {"hash table without messages", german.left(messages.header)},
        {"cut in a section header", german.left(18)},
        {"cut in the hash table", german.left(hashes.data + 100)},
        {"cut in the messages", german.left(messages.data + messages.length / 2)},
        {"cut in the numerus rules", german.left(numerus.data + 1)},
        {"empty", QByteArray()},
        {"text", QByteArray("lang=de\nFile=Datei\n")},
        {"translation source",
         readAll(QStringLiteral(VELTA_SOURCE_DIR) + QStringLiteral("/languages/tavinp_de.ts"))},
    };
    for (const auto& c : cases) {
        EXPECT_NE(translationfile::structureFault(c.data), QString()) << c.name;
    }
}

// Every copy of the German file with one byte changed either is refused or is a file whose every
// message QTranslator looks up inside its bytes: a copy that passes is loaded from a buffer
// holding exactly its bytes and asked for the messages a change there can reach. Without the
// check, changes in the hash table and in the field lengths end the test process.
TEST_F(TranslationFileTest, EveryOneByteChangeIsRefusedOrHarmless) {
    const Layout::Section& messages = *layout.section(0x69);
    int refused = 0;
    int loaded = 0;
    // One buffer of exactly the file's bytes, changed in place and put back after each try: a
    // read past them is a read outside.
    QByteArray bytes(german.constData(), german.size());
    for (int at = 0; at < german.size(); ++at) {
        bytes[at] = static_cast<char>(static_cast<unsigned char>(german[at]) ^ 0xff);
        const struct Restore {
            QByteArray& bytes;
            const QByteArray& original;
            int at;
            ~Restore() { bytes[at] = original[at]; }
        } restore{bytes, german, at};
        if (!translationfile::structureFault(bytes).isEmpty()) {
            ++refused;
            continue;
        }
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()))
            << at;
        ++loaded;
        const Layout::Record* record = layout.recordAt(at);
        if (record) {
            // A change inside one message reaches only that message's lookup.
            translator.translate(record->context.constData(), record->source.constData());
        } else if (at < messages.data) {
            for (const Layout::Record& r : layout.records)
                translator.translate(r.context.constData(), r.source.constData());
        }
    }
    // The structure is everywhere but in the texts: the changes refused and the ones taken
    // both occur in their thousands.
    EXPECT_GT(refused, 8000);
    EXPECT_GT(loaded, 50000);
}

namespace {

class TranslationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", "MK320");
        german = builtTranslation("de");
        ASSERT_FALSE(german.isEmpty());
    }

    // The German file with the length of the translation of "File" (the File menu's title,
    // translated whenever the form is) turned into a step backwards of 16 MB.
    QByteArray damagedGerman() const {
        const Layout layout = layoutOf(german);
        for (const Layout::Record& r : layout.records) {
            if (r.context == "tavinPClass" && r.source == "File")
                return changedAt(german, r.translationLength, 0xff);
        }
        return QByteArray();
    }

    QString germanPath() const {
        return folders.appFolder() + QStringLiteral("/languages/tavinp_de.qm");
    }

    AppFolders folders;
    QByteArray german;
};

}  // namespace

TEST_F(TranslationWindowTest, ADamagedLanguageFileIsRefusedAtStartAndTheWindowShowsEnglish) {
    const QByteArray damaged = damagedGerman();
    ASSERT_FALSE(damaged.isEmpty());
    ASSERT_TRUE(writeAll(germanPath(), damaged));
    tavinP::writeSetting("lang", "de");
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    EXPECT_EQ(window.ui.menuFile->title(), "File");
    EXPECT_EQ(QCoreApplication::translate("tavinP", "MainMsgR"),
              "Do you want to quit VELTA Vudodad?");
    const QString log = folders.logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Refused translation file ") + germanPath()))
        << log.toStdString();
    EXPECT_EQ(tavinP::readSetting("lang"), "de");

    // The window as the user sees it: in English.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
    EXPECT_TRUE(window.grab().save(
        QStringLiteral(VELTA_APP_IMAGES_DIR "/translation_refused_german_start.png")));
}

// Choosing German in the menu with a damaged file shows English as well; an intact file
// put back is taken on the next choice.
TEST_F(TranslationWindowTest, ADamagedLanguageFileChosenInTheMenuIsRefused) {
    tavinP::writeSetting("lang", "en");
    tavinP window;
    ASSERT_FALSE(window.startEnded());
    ASSERT_TRUE(writeAll(germanPath(), damagedGerman()));
    window.ui.actionGerman->trigger();
    EXPECT_EQ(window.ui.menuFile->title(), "File");
    EXPECT_TRUE(
        folders.logText().contains(QStringLiteral("Refused translation file ") + germanPath()));

    ASSERT_TRUE(writeAll(germanPath(), german));
    window.ui.actionEnglish->trigger();
    window.ui.actionGerman->trigger();
    EXPECT_EQ(window.ui.menuFile->title(), "Datei");
    window.ui.actionEnglish->trigger();
}
