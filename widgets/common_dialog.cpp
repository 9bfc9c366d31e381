/*
 * Builds a frameless modal message box whose form holds four icon pictures, a wrapping message, a
 * busy indicator, a progress bar, a check box and five buttons. setDialogContents chooses which
 * parts show and which button is default. The click slots record the choice in flags, emit a
 * signal and close the box. The message constructor fills the box and runs it at once through
 * exec. exec either runs the toolkit's modal loop or, while a test hook is set, shows the box,
 * lets the hook act on it and rejects it if it is still visible. Allocation failures in the
 * constructors and setters end the program through shortageend.
 */
#include "widgets/common_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <new>

#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "platform/version.h"
#include "widgets/progress_indicator.h"

namespace {

// The hook exists from its first use; exec takes a copy, so replacing the hook while a box runs
// does not change the call in progress.
commonDialog::ModalHook& currentModalHook() {
    static commonDialog::ModalHook hook;
    return hook;
}

// The Korean system face of the title and the buttons; fontconfig substitutes where it is absent.
const QString kTitleFont = QStringLiteral("굴림");

// The button rules select by object name, so they reach only buttons whose names match the ones
// set in buildForm; renaming a button drops its look.
const char* const kFrameStyle =
    "QFrame { background-color: rgb(224,224,224); border-width: 1px; border-color: rgb(0, 0, 0); "
    "}\n"
    "QPushButton#buttonCancel, QPushButton#buttonNo, QPushButton#buttonYes, QPushButton#buttonOK,"
    " QPushButton#buttonContinue {"
    " background-color: rgb(100,100,100); color: rgb(255, 255, 255); border-radius: 5px; }\n"
    "QPushButton#buttonCancel:hover, QPushButton#buttonNo:hover, QPushButton#buttonYes:hover,"
    " QPushButton#buttonOK:hover, QPushButton#buttonContinue:hover { background-color: grey; }\n"
    "QPushButton#buttonCancel:pressed, QPushButton#buttonNo:pressed,"
    " QPushButton#buttonYes:pressed, QPushButton#buttonOK:pressed,"
    " QPushButton#buttonContinue:pressed { background-color: rgb(85,85,85);"
    " color: rgb(200, 200, 200); border-style: inset; border-width: 1px;"
    " border-color: rgb(70,70,70); }\n"
    "QPushButton#buttonCancel:disabled, QPushButton#buttonNo:disabled,"
    " QPushButton#buttonYes:disabled, QPushButton#buttonOK:disabled,"
    " QPushButton#buttonContinue:disabled { background-color: rgb(160,160,160);"
    " color: rgb(200, 200, 200); border-radius: 5px; }";

// A flat 40x40 button that takes no focus and is used only as a picture; its icon is drawn at the
// full 40x40.
QPushButton* makePicture(const QString& name, const QString& image, QWidget* parent) {
    auto* picture = new QPushButton(parent);
    picture->setObjectName(name);
    picture->setFixedSize(40, 40);
    picture->setFlat(true);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setIcon(QIcon(image));
    picture->setIconSize(QSize(40, 40));
    return picture;
}

// Every button gets the same 28 px minimum height and the title font. A Fixed width policy keeps a
// button at its hint width, while Minimum lets it grow from there.
QPushButton* makeButton(const QString& name, const QString& text, int minWidth,
                        QSizePolicy::Policy widthPolicy, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(minWidth, 28);
    button->setSizePolicy(widthPolicy, QSizePolicy::Fixed);
    button->setFont(QFont(kTitleFont, 10, QFont::Bold));
    return button;
}

}  // namespace

// The box is the toolkit's widgets: a shortage while it is built, filled or run has passed
// through the toolkit's frames and ends the program (shortageend), whoever asked for the box.
commonDialog::commonDialog(QWidget* parent) try : QDialog(parent) {
    // buildForm must run first: the busy indicator goes into the delay frame it creates, and the
    // connections below need its buttons.
    buildForm();
    busyIndicator = new ProgressIndicator(delay);
    auto* delayLayout = new QHBoxLayout(delay);
    delayLayout->setContentsMargins(0, 0, 0, 0);
    delayLayout->setSpacing(0);
    delayLayout->addWidget(busyIndicator);
    busyIndicator->setAnimationDelay(100);

    // The check box stays hidden until setCheckbox shows it.
    checkBox->hide();

    connect(buttonOK, &QPushButton::clicked, this, &commonDialog::clickOk);
    connect(buttonCancel, &QPushButton::clicked, this, &commonDialog::clickCancel);
    connect(buttonYes, &QPushButton::clicked, this, &commonDialog::clickYes);
    connect(buttonNo, &QPushButton::clicked, this, &commonDialog::clickNo);
    connect(buttonContinue, &QPushButton::clicked, this, &commonDialog::clickContinue);
    connect(checkBox, &QCheckBox::clicked, this, &commonDialog::clickCheckbox);

    setModal(true);
    makeFrameless(this);
} catch (const std::bad_alloc&) {
    shortageend::endProgram();
}

// With an empty message, setDialogContents is skipped and the form runs with its widgets as
// buildForm left them. Either way, the constructor returns only after exec has finished, so the
// clicked flags can be read right after construction.
commonDialog::commonDialog(QWidget* parent, const QString& message, int type, bool okVisible,
                           bool cancelVisible, bool yesVisible, bool noVisible, bool delayVisible,
                           bool continueVisible) try
    : commonDialog(parent) {
    if (!message.isEmpty()) {
        setDialogContents(message, type, okVisible, cancelVisible, yesVisible, noVisible,
                          delayVisible, continueVisible);
    }
    exec();
} catch (const std::bad_alloc&) {
    shortageend::endProgram();
}

commonDialog::~commonDialog() = default;

// Lays out an outer frame holding a dark header with the product name, and a body with three rows.
// The first row has the pictures, the message and the busy indicator. The second has the progress
// bar between fixed spacers. The third has the check box, with the buttons pushed to the right.
void commonDialog::buildForm() {
    setObjectName(QStringLiteral("commonDialog"));
    setWindowTitle(QStringLiteral("printStatus"));
    setWindowModality(Qt::ApplicationModal);
    resize(370, 150);
    setMinimumSize(370, 0);
    setMaximumWidth(500);
    // Side padding applies to every button in the box, on top of the frame's button rules.
    setStyleSheet(QStringLiteral("QPushButton { padding-right: 10px;  padding-left: 10px; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(340, 140);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(QLatin1String(kFrameStyle));
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    auto* header = new QFrame(frame);
    header->setObjectName(QStringLiteral("header"));
    header->setStyleSheet(QStringLiteral("background-color: rgb(60, 60, 60);"));
    header->setFrameShape(QFrame::Panel);
    header->setFrameShadow(QFrame::Plain);
    header->setLineWidth(0);
    frameLayout->addWidget(header);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    label = new QLabel(platform::getProductName(), header);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(30);
    label->setFont(QFont(kTitleFont, 10, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label->setIndent(4);
    headerLayout->addWidget(label);

    auto* body = new QFrame(frame);
    body->setObjectName(QStringLiteral("body"));
    body->setFrameShape(QFrame::Box);
    body->setLineWidth(0);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameLayout->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(8, 15, 5, 10);
    bodyLayout->setSpacing(0);

    // First row: the icon pictures, then the text column with the busy indicator under the text.
    auto* firstRow = new QHBoxLayout();
    firstRow->setSpacing(0);
    img_error = makePicture(QStringLiteral("img_error"),
                            QStringLiteral(":/tavinP/Resources/msg_error.png"), body);
    img_alert = makePicture(QStringLiteral("img_alert"),
                            QStringLiteral(":/tavinP/Resources/msg_alert.png"), body);
    img_confirm = makePicture(QStringLiteral("img_confirm"),
                              QStringLiteral(":/tavinP/Resources/msg_confirm.png"), body);
    img_info = makePicture(QStringLiteral("img_info"),
                           QStringLiteral(":/tavinP/Resources/msg_info.png"), body);
    firstRow->addWidget(img_error);
    firstRow->addWidget(img_alert);
    firstRow->addWidget(img_confirm);
    firstRow->addWidget(img_info);
    // A fixed 10 px gap separates whichever picture is shown from the text column.
    firstRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* textColumn = new QVBoxLayout();
    textColumn->setSpacing(0);
    Message = new QLabel(body);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Message->setWordWrap(true);
    textColumn->addWidget(Message);
    auto* delayRow = new QHBoxLayout();
    delayRow->setSpacing(6);
    // Expanding spacers on both sides keep the 40x40 delay frame centred under the message.
    delayRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    delay = new QFrame(body);
    delay->setObjectName(QStringLiteral("delay"));
    delay->setFixedSize(40, 40);
    delay->setFrameShape(QFrame::StyledPanel);
    delay->setFrameShadow(QFrame::Raised);
    delayRow->addWidget(delay);
    delayRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    textColumn->addLayout(delayRow);
    firstRow->addLayout(textColumn);
    bodyLayout->addLayout(firstRow);

    bodyLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    progressBar = new QProgressBar(body);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setMinimumHeight(27);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setInvertedAppearance(false);
    bodyLayout->addWidget(progressBar);
    bodyLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* bottomRow = new QHBoxLayout();
    bottomRow->setSpacing(6);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    checkBox = new QCheckBox(body);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setFont(QFont(QStringLiteral("Arial"), 9));
    bottomRow->addWidget(checkBox);
    bottomRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonContinue = makeButton(QStringLiteral("buttonContinue"), tr("Continue"), 80,
                                QSizePolicy::Minimum, body);
    buttonOK = makeButton(QStringLiteral("buttonOK"), tr("OK"), 70, QSizePolicy::Fixed, body);
    // OK and Yes both start out default; setDialogContents then picks one of the visible buttons
    // through makeDefault.
    buttonOK->setDefault(true);
    buttonOK->setFlat(true);
    buttonOK->setCursor(Qt::PointingHandCursor);
    buttonCancel =
        makeButton(QStringLiteral("buttonCancel"), tr("Cancel"), 70, QSizePolicy::Fixed, body);
    buttonCancel->setFlat(true);
    buttonCancel->setCursor(Qt::PointingHandCursor);
    buttonYes = makeButton(QStringLiteral("buttonYes"), tr("Yes"), 70, QSizePolicy::Minimum, body);
    buttonYes->setDefault(true);
    buttonYes->setCursor(Qt::PointingHandCursor);
    buttonNo = makeButton(QStringLiteral("buttonNo"), tr("No"), 70, QSizePolicy::Minimum, body);
    buttonNo->setCursor(Qt::PointingHandCursor);
    bottomRow->addWidget(buttonContinue);
    bottomRow->addWidget(buttonOK);
    bottomRow->addWidget(buttonCancel);
    bottomRow->addWidget(buttonYes);
    bottomRow->addWidget(buttonNo);
    // A fixed 5 px gap keeps the last visible button off the body's right edge.
    bottomRow->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bodyLayout->addLayout(bottomRow);
}

// Without a hook, the modal loop runs through shortageend::throughToolkit. With a hook, the result
// is reset to 0 and the box is shown, so the hook finds it visible, and the hook drives it
// synchronously. The click slots finish with close() rather than accept(), so callers learn which
// button was pressed from the clicked flags, not from the returned result.
int commonDialog::exec() {
    const ModalHook hook = currentModalHook();
    if (!hook) return shortageend::throughToolkit([this] { return QDialog::exec(); });
    setResult(0);
    show();
    hook(*this);
    // A box the hook left open is rejected, so exec never returns with the box still showing.
    if (isVisible()) done(QDialog::Rejected);
    return result();
}

QString commonDialog::messageText() const { return Message->text(); }

void commonDialog::setModalHook(ModalHook hook) { currentModalHook() = std::move(hook); }

// The current hook is copied before the new one goes in, and the destructor restores that copy, so
// nested scopes unwind in order.
commonDialog::ScopedModalHook::ScopedModalHook(ModalHook hook) : previous(currentModalHook()) {
    currentModalHook() = std::move(hook);
}

commonDialog::ScopedModalHook::~ScopedModalHook() { currentModalHook() = std::move(previous); }

// The bar's range is 0 to 100, set in buildForm; QProgressBar leaves its value unchanged for a
// number outside that range.
void commonDialog::setProgressValue(int value) try {
    progressBar->setValue(value);
} catch (const std::bad_alloc&) {
    shortageend::endProgram();
}

// Every optional part is hidden first, so each call starts from the same state, and then only what
// the arguments ask for is shown. Type 1 to 4 shows one picture (info, alert, error, confirm).
// Type 5 shows the progress bar reset to 0. Any other type shows neither.
void commonDialog::setDialogContents(const QString& message, int type, bool okVisible,
                                     bool cancelVisible, bool yesVisible, bool noVisible,
                                     bool delayVisible, bool continueVisible) try {
    writeLog(QStringLiteral("Message Box : ") + message);

    progressBar->hide();
    delay->hide();
    img_error->hide();
    img_alert->hide();
    img_confirm->hide();
    img_info->hide();

    // These four flags are cleared so that a refilled box does not report a click from an earlier
    // round.
    cancelClicked = false;
    okClicked = false;
    yesClicked = false;
    noClicked = false;

    Message->setText(message);
    buttonOK->setVisible(okVisible);
    buttonCancel->setVisible(cancelVisible);
    buttonYes->setVisible(yesVisible);
    buttonNo->setVisible(noVisible);
    buttonContinue->setVisible(continueVisible);
    // The default goes to the first visible button of OK, Yes and No. For example, with OK hidden
    // and both Yes and No shown, Yes becomes default. With none of them visible, no button is
    // re-marked.
    noIsDefault = false;
    if (okVisible) {
        makeDefault(buttonOK);
    } else if (yesVisible) {
        makeDefault(buttonYes);
    } else if (noVisible) {
        makeDefault(buttonNo);
    }

    if (delayVisible) {
        delay->show();
        busyIndicator->startAnimation();
    } else {
        delay->hide();
        busyIndicator->stopAnimation();
    }

    switch (type) {
        case 1:
            img_info->show();
            break;
        case 2:
            img_alert->show();
            break;
        case 3:
            img_error->show();
            break;
        case 4:
            img_confirm->show();
            break;
        case 5:
            progressBar->setValue(0);
            progressBar->show();
            break;
        default:
            break;
    }

    // Sized before it is first shown, so that showing centres the box at its final size; a box
    // already shown is refilled in place.
    adjustSize();
    // This runs after adjustSize, because adjustSize sets the width that the wrapped message's
    // height is measured at.
    fitHeightToMessage();
    if (!isVisible()) show();
} catch (const std::bad_alloc&) {
    shortageend::endProgram();
}

// The button also takes keyboard focus, so the focus frame and the default mark sit on the same
// button.
void commonDialog::makeDefault(QPushButton* button) {
    button->setDefault(true);
    button->setFocus();
}

// Call this after setDialogContents, which clears noIsDefault. Once No is default and both Yes and
// No show, keyPressEvent turns Enter into No.
void commonDialog::setNoDefault() try {
    noIsDefault = true;
    makeDefault(buttonNo);
} catch (const std::bad_alloc&) {
    shortageend::endProgram();
}

// checkboxChecked follows the argument only when the box is shown; when it is hidden, the earlier
// value stays.
void commonDialog::setCheckbox(bool checkboxVisible, const QString& message, bool check) try {
    checkBox->setVisible(checkboxVisible);
    checkBox->setText(message);
    checkBox->setChecked(check);
    if (checkboxVisible) checkboxChecked = check;
} catch (const std::bad_alloc&) {
    shortageend::endProgram();
}

void commonDialog::logClick(const QString& what) {
    writeLog(QStringLiteral("Message Box : ") + what + QStringLiteral(" Clicked"));
}

// Each click slot sets its flag before emitting, so a connected receiver already sees the flag
// set. The slot then closes the box, which ends exec.
void commonDialog::clickCancel() {
    logClick(QStringLiteral("Cancel"));
    cancelClicked = true;
    emit clickCancelSig();
    close();
}

void commonDialog::clickOk() {
    logClick(QStringLiteral("OK"));
    okClicked = true;
    emit clickOkSig();
    close();
}

void commonDialog::clickYes() {
    logClick(QStringLiteral("Yes"));
    yesClicked = true;
    emit clickYesSig();
    close();
}

void commonDialog::clickNo() {
    logClick(QStringLiteral("No"));
    noClicked = true;
    emit clickNoSig();
    close();
}

void commonDialog::clickContinue() {
    logClick(QStringLiteral("Continue"));
    continueClicked = true;
    emit clickContinueSig();
    close();
}

// The state is read after the toggle, because clicked is emitted once the check box has changed.
void commonDialog::clickCheckbox() {
    const bool checked = checkBox->isChecked();
    writeLog(QStringLiteral("Message Box : CheckBox Clicked : ") +
             (checked ? QStringLiteral("true") : QStringLiteral("false")));
    checkboxChecked = checked;
}

void commonDialog::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void commonDialog::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// Every key is accepted, so none reaches QDialog's own handling. isVisibleTo asks whether a button
// was left shown within the box, whatever the box's own state on screen. Escape means No only when
// No shows, and does nothing otherwise. Any other key picks a button: OK if it shows; else Yes,
// unless setNoDefault made No default and No shows; else No if Yes shows. For example, with Yes
// and No shown after setNoDefault, Enter clicks No. With only Cancel or Continue shown, a key does
// nothing.
void commonDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const bool yes = buttonYes->isVisibleTo(this);
    const bool no = buttonNo->isVisibleTo(this);
    if (event->key() == Qt::Key_Escape) {
        if (no) clickNo();
        return;
    }
    if (buttonOK->isVisibleTo(this)) {
        clickOk();
    } else if (yes && !(noIsDefault && no)) {
        clickYes();
    } else if (yes) {
        clickNo();
    }
}

// Centred on the parent every time it is shown; the dialog's own placement is not run.
void commonDialog::showEvent(QShowEvent*) { centerOnParent(this); }

void commonDialog::fitHeightToMessage() {
    // adjustSize counts the message's lines at the box's preferred width; the box is at most
    // 500 px wide, where a long message wraps onto more lines, whose end would be cut off.
    QLayout* boxLayout = layout();
    // The layout is activated first, so its height-for-width reflects the contents just set.
    boxLayout->activate();
    // Without a height-for-width child, such as the wrapping message, the height set by adjustSize
    // stands.
    if (!boxLayout->hasHeightForWidth()) return;
    const int needed = boxLayout->totalHeightForWidth(width());
    // The box only grows. For example, at width 500 with height 150 and 190 needed, it becomes
    // 500x190; a box already taller keeps its height.
    if (needed > height()) resize(width(), needed);
}
