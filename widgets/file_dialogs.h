#pragma once

// The platform's standard open and save file dialogs behind one seam. Every file dialog of the
// program goes through FileDialogs, so tests answer them without a modal loop; when the program
// runs they are the real QFileDialog. GUI thread only.

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QWidget;

// What the program asks of one file dialog.
struct FileDialogRequest {
    enum class Kind { OpenFiles, OpenFile, SaveFile };
    Kind kind = Kind::OpenFiles;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;  // start folder or default file name; empty: the platform's choice
    QString filter;     // ";;"-separated name filters
};

// What a file dialog returned: the chosen names and, for a save, the name filter (file type)
// the user chose. A hook may return the names alone.
struct FileDialogAnswer {
    FileDialogAnswer(QStringList chosen = {}, QString filter = {})
        : names(std::move(chosen)), selectedFilter(std::move(filter)) {}
    QStringList names;
    QString selectedFilter;  // one of the request's filters; empty: the first, as the dialog shows
};

class FileDialogs {
public:
    // The chosen existing files in the order the dialog returns them; empty when cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption,
                                        const QString& directory, const QString& filter);
    // The one chosen existing file; empty when cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter);
    // The chosen file name; empty when cancelled. The dialog itself asks before an existing
    // file is replaced; it adds no ending to a name typed without one. When selectedFilter is
    // given it receives the name filter the user chose (the first one unless the user chose
    // another).
    static QString getSaveFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter,
                                   QString* selectedFilter = nullptr);

    // Test seam. While a hook is set, every dialog calls it with the request in place of the
    // platform's dialog; the hook returns the chosen names (a single open or a save takes the
    // first, or none) and, where it matters, the chosen filter. An empty hook restores the real
    // dialogs.
    using Hook = std::function<FileDialogAnswer(const FileDialogRequest& request)>;
    static void setHook(Hook hook);

    // Sets a hook for the lifetime of the scope and restores the previous one at its end.
    class ScopedHook {
    public:
        explicit ScopedHook(Hook hook);
        ~ScopedHook();
        ScopedHook(const ScopedHook&) = delete;
        ScopedHook& operator=(const ScopedHook&) = delete;

    private:
        Hook previous;
    };

private:
    static Hook& hook();
};
