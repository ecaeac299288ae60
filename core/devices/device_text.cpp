// CDeviceText: text, look, layout, measuring and drawing of a text box.
#include "core/devices/device_text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>

#include "core/devices/convert_pix.h"
#include "core/devices/font_helpers.h"
#include "core/devices/pixel_boxes_private.h"
#include "core/devices/saved_dc_states.h"
#include "core/devices/text_wrap_cache.h"
#include "core/foundations/library_globals.h"
#include "core/foundations/text_layout.h"
#include "platform/gdi/dc.h"

using TEXTOUT::CLineDesc;

namespace {

struct TextState {
  std::unique_ptr<CFont> made;  // the font made for this preparation, when one was
  CFont* previous = nullptr;
  COLORREF previousColor = 0;
  int previousMode = 0;
};

SavedDCStates<TextState>& SavedStates() {
  static SavedDCStates<TextState> states;
  return states;
}

// Pixels the last character of the first line leans or thickens past its advance: all of it for an
// italic font, a quarter for a bold one.
int SlantAllowance(const LOGFONTW* font, const ARRAY<CLineDesc>& lines) {
  if (!font || lines.Length() == 0) return 0;
  const CLineDesc& first = lines[0];
  if (first.m_nLast < first.m_nFirst || first.m_Widths.empty()) return 0;
  const int width = first.m_Widths.back();
  if (font->lfItalic) return width;
  if (font->lfWeight >= 700) return width / 4;
  return 0;
}

// The font a wrap is measured in: the pooled one, else the context's own.
std::optional<LOGFONTW> MeasuringFont(const LOGFONTW* pooled, CDC* dc) {
  if (pooled) return *pooled;
  const CFont* current = dc ? dc->GetCurrentFont() : nullptr;
  LOGFONTW font{};
  if (!current || current->GetObject(sizeof font, &font) == 0) return std::nullopt;
  return font;
}

int WidestLine(const ARRAY<CLineDesc>& lines) {
  int widest = 0;
  for (int32_t i = 0; i < lines.Length(); ++i)
    widest = std::max(widest, std::accumulate(lines[i].m_Widths.begin(), lines[i].m_Widths.end(), 0));
  return widest;
}

}  // namespace

CDeviceText::CDeviceText(bool expandFunctions, bool journalText)
    : cKCXobject(KcxTypes::KCX_CDeviceText, true), m_bExpandFunctions(expandFunctions), m_bJournalText(journalText) {}

CDeviceText::CDeviceText(const CDeviceText& other)
    : CDeviceTextProperties(), BINDING_OBJ(), cKCXobject(KcxTypes::KCX_CDeviceText, true),
      m_bExpandFunctions(other.m_bExpandFunctions), m_bJournalText(other.m_bJournalText) {
  *this = other;
}

CDeviceText& CDeviceText::operator=(const CDeviceText& other) {
  if (this == &other) return *this;
  CDeviceTextProperties::operator=(other);
  BINDING_OBJ::operator=(other);
  cKCXobject::operator=(other);
  m_bExpandFunctions = other.m_bExpandFunctions;
  m_Text = other.m_Text;
  m_Expanded = other.m_Expanded;
  m_Lines.Clear();
  for (int32_t i = 0; i < other.m_Lines.Length(); ++i) m_Lines.Insert(other.m_Lines[i]);
  m_bIsVisible = other.m_bIsVisible;
  return *this;
}

CDeviceText& CDeviceText::operator=(const CTRect<double>& box) {
  BINDING_OBJ::operator=(box);
  return *this;
}

CDeviceText& CDeviceText::operator=(const BINDING_OBJ& binding) {
  BINDING_OBJ::operator=(binding);
  return *this;
}

CDeviceText& CDeviceText::operator=(const CDeviceTextProperties& look) {
  CDeviceTextProperties::operator=(look);
  return *this;
}

CSzFuncParser& CDeviceText::FuncParser() { return ChartTextFuncParser(); }

void CDeviceText::SetText(const wchar_t* text) {
  m_Text = CString(text ? text : L"");
  Expand();
}

void CDeviceText::Expand() {
  m_Expanded.reset();
  if (!m_bExpandFunctions || m_Text.IsEmpty()) return;
  CString expanded = FuncParser().Expand(m_Text);
  if (!(expanded == m_Text)) m_Expanded = std::move(expanded);
}

void CDeviceText::Clear() {
  m_Lines.Clear();
  m_Expanded.reset();
  SetFont(nullptr);
  SetColor(nullptr);
  m_bIsVisible = true;
}

int CDeviceText::PrepareDC(CDC* dc, const int* token) const {
  if (token) {
    std::optional<TextState> saved = SavedStates().Take(*token);
    if (!saved) return -1;
    dc->SetBkMode(saved->previousMode);
    dc->SetTextColor(saved->previousColor);
    if (saved->made && saved->previous) dc->SelectObject(saved->previous);
    return *token;
  }
  TextState state;
  state.previousColor = dc->GetTextColor();
  state.previousMode = dc->GetBkMode();
  if (const LOGFONTW* font = GetFont()) {
    LOGFONTW copy = *font;
    copy.lfCharSet = DEFAULT_CHARSET;
    state.made.reset(CreateFontIndirectW(dc, &copy));
    if (state.made) state.previous = dc->SelectObject(state.made.get());
  }
  if (const COLORREF* color = GetColor()) dc->SetTextColor(*color);
  dc->SetBkMode(TRANSPARENT);
  return SavedStates().Push(std::move(state));
}

CSize CDeviceText::BreakIntoLines(CDC* dc, CRect pixels, ARRAY<CLineDesc>& lines) const {
  const PreparedDC<CDeviceText> prepared(*this, dc);
  lines.Clear();
  const CString& text = GetExpandedText();
  TEXTOUT::BreakTextIntoLines(dc, text, text.GetLength(), pixels, true, &lines);
  return CSize(pixels.Width() + SlantAllowance(GetFont(), lines), pixels.Height());
}

int CDeviceText::WordWrap(CDC* dc, CTRect<double>& rect, ARRAY<CLineDesc>* lines) const {
  const CTRect<double> given = rect;
  const CRect pixels = ConvertPix::InchToPix(rect, dc);
  // The allowance is judged on the lines just laid out, so a caller's own array gets it right too.
  ARRAY<CLineDesc> scratch;
  ARRAY<CLineDesc>& laidOut = lines ? *lines : scratch;
  const LOGFONTW* font = GetFont();
  TextWrapCache* cache = TextWrapCache::For(dc);
  const std::optional<LOGFONTW> measuring = cache ? MeasuringFont(font, dc) : std::nullopt;
  if (!measuring) cache = nullptr;
  const CString& text = GetExpandedText();
  CSize size;
  int count = 0;
  if (const TextWrapCache::Wrapped* known =
          cache ? cache->Find(*measuring, std::wstring_view(text.GetString(), static_cast<size_t>(text.GetLength())),
                              pixels.Width())
                : nullptr) {
    laidOut.Clear();
    if (lines)
      for (const CLineDesc& line : known->lines) laidOut.Insert(line);
    size = known->size;
    count = static_cast<int>(known->lines.size());
  } else {
    size = BreakIntoLines(dc, pixels, laidOut);
    if (cache) {
      TextWrapCache::Wrapped wrapped{{}, size};
      wrapped.lines.reserve(static_cast<size_t>(laidOut.Length()));
      for (int32_t i = 0; i < laidOut.Length(); ++i) wrapped.lines.push_back(laidOut[i]);
      // One line running to the text's end that needed no widening is what any wider box gets too.
      const bool sameWhenWider = laidOut.Length() == 1 && laidOut[0].m_nLast == text.GetLength() - 1 &&
                                 size.cx - SlantAllowance(font, laidOut) <= pixels.Width();
      cache->Store(std::move(wrapped), sameWhenWider);
    }
    count = laidOut.Length();
  }
  rect.bottom = rect.top + ConvertPix::PixToInch(double(size.cy), dc, ConvertPix::AXIS_Y);
  rect.right = rect.left + ConvertPix::PixToInch(double(size.cx), dc, ConvertPix::AXIS_X);
  // A box a little wider than its text keeps its width, so nearly equal texts line up. The sign of a
  // font height only chooses cell or character height; the size is its magnitude.
  const double snap = ConvertPix::PointToInch(font ? std::abs(double(font->lfHeight)) : 8.0) * 0.25;
  if (std::abs(rect.Width() - given.Width()) < snap) rect.right = given.right;
  return count;
}

void CDeviceText::PrepareRect(CDC* dc, const CTRect<double>* rect, int maxLines) {
  CTRect<double> box = rect ? *rect : CTRect<double>();
  WordWrap(dc, box, &m_Lines);
  if (maxLines > 1 && m_Lines.Length() > maxLines) {
    box.right = box.left + box.Width() * m_Lines.Length();
    box.bottom = box.top;
    WordWrap(dc, box, &m_Lines);
  }
  AbsSize(box);
}

CTRect<double> CDeviceText::GetTextRect() const {
  static const CTSize<double> margin = ConvertPix::PixToInch(CSize(2, 2), nullptr);
  const double w = ConvertPix::PixToInch(double(WidestLine(m_Lines)), nullptr, ConvertPix::AXIS_X);
  const DIRECTION* alignment = GetAlignment();
  const uint32_t bits = alignment ? *alignment : 0;
  double left = this->left + (Width() - w) * 0.5;
  if (bits & DIR_LEFT)
    left = this->left;
  else if (bits & DIR_RIGHT)
    left = this->right - w;
  CTRect<double> covered(left, top, left + w, bottom);
  covered.InflateRect(margin.cx, margin.cy);
  return covered;
}

CTSize<double> CDeviceText::SpaceSize(CDC* dc) const {
  auto measure = [&] {
    const PreparedDC<CDeviceText> prepared(*this, dc);
    return dc->GetTextExtent(L" ", 1);
  };
  TextWrapCache* cache = TextWrapCache::For(dc);
  const std::optional<LOGFONTW> measuring = cache ? MeasuringFont(GetFont(), dc) : std::nullopt;
  const CSize blank = measuring ? cache->Blank(*measuring, measure) : measure();
  return CTSize<double>(ConvertPix::PixToInch(double(blank.cx), dc, ConvertPix::AXIS_X),
                        ConvertPix::PixToInch(double(blank.cy), dc, ConvertPix::AXIS_Y));
}

void CDeviceText::Draw(CDC* dc, const CRect*, const CRect* clip) {
  if (!clip) return;
  CRect box = ConvertPix::InchToPix(static_cast<const CTRect<double>&>(*this), dc);
  if (!MeetsClip(box, *clip)) return;
  const PreparedDC<CDeviceText> prepared(*this, dc);
  CRect shiftedClip = *clip;
  box.OffsetRect(-clip->left, -clip->top);
  shiftedClip.OffsetRect(-clip->left, -clip->top);
  const DIRECTION* alignment = GetAlignment();
  TEXTOUT::DrawTextLines(dc, GetExpandedText(), &box, &shiftedClip, alignment ? *alignment : DIR_CENTRE, &m_Lines);
}
