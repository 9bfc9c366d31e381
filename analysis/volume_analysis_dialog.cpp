/*
 * Builds the analysis panel's widgets in code, links them to the host and keeps each pair of
 * controls in step. The thickness slider holds hundredths of a millimetre and drives the
 * recolouring. The thickness spin box only forwards its value to that slider, so each change
 * recolours once. The overhang slider recolours the faces, and its spin box follows it through the
 * form's own connections. The checkbox only swaps which pair is enabled and redraws.
 */
#include "analysis/volume_analysis_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/analysis_host.h"
#include "analysis/analysis_window_frame.h"
#include "analysis/volume_analyzer.h"
#include "widgets/frameless_dialog.h"

namespace {

// Strings are looked up under the context that setupForm also sets as the panel's object name.
QString formText(const char* text) {
    return QCoreApplication::translate("VolumAnalysisDialogClass", text);
}

// Set on the body frame, so it reaches the buttons inside that frame, such as Done.
const char* const kBodyStyle =
    "QPushButton{background-color: rgb(100,100,100); color: rgb(255,255,255);"
    " border-radius: 5px;}\n"
    "QPushButton:hover{background-color: rgb(130,130,130);}\n"
    "QPushButton:pressed{background-color: rgb(85,85,85); border-style: inset;"
    " border-width: 1px;}\n";

}  // namespace

VolumeAnalysisDialog::VolumeAnalysisDialog(QWidget* parent, AnalysisHost* host)
    : QDialog(parent), mainWindow(host) {
    // Must run first: every connection below uses the widgets it creates.
    setupForm();
    // The slots are connected before the starting values are set, so setting those values runs the
    // first recolouring. Connected afterwards, the view would start uncoloured.
    connect(ui.doubleSpinBox_minthick, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &VolumeAnalysisDialog::SpinboxValueChanged_thickness);
    connect(ui.horizontalSlider_minthick, &QSlider::valueChanged, this,
            &VolumeAnalysisDialog::SliderValueChanged_thickness);
    connect(ui.horizontalSlider_overhang, &QSlider::valueChanged, this,
            &VolumeAnalysisDialog::SliderValueChanged_overhang);
    connect(ui.checkBox_overhang, &QCheckBox::toggled, this, &VolumeAnalysisDialog::ToggleCheckbox);
    // The main window deletes the panel while one of these signals is being delivered; it
    // defers the deletion, and a second call finds no panel.
    auto close = [this] { mainWindow->DeleteAnalysisDialog(); };
    connect(ui.pushButton_done, &QPushButton::clicked, this, close);
    connect(ui.buttonClose, &QPushButton::clicked, this, close);
    connect(this, &QDialog::rejected, this, close);

    // Through the slots above: the analysis is coloured for 0.40 mm and 60 degrees.
    ui.horizontalSlider_minthick->setValue(40);
    ui.horizontalSlider_overhang->setValue(60);
    // The box starts unchecked, so this emits no toggled signal and ToggleCheckbox does not run;
    // the enabling below does what it would do for false.
    ui.checkBox_overhang->setChecked(false);
    ui.horizontalSlider_minthick->setEnabled(true);
    ui.doubleSpinBox_minthick->setEnabled(true);
    ui.horizontalSlider_overhang->setEnabled(false);
    ui.spinBox_overhang->setEnabled(false);
    mainWindow->updateAnalysisView();
    makeFrameless(this);
}

// Reports itself to the host on every destruction, whichever path deleted the panel.
VolumeAnalysisDialog::~VolumeAnalysisDialog() { mainWindow->analysisDialogDestroyed(this); }

bool VolumeAnalysisDialog::isOverhangShown() const { return ui.checkBox_overhang->isChecked(); }

void VolumeAnalysisDialog::setupForm() {
    setObjectName(QStringLiteral("VolumAnalysisDialogClass"));
    resize(221, 289);
    const AnalysisWindowFrame frame = buildAnalysisWindowFrame(this, "main", "label_3");
    ui.main = frame.frame;
    ui.header = frame.header;
    ui.label_3 = frame.title;
    ui.buttonClose = frame.close;
    QVBoxLayout* mainLayout = frame.layout;

    ui.body = new QFrame(ui.main);
    ui.body->setObjectName(QStringLiteral("body"));
    ui.body->setStyleSheet(QString::fromLatin1(kBodyStyle));
    mainLayout->addWidget(ui.body);
    auto* bodyLayout = new QVBoxLayout(ui.body);

    ui.groupBox = new QGroupBox(ui.body);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    ui.groupBox->setFont(formFont("Arial", 9, true));
    bodyLayout->addWidget(ui.groupBox);
    auto* thicknessLayout = new QVBoxLayout(ui.groupBox);
    auto* thicknessRow = new QHBoxLayout();
    ui.label = new QLabel(ui.groupBox);
    ui.label->setObjectName(QStringLiteral("label"));
    ui.label->setFont(formFont("Arial", 9, false));
    thicknessRow->addWidget(ui.label);
    ui.doubleSpinBox_minthick = new QDoubleSpinBox(ui.groupBox);
    ui.doubleSpinBox_minthick->setObjectName(QStringLiteral("doubleSpinBox_minthick"));
    ui.doubleSpinBox_minthick->setFixedWidth(80);
    ui.doubleSpinBox_minthick->setMinimumHeight(20);
    ui.doubleSpinBox_minthick->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui.doubleSpinBox_minthick->setKeyboardTracking(true);
    // Two decimals match the slider's hundredths, so every spin value has one slider position:
    // 0.40 mm is 40, 5.00 mm is 500.
    ui.doubleSpinBox_minthick->setDecimals(2);
    ui.doubleSpinBox_minthick->setRange(0.0, 5.0);
    ui.doubleSpinBox_minthick->setSingleStep(0.03);
    ui.doubleSpinBox_minthick->setFont(formFont("Arial", 9, false));
    thicknessRow->addWidget(ui.doubleSpinBox_minthick);
    thicknessLayout->addLayout(thicknessRow);
    ui.horizontalSlider_minthick = new QSlider(Qt::Horizontal, ui.groupBox);
    ui.horizontalSlider_minthick->setObjectName(QStringLiteral("horizontalSlider_minthick"));
    ui.horizontalSlider_minthick->setRange(0, 500);  // hundredths of a millimetre
    thicknessLayout->addWidget(ui.horizontalSlider_minthick);

    ui.groupBox_2 = new QGroupBox(ui.body);
    ui.groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    ui.groupBox_2->setFont(formFont("Arial", 9, true));
    bodyLayout->addWidget(ui.groupBox_2);
    auto* overhangLayout = new QVBoxLayout(ui.groupBox_2);
    ui.checkBox_overhang = new QCheckBox(ui.groupBox_2);
    ui.checkBox_overhang->setObjectName(QStringLiteral("checkBox_overhang"));
    ui.checkBox_overhang->setFont(formFont("Arial", 9, false));
    overhangLayout->addWidget(ui.checkBox_overhang);
    auto* overhangRow = new QHBoxLayout();
    ui.label_2 = new QLabel(ui.groupBox_2);
    ui.label_2->setObjectName(QStringLiteral("label_2"));
    ui.label_2->setFont(formFont("Arial", 9, false));
    overhangRow->addWidget(ui.label_2);
    ui.spinBox_overhang = new QSpinBox(ui.groupBox_2);
    ui.spinBox_overhang->setObjectName(QStringLiteral("spinBox_overhang"));
    ui.spinBox_overhang->setFixedWidth(80);
    ui.spinBox_overhang->setMinimumHeight(20);
    ui.spinBox_overhang->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui.spinBox_overhang->setRange(0, 90);
    ui.spinBox_overhang->setSingleStep(3);
    ui.spinBox_overhang->setFont(formFont("Arial", 9, false));
    overhangRow->addWidget(ui.spinBox_overhang);
    overhangLayout->addLayout(overhangRow);
    ui.horizontalSlider_overhang = new QSlider(Qt::Horizontal, ui.groupBox_2);
    ui.horizontalSlider_overhang->setObjectName(QStringLiteral("horizontalSlider_overhang"));
    ui.horizontalSlider_overhang->setRange(0, 90);  // degrees
    overhangLayout->addWidget(ui.horizontalSlider_overhang);

    auto* doneRow = new QHBoxLayout();
    doneRow->setContentsMargins(25, 0, 25, 0);
    ui.pushButton_done = new QPushButton(ui.body);
    ui.pushButton_done->setObjectName(QStringLiteral("pushButton_done"));
    ui.pushButton_done->setMinimumHeight(28);
    ui.pushButton_done->setFont(formFont("굴림", 10, true));
    doneRow->addWidget(ui.pushButton_done);
    bodyLayout->addLayout(doneRow);

    // The form's own connections: both closing buttons close the panel, and the overhang
    // slider and spin box follow each other.
    connect(ui.buttonClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.pushButton_done, &QPushButton::clicked, this, &QWidget::close);
    // The two-way link stops after one round, because setValue with the value already held emits
    // no signal.
    connect(ui.spinBox_overhang, qOverload<int>(&QSpinBox::valueChanged),
            ui.horizontalSlider_overhang, &QSlider::setValue);
    connect(ui.horizontalSlider_overhang, &QSlider::valueChanged, ui.spinBox_overhang,
            &QSpinBox::setValue);
    retranslateForm();
}

// The window title and the header label share one string.
void VolumeAnalysisDialog::retranslateForm() {
    setWindowTitle(formText("Analysis"));
    ui.label_3->setText(formText("Analysis"));
    ui.groupBox->setTitle(formText("Thickness"));
    ui.label->setText(formText("Min Thickness"));
    ui.groupBox_2->setTitle(formText("Overhang"));
    ui.checkBox_overhang->setText(formText("Display Overhang"));
    ui.label_2->setText(formText("Degree"));
    ui.pushButton_done->setText(formText("Done"));
}

// The spin box is written only when it rounds to another slider position. Typing 0.41 moves the
// slider to 41; this slot then finds round(0.41 × 100) = 41 and leaves the typed text alone.
// Keyboard tracking is on, so every keystroke comes through here.
void VolumeAnalysisDialog::SliderValueChanged_thickness(int value) {
    // Slider 40 gives a threshold of 0.40 mm.
    const double threshold = value * 0.01;
    if (value != static_cast<int>(std::lround(ui.doubleSpinBox_minthick->value() * 100.0))) {
        ui.doubleSpinBox_minthick->setValue(threshold);
    }
    mainWindow->volumeAnalyzer().updateThicknessColours(threshold);
    mainWindow->updateAnalysisView();
}

void VolumeAnalysisDialog::SpinboxValueChanged_thickness(double value) {
    // Only moves the slider, whose slot recolours. When the rounded position is unchanged, no
    // signal fires and nothing is recoloured.
    ui.horizontalSlider_minthick->setValue(static_cast<int>(std::lround(value * 100.0)));
}

// The spin box reaches this slot only through the slider.
void VolumeAnalysisDialog::SliderValueChanged_overhang(int value) {
    mainWindow->volumeAnalyzer().updateOverhang(value);
    mainWindow->updateAnalysisView();
}

// Checked enables the overhang pair and locks the thickness pair; unchecked does the reverse. No
// colours are recomputed, because each slider keeps its own colouring current; only the view is
// redrawn.
void VolumeAnalysisDialog::ToggleCheckbox(bool state) {
    ui.horizontalSlider_minthick->setEnabled(!state);
    ui.doubleSpinBox_minthick->setEnabled(!state);
    ui.horizontalSlider_overhang->setEnabled(state);
    ui.spinBox_overhang->setEnabled(state);
    mainWindow->updateAnalysisView();
}

// The press point is kept in panel coordinates so the frameless panel can be dragged.
void VolumeAnalysisDialog::mousePressEvent(QMouseEvent* event) {
    pressPoint = event->pos();
    event->accept();
}

void VolumeAnalysisDialog::mouseMoveEvent(QMouseEvent* event) {
    // Keeps the pressed point under the cursor. Pressed at (10, 5) with the cursor at global (300,
    // 200), the panel moves to (290, 195). Without mouse tracking this runs only while a button is
    // held.
    move(event->globalPos() - pressPoint);
    event->accept();
}

void VolumeAnalysisDialog::showEvent(QShowEvent* event) {
    Q_UNUSED(event);
    // Runs on every show, so the panel reappears centred on its parent.
    centerOnParent(this);
}
