#include "widgets/settings_store.h"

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

}  // namespace

QVariant read(const QString& key, const QVariant& defaultValue) {
    return openStore().value(key, defaultValue);
}

void write(const QString& key, const QVariant& value) {
    QSettings store = openStore();
    store.setValue(key, value);
    store.sync();
}

bool contains(const QString& key) { return openStore().contains(key); }

void remove(const QString& key) {
    QSettings store = openStore();
    store.remove(key);
    store.sync();
}

void sync() { openStore().sync(); }

}  // namespace settings
