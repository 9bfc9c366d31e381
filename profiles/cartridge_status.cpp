/*
 * Keeps the process's single cartridge state in a function-local static built on first use, with
 * every accessor taking its recursive mutex for its own call. Because the mutex is recursive,
 * getCartridgeColor can call getCustomColor while holding it, and a CartridgeStatusLocker holder
 * can call any accessor. Colours are stored as "r,g,b" text: parseColorText reads it into a QColor
 * and colorToText writes it back. When parsing fails, the default colour prepared beforehand is
 * what gets returned. The open-material flag is kept in the current machine profile, not in this
 * class, yet it is still read and written under this lock.
 */
#include "profiles/cartridge_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "profiles/machine_profile.h"

namespace {

// Returned for an out-of-range index, an empty printer colour or text that does not parse; it
// matches the default colour text of CartridgeInfo.
const QColor kDefaultColor(230, 240, 50, 255);
const QString kSecondCartridgeColor = QStringLiteral("255,148,53");

}  // namespace

bool parseColorText(const QString& text, QColor& color) {
    const QStringList pieces = text.split(QLatin1Char(','));
    // "12,34" has two pieces and fails, leaving color unchanged; "1,2,3,4" reads 1, 2 and 3 and
    // ignores the fourth piece.
    if (pieces.size() < 3) return false;
    // toInt gives 0 for a piece that is not a number. Numbers outside 0..255 make an invalid
    // colour, as the toolkit does; its text then reads "0,0,0".
    color = QColor(pieces[0].toInt(nullptr, 10), pieces[1].toInt(nullptr, 10),
                   pieces[2].toInt(nullptr, 10), 255);
    return true;
}

QString colorToText(const QColor& color) {
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

CartridgeStatus& CartridgeStatus::instance() {
    static CartridgeStatus status;
    return status;
}

std::recursive_mutex& CartridgeStatus::mutex() { return instance().mutex_; }

void CartridgeStatus::initCartridgeInfo(int n) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    while (s.customColors_.size() < n) s.customColors_.append(QString());
    s.cartridges_.clear();
    for (int i = 0; i < n; ++i) s.cartridges_.append(CartridgeInfo());
    // Index 1 exists only when there are at least two entries.
    if (n >= 2) s.cartridges_[1].color = kSecondCartridgeColor;
}

void CartridgeStatus::initCartridgeInfoForMachine() {
    initCartridgeInfo(currentMachineProfile.extruder_count.value);
}

int CartridgeStatus::getCartridgeCount() {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    return s.cartridges_.size();
}

QColor CartridgeStatus::getCartridgeColor(int i) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    if (i < 0 || i >= s.cartridges_.size()) return kDefaultColor;
    const QString& printerColor = s.cartridges_[i].color;
    // A cartridge the printer gave no colour shows the default even with the user's colours on.
    if (printerColor.isEmpty()) return kDefaultColor;
    // Takes the same mutex again from this thread, which the recursive mutex allows.
    if (s.usingCustomColor_) return getCustomColor(i);
    QColor color = kDefaultColor;
    // If the printer text has fewer than three pieces, the default colour is kept.
    parseColorText(printerColor, color);
    return color;
}

QString CartridgeStatus::getCartridgeColorString(int i) {
    return colorToText(getCartridgeColor(i));
}

QColor CartridgeStatus::getCustomColor(int i) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    QColor color = kDefaultColor;
    if (i < 0 || i >= s.customColors_.size()) return color;
    // An unset custom colour is empty text, which splits into one piece and fails here, so the
    // code falls through to the printer's colour.
    if (parseColorText(s.customColors_[i], color)) return color;
    // No colour of the user's: the printer's colour of that cartridge, if there is one.
    if (i >= s.cartridges_.size()) return kDefaultColor;
    if (parseColorText(s.cartridges_[i].color, color)) return color;
    return kDefaultColor;
}

QString CartridgeStatus::getCustomColorString(int i) { return colorToText(getCustomColor(i)); }

void CartridgeStatus::setCustomColor(int i, const QColor& color) {
    setCustomColorString(i, colorToText(color));
}

void CartridgeStatus::setCustomColorString(int i, const QString& text) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    if (i < 0 || i >= s.customColors_.size()) return;
    s.customColors_[i] = text;
}

bool CartridgeStatus::usingCustomColor() {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    return s.usingCustomColor_;
}

void CartridgeStatus::setUsingCustomColor(bool on) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    s.usingCustomColor_ = on;
}

CartridgeInfo CartridgeStatus::getCartridgeInfo(int i) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    if (i < 0 || i >= s.cartridges_.size()) return CartridgeInfo();
    return s.cartridges_[i];
}

QList<CartridgeInfo> CartridgeStatus::getCartridgeList() {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    // Qt's shared copy is safe here: a later change by the writer detaches its own list.
    return s.cartridges_;
}

void CartridgeStatus::setCartridgeInfo(int i, const CartridgeInfo& info) {
    CartridgeStatus& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    if (i < 0 || i >= s.cartridges_.size()) return;
    s.cartridges_[i] = info;
}

bool CartridgeStatus::isOpenMaterialDetected() {
    std::lock_guard<std::recursive_mutex> lock(mutex());
    // Taking the lock makes this read wait while another thread holds a CartridgeStatusLocker to
    // set the flag and the entries together.
    return currentMachineProfile.openMaterialDetected.load();
}

void CartridgeStatus::setOpenMaterialDetected(bool on) {
    std::lock_guard<std::recursive_mutex> lock(mutex());
    currentMachineProfile.openMaterialDetected.store(on);
}

int CartridgeStatus::remainSteps(const CartridgeInfo& info) {
    // A zero length would divide by zero below, so such an entry shows no filled cells.
    if (info.filaLength == 0) return 0;
    const double length = info.filaLength;
    const double used = info.filaUsed;
    // The numbers come from the printer: keep the percentage inside the int range so that an
    // absurd report cannot overflow the conversion.
    const double percent = std::floor((length - used) * 100 / length + 0.5);
    const double limit = std::numeric_limits<int>::max();
    // The clamp keeps the double-to-int conversion defined for a percentage outside the int range.
    const int wholePercent = static_cast<int>(std::max(-limit, std::min(limit, percent)));
    // Rounds to tenths half up: 63 gives 6.3 + 0.5 floored to 6, and -50 gives -4.5 floored to -5.
    return static_cast<int>(std::floor(wholePercent / 10.0 + 0.5));
}
