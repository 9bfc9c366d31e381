#include "printers/printer_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <memory>

#include "base/shortage_end.h"
#include "printers/printer_wait.h"
#include "widgets/common_dialog.h"

namespace printerprogress {

bool run(QWidget* parent, const std::function<void()>& work) {
    std::atomic<bool> cancelled{false};
    std::unique_ptr<QThread> worker(QThread::create([&work, &cancelled] {
        const printerwait::StopCheck stop([&cancelled] { return cancelled.load(); });
        work();
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);

    commonDialog box(parent);
    QObject::connect(&box, &commonDialog::clickCancelSig, &loop,
                     [&cancelled] { cancelled.store(true); });
    box.setDialogContents(QCoreApplication::translate("PrinterProgress", "PrinterProgressMsg"), 0,
                          false, true, false, false, true);
    worker->start(QThread::InheritPriority);
    // The worker ends within one wait slice of a cancel; until then the box (closed by its
    // Cancel) keeps the window from a second command while it still draws.
    if (!worker->isFinished()) loop.exec();
    worker->wait();
    shortageend::throughToolkit([&box] { box.close(); });
    return !cancelled.load();
}

}  // namespace printerprogress
