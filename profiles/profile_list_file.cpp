#include "profiles/profile_list_file.h"

#include <sys/stat.h>

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QXmlStreamReader>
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

// The list nests four levels (the root, a section, a profile and its fields) and a few more
// where a profile sits in a group. The DOM parser descends recursively, one call chain per
// level, so a damaged copy nesting thousands of levels would overflow the stack: such a copy is
// refused before it is parsed, as an unreadable one is.
constexpr int kMaxListDepth = 16;

// The bytes of a copy of the list when it is a regular file holding well-formed XML that nests
// elements at most kMaxListDepth deep; false for anything else. The check reads the document
// as a stream, which keeps no stack per level.
bool readListBytes(const QString& path, QByteArray& bytes) {
    bytes.clear();
    FILE* file = platform::openRegularFile(path);
    if (!file) return false;
    char chunk[65536];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, static_cast<int>(count));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxListDepth) return false;
        if (token == QXmlStreamReader::EndElement) --depth;
    }
    return !reader.hasError();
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

    if (FILE* existing = platform::openRegularFile(userPath)) {
        std::fclose(existing);
    } else {
        // Something there that is no regular file (a FIFO, a device, a folder) is neither read
        // nor written over.
        struct stat info;
        if (::stat(QFile::encodeName(userPath).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            qDebug("Failed to open file for writing.");
            return false;
        }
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
    QByteArray bytes;
    if (includeStandard) {
        if (!readListBytes(shippedListPath, bytes)) return {};
        QDomDocument document;
        if (!document.setContent(bytes)) return {};
        entries = readEntries(document.documentElement(), includeStandard, onlyVisible);
    }

    if (userListFile.isOpen()) userListFile.close();
    userListFile.setFileName(userListPath);
    if (!readListBytes(userListPath, bytes)) return {};
    userListDocument = QDomDocument();
    if (!userListDocument.setContent(bytes)) return {};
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
