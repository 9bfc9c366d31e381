#pragma once

// The structure check of a compiled translation file (.qm) before QTranslator is given it.
// QTranslator trusts the file's lengths and offsets: it reads a message at whatever offset the
// hash table names and skips fields by the lengths they carry, without comparing them with the
// end of the file. One changed byte in a table entry or a length makes it read outside the file
// on the first lookup and end the program. A file is therefore handed to it only after every
// length, offset and record has been checked here, on the very bytes that it is then given.

#include <QByteArray>
#include <QString>

namespace translationfile {

// Largest translation file the program reads (bytes); the shipped ones are near 110 KB.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Empty when data is a whole, well-formed translation file; otherwise a short English text of
// the first fault found (for the log). The file must hold:
// - the 16-byte magic header, then tagged sections (tag byte, 32-bit big-endian length, data)
//   that fill the rest of the file exactly, none empty, each tag at most once, of the kinds
//   lrelease writes (language, contexts, hashes, messages, numerus rules; no dependencies, which
//   would make QTranslator open further files);
// - no hash table without a message section (a file with neither holds no translation);
// - message records that each run from their first field to an end tag inside the message
//   section, with known field tags, lengths inside the section and translations of whole
//   UTF-16 characters, records following one another to the section's end;
// - a hash table of 8-byte entries sorted by hash, each naming the start of a record;
// - a context table (when there is one) whose buckets and names lie inside it;
// - plural-form rules (when there are any) in the grammar QTranslator reads.
QString structureFault(const QByteArray& data);

// Reads the file at path when it is a regular file no larger than kMaxFileBytes. False, with
// the reason in fault, when it cannot be read whole.
bool readFile(const QString& path, QByteArray& data, QString& fault);

}  // namespace translationfile
