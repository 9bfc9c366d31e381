// The names the adjusted-settings notice gives the settings: every key of the per-cartridge and
// the common profile files is named by a label its page of the advanced dialog shows, or, for the
// few settings no page shows, by its key alone; the list lines carry the label, the key and both
// values, under the path of their file.

#include "settingsui/dialogs/adjusted_settings_notice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "settingsui/pages/profile_setting_widget.h"
#include "settingsui/pages/profile_setting_widget_common.h"
#include "tests/settingsui/profile_tree_fixture.h"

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
