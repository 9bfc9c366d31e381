// The names the adjusted-settings notice gives the settings: every key of the per-cartridge and
// the common profile files is named by a label its page of the advanced dialog shows, or, for the
// few settings no page shows, by its key alone; the list lines carry the label, the key and both
// values, under the path of their file. Each kind of record (a damaged file, a value that is no
// number, a missing key, a value held to limits) stands under a headline saying what it is, in
// one box however many readings told it before the box could show; a damaged printer-folder file
// is told with what is wrong with it.

#include "settingsui/dialogs/adjusted_settings_notice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "settingsui/pages/profile_setting_widget_common.h"
#include "tests/common/window_settle.h"
#include "tests/settingsui/profile_tree_fixture.h"
#include "widgets/common_dialog.h"

// Readable texts in failure messages (found by argument lookup in QString's namespace).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

// The keys of a profile file as its writer writes them: the text of each line before its unit
// or legend in parentheses, or before its colon.
QStringList fileKeys(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList keys;
    static const QRegularExpression keyEnd(QStringLiteral("[(:]"));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        const int end = line.indexOf(keyEnd);
        if (end <= 0) continue;
        const QString key = line.left(end);
        if (key != QLatin1String("profile_version")) keys << key;
    }
    return keys;
}

// The texts of a page's labels as the user reads them (a linked label's picture left out).
QSet<QString> labelTexts(const QWidget& page) {
    QSet<QString> texts;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        QTextDocument document;
        document.setHtml(label->text());
        texts << document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
    }
    return texts;
}

class AdjustedSettingsNoticeTest : public ProfileTreeTest {};

// The notice's texts as the English language file words them, so that a test reads and a person
// sees the box as a user of the program does; every other text stays its source text.
class EnglishNoticeTexts : public QTranslator {
public:
    EnglishNoticeTexts() {
        QFile file(QStringLiteral(VELTA_SOURCE_DIR "/languages/tavinp_en.ts"));
        if (!file.open(QIODevice::ReadOnly)) return;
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
                const QString text = xml.readElementText();
                if (context == QLatin1String("AdjustedSettingsNotice")) texts.insert(source, text);
            }
        }
    }
    bool isEmpty() const override { return texts.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "AdjustedSettingsNotice") != 0) return QString();
        return texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> texts;
};

QString noticeText(const char* key) {
    return QCoreApplication::translate("AdjustedSettingsNotice", key);
}

// A record of one setting with why its value differs from the file's.
AdjustedSetting settingRecord(const char* setting, const char* before, const char* after,
                              const QString& file, ValueProblem problem) {
    AdjustedSetting record{setting, before, after, file};
    record.problem = problem;
    return record;
}

// A box the notice showed: its message, its list line by line and which lines are bold.
struct ShownNotice {
    QString message;
    QStringList lines;
    std::vector<bool> bold;
};

class AdjustedSettingsBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QCoreApplication::installTranslator(&english));
        hook = std::make_unique<commonDialog::ScopedModalHook>([this](commonDialog& box) {
            ShownNotice notice;
            notice.message = box.messageText();
            if (auto* list =
                    box.findChild<QTextEdit*>(QLatin1String(AdjustedSettingsNotice::kListName))) {
                notice.lines = list->toPlainText().split(QLatin1Char('\n'));
                for (QTextBlock block = list->document()->begin(); block.isValid();
                     block = block.next()) {
                    bool allBold = block.begin() != block.end();
                    for (auto piece = block.begin(); piece != block.end(); ++piece)
                        allBold =
                            allBold && piece.fragment().charFormat().fontWeight() == QFont::Bold;
                    notice.bold.push_back(allBold);
                }
            }
            if (!imageName.isEmpty()) {
                QDir().mkpath(QStringLiteral(VELTA_SETTINGSUI_IMAGES));
                testsupport::shownWindow(&box).save(
                    QDir(QStringLiteral(VELTA_SETTINGSUI_IMAGES)).filePath(imageName));
                imageName.clear();
            }
            shown.push_back(notice);
            box.clickOk();
        });
    }

    void TearDown() override {
        hook.reset();
        QCoreApplication::removeTranslator(&english);
    }

    // A file of the test's own, so that no other test or run has told its records already.
    QString file(const QString& name) const {
        return QDir::toNativeSeparators(folder.filePath(name));
    }

    QTemporaryDir folder;
    EnglishNoticeTexts english;
    std::unique_ptr<commonDialog::ScopedModalHook> hook;
    std::vector<ShownNotice> shown;
    QString imageName;
};

// Records of one kind stand under the box's message, which says what they are; records of
// several kinds each under a headline of their own, in bold, damaged files first, then values
// that are no number, missing keys and values held to limits, whatever order the readers gave.
// Two readings told over a window that has not been shown yet come as one box.
TEST_F(AdjustedSettingsBoxTest, EachKindOfRecordStandsUnderItsOwnHeadline) {
    // The records of the files of one folder; a file's records are told once a run, so each row
    // reads files of its own.
    struct Folder {
        QString machine, code, recent;
        AdjustedSetting noNumber, missing, held, cut;
    };
    const auto folderOf = [this](const QString& name) {
        const QString machine = file(name + "/machine_setting_value.ini");
        const QString code = file(name + "/profile_start_end_code.ini");
        const QString recent = file(name + "/profile_1.ini");
        return Folder{
            machine,
            code,
            recent,
            settingRecord("extruder_count", "inf", "1", machine, ValueProblem::NoNumber),
            settingRecord("machine_width", "", "210", machine, ValueProblem::Missing),
            settingRecord("print_temperature", "99999", "230", recent, ValueProblem::OutsideRange),
            replacedFile(code, FileReplacement::NoStartEndCode, FileDamage::NoEndTag)};
    };
    const QString cutLine = noticeText("msgFileDamageNoEndTag") + QLatin1Char(' ') +
                            noticeText("msgPrinterStartEndCodeDamaged");
    const QString noNumberLine = QStringLiteral("extruder_count: inf \u2192 1");
    const QString missingLine = QStringLiteral("machine_width \u2192 210");
    const QString heldLine =
        QStringLiteral("Nozzle Temperature [print_temperature]: 99999 \u2192 230");

    struct Row {
        const char* name;
        std::vector<AdjustedSettings> tells;  // one reading each
        const char* intro;
        QStringList lines;
        std::vector<bool> bold;
    };
    const Folder a = folderOf("a"), b = folderOf("b"), c = folderOf("c"), d = folderOf("d"),
                 all = folderOf("all");
    const std::vector<Row> rows = {
        {"values that are no number",
         {{a.noNumber}},
         "msgProfileValuesNoNumber",
         {a.machine, noNumberLine},
         {false, false}},
        {"a missing key",
         {{b.missing}},
         "msgProfileValuesMissing",
         {b.machine, missingLine},
         {false, false}},
        {"a damaged file", {{c.cut}}, "msgProfileFilesReplaced", {c.code, cutLine}, {false, false}},
        {"values held to limits",
         {{d.held}},
         "msgProfileValuesAdjusted",
         {d.recent, heldLine},
         {false, false}},
        {"every kind, from two readings",
         {{all.held, all.noNumber}, {all.cut, all.missing}},
         "msgProfileFilesReplacedOrAdjusted",
         {noticeText("msgProfileFilesReplaced"), all.code, cutLine,
          noticeText("msgProfileValuesNoNumber"), all.machine, noNumberLine,
          noticeText("msgProfileValuesMissing"), all.machine, missingLine,
          noticeText("msgProfileValuesAdjusted"), all.recent, heldLine},
         {true, false, false, true, false, false, true, false, false, true, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        shown.clear();
        QWidget window;
        window.resize(900, 700);
        if (row.tells.size() > 1) imageName = QStringLiteral("adjusted_settings_every_kind.png");
        for (const AdjustedSettings& told : row.tells) AdjustedSettingsNotice::tell(&window, told);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.empty(); }));
        // Every timer the tells started has fired by the time this one does.
        bool passed = false;
        QTimer::singleShot(0, [&passed] { passed = true; });
        ASSERT_TRUE(QTest::qWaitFor([&passed] { return passed; }));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].message.toStdString(), noticeText(row.intro).toStdString());
        EXPECT_EQ(shown[0].lines, row.lines);
        EXPECT_EQ(shown[0].bold, row.bold);
    }
    // The headlines are English words, not keys.
    for (const char* key : {"msgProfileFilesReplaced", "msgProfileValuesNoNumber",
                            "msgProfileValuesMissing", "msgProfileFilesReplacedOrAdjusted"})
        EXPECT_NE(noticeText(key), QLatin1String(key));
}

// Under a damaged printer-folder file the list says what is wrong with it, then what stands in
// its place: each kind of damage in words of its own, before the text of each replacement.
TEST_F(AdjustedSettingsBoxTest, ADamagedPrinterFileIsToldWithWhatIsWrongWithIt) {
    const QString path = file("damaged.ini");
    const struct {
        FileReplacement by;
        const char* instead;
    } replacements[] = {
        {FileReplacement::BuiltInMachine, "msgPrinterMachineFileDamaged"},
        {FileReplacement::NoStartEndCode, "msgPrinterStartEndCodeDamaged"},
        {FileReplacement::BuiltInProfile, "msgPrinterSlicingProfileDamaged"},
        {FileReplacement::NoPrinterNames, "msgPrinterNameListDamaged"},
        {FileReplacement::UnusableModel, "msgPrinterModelUnusable"},
    };
    const FileDamage damages[] = {
        FileDamage::Missing,  FileDamage::NotAFile, FileDamage::Unreadable,
        FileDamage::Empty,    FileDamage::LongLine, FileDamage::NoStartTag,
        FileDamage::NoEndTag, FileDamage::NoKeys,   FileDamage::NoNames};
    for (const auto& replacement : replacements) {
        SCOPED_TRACE(replacement.instead);
        const QString instead = noticeText(replacement.instead);
        QSet<QString> reasons;
        for (const FileDamage damage : damages) {
            const QStringList lines =
                AdjustedSettingsNotice::listText({replacedFile(path, replacement.by, damage)})
                    .split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2);
            EXPECT_EQ(lines[0], path);
            ASSERT_TRUE(lines[1].endsWith(QLatin1Char(' ') + instead)) << lines[1].toStdString();
            const QString reason = lines[1].chopped(instead.size() + 1);
            EXPECT_FALSE(reason.contains(QLatin1String("msg"))) << reason.toStdString();
            EXPECT_TRUE(reason.endsWith(QLatin1Char('.'))) << reason.toStdString();
            reasons << reason;
        }
        EXPECT_EQ(reasons.size(), static_cast<int>(std::size(damages)));
        // A record without its damage says what stands in the file's place, and nothing else.
        EXPECT_EQ(
            AdjustedSettingsNotice::listText({replacedFile(path, replacement.by, FileDamage::None)})
                .split(QLatin1Char('\n'))
                .value(1),
            instead);
    }
    // What the user reads, word for word, for three of them.
    const struct {
        FileReplacement by;
        FileDamage damage;
        const char* line;
    } worded[] = {
        {FileReplacement::BuiltInMachine, FileDamage::NotAFile,
         "A folder, a fifo or a device is where this file should be. The built-in machine values "
         "stand in its place, and nothing is sliced until the file is mended and read again."},
        {FileReplacement::NoStartEndCode, FileDamage::NoStartTag,
         "The first line of this file is not \";[START CODE]\" (is it saved in another encoding "
         "or with other line ends?). There is no start or end G-code, and nothing is sliced until "
         "the file is mended and read again."},
        {FileReplacement::NoPrinterNames, FileDamage::Unreadable,
         "This file cannot be read (no permission, or a read error). None of the printer names in "
         "it is used, so a printer that reports one of them is not recognised as this model."},
        {FileReplacement::NoPrinterNames, FileDamage::NoNames,
         "This file names no printer. None of the printer names in it is used, so a printer that "
         "reports one of them is not recognised as this model."},
        {FileReplacement::BuiltInProfile, FileDamage::NoKeys,
         "This file sets no profile setting. The built-in profile values stand in its place, and "
         "nothing is sliced until the file is mended and read again."},
        {FileReplacement::BuiltInMachine, FileDamage::NoKeys,
         "This file sets no machine key. The built-in machine values stand in its place, and "
         "nothing is sliced until the file is mended and read again."},
    };
    for (const auto& row : worded) {
        EXPECT_EQ(AdjustedSettingsNotice::listText({replacedFile(path, row.by, row.damage)})
                      .split(QLatin1Char('\n'))
                      .value(1),
                  QString::fromUtf8(row.line));
    }
}

TEST_F(AdjustedSettingsNoticeTest, EverySettingIsNamedByTheLabelItsPageShows) {
    loadModel(QStringLiteral("MK320"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cartridgeFile = folder.filePath(QStringLiteral("cartridge.ini"));
    const QString commonFile = folder.filePath(QStringLiteral("common.ini"));
    SliceProfile cartridge = profiles[0];
    ASSERT_TRUE(cartridge.save(cartridgeFile));
    ASSERT_TRUE(common.save(commonFile));

    const ProfileSettingWidget cartridgePage;
    const ProfileSettingWidgetCommon commonPage;
    const QSet<QString> shown = labelTexts(cartridgePage) + labelTexts(commonPage);
    const QStringList withoutField = {"nozzle_size", "object_sink", "overlap_dual", "ooze_shield"};

    const QStringList keys = fileKeys(cartridgeFile) + fileKeys(commonFile);
    EXPECT_GT(keys.size(), 150);
    for (const QString& key : keys) {
        const QString label = AdjustedSettingsNotice::settingLabel(key);
        if (withoutField.contains(key)) {
            EXPECT_TRUE(label.isEmpty()) << key.toStdString();
            continue;
        }
        EXPECT_FALSE(label.isEmpty()) << key.toStdString();
        EXPECT_TRUE(shown.contains(label)) << key.toStdString() << ": " << label.toStdString();
    }
    EXPECT_TRUE(AdjustedSettingsNotice::settingLabel(QStringLiteral("no_such_key")).isEmpty());
}

TEST_F(AdjustedSettingsNoticeTest, ListLinesNameTheFileThenLabelKeyAndBothValues) {
    const AdjustedSettings adjusted = {
        {"print_temperature", "99999", "230", "/p/one.ini"},
        {"nozzle_size", "9", "0.4", "/p/one.ini"},
        {"support_angle", "-5", "0", "/p/common.ini"},
        {"layer_height", "\"\"", "0.2", QString()},
    };
    EXPECT_EQ(
        AdjustedSettingsNotice::listText(adjusted).split(QLatin1Char('\n')),
        (QStringList{QDir::toNativeSeparators("/p/one.ini"),
                     QStringLiteral("Nozzle Temperature [print_temperature]: 99999 \u2192 230"),
                     QStringLiteral("nozzle_size: 9 \u2192 0.4"),
                     QDir::toNativeSeparators("/p/common.ini"),
                     QStringLiteral("Overhang Angle (deg) [support_angle]: -5 \u2192 0"),
                     QStringLiteral("Layer Height (mm) [layer_height]: \"\" \u2192 0.2")}));
}

}  // namespace
