#pragma once

// The profile list "profile_list.xml": the print profiles a user can pick by name for a printer
// model. The shipped copy in the model's default profile folder holds the standard entries
// and is only read; the user copy in the recent profile folder holds the custom entries and
// is created here when missing. The custom-profile dialogs edit the user copy's document and
// write it back with writeListDocument.

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QVector>

struct ProfileListEntry {
    QString name;  // display name; also the profile_name inside the profile file
    QString description;
    QString fileLocation;   // relative to the default folder (standard) or recent folder (custom)
    bool isCustom = false;  // read from a "custom" section
    QString visible;        // standard entries only: "N" hides the entry from visible-only lists
};

class ProfileListFile {
public:
    // Runs prepareListPaths.
    ProfileListFile();

    // Sets both list paths from the application folders and creates the user copy (an empty
    // "custom" section) when it does not exist yet. False, with the paths left empty, when the
    // user copy cannot be created; every later load then gives an empty list.
    bool prepareListPaths();

    // The standard entries of the shipped copy (with includeStandard; with onlyVisible those
    // not marked "N"), followed by the entries of the user copy. An empty list when a copy
    // that is needed cannot be opened or is not well-formed XML. Keeps the user copy's file
    // and parsed document for the dialog.
    QVector<ProfileListEntry> loadProfileList(bool includeStandard, bool onlyVisible);

    // The entries of the sections directly below root, in document order.
    static QVector<ProfileListEntry> readEntries(const QDomElement& root, bool includeStandard,
                                                 bool onlyVisible);

    // The document as the list is stored: UTF-8, the declaration first, one element a line,
    // one space of indentation per level, LF line ends.
    static QByteArray serialize(const QDomDocument& document);
    // Replaces the file with the serialized document; the file changes only when the whole
    // document was written. False on failure.
    static bool writeListDocument(const QString& path, const QDomDocument& document);

    QString shippedListPath;
    QString userListPath;
    QFile userListFile;
    QDomDocument userListDocument;
};

// Reads the current printer model's profile list with a reader made for the call.
QVector<ProfileListEntry> loadProfileList(bool includeStandard, bool onlyVisible);

// The file name of both copies.
extern const QString profileListFileName;
