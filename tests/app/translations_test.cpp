// Every text the program shows is a translation key with English wording in
// languages/tavinp_en.ts: the keys are found in the sources and forms with lupdate, like a
// translator would, and looked up in the English file. Every other language of the Language
// menu ships a file with the same keys, each finished and with the English text's placeholders.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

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

// The placeholders of a text ("%1", "%2" ...), sorted: a translation may move them but must keep
// each one as often as the English text has it.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured();
    std::sort(found.begin(), found.end());
    return found;
}

// The tags of a rich text in order; empty for plain text (whose "<" and ">" are characters).
QStringList richTextTags(const QString& text) {
    if (!text.startsWith(QLatin1String("<html>"))) return {};
    static const QRegularExpression pattern(QStringLiteral("<[^>]*>"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

// What is wrong with a language file measured against the English one: a message missing,
// unfinished or empty, a message the English file lacks, or a text whose placeholders, line
// breaks or rich-text tags differ from the English text's.
QStringList languageFileFaults(const QMap<QPair<QString, QString>, Entry>& english,
                               const QString& path) {
    QStringList faults;
    const auto language = readTs(path);
    if (language.isEmpty()) return {QStringLiteral("no messages in ") + path};
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString name = it.key().first + " / " + it.key().second;
        const auto match = language.find(it.key());
        if (match == language.end()) {
            faults << "missing: " + name;
            continue;
        }
        if (!match->finished || match->translation.trimmed().isEmpty())
            faults << "unfinished: " + name;
        if (placeholders(match->translation) != placeholders(it->translation))
            faults << "placeholders differ: " + name;
        if (match->translation.count('\n') != it->translation.count('\n'))
            faults << "line breaks differ: " + name;
        if (richTextTags(match->translation) != richTextTags(it->translation))
            faults << "rich-text tags differ: " + name;
    }
    for (auto it = language.cbegin(); it != language.cend(); ++it) {
        if (!english.contains(it.key()))
            faults << "not in the English file: " + it.key().first + " / " + it.key().second;
    }
    return faults;
}

// The language codes of the Language menu besides English.
const QStringList kTranslatedLanguages = {"ko", "zh", "fr", "es", "ja", "de"};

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
          "MainMsg_SlicingNothingToPrint", "MainMsg_SlicingSettingRefused",
          "MainMsg_SlicingOutsideThePrinter", "MainMsg_SlicingMachineValueRefused",
          "MainMsg_SlicingPrinterFileDamaged", "Slicing..", "Generating polygons..",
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

TEST(TranslationsTest, EveryLanguageFileHasEveryEnglishMessageFinished) {
    const QDir root(QStringLiteral(VELTA_SOURCE_DIR));
    const auto english = readTs(root.filePath("languages/tavinp_en.ts"));
    ASSERT_FALSE(english.isEmpty());
    QStringList shipped;
    const QDir languages(root.filePath("languages"));
    for (const QString& file : languages.entryList({"tavinp_*.ts"}, QDir::Files)) {
        const QString code = file.mid(7, file.size() - 10);
        if (code == "en") continue;
        shipped << code;
        SCOPED_TRACE(file.toStdString());
        const QStringList faults = languageFileFaults(english, languages.filePath(file));
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
    for (const QString& code : kTranslatedLanguages)
        EXPECT_TRUE(shipped.contains(code)) << "no translation file for " << code.toStdString();
}

// The check above must see a fault: copies of a language file with one message taken out, one
// message added and one placeholder changed each fail it, naming the message.
TEST(TranslationsTest, LanguageFileCheckFindsAMissingAnExtraAndAWrongMessage) {
    const QDir root(QStringLiteral(VELTA_SOURCE_DIR));
    const auto english = readTs(root.filePath("languages/tavinp_en.ts"));
    QFile file(root.filePath("languages/tavinp_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    ASSERT_TRUE(languageFileFaults(english, file.fileName()).isEmpty());

    const QString quitMessage = QStringLiteral(
        "    <message>\n        <source>MainMsgR</source>\n"
        "        <translation>M\u00f6chten Sie VELTA Vudodad beenden?</translation>\n"
        "    </message>\n");
    const QString versionText =
        QStringLiteral("<translation>Eine neue Version, %1, ist verf\u00fcgbar.");
    ASSERT_TRUE(text.contains(quitMessage));
    ASSERT_TRUE(text.contains(versionText));
    QString extra = quitMessage;
    extra.replace("MainMsgR", "MainMsgNotInTheSources");
    QString wrong = versionText;
    wrong.replace("%1", "%2");

    const struct {
        const char* what;
        QString broken;
        QString fault;
    } cases[] = {
        {"missing", QString(text).replace(quitMessage, QString()), "missing: tavinP / MainMsgR"},
        {"extra", QString(text).replace(quitMessage, quitMessage + extra),
         "not in the English file: tavinP / MainMsgNotInTheSources"},
        {"placeholder", QString(text).replace(versionText, wrong),
         "placeholders differ: checkVersion / CheckVersionMsgC"},
        {"unfinished",
         QString(text).replace("<translation>M\u00f6chten Sie VELTA",
                               "<translation type=\"unfinished\">M\u00f6chten Sie VELTA"),
         "unfinished: tavinP / MainMsgR"},
    };
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.broken, text);
        QFile copy(work.filePath(QString::fromLatin1(c.what) + ".ts"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(c.broken.toUtf8());
        copy.close();
        const QStringList faults = languageFileFaults(english, copy.fileName());
        EXPECT_EQ(faults, QStringList{c.fault});
    }
}

}  // namespace
