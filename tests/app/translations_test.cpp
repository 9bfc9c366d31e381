// Every text the program shows is a translation key with English wording in
// languages/tavinp_en.ts: the keys are found in the sources and forms with lupdate, like a
// translator would, and looked up in the English file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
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

// A translation key, as opposed to an English source text: a message key ("MainMsgR",
// "msg_diffMaterial", "MSG_..."), a tool-tip key ("..._tooltip") or the slider hint.
bool isKey(const QString& source) {
    static const QRegularExpression pattern(
        QStringLiteral("Msg|msg|MSG_|_tooltip$|^EditSliderHintA$"));
    return pattern.match(source).hasMatch();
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
         {"ProcessorMsgA", "ProcessorMsg_FirstLayerEmpty", "MainMsg_SlicingOutOfRange",
          "MainMsg_SlicingNothingToPrint", "Slicing..", "Generating polygons..",
          "Generating Inset..", "Generating Skin..", "Generating GCode..", "Cancel"})
        keys.insert(qMakePair(QStringLiteral("ZELKfffProcessor"), QString::fromLatin1(key)),
                    Entry());

    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const auto match = english.find(it.key());
        const std::string name = (it.key().first + " / " + it.key().second).toStdString();
        ASSERT_NE(match, english.end()) << "no English text for " << name;
        EXPECT_TRUE(match->finished) << "unfinished English text for " << name;
        EXPECT_FALSE(match->translation.isEmpty()) << "empty English text for " << name;
        // A key must never reach the screen as itself.
        if (isKey(it.key().second)) {
            EXPECT_NE(match->translation, it.key().second) << "key shown raw: " << name;
        }
    }
}

// Keys of messages whose commands come later, and of the engine and the entry, must already
// carry their wording so that no window shows a bare key the day it arrives.
TEST(TranslationsTest, EveryKnownMessageKeyHasEnglishWordingInItsContext) {
    const auto english =
        readTs(QDir(QStringLiteral(VELTA_SOURCE_DIR)).filePath("languages/tavinp_en.ts"));
    const std::pair<const char*, QStringList> expected[] = {
        {"tavinP",
         {"MainMsgA",
          "MainMsgB",
          "MainMsgC",
          "MainMsgE",
          "MainMsgF",
          "MainMsgM",
          "MainMsgN",
          "MainMsgO",
          "MainMsgQ",
          "MainMsgR",
          "MainMsgT",
          "MainMsgU",
          "MainMsgV",
          "MainMsgW",
          "MainMsgZ",
          "MainMsg_ModeChange_ToAdvanced",
          "MainMsg_ModeChange_ToEasy",
          "MainMsg_SaveModel",
          "MainMsg_SaveModel_Fail",
          "MainMsg_SlicingRaftPathWarning",
          "MainMsg_Warning_NoModelForSaving",
          "MainMsg_Warning_NotSupportedProfile",
          "MainMsg_noLoaded",
          "msg_diffMaterial",
          "msg_difficultCombination",
          "Layer Color",
          "Replication Print Mode"}},
        {"QObject", {"Warning", "MainMsg_OpenGL", "Model Loading..", "Saving G-code..", "Cancel"}},
        {"commonDialog", {"OK", "Cancel", "Yes", "No", "Continue"}},
        {"SelectModelDialog", {"Select your printer model.", "OK", "Cancel"}},
        {"checkVersion",
         {"CheckVersionMsgA", "CheckVersionMsgB", "CheckVersionMsgC", "CheckVersionMsgD"}},
        {"tavinPClass", {"EditSliderHintA", "colored_layer_viewer_tooltip"}},
        {"ZELKfffProcessor", {"ProcessorMsgA"}},
        {"ShortcutInfoDialog", {"Supoort Edit"}},
    };
    for (const auto& context : expected) {
        for (const QString& key : context.second) {
            const std::string name = std::string(context.first) + " / " + key.toStdString();
            const auto match = english.find(qMakePair(QString::fromLatin1(context.first), key));
            ASSERT_NE(match, english.end()) << "no English text for " << name;
            EXPECT_TRUE(match->finished) << name;
            EXPECT_FALSE(match->translation.trimmed().isEmpty()) << name;
            if (isKey(key)) {
                EXPECT_NE(match->translation, key) << name;
            }
        }
    }
    // The placeholders of a key stay in its wording.
    for (const char* key : {"msg_diffMaterial", "msg_difficultCombination"}) {
        const QString text =
            english.value(qMakePair(QStringLiteral("tavinP"), QString(key))).translation;
        EXPECT_TRUE(text.contains("%1") && text.contains("%2")) << key;
    }
    EXPECT_TRUE(
        english.value(qMakePair(QStringLiteral("checkVersion"), QStringLiteral("CheckVersionMsgC")))
            .translation.contains("%1"));
    EXPECT_TRUE(
        english.value(qMakePair(QStringLiteral("QObject"), QStringLiteral("MainMsg_OpenGL")))
            .translation.contains("%1"));
    // The typo of the help table's source text is not shown.
    EXPECT_EQ(
        english
            .value(qMakePair(QStringLiteral("ShortcutInfoDialog"), QStringLiteral("Supoort Edit")))
            .translation,
        "Support Edit");
}

}  // namespace
