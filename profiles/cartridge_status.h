#pragma once

// The one cartridge state of the process: what the printer last reported about each cartridge
// of the current printer model, the user's own colour per cartridge and the switch that shows
// those colours. The GUI thread reads it on every redraw; the printer state reading writes it
// from its worker thread. One recursive lock guards it: every accessor takes it for its own
// duration, and a caller that must see or change several entries as one step holds a
// CartridgeStatusLocker around its calls. Never hold the lock across network or USB traffic,
// a dialog, a wait or a signal to another thread.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <mutex>

// One cartridge as the printer reports it.
struct CartridgeInfo {
    QString material = QStringLiteral("No Info.");
    QString color = QStringLiteral("230,240,50");  // "red,green,blue" in decimal
    int filaLength = 100;                          // printer's unit
    int filaUsed = 0;                              // same unit
};

class CartridgeStatus {
public:
    // Resets to n default entries; the second entry gets the second default colour. The custom
    // colour list grows to at least n entries and never shrinks; the switch, the custom colours
    // and the open-material flag stay as they are.
    static void initCartridgeInfo(int n);
    // initCartridgeInfo with the extruder count of the current machine profile.
    static void initCartridgeInfoForMachine();

    static int getCartridgeCount();
    // Display colour of cartridge i: the user's colour when the switch is on, else the
    // printer's; the default colour for an unknown cartridge or an empty printer colour.
    static QColor getCartridgeColor(int i);
    static QString getCartridgeColorString(int i);
    // The user's colour of cartridge i, else the printer's colour, else the default.
    static QColor getCustomColor(int i);
    static QString getCustomColorString(int i);
    // Both ignore an index that is not below the length of the custom colour list.
    static void setCustomColor(int i, const QColor& color);
    static void setCustomColorString(int i, const QString& text);

    static bool usingCustomColor();
    static void setUsingCustomColor(bool on);

    // A copy of entry i; a default entry when i is out of range.
    static CartridgeInfo getCartridgeInfo(int i);
    // A copy of all entries taken in one step.
    static QList<CartridgeInfo> getCartridgeList();
    // Replaces entry i; ignored when i is out of range.
    static void setCartridgeInfo(int i, const CartridgeInfo& info);

    // The open-material flag lives in the machine profile (cleared by every reload of it);
    // these read and write that same flag.
    static bool isOpenMaterialDetected();
    static void setOpenMaterialDetected(bool on);

    // Filled cells (0..10) of the remaining-filament bar of one entry. Not clamped: a use above
    // the length gives a negative count and a negative use a count above 10.
    static int remainSteps(const CartridgeInfo& info);

    // The lock itself, for CartridgeStatusLocker.
    static std::recursive_mutex& mutex();

private:
    CartridgeStatus() = default;
    static CartridgeStatus& instance();

    bool usingCustomColor_ = false;
    QList<CartridgeInfo> cartridges_;
    QStringList customColors_;  // empty text: no colour of the user's
    std::recursive_mutex mutex_;
};

// Holds the cartridge state's lock for a group of accessor calls that must be one step.
class CartridgeStatusLocker {
public:
    CartridgeStatusLocker() : lock_(CartridgeStatus::mutex()) {}
    CartridgeStatusLocker(const CartridgeStatusLocker&) = delete;
    CartridgeStatusLocker& operator=(const CartridgeStatusLocker&) = delete;

private:
    std::lock_guard<std::recursive_mutex> lock_;
};

// Reads colour text: split at every comma (empty pieces kept); with three or more pieces,
// pieces 0..2 are red, green and blue in decimal (not a number: 0) and alpha is 255. Returns
// false, leaving color alone, when the text has fewer than three pieces.
bool parseColorText(const QString& text, QColor& color);
// "red,green,blue" in decimal.
QString colorToText(const QColor& color);
