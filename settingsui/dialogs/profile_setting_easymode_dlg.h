#pragma once

// The easy-mode settings dialog: the user picks a quality preset, the material of each
// cartridge, the support placement, pattern and cartridge, the bed-adhesion cartridge and the
// wipe tower. Apply and OK replace every cartridge's profile by the shipped easy preset of the
// chosen quality and its material ("profile_setting_easy_<quality>_<material>.ini" in the
// model's default folder) and rebuild the common profile with the dialog's choices; Cancel and
// the close button drop the choices. The engine settings are not rebuilt: slicing converts
// the profiles itself.
//
// The parent must implement ProfileDialogHost. Modal, frameless, deleted when it closes. GUI
// thread only.

#include <QDialog>
#include <QString>

#include "widgets/frameless_dialog.h"

class ProfileDialogHost;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SliceProfileForCommon;

class ProfileSettingEasymodeDlg : public QDialog {
    Q_OBJECT

public:
    explicit ProfileSettingEasymodeDlg(QWidget* parent);
    ~ProfileSettingEasymodeDlg() override;

    // The shipped easy preset of a quality and a material in the model's default folder.
    static QString presetPath(const QString& quality, const QString& material);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    void accept() override;
    void SetEnabledApplyButton();
    void SaveSettingValue();
    void setSupportIndex(int supportIndex);
    void setMaterialIndex_cart(int index);
    void resetCartridgeUI(int cartridgeCount);
    void resetMaterialUI(int cartridgeCount);
    void radioButtonChanged();
    void comboBox_wipeToewer_cartridgeIndex_currentIndexChanged(int index);
    void checkBox_wipetower_enable_toggled(bool on);

private:
    void buildForm();
    void setUI();
    void setUIValue();
    void connectChangeSignals();
    void disableSecondCartridge();
    // The common values that the preset of the chosen quality and a material holds (the
    // built-in defaults where it cannot be read), held to the program's limits; the user is
    // told of values that had to change.
    SliceProfileForCommon presetCommonValues(const QString& material);
    // Whether the wipe tower may be switched on: only a printer with two or more cartridges
    // prints one.
    bool wipeTowerPossible() const;

    ProfileDialogHost* mainWindow = nullptr;
    bool settingsChanged = false;
    FramelessDrag drag;
    QString selectedQuality;

    QGroupBox* groupBox_QuickPrintProfile = nullptr;
    QRadioButton* radioButton_fast_mode = nullptr;
    QRadioButton* radioButton_normal_mode = nullptr;
    QRadioButton* radioButton_silent_mode = nullptr;
    QRadioButton* radioButton_fine_mode = nullptr;
    QLabel* label_material_cartridge_1 = nullptr;
    QComboBox* comboBox_material_cartridge_1 = nullptr;
    QLabel* label_material_cartridge_2 = nullptr;
    QComboBox* comboBox_material_cartridge_2 = nullptr;
    QLabel* label_raft_cartridge_index = nullptr;
    QComboBox* comboBox_raft_cartridge_index = nullptr;
    QLabel* label_support_cartridge_index = nullptr;
    QComboBox* comboBox_support_cartridge_index = nullptr;
    QComboBox* comboBox_support = nullptr;
    QComboBox* comboBox_support_type = nullptr;
    QGroupBox* groupBox_infill = nullptr;
    QLabel* label_infill_density = nullptr;
    QDoubleSpinBox* doubleSpinBox_infill_density = nullptr;
    QLabel* label_infill_pattern = nullptr;
    QComboBox* comboBox_infill_pattern = nullptr;
    QCheckBox* checkBox_wipetower_enable = nullptr;
    QLabel* label_wipetower_enable = nullptr;
    QLabel* label_wipetower_outer_cartridge_index = nullptr;
    QComboBox* comboBox_wipetower_outer_cartridge_index = nullptr;
    QLabel* label_wipetower_inner_cartridge_index = nullptr;
    QComboBox* comboBox_wipetower_inner_cartridge_index = nullptr;
    QPushButton* buttonOk = nullptr;
    QPushButton* buttonCancel = nullptr;
    QPushButton* buttonApply = nullptr;
};
