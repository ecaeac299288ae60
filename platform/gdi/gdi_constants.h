// The numeric constants of the GDI interface, with the values stored documents and callers rely on.
#pragma once

#include "platform/win/types.h"

// Region results, as CombineRgn, SelectClipRgn and GetClipBox answer them.
inline constexpr int ERROR = 0;
// The results rise with complexity from 0, so a test for "at most NULLREGION" catches both a
// failure and an empty region.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_ERROR = ERROR;

// Region combine modes.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
// The first source minus the second: unlike the three modes above, swapping the sources changes
// the result.
inline constexpr int RGN_DIFF = 4;
// Takes the first source alone, which is why CRgn::CopyRgn can pass null as the second.
inline constexpr int RGN_COPY = 5;

// Polygon fill modes.
inline constexpr int ALTERNATE = 1;
// Fills wherever the outline's winding count is not zero, while ALTERNATE fills between odd and
// even crossings; the middle of a five-pointed star drawn in one stroke is filled here and left
// open there.
inline constexpr int WINDING = 2;

// Mapping modes.
inline constexpr int MM_TEXT = 1;
// In this mode and the next four, y grows upward, the reverse of MM_TEXT. One inch is 254 units
// here, then 2540, 100, 1000 and 1440.
inline constexpr int MM_LOMETRIC = 2;   // 0.1 mm
inline constexpr int MM_HIMETRIC = 3;   // 0.01 mm
inline constexpr int MM_LOENGLISH = 4;  // 0.01 inch
inline constexpr int MM_HIENGLISH = 5;  // 0.001 inch
inline constexpr int MM_TWIPS = 6;      // 1/1440 inch
inline constexpr int MM_ANISOTROPIC = 8;

// Raster operations: how a pen or a shape's brush combines with the pixels under it (SetROP2).
inline constexpr int R2_NOT = 6;
// Each code is a truth table plus one, its bits indexed by pen * 2 + pixel. XOR sets bits 1 and 2,
// which is 6, hence 7. Drawing the same shape twice in this mode restores the pixels.
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_COPYPEN = 13;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Stretch modes.
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;

// Pen styles.
inline constexpr UINT PS_SOLID = 0;
inline constexpr UINT PS_DASH = 1;
inline constexpr UINT PS_DOT = 2;
inline constexpr UINT PS_DASHDOT = 3;
inline constexpr UINT PS_DASHDOTDOT = 4;
inline constexpr UINT PS_NULL = 5;
inline constexpr UINT PS_INSIDEFRAME = 6;
// Keeps the low four bits of a pen style, so the style must be masked out before it is compared
// with a value above.
inline constexpr UINT PS_STYLE_MASK = 0x0000000F;

// Brush styles and hatches.
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
// The same number as NULL_BRUSH, so one switch cannot have a case for both.
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
// Pens continue the brushes' numbering because GetStockObject takes brushes, pens, fonts and the
// palette through one index.
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_PALETTE = 15;  // the 20 colours every context starts with
inline constexpr int DEFAULT_GUI_FONT = 17;

// Object types, as GetCurrentObject takes them.
inline constexpr UINT OBJ_PEN = 1;
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_DC = 3;
inline constexpr UINT OBJ_PAL = 5;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;
inline constexpr UINT OBJ_REGION = 8;
inline constexpr UINT OBJ_MEMDC = 10;

// Device capabilities.
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
// Colour depth is this times PLANES, so neither value is enough alone.
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
// Answers to TECHNOLOGY, not DrawText formats, although they share the DT_ prefix: this one equals
// DT_CENTER.
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

// Font weights, character sets and pitch and family.
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_LIGHT = 300;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_HEAVY = 900;
// Zero, so a cleared LOGFONTW asks for this set and not for DEFAULT_CHARSET, which has to be
// stored explicitly.
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_STROKE_PRECIS = 2;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
// Families sit in the high four bits and pitches in the low ones, so the two are joined with OR:
// FF_SWISS with VARIABLE_PITCH is 0x22.
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;

// Text alignment.
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
// Contains the bit of TA_RIGHT, so testing that bit alone takes centred text for right-aligned;
// mask with 6 and compare.
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
// Contains the bit of TA_BOTTOM in the same way: 24 & 8 is not zero, so mask with 24 and compare.
inline constexpr UINT TA_BASELINE = 24;

// ExtTextOut options.
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats.
inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
// Takes effect together with DT_SINGLELINE, as does DT_BOTTOM.
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_EXTERNALLEADING = 0x00000200;
// Measures and changes the caller's rectangle instead of drawing.
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;
inline constexpr UINT DT_EDITCONTROL = 0x00002000;
inline constexpr UINT DT_END_ELLIPSIS = 0x00008000;
