/*
 * Shows the user's custom profile list and edits it in memory. loadList reads the user list into
 * listFile's DOM document, readRows derives the entries together with the element each row came
 * from, and fillTable rebuilds the table with fillingTable set so that its own cell changes are
 * ignored. Description edits and deletions change the document directly and then re-read the rows;
 * the files of deleted profiles wait in pendingDeletions. saveProfileList writes the document and
 * only then removes those files. New saves any pending change first, and when the new-profile
 * dialog is destroyed the list is read again from disk.
 */
#include "settingsui/dialogs/custom_profile_list.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "profiles/app_globals.h"
#include "profiles/profile_manager.h"
#include "settingsui/dialogs/custom_profile_dialog_look.h"
#include "settingsui/dialogs/custom_profile_editor.h"
#include "settingsui/dialogs/new_custom_profile.h"
#include "widgets/common_dialog.h"

namespace {

// Table style: a light line under each row, and selected rows shown gray with white text.
const char kTableStyle[] =
    "QTableWidget::item{padding: 1px; border-bottom: 1px solid rgb(220, 220, 220);}\n"
    "QTableWidget::item:selected{color: rgb(255, 255, 255); background-color: rgb(110, 110, "
    "110);}";

// An empty named frame to hold one row of buttons.
QFrame* buttonFrame(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

}  // namespace

// buildForm must run first, because the calls that follow use its buttons and table; the rows are
// loaded before cellChanged is connected.
CustomProfileList::CustomProfileList(QWidget* parent) : QDialog(parent) {
    buildForm();
    // Apply starts off; a description edit or a delete turns it on, and a successful write turns
    // it off again.
    SetEnabledApplyButton(false);
    makeFrameless(this);
    setAttribute(Qt::WA_DeleteOnClose);
    loadList();
    fillTable();

    connect(listBtn_new, &QPushButton::clicked, this, &CustomProfileList::ViewAddProfileList);
    connect(listBtn_delete, &QPushButton::clicked, this,
            &CustomProfileList::listBtn_delete_clicked);
    connect(listBtn_edit, &QPushButton::clicked, this, &CustomProfileList::listBtn_edit_clicked);
    connect(listBtn_OK, &QPushButton::clicked, this, &CustomProfileList::listBtn_OK_clicked);
    connect(listBtn_apply, &QPushButton::clicked, this, &CustomProfileList::saveProfileList);
    connect(listBtn_cancel, &QPushButton::clicked, this, &QDialog::close);
    // cellChanged also fires for items set in code; onDataChanged ignores those while fillingTable
    // is set.
    connect(profile_list, &QTableWidget::cellChanged, this, &CustomProfileList::onDataChanged);
}

CustomProfileList::~CustomProfileList() {
    // A new-profile dialog still open is destroyed with this dialog, after this object's own
    // members: it must not ask this dialog to reload then.
    if (newProfileDialog) newProfileDialog->disconnect(this);
}

void CustomProfileList::buildForm() {
    setObjectName(QStringLiteral("CustomProfileList"));
    resize(544, 460);
    setModal(true);
    setWindowTitle(QString());

    // The shared frame sets this dialog's layout and returns the light panel that holds the rows
    // below.
    QFrame* frame =
        buildCustomProfileDialogFrame(this, "label_69", tr("Custom Profile List"), false);
    auto* frameLayout = new QVBoxLayout(frame);

    QFrame* frame_editButtons = buttonFrame(frame, "frame_editButtons");
    auto* editLayout = new QHBoxLayout(frame_editButtons);
    editLayout->setSpacing(6);
    editLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding));
    listBtn_new = customProfileDialogButton(frame_editButtons, "listBtn_new", tr("New"));
    listBtn_edit = customProfileDialogButton(frame_editButtons, "listBtn_edit", tr("Edit"));
    listBtn_delete = customProfileDialogButton(frame_editButtons, "listBtn_delete", tr("Delete"));
    editLayout->addWidget(listBtn_new);
    editLayout->addWidget(listBtn_edit);
    editLayout->addWidget(listBtn_delete);

    auto* frame_body = new QFrame(frame);
    frame_body->setObjectName(QStringLiteral("frame_body"));
    auto* bodyLayout = new QHBoxLayout(frame_body);
    bodyLayout->setSpacing(6);
    bodyLayout->setContentsMargins(9, 9, 9, 9);
    profile_list = new QTableWidget(0, 2, frame_body);
    profile_list->setObjectName(QStringLiteral("profile_list"));
    QFont headerFont(QStringLiteral("Arial"), 10);
    headerFont.setBold(true);
    for (int column = 0; column < 2; ++column) {
        auto* item = new QTableWidgetItem(column == 0 ? tr("Name") : tr("Description"));
        item->setFont(headerFont);
        profile_list->setHorizontalHeaderItem(column, item);
    }
    profile_list->verticalHeader()->hide();
    profile_list->setShowGrid(false);
    profile_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets Delete take several rows; Edit requires exactly one.
    profile_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    profile_list->setColumnWidth(0, 200);
    profile_list->setColumnWidth(1, 300);
    // Any key press starts editing, but name items are made non-editable, so only descriptions can
    // be edited.
    profile_list->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    profile_list->setStyleSheet(QString::fromLatin1(kTableStyle));
    bodyLayout->addWidget(profile_list);

    QFrame* frame_buttons = buttonFrame(frame, "frame_buttons");
    auto* buttonLayout = new QHBoxLayout(frame_buttons);
    buttonLayout->setSpacing(6);
    buttonLayout->setContentsMargins(9, 9, 9, 9);
    buttonLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding));
    listBtn_OK = customProfileDialogButton(frame_buttons, "listBtn_OK", tr("OK"));
    listBtn_OK->setDefault(true);
    listBtn_cancel = customProfileDialogButton(frame_buttons, "listBtn_cancel", tr("Cancel"));
    listBtn_apply = customProfileDialogButton(frame_buttons, "listBtn_apply", tr("Apply"));
    buttonLayout->addWidget(listBtn_OK);
    buttonLayout->addWidget(listBtn_cancel);
    buttonLayout->addWidget(listBtn_apply);

    frameLayout->addWidget(frame_editButtons);
    frameLayout->addWidget(frame_body);
    frameLayout->addWidget(frame_buttons);
}

void CustomProfileList::loadList() {
    // A fresh document, so that a list that cannot be read leaves none behind.
    listFile.userListDocument = QDomDocument();
    listFile.loadProfileList(false, false);
    // A document without a root element, for example when the file is missing, is treated as
    // unreadable: the table is empty and saving then writes nothing.
    listReadable = !listFile.userListDocument.documentElement().isNull();
    if (!listReadable) showMessage(tr("msgErrorFailOpenList"));
    // Rows are read even when the list is unreadable, which leaves both entries and rowElements
    // empty.
    readRows();
}

void CustomProfileList::readRows() {
    const QDomElement root = listFile.userListDocument.documentElement();
    entries = ProfileListFile::readEntries(root, false, false);
    // The same walk as readEntries: the profile elements of every custom section, in order.
    rowElements.clear();
    // elementsByTagName searches every depth, so each custom section contributes all its profile
    // elements in document order. For example, sections with 2 and 1 profiles give rows 0 and 1,
    // then row 2.
    for (QDomElement section = root.firstChildElement(QStringLiteral("custom")); !section.isNull();
         section = section.nextSiblingElement(QStringLiteral("custom"))) {
        const QDomNodeList profiles = section.elementsByTagName(QStringLiteral("profile"));
        for (int i = 0; i < profiles.count(); ++i) rowElements.append(profiles.at(i).toElement());
    }
    // Row indexes are shared by entries and rowElements, which only works if the two have the same
    // length.
    Q_ASSERT(rowElements.size() == entries.size());
}

void CustomProfileList::fillTable() {
    fillingTable = true;
    // The table is rebuilt from entries every time, with no rows left over from before.
    profile_list->clearContents();
    profile_list->setRowCount(0);
    for (const ProfileListEntry& entry : entries) {
        const int row = profile_list->rowCount();
        profile_list->insertRow(row);
        auto* nameItem = new QTableWidgetItem(entry.name);
        nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
        profile_list->setItem(row, 0, nameItem);
        profile_list->setItem(row, kDescriptionColumn, new QTableWidgetItem(entry.description));
    }
    fillingTable = false;
}

bool CustomProfileList::onDataChanged(int row, int column) {
    // Only user edits to the description column of a known row go through; any other change
    // returns false.
    if (fillingTable || column != kDescriptionColumn || row < 0 || row >= rowElements.size())
        return false;
    const QString text = profile_list->item(row, column)->text();
    // QDomElement is a handle onto the document's node, so changes made through it change
    // listFile's document.
    QDomElement profile = rowElements.at(row);
    // The entry's description is its last description element (as the list is read); an
    // entry without one gets one.
    QDomElement description = profile.lastChildElement(QStringLiteral("description"));
    if (description.isNull()) {
        description = listFile.userListDocument.createElement(QStringLiteral("description"));
        profile.appendChild(description);
    }
    qDebug() << "changedValues : " << text;
    qDebug() << "before data : " << description.text();
    while (!description.firstChild().isNull()) description.removeChild(description.firstChild());
    description.appendChild(listFile.userListDocument.createTextNode(text));
    qDebug() << "after data : " << description.text();
    // The entries are re-read so their descriptions match the document; the table is not refilled,
    // because the cell already shows the text.
    readRows();
    SetEnabledApplyButton(true);
    return true;
}

QList<int> CustomProfileList::selectedRows() const {
    QList<int> rows;
    // With whole-row selection this gives one index per selected row.
    for (const QModelIndex& index : profile_list->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

void CustomProfileList::listBtn_delete_clicked() {
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        qDebug("no selected row");
        return;
    }
    deleteRows(rows);
    SetEnabledApplyButton(true);
}

void CustomProfileList::deleteRows(const QList<int>& rows) {
    // Each row's own element goes, so the order of removal does not matter.
    QVector<QDomElement> removed;
    for (int row : rows) {
        if (row < 0 || row >= rowElements.size()) continue;
        // The file is queued while entries still line up with the rows.
        markFileForDeletion(row);
        removed.append(rowElements.at(row));
    }
    for (QDomElement& element : removed) {
        QDomNode parent = element.parentNode();
        // An element that is already detached, such as a repeated row, has no parent and is
        // skipped.
        if (!parent.isNull()) parent.removeChild(element);
    }
    // Re-reading and refilling realigns the row indexes with the changed document.
    readRows();
    fillTable();
}

void CustomProfileList::markFileForDeletion(int row) {
    // The caller has already checked row against rowElements, which is as long as entries.
    const QString location = entries.at(row).fileLocation;
    qDebug() << "file location : " << location;
    if (location.isEmpty()) return;
    // Only a file directly in the recent-profile folder belongs to a custom profile, and never
    // one of the program's own files there (an entry edited by hand may name one).
    if (!staysInFolder(location) || NewCustomProfile::isProgramFileName(location) ||
        appGlobals.recentProfileFolder.isEmpty())
        return;
    // The file is only queued here; nothing is deleted before the list is written.
    pendingDeletions.append(QDir(appGlobals.recentProfileFolder).filePath(location));
}

void CustomProfileList::listBtn_edit_clicked() {
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        qDebug("no selected row");
        showMessage(tr("msgAlertNoSelection"));
        return;
    }
    if (rows.size() > 1) {
        qDebug() << "too many selected rows : " << rows.size();
        showMessage(tr("msgAlertManyRows"));
        return;
    }
    const ProfileListEntry entry = entries.at(rows.first());
    // The editor has no parent and deletes itself when it closes; a failed load shows its own
    // message and leaves OK and Save Profile off.
    auto* editor = new CustomProfileEditor(nullptr);
    editor->loadCustomProfile(entry.fileLocation, entry.name);
    editor->show();
}

bool CustomProfileList::saveProfileList() {
    // A list that could not be read holds nothing of the user's file: writing it would lose
    // that file.
    if (!listReadable) return true;
    // If the write fails, no file is deleted and the queue is kept for the next try.
    if (!ProfileListFile::writeListDocument(listFile.userListPath, listFile.userListDocument)) {
        showMessage(tr("msgErrorFailSaveList"));
        return false;
    }
    // Files go only once the list no longer names them.
    for (const QString& path : pendingDeletions) {
        // A file that cannot be removed is reported with its path, and the remaining files are
        // still tried; the queue is cleared either way.
        if (!QFile::remove(path)) showMessage(tr("msgErrorDeleteFile") + QLatin1Char('\n') + path);
    }
    pendingDeletions.clear();
    SetEnabledApplyButton(false);
    return true;
}

void CustomProfileList::listBtn_OK_clicked() {
    // If saving fails, the dialog stays open with its changes.
    if (saveProfileList()) close();
}

void CustomProfileList::ViewAddProfileList() {
    // The list is read again once the new profile exists: what is not saved yet would be lost.
    if (listBtn_apply->isEnabled() && !saveProfileList()) return;
    // The dialog is a child of this one; the QPointer becomes null once it is destroyed.
    newProfileDialog = new NewCustomProfile(this);
    // Destroying the dialog reloads the list from disk, so a newly added profile shows up.
    connect(newProfileDialog.data(), &QObject::destroyed, this,
            &CustomProfileList::resetProfileList);
    newProfileDialog->show();
}

void CustomProfileList::resetProfileList() {
    // Reloading replaces the in-memory document and the rows; pendingDeletions is left as it is.
    loadList();
    fillTable();
}

void CustomProfileList::SetEnabledApplyButton(bool enabledApplyButton) {
    listBtn_apply->setEnabled(enabledApplyButton);
}

void CustomProfileList::showMessage(const QString& message) {
    // Shows the text in the program's common message dialog over this list.
    commonDialog(this, message, 2, true, false, false, false, false, false);
}

// The window is frameless, so pressing and moving the mouse is how it gets dragged.
void CustomProfileList::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void CustomProfileList::mouseMoveEvent(QMouseEvent* event) { drag.move(this, event); }

// The list is centred on its parent each time it is shown.
void CustomProfileList::showEvent(QShowEvent*) { centerOnParent(this); }
