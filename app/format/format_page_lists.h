// What the fill and shadow pages do alike with their tile lists: square tiles fitted to the list, and
// a list's selected tile or a picture drawn into the page's preview.
#pragma once

#include <cstdint>

#include "platform/win/rect.h"

class CCustomListCtrl;
class CParentPaintWnd;
class CWnd;
class CDC;
class CDeviceImage;
class CImageListCtrl;

// The preview takes the place, id and look of the page's preview static: a window of the preview's
// own, which the page paints, rather than the template's, whose paints the page would never hear.
void TakeOverPreview(CParentPaintWnd& preview, CWnd& page, int id);
// Square tiles whose side is the list's width in inches divided by 3.2.
void SizeListTiles(CCustomListCtrl& list);
// The list's selected tile stretched over the rectangle; nothing when none is selected.
void PaintSelectedTile(CImageListCtrl& list, CDC* dc, const CRect& rect);
// The picture as large as fits the rectangle with its proportions kept, centred, faded by the level.
void PaintFittedPicture(CDeviceImage& picture, CDC* dc, const CRect& rect, uint8_t fade);
