// TEXTOUT: breaking a text into lines for a rectangle's width, and drawing laid-out lines in a rectangle.
#pragma once

#include "core/foundations/array.h"
#include "core/foundations/line_desc.h"
#include "platform/gdi/dc.h"

namespace TEXTOUT {

// Alignment bits of DrawTextLines: neither vertical bit centres vertically, neither horizontal bit
// centres each line.
inline constexpr UINT kAlignTop = 1;
inline constexpr UINT kAlignBottom = 2;
inline constexpr UINT kAlignLeft = 4;
inline constexpr UINT kAlignRight = 8;

// Breaks text[0, length) into lines no wider than rect (logical units, measured at a scale of 1:1) and
// fills lines when given. On return rect's right is left + the widest line and its bottom top + the
// lines' height; a word wider than rect widens it and the breaking starts over. Without wordWrap the
// text's first line is laid out alone and rect widens until it fits. Returns the number of lines.
// Layout runs on the user-interface thread; it keeps no state between calls.
int BreakTextIntoLines(CDC* dc, const wchar_t* text, int length, CRect& rect, bool wordWrap,
                       ARRAY<CLineDesc>* lines);

// For the lines BreakTextIntoLines broke text[0, length) into on dc for a width with word wrap and
// without widening (no line wider than that width): the narrowest width from which up to that one every
// width gives exactly these lines. INT_MAX when the lines cannot show it: a word cut between two
// characters, a line whose last character has no width, advances measured on another output context.
int NarrowestWidthForSameLines(CDC* dc, const wchar_t* text, int length, const ARRAY<CLineDesc>& lines);

// Draws lines of text in box by the alignment bits. Drawing is clipped to box (to its part within clip,
// when clip is given) when that lies inside the output context's clip box; the clip regions are
// restored afterwards. Nothing happens for an empty list.
void DrawTextLines(CDC* dc, const wchar_t* text, const CRect* box, const CRect* clip, UINT flags,
                   ARRAY<CLineDesc>* lines);

// The next line of text[start, count) within maximumExtent, measured on the attribute context. Leading
// whitespace is skipped (start moves to the line's first character) and the line's length returned, with
// its size. Only whitespace left: minus the number skipped, size (0, 0), start unchanged. A word longer
// than the extent gives a line one character wider than the extent (exclusive: cut at the extent).
int FitTextToWidth(CDC* dc, const wchar_t* text, int count, int& start, int maximumExtent, SIZE* size,
                   bool exclusive);

}  // namespace TEXTOUT
