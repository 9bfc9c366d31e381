#pragma once

// Waiting for what a window test measures. A change of text, language, page or size reaches the
// widgets' geometry through posted layout requests, one level of the widget tree per pass of the
// event loop, and reaches the screen through a later paint; on a busy machine a fixed wait can
// end before either is done. These helpers wait by passes, not by time: they deliver the window
// system's and the posted events until a pass changes nothing.

#include <QImage>

class QWidget;

namespace testsupport {

// Delivers the window system's and the posted events until two passes in a row leave the
// geometry, visibility and size hints of root and every widget under it unchanged. False when
// they still change after many passes (a layout that never settles).
bool settleLayout(QWidget* root);

// settleLayout, then paints root's window at once and waits until the display server has done
// what the paint asked, so a grab of the screen shows the settled widgets.
bool settleAndPaint(QWidget* root);

// The window of widget as the display shows it, once settled and painted (empty when it never
// settles).
QImage shownWindow(QWidget* widget);

}  // namespace testsupport
