#include "settingsui/dialogs/adjusted_settings_notice.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

#include "widgets/common_dialog.h"

namespace {

void showNow(QWidget* parent, const AdjustedSettings& adjusted) {
    const AdjustedSettings untold = untoldAdjustments(adjusted);
    if (untold.isEmpty()) return;
    commonDialog box(parent,
                     AdjustedSettingsNotice::tr("msgProfileValuesAdjusted") + QLatin1Char('\n') +
                         AdjustedSettingsNotice::listText(untold),
                     2, true, false, false, false, false, false);
}

}  // namespace

QString AdjustedSettingsNotice::listText(const AdjustedSettings& adjusted) {
    QStringList lines;
    QString file;
    for (int i = 0; i < adjusted.size(); ++i) {
        const AdjustedSetting& record = adjusted[i];
        if (i == 0 || record.file != file) {
            file = record.file;
            if (!file.isEmpty()) lines << QDir::toNativeSeparators(file);
        }
        lines << record.setting + QStringLiteral(": ") + record.before +
                     QStringLiteral(" \u2192 ") + record.after;
    }
    return lines.join(QLatin1Char('\n'));
}

void AdjustedSettingsNotice::tell(QWidget* parent, const AdjustedSettings& adjusted) {
    if (adjusted.isEmpty()) return;
    if (!parent || parent->isVisible()) {
        showNow(parent, adjusted);
        return;
    }
    QTimer::singleShot(0, parent, [parent, adjusted] { showNow(parent, adjusted); });
}
