#include "app/program_entry.h"

#include <QApplication>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include "app/mainwindow/tavinp.h"
#include "platform/numeric_locale.h"
#include "platform/version.h"
#include "widgets/widget_resources.h"
#include "widgets/widget_style.h"

void prepareApplication() {
    QApplication::setOrganizationName(platform::getCompanyName());
    QApplication::setApplicationName(platform::getProductName());
    // Qt adopts the user's locale when the application object is made; G-code and profile
    // numbers must keep a decimal point.
    platform::forceCNumericLocale();
    initWidgetResources();
    installWidgetStyle();
}

QString openGLVersionText() {
    // The 3D view draws with the default surface format.
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create()) return QString();
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return QString();
    const GLubyte* version = context.functions()->glGetString(GL_VERSION);
    const QString text =
        version ? QString::fromLatin1(reinterpret_cast<const char*>(version)) : QString();
    context.doneCurrent();
    return text;
}

bool isOldOpenGLVersion(const QString& versionText) {
    return versionText.startsWith(QLatin1Char('1'));
}

void showOldOpenGLWarning(QWidget* parent) {
    QMessageBox::warning(parent, QCoreApplication::translate("QObject", "Warning"),
                         QCoreApplication::translate("QObject", "MainMsg_OpenGL")
                             .replace(QStringLiteral("%1"), platform::getProductName()),
                         QMessageBox::Ok);
}

void loadCommandLineModel(tavinP& window, const QStringList& arguments) {
    // Every path after the program's own name is a model file to open.
    if (arguments.size() >= 2) window.loadModelFiles(arguments.mid(1));
}

void showMainWindow(tavinP& window) {
    window.show();
    if (isOldOpenGLVersion(openGLVersionText())) showOldOpenGLWarning(&window);
}

int programEntry(int argc, char** argv) {
    QApplication app(argc, argv);
    prepareApplication();
    tavinP window(nullptr);
    if (window.startEnded()) return window.startExitCode();
    showMainWindow(window);
    // The application has taken its own options out of the arguments.
    loadCommandLineModel(window, QCoreApplication::arguments());
    return app.exec();
}
