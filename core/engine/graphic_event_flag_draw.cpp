// CGFlagEvent drawn: its two cells, the attachment icons, the event icon, and a shadow of its own.
#include "core/devices/convert_pix.h"
#include "core/engine/graphic_event_flag.h"
#include "core/styles/shadow.h"

void CGFlagEvent::DrawCells(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible) {
  m_Head.Draw(dc, redraw, visible);
  m_Body.Draw(dc, redraw, visible);
  GetDocList().Draw(dc, redraw, visible, DIR_RIGHT);
  CRect page = ConvertPix::InchToPix(redraw, dc), clip = ConvertPix::InchToPix(visible, dc);
  GetIcon().Draw(dc, &page, &clip);
}

void CGFlagEvent::DrawShadow(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible) const {
  CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT).Draw(dc, *this, redraw, visible);
}
