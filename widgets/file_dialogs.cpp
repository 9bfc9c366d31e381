/*
 * Routes each open and save file dialog either to the hook set by a test or to the matching
 * QFileDialog call. All three dialog functions check the one shared hook first, pack their
 * arguments into a FileDialogRequest, and reduce the hook's FileDialogAnswer to what the real
 * dialog would return.
 */
#include "widgets/file_dialogs.h"

#include <QFileDialog>
#include <utility>

#include "base/shortage_end.h"

// A function-local static, so the hook exists before its first use. It starts empty, and an empty
// hook selects the real dialogs.
FileDialogs::Hook& FileDialogs::hook() {
    static Hook current;
    return current;
}

void FileDialogs::setHook(Hook newHook) { hook() = std::move(newHook); }

// The current hook moves into previous before the new one is set, so nested scopes unwind in
// reverse order, each restoring the hook it found.
FileDialogs::ScopedHook::ScopedHook(Hook newHook) : previous(std::move(hook())) {
    setHook(std::move(newHook));
}

FileDialogs::ScopedHook::~ScopedHook() { setHook(std::move(previous)); }

QStringList FileDialogs::getOpenFileNames(QWidget* parent, const QString& caption,
                                          const QString& directory, const QString& filter) {
    if (hook()) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::OpenFiles;
        request.parent = parent;
        request.caption = caption;
        request.directory = directory;
        request.filter = filter;
        return hook()(request).names;
    }
    // The platform's dialog runs the toolkit's own loop: a shortage in it ends the program.
    return shortageend::throughToolkit(
        [&] { return QFileDialog::getOpenFileNames(parent, caption, directory, filter); });
}

QString FileDialogs::getOpenFileName(QWidget* parent, const QString& caption,
                                     const QString& directory, const QString& filter) {
    if (hook()) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::OpenFile;
        request.parent = parent;
        request.caption = caption;
        request.directory = directory;
        request.filter = filter;
        const QStringList chosen = hook()(request).names;
        // A hook that answers with several names gives only the first, and one that answers with
        // none counts as a cancel.
        return chosen.isEmpty() ? QString() : chosen.first();
    }
    return shortageend::throughToolkit(
        [&] { return QFileDialog::getOpenFileName(parent, caption, directory, filter); });
}

QString FileDialogs::getSaveFileName(QWidget* parent, const QString& caption,
                                     const QString& directory, const QString& filter,
                                     QString* selectedFilter) {
    if (hook()) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::SaveFile;
        request.parent = parent;
        request.caption = caption;
        request.directory = directory;
        request.filter = filter;
        const FileDialogAnswer answer = hook()(request);
        // The answer's filter replaces whatever the caller's string held, even when the hook gave
        // no filter and it is empty.
        if (selectedFilter) *selectedFilter = answer.selectedFilter;
        return answer.names.isEmpty() ? QString() : answer.names.first();
    }
    return shortageend::throughToolkit([&] {
        return QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter);
    });
}
