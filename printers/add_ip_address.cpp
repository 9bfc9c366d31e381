/*
 * Builds the frameless address dialog once, in the constructor; initForm empties it and shows it.
 * Add runs checkIPAddress, which first checks the network and then reads each field with
 * parseIPField and joins the four numbers with buildIPAddress. It then asks the printer on a
 * worker behind printerprogress::run and gives at most one message, in question order. On success
 * m_ip, m_model and m_printerName are set, and showMyPrinters emits them and closes. Mouse presses
 * and moves go to the drag helper, and each show centres the dialog.
 */
#include "printers/add_ip_address.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "printers/add_my_printer.h"
#include "printers/network_checks.h"
#include "printers/printer_dialog_header.h"
#include "printers/printer_progress.h"
#include "printers/printer_query.h"
#include "widgets/common_dialog.h"

namespace {

// The one font family of the title, the prompt and the fields.
const QString kArial = QStringLiteral("Arial");

// Gives every button the same minimum size and hand cursor; the object name lets it be found by
// name.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(80, 28);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

bool parseIPField(const QString& text, int* value) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        // Only digits and '-' pass, so "1.5", " 1" and "+1" are refused here. "-3" passes and
        // parses to -3, which the caller's range check then refuses.
        if (c != QLatin1Char('-') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            return false;
        }
    }
    bool ok = false;
    // Base 10, so a leading zero does not mean octal: "010" gives 10. "1-2" and "--1" fail here.
    const int number = text.toInt(&ok, 10);
    if (!ok) return false;
    *value = number;
    return true;
}

QString buildIPAddress(const QList<int>& numbers) {
    // No count or range check; checkIPAddress passes only four numbers that are already checked.
    QStringList parts;
    for (const int number : numbers) parts.append(QString::number(number));
    return parts.join(QLatin1Char('.'));
}

AddIPAddress::AddIPAddress(QWidget* parent, const PrinterModelMap* modelMap,
                           const PrinterPorts& ports)
    : QDialog(parent), modelMap(modelMap), ports(ports) {
    // buildForm must come first, because it creates the buttons that are connected below.
    buildForm();
    connect(buttonAdd, &QPushButton::clicked, this, &AddIPAddress::clickAdd);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::close);
}

void AddIPAddress::buildForm() {
    setObjectName(QStringLiteral("AddIPAddress"));
    resize(276, 165);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    makeFrameless(this);
    setWindowFlag(Qt::SubWindow);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const PrinterDialogHeader header = addPrinterDialogHeader(
        this, outer, tr("Find printer by IP address"), QFont(kArial, 10, QFont::Bold));
    buttonClose = header.close;
    buttonClose->setIconSize(QSize(12, 12));

    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);
    auto* prompt = new QLabel(tr("Enter printer IP address"), body);
    prompt->setObjectName(QStringLiteral("label_2"));
    prompt->setFont(QFont(kArial, 12));
    prompt->setAlignment(Qt::AlignCenter);
    bodyLayout->addWidget(prompt);

    auto* row = new QHBoxLayout;
    QFont fieldFont(kArial, 11);
    fieldFont.setBold(true);
    // Each field holds at most three characters. Input method hints only suggest a keyboard and do
    // not restrict what is typed, so checkIPAddress still parses every field.
    for (int i = 0; i < 4; ++i) {
        auto* field = new QLineEdit(body);
        field->setObjectName(QStringLiteral("ip%1").arg(i));
        field->setMinimumSize(50, 27);
        field->setFont(fieldFont);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->setInputMethodHints(i == 0 ? Qt::ImhDigitsOnly : Qt::ImhLatinOnly);
        fields.append(field);
        row->addWidget(field);
    }
    bodyLayout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttonAdd = makeButton(body, "buttonAdd", tr("Add"));
    // Enter in an address field adds as the button does.
    buttonAdd->setDefault(true);
    buttonCancel = makeButton(body, "buttonCancel", tr("Cancel"));
    buttons->addStretch();
    buttons->addWidget(buttonAdd);
    buttons->addWidget(buttonCancel);
    buttons->addStretch();
    bodyLayout->addLayout(buttons);
    outer->addWidget(body);
}

void AddIPAddress::initForm() {
    for (QLineEdit* field : fields) field->clear();
    show();
    // Index 0 always exists, because buildForm appends all four fields.
    fields[0]->setFocus();
}

void AddIPAddress::alert(const QString& message) {
    // Built on the stack, so the box is gone when alert returns.
    commonDialog box(this, message, 2, true, false, false, false, false, false);
}

bool AddIPAddress::checkIPAddress() {
    // Checked before any field is read, so off the network the fields are never looked at.
    if (!isOnNetwork()) {
        alert(tr("AddIPAddressMsgE"));
        // Closed rather than only hidden, so that an owner's delete-on-close takes it.
        close();
        return false;
    }
    QList<int> numbers;
    for (QLineEdit* field : fields) {
        const QString text = field->text();
        // An empty field gets its own message, ahead of the format and range message; the first
        // failing field ends the check.
        if (text.isEmpty()) {
            alert(tr("AddIPAddressMsgA"));
            return false;
        }
        // A text that is no whole number is refused like one out of range, never read as 0.
        int number = 0;
        // "192", "168", "1", "300": the last parses, but 300 > 255 gives the range message.
        if (!parseIPField(text, &number) || number < 0 || number > 255) {
            alert(tr("AddIPAddressMsgB"));
            return false;
        }
        numbers.append(number);
    }
    const QString address = buildIPAddress(numbers);

    // Asked off the GUI thread behind a progress box, each question only when the ones before
    // it passed; the messages follow in the same order. A cancel ends the check silently.
    struct Answers {
        bool reachable = false;
        bool supported = false;
        QString model;
        QString name;
    } answers;
    // The worker gets copies of the members, so it never reads the dialog's own fields from its
    // thread.
    const PrinterPorts peers = ports;
    const PrinterModelMap models = *modelMap;
    if (!printerprogress::run(this, [&answers, &address, &peers, &models] {
            // One second to reach the printer's job port.
            answers.reachable = isPrinterReachable(address, 1000, peers.job);
            if (!answers.reachable) return;
            PrinterQuery query;
            query.setTimeout(3000);
            query.setAgentPort(peers.agent);
            answers.supported = query.isSupportedPrinter(address);
            if (!answers.supported) return;
            answers.model = query.getPrinterModel(address, models);
            // "No Model" marks an unknown model: the name is not asked and the empty name stays.
            if (answers.model == QLatin1String("No Model")) return;
            answers.name = query.getPrinterName(address);
        })) {
        return false;
    }
    if (!answers.reachable) {
        alert(tr("AddIPAddressMsgC"));
        return false;
    }
    if (!answers.supported) {
        alert(tr("AddIPAddressMsgD"));
        return false;
    }
    // The address and model are stored before the unknown-model branch below, while the name keeps
    // its earlier value until the last step.
    m_ip = address;
    m_model = answers.model;
    if (m_model == QLatin1String("No Model")) {
        offerModelDownload(this, tr("NoPrinterModelMsg"));
        return false;
    }
    m_printerName = answers.name;
    return true;
}

void AddIPAddress::clickAdd() {
    if (checkIPAddress()) {
        showMyPrinters();
    } else {
        // A failed check puts the focus back on the first field, so the user can correct the
        // address.
        fields[0]->setFocus();
    }
}

void AddIPAddress::showMyPrinters() {
    // The connection type is always "Network" for an address typed here.
    emit sigAddMyPrinter(QStringLiteral("Network"), m_printerName, m_ip, m_model);
    close();
}

void AddIPAddress::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void AddIPAddress::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

void AddIPAddress::showEvent(QShowEvent* event) {
    Q_UNUSED(event);
    // Centred again on every show, not only the first one.
    centerOnParent(this);
}
