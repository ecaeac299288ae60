// CDeviceText: the text box of a chart object: its text, its look, its box in inches and the lines the
// text is laid out into for that box.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/foundations/array.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/kcx_object.h"
#include "core/foundations/line_desc.h"
#include "core/foundations/text_func_parser.h"
#include "core/styles/text_properties.h"
#include "platform/win/cstring.h"
#include "platform/win/rect.h"

class CDC;
class WrappedLines;

// Measuring happens in screen pixels with the pooled font (its height in points); the box and every
// result are inches. A missing or stale font or colour leaves the context's own in use. Layout
// (PrepareRect, WordWrap) runs whenever the text, the look or the width changes; Draw only draws the
// stored lines. Undo record (type 5): the raw text as a journal string when the text is journaled, the
// look's stream record, u32 line count, each line's own record, then the box's journal data.
class CDeviceText : public CDeviceTextProperties, public BINDING_OBJ, public cKCXobject {
 public:
  // expandFunctions: the "@" functions of the text are expanded; journalText: the raw text is part of
  // the undo record.
  CDeviceText(bool expandFunctions, bool journalText);
  CDeviceText(const CDeviceText& other);
  ~CDeviceText() override = default;

  // Look, box, journal state, the expand flag (the journal-text flag stays), texts, lines, visibility.
  CDeviceText& operator=(const CDeviceText& other);
  CDeviceText& operator=(const CTRect<double>& box);
  CDeviceText& operator=(const BINDING_OBJ& binding);
  CDeviceText& operator=(const CDeviceTextProperties& look);

  // The parser every chart text expands with.
  static CSzFuncParser& FuncParser();

  void SetText(const wchar_t* text);
  const CString& GetText() const { return m_Text; }
  // The raw text itself until an expansion differs from it.
  const CString& GetExpandedText() const { return m_Expanded ? *m_Expanded : m_Text; }
  // Null hides.
  void SetIsVisible(const bool* visible) { m_bIsVisible = visible && *visible; }
  bool GetIsVisible() const { return m_bIsVisible; }
  bool IsAnyDirty() const { return IsDirty(); }
  int32_t LineCount() const;
  // Made from the shared wrap when first asked for after a change: counting needs only LineCount.
  const ARRAY<TEXTOUT::CLineDesc>& GetLines() const { return Lines(); }

  // No lines, the raw text as expanded text, no font or colour, visible. Text and alignment stay.
  void Clear();

  // Without a token: selects the font (the pooled one, else the stock system font), the text colour
  // (when pooled) and transparent background, and answers a token; with one: restores what it saved
  // and answers it, or -1 for an unknown token.
  int PrepareDC(CDC* dc, const int* token) const;

  // Lays the expanded text out in rect's width. Afterwards rect's right and bottom describe the text,
  // widened by the slant of an italic or the weight of a bold font, except that a width within a
  // quarter of the font size of the given one keeps the given right edge. lines receives the layout;
  // answers the number of lines, so that a caller who needs no more than that passes none.
  int WordWrap(CDC* dc, CTRect<double>& rect, ARRAY<TEXTOUT::CLineDesc>* lines) const;
  // Wraps into the own lines (from a zero rectangle when rect is null) and makes the result the box.
  // With maxLines above 1 and more lines than that, the width is multiplied by the line count and the
  // text wrapped once more.
  void PrepareRect(CDC* dc, const CTRect<double>* rect, int maxLines);
  // The box's height over the widest line, placed by the horizontal alignment, 2 pixels larger all round.
  CTRect<double> GetTextRect() const;
  // One blank in the text's font.
  CTSize<double> SpaceSize(CDC* dc) const;
  // The stored lines in the box, the context's origin standing for clip's top-left corner; nothing
  // without clip or when the box does not meet it. page is not used.
  void Draw(CDC* dc, const CRect* page, const CRect* clip);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CDeviceText"; }

 private:
  void Expand();
  // The expanded text laid out in rect's width, rect left as WordWrap describes; the wrap cache bound
  // to dc hands out what it holds and keeps what is measured.
  std::shared_ptr<const WrappedLines> Wrap(CDC* dc, CTRect<double>& rect) const;
  // The expanded text broken into lines for pixels' width on dc; answers the wrapped size in pixels,
  // widened by the slant allowance.
  CSize BreakIntoLines(CDC* dc, CRect pixels, ARRAY<TEXTOUT::CLineDesc>& lines) const;
  void SetWrap(std::shared_ptr<const WrappedLines> wrap);
  // The own lines, brought up to date with the wrap.
  ARRAY<TEXTOUT::CLineDesc>& Lines() const;

  bool m_bIsVisible = true;
  CString m_Text;
  std::optional<CString> m_Expanded;  // only when the expansion differs from the raw text
  bool m_bExpandFunctions;
  bool m_bJournalText;
  std::shared_ptr<const WrappedLines> m_Wrap;  // never changed: copies of the box and the cache share it
  // The wrap as line objects, for drawing and the undo record; stale while m_bLinesMade is false. Most
  // texts take a line or two; longer ones double the room as they grow.
  mutable ARRAY<TEXTOUT::CLineDesc> m_Lines{nullptr, 0, 2, true};
  mutable bool m_bLinesMade = true;
};
