/*
 * Builds a frameless popup that lists each loaded model's mesh parts, each with a cartridge combo
 * box, and keeps the popup tied to the viewer. showPopup places it under the host's
 * select-cartridge button, builds the list, and connects the viewer's selection and hover signals.
 * Each selection rebuilds every row from the scene and tints the selected models' frames. Changing
 * a combo writes the part's cartridgeIndex, recolours its indicator and repaints the view.
 * Hovering a row asks the view to draw that mesh, and hovering a mesh in the view outlines its
 * row. Rows are found again only by object names of the form prefix_model_part.
 */
#include "scene/select_cartridge_dialog.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "profiles/cartridge_status.h"
#include "scene/frame_mouse_event.h"
#include "scene/panel_host.h"
#include "scene/viewer.h"
#include "widgets/frameless_dialog.h"

namespace {

QFont arial(int pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // A size of 0 or below keeps the font's default point size.
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QLabel* titleLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(name);
    title->setMinimumHeight(20);
    title->setFont(arial(0, true));
    title->setMargin(3);
    return title;
}

// The id selector limits the border to the one named frame, so the frame's children keep their own
// style.
QString meshFrameStyle(const QString& name, const QString& colour) {
    return QStringLiteral("#%1{ border-width: 2px; border-color: %2; border-style: solid; }")
        .arg(name, colour);
}

}  // namespace

SelectCartridgeDialog::SelectCartridgeDialog(PanelHost* host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      button_(host->selectCartridgeButton()),
      filaDown_(QStringLiteral(":/tavinP/Resources/FilaDown.png")),
      filaUp_(QStringLiteral(":/tavinP/Resources/FilaUp.png")) {
    setUi();
    makeFrameless(this);
    // The translucent background lets the rgba colours of the style sheet show the view behind the
    // popup.
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing deletes the dialog. The destructor then puts the down icon back on the button.
    setAttribute(Qt::WA_DeleteOnClose);
    // The button shows the up icon for as long as the popup exists.
    button_->setIcon(filaUp_);
    connect(cartridgeInfo, &QPushButton::clicked, this,
            [this](bool) { host_->showCartridgeInfoDlg(); });
    // This is a string-based connection, so the signal is looked up at run time on panelParent. A
    // custom colour change rebuilds the list and the selection tint through volumeSelected.
    connect(host_->panelParent(), SIGNAL(customColorChanged()), this, SLOT(volumeSelected()));
}

SelectCartridgeDialog::~SelectCartridgeDialog() {
    if (button_) button_->setIcon(filaDown_);
}

void SelectCartridgeDialog::setUi() {
    setObjectName(QStringLiteral("SelectCartridgeDialog"));
    setWindowTitle(QStringLiteral("SelectCartridgeDialog"));
    resize(220, 547);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    // Header, body and spacer share a translucent grey. The id selectors keep that colour off
    // every other widget.
    frame->setStyleSheet(QStringLiteral(
        "#header,#body,#body_spacer\n{\nbackground-color: rgba(120, 120, 120, 120);\n}\n"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);

    header = new QFrame(frame);
    header->setObjectName(QStringLiteral("header"));
    header->setMaximumHeight(24);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(3, 0, 0, 0);
    label = new QLabel(tr("Select a Cartridge"), header);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(arial(0, true));
    label->setWordWrap(true);
    headerRow->addWidget(label);
    headerRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cartridgeInfo = new QPushButton(header);
    cartridgeInfo->setObjectName(QStringLiteral("cartridgeInfo"));
    cartridgeInfo->setMaximumSize(24, 24);
    cartridgeInfo->setFlat(true);
    cartridgeInfo->setIcon(QIcon(QStringLiteral(":/tavinP/Resources/info.png")));
    headerRow->addWidget(cartridgeInfo);
    column->addWidget(header);

    auto* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);

    scrollArea_main = new QScrollArea(frame);
    scrollArea_main->setObjectName(QStringLiteral("scrollArea_main"));
    scrollArea_main->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scrollArea_main->setFrameShape(QFrame::NoFrame);
    scrollArea_main->setWidgetResizable(true);
    // contents has no parent here. setWidget below gives it to the scroll area.
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents { background: transparent; }"));
    auto* contentsColumn = new QVBoxLayout(contents);
    contentsColumn->setContentsMargins(0, 0, 0, 0);
    contentsColumn->setSpacing(0);
    body = new QFrame(contents);
    body->setObjectName(QStringLiteral("body"));
    contentsColumn->addWidget(body);
    auto* spacer = new QFrame(contents);
    spacer->setObjectName(QStringLiteral("body_spacer"));
    // The spacer takes the spare height, so the rows stay at the top.
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    contentsColumn->addWidget(spacer);
    scrollArea_main->setWidget(contents);
    column->addWidget(scrollArea_main);

    // The sample row of the form; the first rebuild of the list replaces it.
    auto* sampleColumn = new QVBoxLayout(body);
    auto* objectFrame = new QFrame(body);
    objectFrame->setObjectName(QStringLiteral("objectFrame"));
    auto* objectColumn = new QVBoxLayout(objectFrame);
    objectColumn->addWidget(
        titleLabel(QStringLiteral("object_name"), tr("Object") + QLatin1Char('1'), objectFrame));
    auto* meshFrame = new QFrame(objectFrame);
    meshFrame->setObjectName(QStringLiteral("mesh_frame"));
    auto* meshRow = new QHBoxLayout(meshFrame);
    auto* selectedInfo = new QFrame(meshFrame);
    selectedInfo->setObjectName(QStringLiteral("selectedInfo"));
    meshRow->addWidget(selectedInfo);
    auto* mesh = new QLabel(tr("Mesh") + QLatin1Char('1'), meshFrame);
    mesh->setObjectName(QStringLiteral("mesh"));
    meshRow->addWidget(mesh);
    auto* selectCart = new QComboBox(meshFrame);
    selectCart->setObjectName(QStringLiteral("selectCart"));
    meshRow->addWidget(selectCart);
    objectColumn->addWidget(meshFrame);
    sampleColumn->addWidget(objectFrame);
    auto* objectLine = new QFrame(body);
    objectLine->setObjectName(QStringLiteral("object_line"));
    objectLine->setFrameShape(QFrame::HLine);
    sampleColumn->addWidget(objectLine);
}

void SelectCartridgeDialog::showPopup() {
    QPushButton* button = host_->selectCartridgeButton();
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    // The popup's right edge lines up with the button's, one pixel above its bottom. For example,
    // a button at x 800 and 40 wide with a dialog 220 wide gives x = 620.
    move(corner.x() + button->width() - width(), corner.y() + button->height() - 1);
    // The height follows the panel parent, less 70 pixels.
    resize(width(), host_->panelParent()->height() - 70);
    rebuildList();
    button->setIcon(filaUp_);
    Viewer* view = host_->panelView();
    // The viewer's signals reach the dialog only after the first showPopup.
    connect(view, &Viewer::VolumeSelected, this, &SelectCartridgeDialog::volumeSelected);
    connect(view, &Viewer::VolumeChanged, this, &SelectCartridgeDialog::volumeChanged);
    connect(view, &Viewer::MouseIsOnVolume, this, &SelectCartridgeDialog::mouseIsOnVolume);
    connect(view, &Viewer::MouseIsOnVolumeMaterial, this,
            &SelectCartridgeDialog::mouseIsOnVolumeMaterial);
    connect(view, &Viewer::MouseIsOutVolumeMaterial, this,
            &SelectCartridgeDialog::mouseIsOutVolumeMaterial);
    connect(view, &Viewer::NoSelectedVolume, this, &SelectCartridgeDialog::noSelectedVolume);
    // On top of another rebuild, volumeSelected applies the selection tint.
    volumeSelected();
    show();
}

void SelectCartridgeDialog::colourIndicator(QFrame* indicator, const QColor& own, int cartridge) {
    // A part's own colour wins when its alpha is not 0. Otherwise the cartridge's colour is used,
    // and yellow when that is not a valid colour.
    QColor colour = own.alpha() != 0 ? own : CartridgeStatus::getCartridgeColor(cartridge);
    if (!colour.isValid()) colour = QColor(255, 255, 0);
    // A radius of 6 on the 12 by 12 indicator draws a circle. Only red, green and blue are
    // written, so any alpha is dropped.
    indicator->setStyleSheet(QStringLiteral("border-radius: 6px;\n") +
                             QStringLiteral("background-color: rgb(%1,%2,%3);\n")
                                 .arg(colour.red())
                                 .arg(colour.green())
                                 .arg(colour.blue()));
}

void SelectCartridgeDialog::rebuildList() {
    // The body's layout goes with its other children.
    const QObjectList children = body->children();
    // The loop walks a copy, because deleting a child removes it from children(). The old layout
    // has to go before a new QVBoxLayout can be set on body.
    for (QObject* child : children) delete child;
    auto* layout = new QVBoxLayout(body);
    layout->setObjectName(QStringLiteral("verticalBodyLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    VolumeContainer* models = host_->panelView()->scene();
    // With no scene or no models, the list is a single label.
    const int modelCount = models ? models->count() : 0;
    if (modelCount == 0) {
        layout->addWidget(titleLabel(QStringLiteral("objectName_0"), tr("No loaded model."), body));
        return;
    }
    // The cartridge count is read once and used for every combo.
    const int cartridges = CartridgeStatus::getCartridgeCount();
    for (int i = 0; i < modelCount; ++i) {
        const QString model = QString::number(i);
        // A separator line comes before every model except the first.
        if (i > 0) {
            auto* line = new QFrame(body);
            line->setObjectName(QStringLiteral("objectLine_") + model);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Plain);
            line->setStyleSheet(QStringLiteral("color: rgb(180,180,180);"));
            layout->addWidget(line);
        }
        auto* objectFrame = new QFrame(body);
        objectFrame->setObjectName(QStringLiteral("objectFrame_") + model);
        objectFrame->setFrameShape(QFrame::StyledPanel);
        objectFrame->setFrameShadow(QFrame::Raised);
        auto* objectColumn = new QVBoxLayout(objectFrame);
        objectColumn->setObjectName(QStringLiteral("verticalObject_") + model);
        objectColumn->setSpacing(0);
        objectColumn->setContentsMargins(0, 0, 0, 0);
        // Text is numbered from 1 and names from 0, so model 0 shows as "Object1".
        objectColumn->addWidget(titleLabel(QStringLiteral("objectName_") + model,
                                           tr("Object") + QString::number(i + 1), objectFrame));
        zelkVolume* volume = models->getVolume(i);
        for (int j = 0; j < static_cast<int>(volume->parts.size()); ++j) {
            const MeshPart& part = volume->parts[static_cast<std::size_t>(j)];
            // For example, model 2, part 0 gives the suffix "2_0", which cartridgeChanged splits
            // again.
            const QString suffix = model + QLatin1Char('_') + QString::number(j);
            auto* meshFrame = new frameMouseEvent(objectFrame);
            const QString frameName = QStringLiteral("meshFrame_") + suffix;
            meshFrame->setObjectName(frameName);
            meshFrame->setFrameShape(QFrame::StyledPanel);
            meshFrame->setFrameShadow(QFrame::Raised);
            // A transparent 2px border keeps the row the same size when the red hover border
            // appears.
            meshFrame->setStyleSheet(
                meshFrameStyle(frameName, QStringLiteral("rgba(255, 0, 0, 0)")));
            auto* meshRow = new QHBoxLayout(meshFrame);
            meshRow->setObjectName(QStringLiteral("horizontalMesh_") + suffix);
            meshRow->setSpacing(6);
            const QMargins margins = meshRow->contentsMargins();
            meshRow->setContentsMargins(margins.left(), 0, margins.right(), 0);
            auto* indicator = new QFrame(meshFrame);
            indicator->setObjectName(QStringLiteral("selectedInfo_") + suffix);
            indicator->setFixedSize(12, 12);
            indicator->setFrameShape(QFrame::Box);
            indicator->setFrameShadow(QFrame::Plain);
            indicator->setLineWidth(1);
            meshRow->addWidget(indicator);
            auto* title = new QLabel(tr("Mesh") + QString::number(j + 1), meshFrame);
            title->setObjectName(QStringLiteral("mesh_") + suffix);
            title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            title->setFont(arial(9, false));
            meshRow->addWidget(title);
            auto* combo = new QComboBox(meshFrame);
            combo->setObjectName(QStringLiteral("selectCart_") + suffix);
            combo->setFont(arial(9, false));
            for (int k = 0; k < cartridges; ++k) {
                combo->addItem(tr("Cartridge") + QStringLiteral(" (%1)").arg(k + 1));
            }
            combo->setCurrentIndex(part.cartridgeIndex);
            // Connected only now: building the row reports no change.
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                    &SelectCartridgeDialog::cartridgeChanged);
            meshRow->addWidget(combo);
            // The indicator shows the part's own colour, or else the colour of its stored
            // cartridge.
            colourIndicator(indicator, part.colour, part.cartridgeIndex);
            connect(meshFrame, &frameMouseEvent::frameMouseEnter, this,
                    &SelectCartridgeDialog::mouseEnter);
            connect(meshFrame, &frameMouseEvent::frameMouseLeave, this,
                    &SelectCartridgeDialog::mouseLeave);
            objectColumn->addWidget(meshFrame);
        }
        layout->addWidget(objectFrame);
    }
}

void SelectCartridgeDialog::cartridgeChanged(int index) {
    auto* combo = qobject_cast<QComboBox*>(sender());
    // An index of -1, meaning no current item, changes nothing.
    if (!combo || index < 0) return;
    // For example, "selectCart_2_0" splits into ["selectCart", "2", "0"], giving model 2 and part
    // 0.
    const QStringList pieces = combo->objectName().split(QLatin1Char('_'));
    if (pieces.size() < 3) return;
    const int object = pieces[1].toInt();
    const int part = pieces[2].toInt();
    VolumeContainer* models = host_->panelView()->scene();
    zelkVolume* volume = models ? models->getVolume(object) : nullptr;
    // The scene may have changed under an open panel: a row of a model or part that is gone
    // changes nothing.
    if (!volume || part < 0 || part >= static_cast<int>(volume->parts.size())) return;
    MeshPart& meshPart = volume->parts[static_cast<std::size_t>(part)];
    if (auto* indicator = body->findChild<QFrame*>(QStringLiteral("selectedInfo_") + pieces[1] +
                                                   QLatin1Char('_') + pieces[2])) {
        // The indicator takes the new cartridge's colour unless the part has its own colour.
        colourIndicator(indicator, meshPart.colour, index);
    }
    meshPart.cartridgeIndex = index;
    host_->panelView()->update();
}

void SelectCartridgeDialog::volumeSelected() {
    qDebug() << "Volume Selected";
    // Each selection rebuilds the rows from the scene, so added or removed models appear.
    rebuildList();
    Viewer* view = host_->panelView();
    QList<int> selected = view->multiSelection;
    // An empty multiple selection falls back to the single selected index.
    if (selected.isEmpty()) selected << view->selectedIndex;
    // No row is numbered -1: nothing is selected.
    if (selected.first() < 0) {
        body->setStyleSheet(QString());
        return;
    }
    // For example, a selection [0, 2] builds "#objectFrame_0, #objectFrame_2{ background-color:
    // ... }". An index with no row matches nothing.
    QString style = QStringLiteral("#objectFrame_") + QString::number(selected.first());
    for (int k = 1; k < selected.size(); ++k) {
        style += QStringLiteral(", #objectFrame_") + QString::number(selected[k]);
    }
    // Set on body, the style reaches the named object frames inside it.
    body->setStyleSheet(style + QStringLiteral("{ background-color: rgba(255, 255, 0, 80); }"));
}

// Only logs: a model change does not rebuild the list.
void SelectCartridgeDialog::volumeChanged() { qDebug() << "Volume Changed"; }

void SelectCartridgeDialog::mouseIsOnVolume(int index) {
    // Only logs.
    qDebug() << "mouseIsOnVolume : " << index;
}

void SelectCartridgeDialog::setMeshFrameBorder(int object, int part, const QString& colour) {
    // The name is built the same way as in rebuildList. A pair with no row finds nothing and
    // changes nothing.
    const QString name = QStringLiteral("meshFrame_%1_%2").arg(object).arg(part);
    if (auto* meshFrame = body->findChild<QFrame*>(name)) {
        meshFrame->setStyleSheet(meshFrameStyle(name, colour));
    }
}

void SelectCartridgeDialog::mouseIsOnVolumeMaterial(int object, int part) {
    qDebug() << "mouseIsOnVolumeMaterial : " << object << part;
    // A red outline marks the row of the mesh the mouse is over in the view.
    setMeshFrameBorder(object, part, QStringLiteral("rgb(255, 0, 0)"));
}

void SelectCartridgeDialog::mouseIsOutVolumeMaterial(int object, int part) {
    qDebug() << "mouseIsOutVolumeMaterial" << object << part;
    // A transparent border of the same width removes the outline without moving the row.
    setMeshFrameBorder(object, part, QStringLiteral("rgba(255, 0, 0, 0)"));
}

void SelectCartridgeDialog::noSelectedVolume() {
    qDebug() << "noSelectedVolume";
    body->setStyleSheet(QString());
    // Clears the tint, then rebuilds every row from the scene.
    rebuildList();
}

void SelectCartridgeDialog::mouseEnter(int object, int part) {
    qDebug() << "mouseEnter" << object << part;
    // The view draws the hovered row's mesh as selected.
    host_->panelView()->drawSelectedMesh(object, part);
}

void SelectCartridgeDialog::mouseLeave(int object, int part) {
    qDebug() << "mouseLeave" << object << part;
    // (-1, -1) asks the view to draw no mesh as selected.
    host_->panelView()->drawSelectedMesh(-1, -1);
}
