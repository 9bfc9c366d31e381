#include "profiles/profile_list_file.h"

#include <sys/stat.h>

#include <QDebug>
#include <QDir>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdio>
#include <string>

#include "base/committed_file.h"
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
        text = withoutControlCharacters(child.text());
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

    // Only a list that is not there at all is created. Anything else of that name (a file the
    // user cannot read, a FIFO, a device, a folder, a dangling link) is neither read nor written
    // over: the user's custom entries may be in it. Loading it then fails, which the dialogs
    // report.
    struct stat info;
    if (::lstat(QFile::encodeName(userPath).constData(), &info) != 0) {
        if (errno != ENOENT) {
            qDebug("Failed to open file for writing.");
            return false;
        }
        const QByteArray text = serialize(emptyUserList());
        std::string bytes;
        platform::appendCrlf(bytes, text.constData(), static_cast<std::size_t>(text.size()));
        if (!writeFileCommitted(userPath, QByteArray::fromStdString(bytes))) {
            qDebug("Failed to open file for writing.");
            return false;
        }
    } else if (FILE* existing = platform::openRegularFile(userPath)) {
        std::fclose(existing);
    } else {
        qDebug("Failed to open file for writing.");
        return false;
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
    return writeFileCommitted(path, serialize(document));
}

QVector<ProfileListEntry> loadProfileList(bool includeStandard, bool onlyVisible) {
    ProfileListFile list;
    return list.loadProfileList(includeStandard, onlyVisible);
}
