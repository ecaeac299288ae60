// How a form title bar looks: where its button sits and the painting of its frame, button, arrow and
// turned caption, on any device context (the window's own, or a picture).
#pragma once

#include "platform/gdi/dc.h"
#include "platform/win/logfont.h"

// Sides of a pane where a title bar sits, and toward which a pane collapses.
inline constexpr int kFormSideTopBar = 1, kFormSideBottomBar = 2, kFormSideLeftBar = 4, kFormSideRightBar = 8;

struct FormTitleLook {
  CString text;
  LOGFONTW font{};  // unturned; the side turns it
  int side = kFormSideTopBar;
  bool expanded = true;
  bool highlight = false;
};

// The button square in client pixels: its side the smaller of the client's width and height less 4.
CRect FormTitleButtonRect(const CRect& client, int side);
// Paints the whole client rectangle.
void PaintFormTitle(CDC& dc, const CRect& client, const FormTitleLook& look);
