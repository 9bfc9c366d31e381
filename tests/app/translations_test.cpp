// Every text the program shows is a translation key with English wording in
// languages/tavinp_en.ts: the keys are found in the sources and forms with lupdate, like a
// translator would, and looked up in the English file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString translation;
    bool finished = false;
};

// (context, source) -> translation of a .ts file.
QMap<QPair<QString, QString>, Entry> readTs(const QString& path) {
    QMap<QPair<QString, QString>, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.finished = xml.attributes().value("type").isEmpty();
            entry.translation = xml.readElementText();
            entries.insert(qMakePair(context, source), entry);
        }
    }
    return entries;
}

TEST(TranslationsTest, EveryKeyInTheSourcesHasEnglishWording) {
    const QDir root(QStringLiteral(VELTA_SOURCE_DIR));
    const auto english = readTs(root.filePath("languages/tavinp_en.ts"));
    ASSERT_FALSE(english.isEmpty());

    QStringList folders;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == "tests" || folder == "bench" || folder.startsWith("build")) continue;
        if (QFile::exists(root.filePath(folder + "/CMakeLists.txt")))
            folders << root.filePath(folder);
    }
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString found = work.filePath("found.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VELTA_LUPDATE), QStringList{"-silent", "-extensions", "cpp,h,ui"} +
                                                     folders + QStringList{"-ts", found});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    auto keys = readTs(found);
    ASSERT_FALSE(keys.isEmpty());

    // Texts the slicing engine hands to the window at run time, which lupdate cannot see.
    for (const char* key :
         {"ProcessorMsgA", "ProcessorMsg_FirstLayerEmpty", "Slicing..", "Generating polygons..",
          "Generating Inset..", "Generating Skin..", "Generating GCode..", "Cancel"})
        keys.insert(qMakePair(QStringLiteral("ZELKfffProcessor"), QString::fromLatin1(key)),
                    Entry());

    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const auto match = english.find(it.key());
        const std::string name = (it.key().first + " / " + it.key().second).toStdString();
        ASSERT_NE(match, english.end()) << "no English text for " << name;
        EXPECT_TRUE(match->finished) << "unfinished English text for " << name;
        EXPECT_FALSE(match->translation.isEmpty()) << "empty English text for " << name;
    }
}

}  // namespace
