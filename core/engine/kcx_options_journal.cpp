// CKcxOptions' undo record.
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "core/engine/kcx_options.h"
#include "core/foundations/journal_guard.h"

// Record body, after the head (type 11); every pooled member (the fonts, the 7 colours, box type, event
// pen, caption type and header background) goes as u8 1 and its value, or as u8 0 alone when unset, so
// that an unset member comes back unset:
//   four fonts, header, footer, body, tic: each the 28 bytes of the LOGFONTW's numeric fields
//     (5 x i32 height, width, escapement, orientation, weight; 8 x u8 italic to pitch and family), then
//     the face name as a journal string (UTF-8, so every face comes back exactly)
//   7 x u32 colours: header, footer and body font, event border, event fill, chart background, tic font
//   i32 event box type; event pen (CPenStyle record); i32 caption type; header background (CFillStyle
//   record); header text, footer text (journal strings)
//   u8 u8 date-range flags; 10 bytes range start, 10 bytes range end (BIGDATE); i32 i32 date-range
//   values; u8 grid lines; u8 borders; u8 option flag; i32 years per tic; i32 option value; u32 chart bar
//   font, fill and line colours
// The icon's border colour, box type and pen are not part of it.

namespace {

// Numbers and dates go as their bytes; flags as one byte; texts as journal strings; fonts as above.
template <class T>
concept RawValue = std::is_arithmetic_v<T> || std::is_same_v<T, BIGDATE>;

struct JournalWriter {
  cKCXobject& owner;

  template <RawValue T>
  bool operator()(const T& value) const {
    return cKCXobject::journal()->Write(&value, sizeof value, 1) == 1;
  }
  bool operator()(const bool& flag) const { return (*this)(uint8_t{flag}); }
  bool operator()(const CString& text) const { return owner.writeString(text); }
  bool operator()(const CPenStyle& pen) const { return JournalWriteRecord(pen); }
  bool operator()(const CFillStyle& fill) const { return JournalWriteRecord(fill); }
  template <class T>
  bool operator()(const std::optional<T>& pooled) const {
    if (!(*this)(uint8_t{pooled.has_value()})) return false;
    return !pooled || (*this)(*pooled);
  }
  bool operator()(const LOGFONTW& f) const {
    const auto& io = *this;
    return io(f.lfHeight) && io(f.lfWidth) && io(f.lfEscapement) && io(f.lfOrientation) && io(f.lfWeight) &&
           io(f.lfItalic) && io(f.lfUnderline) && io(f.lfStrikeOut) && io(f.lfCharSet) && io(f.lfOutPrecision) &&
           io(f.lfClipPrecision) && io(f.lfQuality) && io(f.lfPitchAndFamily) && io(CString(GetFaceName(f)));
  }
};

struct JournalReader {
  cKCXobject& owner;

  template <RawValue T>
  bool operator()(T& value) const {
    return cKCXobject::journal()->Read(&value, sizeof value, 1) == 1;
  }
  bool operator()(bool& flag) const {
    uint8_t byte = 0;
    if (!(*this)(byte)) return false;
    flag = byte != 0;
    return true;
  }
  bool operator()(CString& text) const { return owner.readCString(text); }
  bool operator()(CPenStyle& pen) const { return JournalReadRecord(pen); }
  bool operator()(CFillStyle& fill) const { return JournalReadRecord(fill); }
  template <class T>
  bool operator()(std::optional<T>& pooled) const {
    uint8_t present = 0;
    if (!(*this)(present)) return false;
    if (!present) {
      pooled.reset();
      return true;
    }
    pooled.emplace();
    return (*this)(*pooled);
  }
  bool operator()(LOGFONTW& f) const {
    const auto& io = *this;
    CString face;
    f = LOGFONTW{};
    if (!(io(f.lfHeight) && io(f.lfWidth) && io(f.lfEscapement) && io(f.lfOrientation) && io(f.lfWeight) &&
          io(f.lfItalic) && io(f.lfUnderline) && io(f.lfStrikeOut) && io(f.lfCharSet) && io(f.lfOutPrecision) &&
          io(f.lfClipPrecision) && io(f.lfQuality) && io(f.lfPitchAndFamily) && io(face)))
      return false;
    SetFaceName(f, face.str());
    return true;
  }
};

// A pooled member's value; none when the member is unset.
template <class T>
std::optional<T> PooledValue(const CAttributePool<T>& pool, const typename CAttributePool<T>::CAttributeID& id) {
  const T* value = pool.Get(id);
  return value ? std::optional<T>(*value) : std::nullopt;
}

// The member names the pool's entry for the value, or nothing when the record holds none.
template <class T, class Stored = T>
void SetPooled(CAttributePool<T>& pool, typename CAttributePool<T>::CAttributeID& id, const std::optional<Stored>& value) {
  id = value ? pool.Add(static_cast<T>(*value)) : typename CAttributePool<T>::CAttributeID();
}

// The record's values, taken from the options or read, and handed to them only once all were read.
struct OptionsRecord {
  std::array<std::optional<LOGFONTW>, 4> fonts{};
  std::array<std::optional<COLORREF>, 7> colours{};
  std::optional<int32_t> boxType;
  std::optional<CPenStyle> pen;
  std::optional<int32_t> captionType;
  std::optional<CFillStyle> headerBackground;
  CString headerText, footerText;
  bool dateRangeFlag1 = false, dateRangeFlag2 = false;
  BIGDATE rangeStart, rangeEnd;
  int32_t dateRangeValue1 = 0, dateRangeValue2 = 0;
  bool showGridlines = false, showBorders = false, optionFlag = false;
  int32_t yearsPerTic = 0, optionValue = 0;
  COLORREF chartBarFont = 0, chartBarFill = 0, chartBarLine = 0;

  static std::array<CFontID*, 4> Fonts(CKcxOptions& o) {
    return {&o.m_HeaderFont, &o.m_FooterFont, &o.m_BodyFont, &o.m_TicFont};
  }
  static std::array<CColorID*, 7> Colours(CKcxOptions& o) {
    return {&o.m_HeaderFontColor, &o.m_FooterFontColor, &o.m_BodyFontColor, &o.m_EventBorderColor,
            &o.m_EventFillColor,  &o.m_ChartBackgroundColor, &o.m_TicFontColor};
  }

  explicit OptionsRecord(CKcxOptions& o) {
    const CPools& pools = *GetPools();
    for (size_t i = 0; i < fonts.size(); ++i) fonts[i] = PooledValue(pools.m_Fonts, *Fonts(o)[i]);
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = PooledValue(pools.m_Colors, *Colours(o)[i]);
    if (const auto box = PooledValue(pools.m_NodeTypes, o.m_EventBoxType)) boxType = static_cast<int32_t>(*box);
    pen = PooledValue(pools.m_Pens, o.m_EventPen);
    captionType = PooledValue(pools.m_Longs, o.m_EventCaptionType);
    headerBackground = PooledValue(pools.m_Fills, o.m_HeaderBackgroundFill);
    headerText = o.m_HeaderText;
    footerText = o.m_FooterText;
    dateRangeFlag1 = o.m_bDateRangeFlag1;
    dateRangeFlag2 = o.m_bDateRangeFlag2;
    rangeStart = o.m_RangeStart;
    rangeEnd = o.m_RangeEnd;
    dateRangeValue1 = o.m_nDateRangeValue1;
    dateRangeValue2 = o.m_nDateRangeValue2;
    showGridlines = o.m_bShowGridlines;
    showBorders = o.m_bShowBorders;
    optionFlag = o.m_bOptionFlag;
    yearsPerTic = o.m_nYearsPerTic;
    optionValue = o.m_nOptionValue;
    chartBarFont = o.m_ChartBarFontColor;
    chartBarFill = o.m_ChartBarFillColor;
    chartBarLine = o.m_ChartBarLineColor;
  }
  OptionsRecord() = default;

  // The body's fields in their order, for writing (a const record) and reading alike.
  template <class Io, class Record>
  static bool Transfer(const Io& io, Record& r) {
    for (auto& font : r.fonts) {
      if (!io(font)) return false;
    }
    for (auto& colour : r.colours) {
      if (!io(colour)) return false;
    }
    return io(r.boxType) && io(r.pen) && io(r.captionType) && io(r.headerBackground) && io(r.headerText) &&
           io(r.footerText) && io(r.dateRangeFlag1) && io(r.dateRangeFlag2) && io(r.rangeStart) && io(r.rangeEnd) &&
           io(r.dateRangeValue1) && io(r.dateRangeValue2) && io(r.showGridlines) && io(r.showBorders) &&
           io(r.optionFlag) && io(r.yearsPerTic) && io(r.optionValue) && io(r.chartBarFont) && io(r.chartBarFill) &&
           io(r.chartBarLine);
  }

  void ApplyTo(CKcxOptions& o) const {
    CPools& pools = *GetPools();
    for (size_t i = 0; i < fonts.size(); ++i) SetPooled(pools.m_Fonts, *Fonts(o)[i], fonts[i]);
    for (size_t i = 0; i < colours.size(); ++i) SetPooled(pools.m_Colors, *Colours(o)[i], colours[i]);
    SetPooled(pools.m_NodeTypes, o.m_EventBoxType, boxType);
    SetPooled(pools.m_Pens, o.m_EventPen, pen);
    SetPooled(pools.m_Longs, o.m_EventCaptionType, captionType);
    SetPooled(pools.m_Fills, o.m_HeaderBackgroundFill, headerBackground);
    o.m_HeaderText = headerText;
    o.m_FooterText = footerText;
    o.m_bDateRangeFlag1 = dateRangeFlag1;
    o.m_bDateRangeFlag2 = dateRangeFlag2;
    o.m_RangeStart = rangeStart;
    o.m_RangeEnd = rangeEnd;
    o.m_nDateRangeValue1 = dateRangeValue1;
    o.m_nDateRangeValue2 = dateRangeValue2;
    o.m_bShowGridlines = showGridlines;
    o.m_bShowBorders = showBorders;
    o.m_bOptionFlag = optionFlag;
    o.m_nYearsPerTic = yearsPerTic;
    o.m_nOptionValue = optionValue;
    o.m_ChartBarFontColor = chartBarFont;
    o.m_ChartBarFillColor = chartBarFill;
    o.m_ChartBarLineColor = chartBarLine;
  }
};

}  // namespace

bool CKcxOptions::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    const OptionsRecord record(*this);
    return OptionsRecord::Transfer(JournalWriter{*this}, record);
  });
  return written && endWrite();
}

bool CKcxOptions::jread(JOURNAL_OPERATIONS&) {
  const bool read = JournalGuarded(*this, [&] {
    OptionsRecord record;
    if (!OptionsRecord::Transfer(JournalReader{*this}, record)) return false;
    record.ApplyTo(*this);
    return true;
  });
  return read && endRead();
}
