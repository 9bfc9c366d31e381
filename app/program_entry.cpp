#include "app/program_entry.h"

#include <QApplication>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QProgressDialog>
#include <QSurfaceFormat>
#include <QTimer>

#include "app/mainwindow/tavinp.h"
#include "app/quit_signals.h"
#include "app/velta_application.h"
#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "platform/numeric_locale.h"
#include "platform/version.h"
#include "printers/print_control.h"
#include "slicer/zelk_fff_processor.h"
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

namespace {

// Once the window has painted its first frame, looks up the style's standard icons for the
// dialogs to come (see resolveStandardIcons), so that the lookup does not delay that frame.
class StandardIconsAfterFirstPaint : public QObject {
public:
    explicit StandardIconsAfterFirstPaint(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("standardIconLookUp"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                resolveStandardIcons();
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void showMainWindow(tavinP& window) {
    window.installEventFilter(new StandardIconsAfterFirstPaint(&window));
    window.show();
    if (isOldOpenGLVersion(openGLVersionText())) showOldOpenGLWarning(&window);
}

void quitOnSignal(tavinP* window, int signalNumber) {
    writeLog(QStringLiteral("Quit on ") + QLatin1String(QuitSignals::signalName(signalNumber)));
    if (window) {
        if (const QPointer<printControl>& job = window->printJob()) job->cancelForProgramEnd();
    }
    // The work behind a progress box (slicing, loading, saving) polls its box on this thread:
    // cancelled as by the box's Cancel, it ends at its next look. A box waiting for its
    // minimum duration is not shown yet, but its work polls it all the same.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QProgressDialog*>(widget);
        if (box && !box->wasCanceled()) emit box->canceled();
    }
    // Ends every running event loop, the modal boxes' too: a question open now closes
    // unanswered, and one asked while its callers unwind returns at once.
    QCoreApplication::exit(0);
}

int programEntry(int argc, char** argv) {
    shortageend::endProgramOnUncaughtShortage();
    // Making the application object (the display, plug-ins, fonts) takes a good part of a
    // second: a quit signal sent meanwhile waits for the handler below.
    QuitSignals::holdSignals();
    VeltaApplication app(argc, argv);
    prepareApplication();
    // Caught before the window is built: the first-start chooser is a modal loop too.
    QuitSignals quitSignals;
    QPointer<tavinP> built;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested,
                     [&built](int signalNumber) { quitOnSignal(built.data(), signalNumber); });
    ZELKfffProcessor::removeAbandonedTemporaryFiles();
    tavinP window(nullptr);
    if (window.startEnded()) return window.startExitCode();
    built = &window;
    // A quit that came while a step ran its own loop ended that loop only: the event loop
    // below would forget it.
    if (quitSignals.received()) return 0;
    showMainWindow(window);
    if (quitSignals.received()) return 0;
    // The application has taken its own options out of the arguments.
    loadCommandLineModel(window, QCoreApplication::arguments());
    if (quitSignals.received()) return 0;
    return app.exec();
}
