#include "widgets/settings_store.h"

#include <QFile>
#include <QSettings>

#include "platform/version.h"

namespace settings {

namespace {

// Opened per call rather than kept open: Qt shares the parsed file between instances inside the
// process, and a short-lived instance never holds stale values of another process.
QSettings openStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, platform::getCompanyName(),
                     platform::getProductName());
}

// The store holds secrets (the security-print salt among them): only its owner may read it.
// Set after every write, since a rewrite may make the file anew.
void syncPrivately(QSettings& store) {
    store.sync();
    const QString path = store.fileName();
    if (QFile::exists(path)) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

QVariant read(const QString& key, const QVariant& defaultValue) {
    return openStore().value(key, defaultValue);
}

void write(const QString& key, const QVariant& value) {
    QSettings store = openStore();
    store.setValue(key, value);
    syncPrivately(store);
}

bool contains(const QString& key) { return openStore().contains(key); }

void remove(const QString& key) {
    QSettings store = openStore();
    store.remove(key);
    syncPrivately(store);
}

void sync() {
    QSettings store = openStore();
    syncPrivately(store);
}

}  // namespace settings
