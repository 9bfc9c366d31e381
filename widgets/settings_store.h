#pragma once

// The user settings store: the platform's per-user store of the organisation
// platform::getCompanyName() and the application platform::getProductName(). Every reader and
// writer of user settings goes through these functions, so the store is opened in one place.
// Each call opens the store and closes it again; writes reach the disk before write() returns.
// The store's file is readable and writable by its owner alone (mode 0600).
// GUI thread only.

#include <QString>
#include <QVariant>

namespace settings {

// The stored value, or defaultValue when the key is missing.
QVariant read(const QString& key, const QVariant& defaultValue = QVariant());
// Stores the value and writes the store through. A store that cannot be written is not reported.
void write(const QString& key, const QVariant& value);
bool contains(const QString& key);
void remove(const QString& key);
// Writes pending changes and reloads values changed by other processes.
void sync();

}  // namespace settings
