#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace testsupport {

// Reads a whole file as bytes; an empty array when it cannot be read.
QByteArray readAll(const QString& path);

// Writes bytes to a file, replacing it; false on failure.
bool writeAll(const QString& path, const QByteArray& bytes);

// Path of a real model under ../shared/models, or an empty text when that folder is absent.
QString sharedModel(const QString& name);

// Path of a file under tests/data.
QString testData(const QString& name);

// Compares a whole text output with tests/golden/<caseName>/<file>; returns an empty text when
// they match, else "line N: expected ... got ...". With UPDATE_GOLDEN=1 set it rewrites the
// golden file and reports a match.
std::string compareWithGolden(const QString& caseName, const QString& file,
                              const QByteArray& actual);

}  // namespace testsupport
