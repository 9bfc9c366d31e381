// User settings, translation and settings mode of the main window.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include "app/mainwindow/tavinp.h"
#include "base/daily_log.h"
#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "widgets/settings_store.h"

namespace {

QString& applicationFolderOverride() {
    static QString folder;
    return folder;
}

// The language code becomes part of a file name: only a short code of letters is taken.
bool isLanguageCode(const QString& code) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}$"));
    return pattern.match(code).hasMatch();
}

}  // namespace

QString tavinP::readSetting(const QString& key) { return settings::read(key).toString(); }

void tavinP::writeSetting(const QString& key, const QString& value) { settings::write(key, value); }

void tavinP::setApplicationFolderOverride(const QString& folder) {
    applicationFolderOverride() = folder;
}

bool tavinP::loadTranslation(const QString& code) {
    // The exact file only: QTranslator::load would also try shortened names.
    const QString path =
        QDir(appGlobals.applicationFolder)
            .filePath(QStringLiteral("languages/tavinp_") + code + QStringLiteral(".qm"));
    return QFileInfo::exists(path) && m_Translator.load(path);
}

void tavinP::initSettings() {
    logFilePath(true);

    appGlobals.applicationFolder = applicationFolderOverride().isEmpty()
                                       ? applicationFolderPath()
                                       : QDir(applicationFolderOverride()).absolutePath();
    appGlobals.dataFolder = dataFolderPath();

    m_Language = readSetting(QStringLiteral("lang"));
    if (!isLanguageCode(m_Language)) {
        // The language of the user's locale: its name up to the last "_" ("de_DE" -> "de").
        const QString name = QLocale().name();
        const int cut = name.lastIndexOf(QLatin1Char('_'));
        m_Language = cut < 0 ? QString() : name.left(cut);
        writeSetting(QStringLiteral("lang"), m_Language);
    }

    if (loadTranslation(m_Language) || loadTranslation(QStringLiteral("en"))) {
        // A file that loads but holds no translation cannot be installed; the window then
        // shows its built-in texts and the start goes on.
        if (!QCoreApplication::installTranslator(&m_Translator))
            writeLog(QStringLiteral("Cannot find translate file"));
    }

    m_Mode = readSetting(QStringLiteral("mode"));
    if (m_Mode.isEmpty()) {
        m_Mode = QStringLiteral("easy");
        writeSetting(QStringLiteral("mode"), m_Mode);
    }
    m_EasyQuality = QStringLiteral("normal");
    appGlobals.temperatureUnit = readSetting(QStringLiteral("temperatureUnit"));
    if (appGlobals.temperatureUnit.isEmpty()) {
        appGlobals.temperatureUnit = QStringLiteral("C");
        writeSetting(QStringLiteral("temperatureUnit"), appGlobals.temperatureUnit);
    }
}

QString tavinP::getCurrentMode() const {
    if (m_Mode != QLatin1String("easy")) return tr("Advanced Mode");
    QString quality;
    if (m_EasyQuality == QLatin1String("fast")) {
        quality = tr("Fast Speed - Low Quality print");
    } else if (m_EasyQuality == QLatin1String("normal")) {
        quality = tr("Normal Speed - Normal Quality print");
    } else if (m_EasyQuality == QLatin1String("silent")) {
        quality = tr("Silent Speed - Normal Quality print");
    } else if (m_EasyQuality == QLatin1String("fine")) {
        quality = tr("Slow Speed - High Quality print");
    }
    return tr("Easy Mode") + QStringLiteral(" (") + quality + QStringLiteral(")");
}
