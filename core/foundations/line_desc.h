// TEXTOUT::CLineDesc: one laid-out line of a text, with the advance width of each of its characters.
#pragma once

#include <cstdint>
#include <vector>

#include "core/foundations/kcx_object.h"
#include "platform/gdi/dc.h"

namespace TEXTOUT {

// Positions and widths are integers in the logical units of the device context. A line is measured once,
// on the attribute context's resolution, and drawn from its stored advances, so it breaks and aligns the
// same on screen, in preview and on paper. The text is not kept: every call that needs it is given the
// text the line was laid out from.
class CLineDesc : public cKCXobject {
 public:
  CLineDesc();
  // A new journal identity with a copy of the source's layout.
  CLineDesc(const CLineDesc& other);
  // The layout only (five numbers and the widths); the journal identity stays.
  CLineDesc& operator=(const CLineDesc& other);
  ~CLineDesc() override = default;

  // Body: resolution, width, first, last, last - first + 1 widths, height (i32 each).
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // Opens its record itself. A record whose width count does not match what it holds is abandoned
  // (false) and the line keeps its layout.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CLineDesc"; }

  // Lays text[first .. last] out: the attribute context's resolution, the advances and the height
  // measured on the output context within width. Characters beyond width keep an advance of 0.
  void Measure(CDC* dc, const wchar_t* text, int first, int last, int width);
  // The same from the output context's cumulative extents of exactly these characters and their height,
  // when the caller has measured them already.
  void Measure(CDC* dc, int first, int last, int width, const INT* extents, int height);
  int GetWidth() const;
  int GetHeight() const { return m_nHeight; }
  // Fits widths (a copy of the stored advances, last - first + 1 of them) to the output context: no
  // character is wider than there, and the width lost is given back where the attribute context's own
  // width of a character differs from the stored one.
  void AdjustWidthsForOutput(CDC* dc, const wchar_t* text, int32_t* widths) const;
  // Draws the line with its left edge at x and its top at y, starting at the character that crosses
  // the clip box's left edge; at most two text calls.
  void Draw(CDC* dc, const wchar_t* text, int x, int y) const;

  int32_t m_nResolution = 0;  // LOGPIXELSX of the attribute context when laid out
  int32_t m_nWidth = 0;       // the extent the line was laid out for
  int32_t m_nHeight = 0;      // on the output context
  int32_t m_nFirst = 0;       // index of the first character in the text
  int32_t m_nLast = 0;        // index of the last character (inclusive)
  std::vector<int32_t> m_Widths;  // last - first + 1 advances once measured; empty for a new line
};

}  // namespace TEXTOUT
