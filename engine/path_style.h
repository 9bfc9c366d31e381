#pragma once

// How one kind of path is printed. The engine fills one record per feature and cartridge when
// it takes the settings; the layer planner keeps pointers to them while it plans a layer, so
// the records must not move during a layer.
struct PathStyle {
    PathStyle() = default;
    PathStyle(int speed, int lineWidth, const char* name, bool spiralize = false)
        : speed(speed), lineWidth(lineWidth), name(name), spiralize(spiralize) {}

    int speed = 0;               // mm/s
    int lineWidth = 0;           // µm; 0 for travel
    const char* name = "";       // the ";TYPE:" text and the preview's colour key
    bool spiralize = false;
};
