// Font and pen helpers that keep font sizes in points, and the font and colour choice dialogs.
#pragma once

#include "platform/win/logfont.h"
#include "platform/win/types.h"

class CDC;
class CFont;
class CPen;

// Font descriptions in the data model hold their height and width in points; they become pixels of the
// screen's resolution only to make GDI fonts. The CDC arguments are not used for the resolution.

// Equal as fonts: weight 0 counts as 400 and face names are compared without regard to case.
bool CompareFont(LOGFONTW a, LOGFONTW b);
// Copies **source into **target and answers *target; null when any of the pointers is null.
LOGFONTW* CopyFont(LOGFONTW** target, LOGFONTW** source);
void PointsToPixels(LOGFONTW& font, CDC* dc);
void PixelsToPoints(LOGFONTW& font, CDC* dc);
// A GDI font from a description in points, attached to font; answers the attach result.
BOOL CreateFontIndirectW(CDC* dc, const LOGFONTW& pointsFont, CFont* font);
// The same as a new font, which the caller owns; null without a description or when no font is made.
CFont* CreateFontIndirectW(CDC* dc, const LOGFONTW* pointsFont);
// Answers the font selected before.
CFont* SelectFont(CDC* dc, CFont* font);
// The font dialog (screen fonts, effects) on the description, and on the colour when one is given; on
// OK both take the choice (the description in points again), on Cancel both stay. True on OK.
bool GetFontFromDialog(LOGFONTW& pointsFont, COLORREF* color);
// The colour dialog on the colour, which becomes the choice on OK and stays on Cancel. True on OK.
bool SelectColor(COLORREF& color);
// Attaches a pen of that style, width and colour; the context is not used.
BOOL CreatePen(CPen& pen, CDC* dc, int style, int width, COLORREF color);

// With a description in points: selects a font made from it into the context as the one temporary font
// of the process, remembering the font it replaces, and answers that font; the description is left as
// it was. With null: selects the remembered font again, deletes the temporary one and answers the font
// that was selected. Calls pair up; user-interface thread only.
CFont* SelectTemporaryFont(CDC* dc, const LOGFONTW* pointsFont);
// On a printing context the pen is made again with its width multiplied (each axis at least 1) by the
// printer's resolution over the screen's (or over the output context's, for a preview whose output and
// attribute contexts differ); then it is selected. Answers the pen selected before.
CPen* SelectScaledPen(CDC* dc, CPen* pen);
