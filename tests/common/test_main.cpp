// Shared main of every test program: creates the Qt application (offscreen when there is no
// display), isolates settings and standard folders in a temporary folder, and forces the "C"
// numeric conventions as the program does at start-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/numeric_locale.h"
#include "platform/openmp_wait.h"

int main(int argc, char** argv) {
    platform::ensurePassiveOpenMpWait(argv);
    ::testing::InitGoogleTest(&argc, argv);
    // ctest discovers the tests by listing them: no application object is needed for that.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QByteArray homePath = home.path().toLocal8Bit();
    qputenv("XDG_CONFIG_HOME", homePath + "/config");
    qputenv("XDG_DATA_HOME", homePath + "/data");
    qputenv("XDG_CACHE_HOME", homePath + "/cache");
    qputenv("TMPDIR", homePath + "/tmp");
    QDir().mkpath(home.path() + "/tmp");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath(home.path() + "/runtime");
        QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", homePath + "/runtime");
    }

    QApplication::setOrganizationName(QStringLiteral("Talmer"));
    QApplication::setApplicationName(QStringLiteral("VELTA Vudodad"));
    QApplication app(argc, argv);
    platform::forceCNumericLocale();
    return RUN_ALL_TESTS();
}
