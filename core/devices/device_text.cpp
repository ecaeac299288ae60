// CDeviceText: text, look, layout, measuring and drawing of a text box.
#include "core/devices/device_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "core/devices/convert_pix.h"
#include "core/devices/font_helpers.h"
#include "core/devices/pixel_boxes_private.h"
#include "core/devices/saved_dc_states.h"
#include "core/devices/text_wrap_cache.h"
#include "core/devices/wrapped_lines.h"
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

// A text without a font of its own is measured and drawn in the font every context starts with (the
// one the axis gives its labels), never in whatever font its context was left holding: a layout
// measured on one context and drawn on another would otherwise set glyphs at another font's advances.
constexpr int kFontOfTextWithoutOne = SYSTEM_FONT;

SavedDCStates<TextState>& SavedTextStates() {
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

// The font a wrap is measured in: the pooled one, else the stock one a text without a font takes,
// described into own; null when neither is known.
const LOGFONTW* MeasuringFont(const LOGFONTW* pooled, LOGFONTW& own) {
  if (pooled) return pooled;
  if (::GetObjectW(::GetStockObject(kFontOfTextWithoutOne), sizeof own, &own) == 0) return nullptr;
  return &own;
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
  SetWrap(other.m_Wrap);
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
  SetWrap(nullptr);
  m_Expanded.reset();
  SetFont(nullptr);
  SetColor(nullptr);
  m_bIsVisible = true;
}

int CDeviceText::PrepareDC(CDC* dc, const int* token) const {
  if (token) {
    std::optional<TextState> saved = SavedTextStates().Take(*token);
    if (!saved) return -1;
    dc->SetBkMode(saved->previousMode);
    dc->SetTextColor(saved->previousColor);
    if (saved->previous) dc->SelectObject(saved->previous);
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
  if (!state.made) state.previous = static_cast<CFont*>(dc->SelectStockObject(kFontOfTextWithoutOne));
  if (const COLORREF* color = GetColor()) dc->SetTextColor(*color);
  dc->SetBkMode(TRANSPARENT);
  return SavedTextStates().Push(std::move(state));
}

CSize CDeviceText::BreakIntoLines(CDC* dc, CRect pixels, ARRAY<CLineDesc>& lines) const {
  const PreparedDC<CDeviceText> prepared(*this, dc);
  lines.Clear();
  const CString& text = GetExpandedText();
  TEXTOUT::BreakTextIntoLines(dc, text, text.GetLength(), pixels, true, &lines);
  return CSize(pixels.Width() + SlantAllowance(GetFont(), lines), pixels.Height());
}

std::shared_ptr<const WrappedLines> CDeviceText::Wrap(CDC* dc, CTRect<double>& rect) const {
  const CTRect<double> given = rect;
  const CRect pixels = ConvertPix::InchToPix(rect, dc);
  const LOGFONTW* font = GetFont();
  TextWrapCache* cache = TextWrapCache::For(dc);
  LOGFONTW own;
  const LOGFONTW* measuring = cache ? MeasuringFont(font, own) : nullptr;
  if (!measuring) cache = nullptr;
  const CString& text = GetExpandedText();
  const TextWrapCache::Wrapped* known =
      cache ? cache->Find(*measuring, std::wstring_view(text.GetString(), static_cast<size_t>(text.GetLength())),
                          pixels.Width())
            : nullptr;
  TextWrapCache::Wrapped wrapped;
  if (known) {
    wrapped = *known;
  } else {
    // Measured into line objects kept for the next measuring, then packed.
    thread_local ARRAY<CLineDesc> laidOut;
    wrapped.size = BreakIntoLines(dc, pixels, laidOut);
    wrapped.lines = std::make_shared<const WrappedLines>(laidOut);
    if (cache) {
      // Lines that needed no widening are what some narrower boxes get too; one line running to the
      // text's end is what every wider box gets as well.
      const int width = pixels.Width();
      const bool widened = wrapped.size.cx - SlantAllowance(font, laidOut) > width;
      const int narrowest =
          widened ? width : TEXTOUT::NarrowestWidthForSameLines(dc, text, text.GetLength(), laidOut);
      const bool oneLine = laidOut.Length() == 1 && laidOut[0].m_nLast == text.GetLength() - 1;
      const int widest = !widened && oneLine ? std::numeric_limits<int>::max() : width;
      wrapped.lines = cache->Store(wrapped, narrowest, widest);
    }
  }
  rect.bottom = rect.top + ConvertPix::PixToInch(double(wrapped.size.cy), dc, ConvertPix::AXIS_Y);
  rect.right = rect.left + ConvertPix::PixToInch(double(wrapped.size.cx), dc, ConvertPix::AXIS_X);
  // A box a little wider than its text keeps its width, so nearly equal texts line up. The sign of a
  // font height only chooses cell or character height; the size is its magnitude.
  const double snap = ConvertPix::PointToInch(font ? std::abs(double(font->lfHeight)) : 8.0) * 0.25;
  if (std::abs(rect.Width() - given.Width()) < snap) rect.right = given.right;
  return std::move(wrapped.lines);
}

int CDeviceText::WordWrap(CDC* dc, CTRect<double>& rect, ARRAY<CLineDesc>* lines) const {
  const std::shared_ptr<const WrappedLines> wrapped = Wrap(dc, rect);
  if (lines) wrapped->CopyTo(*lines);
  return wrapped->Count();
}

int32_t CDeviceText::LineCount() const { return m_Wrap ? m_Wrap->Count() : 0; }

void CDeviceText::SetWrap(std::shared_ptr<const WrappedLines> wrap) {
  // The same wrap again leaves the lines already made standing.
  if (wrap == m_Wrap) return;
  m_Wrap = std::move(wrap);
  m_bLinesMade = false;
}

ARRAY<CLineDesc>& CDeviceText::Lines() const {
  if (!m_bLinesMade) {
    if (m_Wrap)
      m_Wrap->CopyTo(m_Lines);
    else
      m_Lines.Clear();
    m_bLinesMade = true;
  }
  return m_Lines;
}

void CDeviceText::PrepareRect(CDC* dc, const CTRect<double>* rect, int maxLines) {
  CTRect<double> box = rect ? *rect : CTRect<double>();
  SetWrap(Wrap(dc, box));
  if (maxLines > 1 && LineCount() > maxLines) {
    box.right = box.left + box.Width() * LineCount();
    box.bottom = box.top;
    SetWrap(Wrap(dc, box));
  }
  AbsSize(box);
}

CTRect<double> CDeviceText::GetTextRect() const {
  static const CTSize<double> margin = ConvertPix::PixToInch(CSize(2, 2), nullptr);
  const double w = ConvertPix::PixToInch(double(m_Wrap ? m_Wrap->Widest() : 0), nullptr, ConvertPix::AXIS_X);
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
  LOGFONTW own;
  const LOGFONTW* measuring = cache ? MeasuringFont(GetFont(), own) : nullptr;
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
  TEXTOUT::DrawTextLines(dc, GetExpandedText(), &box, &shiftedClip, alignment ? *alignment : DIR_CENTRE, &Lines());
}
