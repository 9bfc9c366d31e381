// User settings, translation, settings mode, temperature unit and the replication switch of the
// main window.

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include "app/mainwindow/tavinp.h"
#include "app/translation_file.h"
#include "base/daily_log.h"
#include "base/utilities.h"
#include "profiles/app_globals.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "widgets/common_dialog.h"
#include "widgets/settings_store.h"

namespace {

QString& applicationFolderOverride() {
    static QString folder;
    return folder;
}

// The language code becomes part of a file name: only a short code of letters is taken.
bool isLanguageCode(const QString& code) {
    // Anchored to the whole text: "$" alone would also accept a code followed by a line break.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z]{2,3}")));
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
    if (!QFileInfo::exists(path)) return false;
    // Read once and checked whole, and the translator given exactly the checked bytes: a
    // damaged file would make the translator read outside it on the first lookup.
    QByteArray data;
    QString fault;
    if (translationfile::readFile(path, data, fault)) fault = translationfile::structureFault(data);
    if (!fault.isEmpty()) {
        writeLog(QStringLiteral("Refused translation file ") + path + QStringLiteral(" : ") +
                 fault);
        return false;
    }
    const bool loaded =
        m_Translator.load(reinterpret_cast<const uchar*>(data.constData()), data.size());
    // Shares the buffer the translator now points into (the previous one is no longer read:
    // load cleared it).
    m_TranslationData = data;
    return loaded;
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

void tavinP::setLanguageActions(const QString& code) {
    auto* group = new QActionGroup(ui.menuLanguage);
    group->setExclusive(true);
    for (QAction* action : {ui.actionKorean, ui.actionEnglish, ui.actionChinese, ui.actionFrench,
                            ui.actionSpanish, ui.actionJapanese, ui.actionGerman})
        group->addAction(action);
    connect(group, &QActionGroup::triggered, this, &tavinP::langChanged);
    for (QAction* action : group->actions()) {
        if (action->property("lang").toString() == code) action->setChecked(true);
    }
}

void tavinP::langChanged(QAction* action) {
    const QString code = action->property("lang").toString();
    QCoreApplication::removeTranslator(&m_Translator);
    // A language whose file is missing shows English, as at start-up, rather than the bare
    // keys.
    if ((isLanguageCode(code) && loadTranslation(code)) || loadTranslation(QStringLiteral("en")))
        QCoreApplication::installTranslator(&m_Translator);

    ui.retranslateUi(this);
    ui.viewer->retranslateContextMenu();
    const QString colour = ui.btn_coloredLayer->isOn()
                               ? QStringLiteral("<p align=center><span style=color:#00f0d4;>")
                               : QStringLiteral("<p align=center><span style=color:#ffffff;>");
    ui.lab_coloredLayer->setText(colour + tr("Layer Color") + QStringLiteral("</span></p>"));
    fitSideBar();
    // The form's texts emptied the print information: written again in the new language, for
    // the opened file while one is shown, else for the last run.
    if (ui.layerViewer->isChecked()) {
        if (m_ShowsLoadedGcode) {
            showPrintInfo(m_GcodeInformation.filament, m_GcodeInformation.mass);
        } else {
            showPrintInfo(m_Processor.cartridgeTotals, m_Processor.cartridgeTotalsA);
        }
    } else if (ui.normalViewer->isChecked() && ui.actionReplication_Print->isChecked()) {
        ui.printString->setText(tr("Replication Print Mode"));
    }
    ui.printingMode->setText(getCurrentMode());
    // The floating panels were built in the old language: they close, and open again in the
    // new one.
    closeFloatingWindows();
    writeSetting(QStringLiteral("lang"), code);
}

void tavinP::applyModeActions(bool advanced) {
    // The settings button opens the dialog of the mode.
    disconnect(ui.settingIcon, &QPushButton::clicked, nullptr, nullptr);
    if (advanced) {
        connect(ui.settingIcon, &QPushButton::clicked, this, &tavinP::ViewProfileSettingMultiDlg);
    } else {
        connect(ui.settingIcon, &QPushButton::clicked, this,
                &tavinP::ViewProfileSettingEasymodeDlg);
    }
    for (QAction* action : {ui.actionStartEnd_Gcode, ui.actionReset_Profile,
                            ui.actionImport_Profile, ui.actionExport_Profile})
        action->setEnabled(advanced);
    (advanced ? ui.actionAdvanced_Mode : ui.actionEasy_Mode)->setChecked(true);
}

void tavinP::recheckCurrentMode() {
    if (m_Mode == QLatin1String("easy")) {
        ui.actionEasy_Mode->setChecked(true);
    } else if (m_Mode == QLatin1String("advanced")) {
        ui.actionAdvanced_Mode->setChecked(true);
    }
}

void tavinP::setSettingMode(const QString& mode) {
    if (mode == QLatin1String("easy") || mode == QLatin1String("advanced"))
        applyModeActions(mode == QLatin1String("advanced"));
    writeSetting(QStringLiteral("mode"), mode);
    ui.printingMode->setText(getCurrentMode());
}

void tavinP::changeSettingMode(QAction* action) {
    const QString mode = action->property("mode").toString();
    if (mode == m_Mode) return;
    const bool toEasy = mode == QLatin1String("easy");
    const bool toAdvanced = mode == QLatin1String("advanced");
    QString question;
    if (toEasy) {
        question = tr("MainMsg_ModeChange_ToEasy");
    } else if (toAdvanced) {
        question = tr("MainMsg_ModeChange_ToAdvanced");
    }
    commonDialog box(this, question, 4, false, false, true, true, false, false);
    if (!box.yesClicked) {
        // No, or the box closed without an answer: the menu shows the mode still in force.
        recheckCurrentMode();
        ui.printingMode->setText(getCurrentMode());
        return;
    }
    if (toEasy || toAdvanced) {
        ProfileManager profiles(&m_SliceProfiles, &m_CommonProfile, &m_ConfigSettings);
        if (toEasy) {
            // The advanced profiles are kept as the recent ones before the easy ones replace
            // them.
            saveRecentProfile(m_CartridgeCount);
            applyModeActions(false);
            m_EasyQuality = QStringLiteral("normal");
            writeSetting(QStringLiteral("EasyProp"), m_EasyQuality);
            profiles.loadEasyProfiles();
        } else {
            if (!profiles.loadAdvancedProfiles()) {
                AdjustedSettingsNotice::tell(this, profiles.adjustments());
                recheckCurrentMode();
                return;
            }
            applyModeActions(true);
        }
        AdjustedSettingsNotice::tell(this, profiles.adjustments());
        commonDialog done(this, tr("MainMsgE"), 1, true, false, false, false, false, false);
        // The new profiles may need other margins around the model, and the layer view shows
        // the G-code of the profiles in force.
        refreshEngineSettings();
        ui.viewer->checkVolumeInRange(ui.viewer->getSelectedVolume());
        ui.viewer->update();
        if (ui.layerViewer->isChecked()) Slice();
    }
    m_Mode = mode;
    writeSetting(QStringLiteral("mode"), m_Mode);
    ui.printingMode->setText(getCurrentMode());
}

void tavinP::setTemperatureUnit() {
    auto* group = new QActionGroup(ui.menuTemperature);
    group->setExclusive(true);
    group->addAction(ui.actionCelsius);
    group->addAction(ui.actionFahrenheit);
    connect(group, &QActionGroup::triggered, this, &tavinP::changeTemperatureUnit);
    if (appGlobals.temperatureUnit == QLatin1String("C")) {
        ui.actionCelsius->setChecked(true);
    } else if (appGlobals.temperatureUnit == QLatin1String("F")) {
        ui.actionFahrenheit->setChecked(true);
    }
    writeSetting(QStringLiteral("temperatureUnit"), appGlobals.temperatureUnit);
}

// Dialogs read the unit when they open; profiles keep degrees Celsius.
void tavinP::changeTemperatureUnit(QAction* action) {
    appGlobals.temperatureUnit = action->property("temperatureUnit").toString();
    writeSetting(QStringLiteral("temperatureUnit"), appGlobals.temperatureUnit);
}

void tavinP::setReplicationPrintModeForAction() {
    const bool on = ui.actionReplication_Print->isChecked();
    currentMachineProfile.replicationPrintMode = on;
    // Both heads print the same part: colour by layer has nothing to switch.
    ui.btn_coloredLayer->setVisible(!on);
    ui.lab_coloredLayer->setVisible(!on);
    m_CommonProfile.support_cartridge_index.value = 0;
    m_CommonProfile.adhesion_cartridge_index.value = 0;
    ui.printString->setText(on && !m_IsReplicationGcode ? tr("Replication Print Mode") : QString());
    if (m_CartridgeCount >= 2) {
        // Models whose first parts use different cartridges all go to cartridge 0.
        const std::vector<zelkVolume*> models = m_Scene.models();
        bool same = true;
        int first = -2;
        for (const zelkVolume* volume : models) {
            if (volume->parts.empty()) continue;
            const int cartridge = volume->parts.front().cartridgeIndex;
            if (first == -2) first = cartridge;
            same = same && cartridge == first;
        }
        if (!same) {
            for (zelkVolume* volume : models) {
                if (!volume->parts.empty()) volume->parts.front().cartridgeIndex = 0;
            }
        }
    }
    // Replication prints on the left half of the bed only.
    checkVolumesInRange();
    updateCartridgeButton();
    ui.viewer->update();
}
