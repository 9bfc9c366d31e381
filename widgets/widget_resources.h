#pragma once

// Registers the interface images (":/tavinP/Resources/..."). They are compiled into this static
// library, so nothing registers them by itself: the program entry and every test program that
// shows a widget of this library call this once, after the application object exists.
void initWidgetResources();
