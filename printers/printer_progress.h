#pragma once

// Printer questions asked for a window: they run on a worker thread while a progress box with a
// busy indicator and Cancel stands over the window, so that the window keeps drawing while a
// printer takes its time-outs. GUI thread only.

#include <functional>

class QWidget;

namespace printerprogress {

// Runs work on a worker thread and waits for it, handling the GUI thread's events meanwhile,
// behind an application-modal progress box over parent. work must touch no widget and nothing
// of the GUI thread but what it was handed. Cancel in the box ends the work's printer waits at
// once (printer_wait.h); the work then finishes as though the printer had not answered. True
// when the work ran to its end without a cancel.
bool run(QWidget* parent, const std::function<void()>& work);

}  // namespace printerprogress
