#pragma once

// The end of the program for a memory shortage that has passed through the toolkit's own code.
//
// Qt's Gui and Widgets libraries (and the OpenGL and plotting libraries on top of them) are
// built without exception tables: a std::bad_alloc thrown inside them, or thrown by one of our
// slots or overrides that they called, unwinds through their frames without cleaning anything
// up (locks, the sender switch, a nested event loop's registration). Nothing can be shown or
// run safely on that state afterwards.
//
// The rule every handler of a shortage follows: a command goes on after a std::bad_alloc only
// where nothing but the program's own code (and QtCore) lay between the throw and the handler.
// So a command's try holds its own steps only; each toolkit step in it (making, filling,
// showing or closing a widget or a box, a view's repaint, a signal that the toolkit delivers
// to a slot) runs through throughToolkit or stands outside the try, and a handler's own
// putting back and telling do the same. The message box (commonDialog), the file dialogs and
// the application's event delivery end the program by themselves.
//
// Such a shortage ends the program here, at once: one line on standard error and in the daily
// log, written without allocating, and the exit status kShortageExitStatus. No window, no event
// loop, no destructor runs after it. The print job's connection still ends with a reset (it
// lingers with a zero timeout until the printer has the last byte), and the next start removes
// this run's temporary files.

#include <new>
#include <utility>

class QString;

namespace shortageend {

// The exit status of a program ended by such a shortage (sysexits' EX_OSERR: the system
// could not give what the program needs).
constexpr int kShortageExitStatus = 71;

// Records the folder of the daily log files, so that the end can name today's file without
// allocating. Called by the daily log whenever it finds its folder; any thread.
void rememberLogFolder(const QString& folder);

// Ends the program as described above. Safe on any thread, allocates nothing.
[[noreturn]] void endProgram() noexcept;

// Makes a shortage that no handler takes end the program as above instead of aborting it:
// one thrown inside a library's code whose frames the unwinder cannot pass (the software
// renderer's compiler throws out of a draw call through C frames) or out of a noexcept
// function ends in std::terminate. Any other reason for terminate goes on to the handler that
// was in place. Called once, at the start of the program.
void endProgramOnUncaughtShortage();

// Runs a toolkit call (a dialog, a file dialog, a widget's own work): a shortage out of it has
// passed through the toolkit's frames and ends the program; everything else passes through.
template <class Call>
decltype(auto) throughToolkit(Call&& call) {
    try {
        return std::forward<Call>(call)();
    } catch (const std::bad_alloc&) {
        endProgram();
    }
}

}  // namespace shortageend
