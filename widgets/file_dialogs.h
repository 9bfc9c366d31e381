#pragma once

// The platform's standard open and save file dialogs behind one seam. Every file dialog of the
// program goes through FileDialogs, so tests answer them without a modal loop; when the program
// runs they are the real QFileDialog. GUI thread only.

#include <QString>
#include <QStringList>
#include <functional>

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

class FileDialogs {
public:
    // The chosen existing files in the order the dialog returns them; empty when cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption,
                                        const QString& directory, const QString& filter);
    // The one chosen existing file; empty when cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter);
    // The chosen file name; empty when cancelled. The dialog itself asks before an existing
    // file is replaced.
    static QString getSaveFileName(QWidget* parent, const QString& caption,
                                   const QString& directory, const QString& filter);

    // Test seam. While a hook is set, every dialog calls it with the request in place of the
    // platform's dialog; the hook returns the chosen names (a single open or a save takes the
    // first, or none). An empty hook restores the real dialogs.
    using Hook = std::function<QStringList(const FileDialogRequest& request)>;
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
