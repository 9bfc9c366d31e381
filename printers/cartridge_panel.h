#pragma once

// The cartridge status panel of the main window: one row per cartridge in the window's frame
// "frame_filaInfo", either a ten-cell bar of the remaining filament in the cartridge's display
// colour followed by the material name, the open-material icon followed by the material name,
// or a state text alone ("No Info.", "Finding.."). The panel keeps no data of its own; the
// window's slots deleteFilaInfo, addFilaInfo and refreshFilaInfo call these. GUI thread only.

#include <QString>

class QFrame;

namespace cartridgepanel {

// Deletes every child of the frame, the rows and the old layout alike, and gives the frame a new
// vertical layout "vertical_filaInfo" with spacing 2 and no margins.
void deleteFilaInfo(QFrame* frame);

// Appends the row of cartridge idx ("filaRemains_" + idx): cells j < filaRemainCnt are filled
// in the colour text rgb. A state text ("No Info.", "Finding..") is the row's only content;
// while the printer reports open material every other row shows the icon instead of the bar.
void addFilaInfo(QFrame* frame, int idx, int filaRemainCnt, const QString& rgb,
                 const QString& material);

// Rebuilds the rows from the global cartridge state in the display colours. An empty cartridge
// list leaves the panel untouched and returns false; true when the panel was rebuilt.
bool refreshFilaInfo(QFrame* frame);

}  // namespace cartridgepanel
