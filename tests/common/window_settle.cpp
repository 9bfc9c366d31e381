#include "tests/common/window_settle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace testsupport {

namespace {

struct WidgetState {
    const QWidget* widget;
    QRect geometry;
    bool visible;
    QSize hint;
    QSize minimumHint;
    bool operator==(const WidgetState& other) const {
        return widget == other.widget && geometry == other.geometry && visible == other.visible &&
               hint == other.hint && minimumHint == other.minimumHint;
    }
};

std::vector<WidgetState> stateOf(QWidget* root) {
    std::vector<WidgetState> state;
    const auto add = [&state](const QWidget* widget) {
        state.push_back({widget, widget->geometry(), widget->isVisible(), widget->sizeHint(),
                         widget->minimumSizeHint()});
    };
    add(root);
    for (const QWidget* widget : root->findChildren<QWidget*>()) add(widget);
    return state;
}

// One pass: the window system's events that arrived so far (a round trip to the display server
// first), then every event posted before this call (layout requests among them).
void deliverPass() {
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

bool settleLayout(QWidget* root) {
    // A pass handles the layout requests of one level; the deepest window trees here have a
    // few dozen levels, so this bound only tells a layout that never settles.
    constexpr int kMaxPasses = 400;
    std::vector<WidgetState> last = stateOf(root);
    int unchanged = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        deliverPass();
        std::vector<WidgetState> now = stateOf(root);
        if (now == last) {
            if (++unchanged == 2) return true;
        } else {
            unchanged = 0;
            last = std::move(now);
        }
    }
    return false;
}

bool settleAndPaint(QWidget* root) {
    if (!settleLayout(root)) return false;
    // The window's widgets painted into its backing store and flushed to the display now,
    // rather than at an update whenever the loop comes to it.
    root->window()->repaint();
    // The round trip returns after the display server handled every request sent before it.
    QGuiApplication::sync();
    return true;
}

QImage shownWindow(QWidget* widget) {
    if (!settleAndPaint(widget)) return QImage();
    return widget->screen()->grabWindow(widget->window()->winId()).toImage();
}

}  // namespace testsupport
