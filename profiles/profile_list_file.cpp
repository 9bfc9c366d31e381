#include "profiles/profile_list_file.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "base/utilities.h"
#include "platform/file_io.h"
#include "profiles/app_globals.h"

const QString profileListFileName = QStringLiteral("profile_list.xml");

namespace {

// The text of the last child element named tag, or an empty text.
QString fieldText(const QDomElement& profile, const QString& tag) {
    QString text;
    for (QDomElement child = profile.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        text = child.text();
    }
    return text;
}

QDomDocument emptyUserList() {
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = document.createElement(QStringLiteral("profiles"));
    document.appendChild(root);
    root.appendChild(document.createElement(QStringLiteral("custom")));
    return document;
}

}  // namespace

ProfileListFile::ProfileListFile() { prepareListPaths(); }

bool ProfileListFile::prepareListPaths() {
    // Without a printer model there is no recent folder: the list must not land in whatever
    // the current directory happens to be.
    if (appGlobals.recentProfileFolder.isEmpty()) {
        qDebug("Failed to open file for writing.");
        return false;
    }
    makeFolderIfMissing(appGlobals.recentProfileFolder);
    const QString userPath = QDir(appGlobals.recentProfileFolder).filePath(profileListFileName);

    QFile existing(userPath);
    if (!existing.open(QIODevice::ReadOnly)) {
        FILE* out = platform::openTextFile(userPath, "w");
        if (!out) {
            qDebug("Failed to open file for writing.");
            return false;
        }
        const QByteArray text = serialize(emptyUserList());
        const bool written = std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()),
                                         out) == static_cast<size_t>(text.size());
        if (std::fclose(out) != 0 || !written) {
            qDebug("Failed to open file for writing.");
            QFile::remove(userPath);
            return false;
        }
    }

    shippedListPath = QDir(appGlobals.modelProfileFolder).filePath(profileListFileName);
    userListPath = userPath;
    return true;
}

QVector<ProfileListEntry> ProfileListFile::loadProfileList(bool includeStandard, bool onlyVisible) {
    QVector<ProfileListEntry> entries;
    if (includeStandard) {
        QFile shipped(shippedListPath);
        if (shippedListPath.isEmpty() || !shipped.open(QIODevice::ReadOnly)) return {};
        QDomDocument document;
        if (!document.setContent(&shipped)) return {};
        entries = readEntries(document.documentElement(), includeStandard, onlyVisible);
    }

    if (userListFile.isOpen()) userListFile.close();
    userListFile.setFileName(userListPath);
    if (userListPath.isEmpty() || !userListFile.open(QIODevice::ReadOnly)) return {};
    userListDocument = QDomDocument();
    const bool parsed = userListDocument.setContent(&userListFile);
    userListFile.close();
    if (!parsed) return {};
    entries += readEntries(userListDocument.documentElement(), includeStandard, onlyVisible);
    return entries;
}

QVector<ProfileListEntry> ProfileListFile::readEntries(const QDomElement& root,
                                                       bool includeStandard, bool onlyVisible) {
    QVector<ProfileListEntry> entries;
    for (QDomElement section = root.firstChildElement(); !section.isNull();
         section = section.nextSiblingElement()) {
        const bool standard = section.tagName() == QLatin1String("standard");
        const bool custom = section.tagName() == QLatin1String("custom");
        if (!(standard && includeStandard) && !custom) continue;

        // Entries nested deeper inside a section count too.
        const QDomNodeList profiles = section.elementsByTagName(QStringLiteral("profile"));
        for (int i = 0; i < profiles.count(); ++i) {
            const QDomElement profile = profiles.at(i).toElement();
            ProfileListEntry entry;
            entry.name = fieldText(profile, QStringLiteral("name"));
            entry.description = fieldText(profile, QStringLiteral("description"));
            entry.fileLocation = fieldText(profile, QStringLiteral("fileLocation"));
            entry.isCustom = custom;
            if (standard) {
                entry.visible = fieldText(profile, QStringLiteral("visible"));
                if (onlyVisible && entry.visible == QLatin1String("N")) continue;
            }
            entries.append(entry);
        }
    }
    return entries;
}

QByteArray ProfileListFile::serialize(const QDomDocument& document) {
    return document.toByteArray(1);
}

bool ProfileListFile::writeListDocument(const QString& path, const QDomDocument& document) {
    const QByteArray bytes = serialize(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QVector<ProfileListEntry> loadProfileList(bool includeStandard, bool onlyVisible) {
    ProfileListFile list;
    return list.loadProfileList(includeStandard, onlyVisible);
}
