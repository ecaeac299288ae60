// Where the parts of a chart list tile lie: thumbnail frame and picture, name line, number and
// selection frame, all from the tile's rectangle and the size of "99" in the list's font.
#pragma once

#include "platform/win/rect.h"

class CDC;

struct ChartTileLayout {
  CRect frame;      // the 2-pixel frame round the thumbnail
  CRect picture;    // the thumbnail, 2 pixels inside the frame
  CRect name;       // the chart's name, under the frame
  CRect selection;  // the selection mark
  int numberRight;  // the number ends here, left of the frame
};

ChartTileLayout LayOutChartTile(const CRect& tile, CSize digits);

// The size of "99" in the chart list's font on dc (a screen DC of its own when null); zero when no DC
// can be had.
CSize ChartListDigitsExtent(CDC* dc = nullptr);
// The list's font (not owned).
void SelectChartListFont(CDC& dc);
