#pragma once

// The program entry and its parts. programEntry is what main() runs; the parts are separate
// so that the start-up benchmark can time the very same steps.

#include <QString>
#include <QStringList>

class QApplication;
class tavinP;
class QWidget;

// Creates the application, removes the temporary G-code files of instances that no longer run,
// builds and shows the main window, warns about an old OpenGL and runs the event loop. Returns
// the loop's exit code, or the start's own code when the main window ended the start (the
// first-start chooser was cancelled). SIGTERM, SIGINT and SIGHUP end it through quitOnSignal
// with exit code 0, the main window's end following as after a close; one sent before the
// application object exists waits for it (QuitSignals::holdSignals).
int programEntry(int argc, char** argv);

// The program's answer to a quit signal, on the GUI thread: logs "Quit on " and the signal's
// name, cancels the window's print job for the program's end, cancels every shown progress box
// as its Cancel would and ends every event loop. window is null while it is being built.
void quitOnSignal(tavinP* window, int signalNumber);

// What follows the application object's creation: the settings store's names, the "C"
// numeric conventions, the interface images and the program's style.
void prepareApplication();

// Shows the window, then warns when the OpenGL of the 3D view is version 1. Once the window has
// painted its first frame, the style's standard icons are looked up (resolveStandardIcons).
void showMainWindow(tavinP& window);

// The GL_VERSION text of a short-lived context of the 3D view's surface format; empty when no
// context can be made current.
QString openGLVersionText();

// True when the version text begins with "1".
bool isOldOpenGLVersion(const QString& versionText);

// Loads every argument after the program's name as a model file, in order; one message names
// the files that could not be read.
void loadCommandLineModel(tavinP& window, const QStringList& arguments);

// The platform's standard warning box "MainMsg_OpenGL" with one OK button, run modally.
void showOldOpenGLWarning(QWidget* parent);
