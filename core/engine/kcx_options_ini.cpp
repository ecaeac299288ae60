// CKcxOptions in the program's INI file: Load, Save, the chart bar colours and the wizard key.
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/devices/library_strings.h"
#include "core/engine/kcx_options.h"
#include "platform/io/private_profile.h"

namespace {

// Moves the chart style options between a CKcxOptions record and the program's INI file. Load
// first reads the file's version, which decides whether its keys count at all, then takes each
// value through ChartStyleKeys and adds it to the shared pools. Save looks the pooled values up
// again and writes them as text under the same key names. Both need a record that is already
// valid, because values without a usable key mostly stay as they are. The chart bar colours and
// the wizard key have writers of their own.
constexpr int32_t kIniVersion = 12;
// Older files hold keys of another meaning; they count as holding none.
constexpr int32_t kOldestReadVersion = 9;
// From here on the file's footer text is taken; before, the production line.
constexpr int32_t kFirstFooterVersion = 10;
constexpr int32_t kDefaultCaptionType = 4;
// Buffer sizes in characters, the terminator included; a longer value is cut off.
constexpr DWORD kValueChars = 1024;
constexpr DWORD kChartBarChars = 256;

const wchar_t* const kVersion = L"VERSION";
const wchar_t* const kVersionKey = L"INI VERSION";
const wchar_t* const kFonts = L"FONTS";
const wchar_t* const kEvents = L"EVENTS";
const wchar_t* const kColours = L"COLOURS";
const wchar_t* const kGrid = L"GRID";
const wchar_t* const kText = L"TEXT";
const wchar_t* const kIcon = L"ICON";
const wchar_t* const kChartBar = L"CHARTBAR";

// The number at the start of the text as the C library's _wtol reads it (blanks, a sign, digits; 0
// without any), held to 32 bits as that function's long is.
int32_t ToLong(const std::wstring& text) {
  const long value = std::wcstol(text.c_str(), nullptr, 10);
  // Matters where long has 64 bits: 4294967295 becomes 2147483647 here, whereas -1 passes and
  // turns into 0xFFFFFFFF when cast to a colour.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

std::wstring ProfileText(const wchar_t* path, const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                         DWORD size = kValueChars) {
  std::vector<wchar_t> buffer(size);
  GetPrivateProfileStringW(section, key, fallback, buffer.data(), size, path);
  return buffer.data();
}

// The chart style keys of one file as Load takes them: an empty value counts as missing, and a file
// too old to hold them reads as holding none.
class ChartStyleKeys {
 public:
  ChartStyleKeys(const wchar_t* path, bool readable) : m_path(path), m_readable(readable) {}

  std::wstring Text(const wchar_t* section, const wchar_t* key, DWORD size = kValueChars) const {
    // The empty fallback makes a missing key and an empty one look alike to the callers.
    return m_readable ? ProfileText(m_path, section, key, L"", size) : std::wstring();
  }
  std::optional<int32_t> Number(const wchar_t* section, const wchar_t* key, DWORD size = kValueChars) const {
    const std::wstring text = Text(section, key, size);
    // Just an empty text counts as missing. A text without digits yields 0, which does replace the
    // current value.
    if (text.empty()) return std::nullopt;
    return ToLong(text);
  }

 private:
  // Borrowed, so the path must outlive this object; Load keeps it for the length of the call.
  const wchar_t* m_path;
  bool m_readable;
};

// Pointers to members let Load and Save treat the four fonts in one loop each, with the key beside
// the members it belongs to.
struct FontSlot {
  CFontID CKcxOptions::*font;
  CColorID CKcxOptions::*colour;
  const wchar_t* key;
  const wchar_t* builtIn;  // Load's value, in the key's own form
};

// The fields of 18,Arial,0,0,0,32,0 are height 18, face Arial, no italic, weight 0, no underline,
// pitch and family 32, colour 0.
constexpr FontSlot kFontSlots[] = {
    {&CKcxOptions::m_HeaderFont, &CKcxOptions::m_HeaderFontColor, L"HEADER FONT", L"18,Arial,0,0,0,32,0"},
    {&CKcxOptions::m_FooterFont, &CKcxOptions::m_FooterFontColor, L"FOOTER FONT", L"8,Arial,0,0,0,32,0"},
    {&CKcxOptions::m_BodyFont, &CKcxOptions::m_BodyFontColor, L"BODY FONT", L"10,Arial,0,0,0,32,0"},
    {&CKcxOptions::m_TicFont, &CKcxOptions::m_TicFontColor, L"TIC FONT", L"8,Arial,0,0,0,32,0"},
};

// "height,face,italic,weight,underline,pitch and family,colour", split at commas as wcstok splits (runs
// of commas count as one). The font starts zeroed; a missing field keeps that zero, or the colour its
// value.
void ParseFont(const wchar_t* text, LOGFONTW& font, COLORREF& colour) {
  font = LOGFONTW{};
  // wcstok writes terminators into the text it splits, so it is given a copy.
  std::wstring copy = text;
  wchar_t* rest = nullptr;
  wchar_t* field = std::wcstok(copy.data(), L",", &rest);
  // Hands out the current field and moves on to the next; once the text is used up it keeps
  // returning null. As runs of commas count as one, an empty field shifts the later ones: in 18,,1
  // the 1 is taken as the face.
  auto next = [&] {
    const wchar_t* current = field;
    if (field) field = std::wcstok(nullptr, L",", &rest);
    return current;
  };
  if (const wchar_t* f = next()) font.lfHeight = ToLong(f);
  if (const wchar_t* f = next()) SetFaceName(font, f);
  if (const wchar_t* f = next()) font.lfItalic = static_cast<BYTE>(ToLong(f));
  if (const wchar_t* f = next()) font.lfWeight = ToLong(f);
  if (const wchar_t* f = next()) font.lfUnderline = static_cast<BYTE>(ToLong(f));
  if (const wchar_t* f = next()) font.lfPitchAndFamily = static_cast<BYTE>(ToLong(f));
  if (const wchar_t* f = next()) colour = static_cast<COLORREF>(ToLong(f));
}

// Must keep the field order of ParseFont. Character set and strikeout have no field and are lost
// in this form.
CString FontText(const LOGFONTW& font, COLORREF colour) {
  CString text;
  text.Format(L"%i,%s,%i,%i,%i,%i,%d", static_cast<int>(font.lfHeight), GetFaceName(font).c_str(),
              static_cast<int>(font.lfItalic), static_cast<int>(font.lfWeight), static_cast<int>(font.lfUnderline),
              static_cast<int>(font.lfPitchAndFamily), static_cast<int32_t>(colour));
  return text;
}

// Colours and codes as the file holds them: signed decimal (a colour of 0xFFFFFFFF is "-1").
CString Signed(int64_t value) {
  CString text;
  text.Format(L"%d", static_cast<int32_t>(value));
  return text;
}

// An empty value leaves the key in the file with nothing after it, which Load treats as missing.
void WriteKey(const wchar_t* path, const wchar_t* section, const wchar_t* key, const CString& value) {
  WritePrivateProfileStringW(section, key, value, path);
}

}  // namespace

int CKcxOptions::Load(const wchar_t* iniPath) {
  if (!IsValid()) return -1;
  // Stands behind the validity test because the pools are used without a null check.
  CPools& pools = *GetPools();
  // A file without a version reads as 0, so it asks for a rewrite and its style keys are ignored.
  // Version 10 also asks for a rewrite, but its keys are read.
  const int32_t version = ToLong(ProfileText(iniPath, kVersion, kVersionKey, L"0"));
  if (version != kIniVersion) m_bNeedsRewrite = true;
  const ChartStyleKeys keys(iniPath, version >= kOldestReadVersion);

  for (const FontSlot& slot : kFontSlots) {
    LOGFONTW font;
    COLORREF colour = PooledOrDefault(pools.m_Colors, this->*slot.colour);
    // The built-in text is parsed, not the file's font key. Its seventh field is present in each
    // slot, so the font colour becomes 0 as well and the colour fetched above is replaced.
    ParseFont(slot.builtIn, font, colour);
    this->*slot.font = pools.m_Fonts.Add(font);
    this->*slot.colour = pools.m_Colors.Add(colour);
  }
  // Without a usable key the reference is left alone, so the record's earlier value acts as the
  // default.
  auto colour = [&](CColorID& id, const wchar_t* section, const wchar_t* key, DWORD size = kValueChars) {
    if (auto value = keys.Number(section, key, size)) id = pools.m_Colors.Add(static_cast<COLORREF>(*value));
  };
  auto nodeType = [&](CNodeTypeID& id, const wchar_t* section, const wchar_t* key) {
    if (auto value = keys.Number(section, key)) id = pools.m_NodeTypes.Add(static_cast<NODE_TYPE>(*value));
  };
  colour(m_EventFillColor, kEvents, L"FILL COLOR");
  colour(m_EventBorderColor, kEvents, L"BORDER COLOR");
  if (auto years = keys.Number(kEvents, L"YEARS PER TIC")) m_nYearsPerTic = *years;
  if (auto background = keys.Number(kColours, L"HEADER_BACKGROUND_COLOUR")) {
    CFillStyle fill;
    // The file holds just a colour for the header background, so a fill read from it is solid
    // whatever kind was set before.
    fill.m_nKind = CFillStyle::FILL_SOLID;
    fill.m_Color1 = static_cast<COLORREF>(*background);
    m_HeaderBackgroundFill = pools.m_Fills.Add(fill);
  }
  nodeType(m_EventBoxType, kEvents, L"EVENT_BOX_TYPE");

  // Starts from the current pen so that a file with just one of the two keys changes that half and
  // keeps the other.
  CPenStyle pen = PooledOrDefault(pools.m_Pens, m_EventPen);  // a valid record always has one
  const std::optional<int32_t> penStyle = keys.Number(kEvents, L"EVENT_PEN_STYLE");
  const std::optional<int32_t> penPixels = keys.Number(kEvents, L"EVENT_PEN_WIDTH");
  if (penStyle) pen.m_nStyle = static_cast<uint32_t>(*penStyle);
  // The file counts pixels while the pen is measured in inches; Save converts back along the same
  // axis.
  if (penPixels) pen.m_dWidth = ConvertPix::PixToInch(static_cast<double>(*penPixels), nullptr, ConvertPix::AXIS_X);
  if (penStyle || penPixels) m_EventPen = pools.m_Pens.Add(pen);

  const std::wstring caption = keys.Text(kEvents, L"EVENT_CAPTION_TYPE");
  // Unlike the keys around it, a missing caption type goes back to 4 instead of keeping the
  // record's value.
  m_EventCaptionType = pools.m_Longs.Add(caption.empty() ? kDefaultCaptionType : ToLong(caption));
  colour(m_ChartBackgroundColor, kColours, L"CHART_BACKGROUND_COLOUR");
  if (auto shown = keys.Number(kGrid, L"SHOW_GRIDLINES")) m_bShowGridlines = *shown != 0;
  if (auto shown = keys.Number(kGrid, L"SHOW_BORDERS")) m_bShowBorders = *shown != 0;

  const std::wstring header = keys.Text(kText, L"HEADER_TEXT");
  if (!header.empty()) m_HeaderText = header;
  const std::wstring footer = keys.Text(kText, L"FOOTER_TEXT");
  m_FooterText = version >= kFirstFooterVersion && !footer.empty() ? CString(footer) : LoadResString(IDS_COPYRIGHT);

  nodeType(m_IconBoxType, kIcon, L"ICON_BOX_TYPE");
  colour(m_IconBorderColor, kIcon, L"ICON_BORDER_COLOR");
  m_RangeStart = BIGDATE();
  m_RangeEnd = BIGDATE();
  // These three are plain colours in the record, not pooled references, so they are assigned
  // directly; a missing key leaves the member as it is.
  for (auto [member, key] : {std::pair{&m_ChartBarFontColor, L"FONTCOLOR"}, std::pair{&m_ChartBarLineColor, L"LINECOLOR"},
                             std::pair{&m_ChartBarFillColor, L"FILLCOLOR"}}) {
    if (auto value = keys.Number(kChartBar, key, kChartBarChars)) *member = static_cast<COLORREF>(*value);
  }
  return 0;
}

// An answer of 0 means the record was valid, not that the file was written, since the results of
// the writes are not looked at. The needs-rewrite flag stays as it was, and the chart bar colours
// need WriteChartBarColours.
int CKcxOptions::Save(const wchar_t* iniPath) const {
  if (!IsValid()) return -1;
  const CPools& pools = *GetPools();
  auto colour = [&](const CColorID& id) { return PooledOrDefault(pools.m_Colors, id); };
  WriteKey(iniPath, kVersion, kVersionKey, Signed(kIniVersion));
  for (const FontSlot& slot : kFontSlots) {
    WriteKey(iniPath, kFonts, slot.key, FontText(PooledOrDefault(pools.m_Fonts, this->*slot.font), colour(this->*slot.colour)));
  }
  WriteKey(iniPath, kEvents, L"FILL COLOR", Signed(colour(m_EventFillColor)));
  WriteKey(iniPath, kEvents, L"BORDER COLOR", Signed(colour(m_EventBorderColor)));
  WriteKey(iniPath, kEvents, L"YEARS PER TIC", Signed(m_nYearsPerTic));
  // The fill's colour is written without its kind. An unset fill gives an empty value, so the next
  // Load leaves the fill alone instead of making a black one.
  WriteKey(iniPath, kColours, L"HEADER_BACKGROUND_COLOUR",
        m_HeaderBackgroundFill.IsValid() ? Signed(PooledOrDefault(pools.m_Fills, m_HeaderBackgroundFill).m_Color1) : CString());
  const CPenStyle pen = PooledOrDefault(pools.m_Pens, m_EventPen);
  WriteKey(iniPath, kEvents, L"EVENT_BOX_TYPE", Signed(PooledOrDefault(pools.m_NodeTypes, m_EventBoxType)));
  WriteKey(iniPath, kEvents, L"EVENT_PEN_STYLE", Signed(pen.m_nStyle));
  CString pixels;
  // The file holds whole pixels, so a width that falls between two pixels comes back slightly
  // changed.
  pixels.Format(L"%u", static_cast<uint32_t>(ConvertPix::InchToPix(pen.m_dWidth, nullptr, ConvertPix::AXIS_X)));
  WriteKey(iniPath, kEvents, L"EVENT_PEN_WIDTH", pixels);
  WriteKey(iniPath, kEvents, L"EVENT_CAPTION_TYPE", Signed(PooledOrDefault(pools.m_Longs, m_EventCaptionType)));
  // Unset stays unset: a written 0 would come back as a black background.
  WriteKey(iniPath, kColours, L"CHART_BACKGROUND_COLOUR",
        m_ChartBackgroundColor.IsValid() ? Signed(colour(m_ChartBackgroundColor)) : CString());
  WriteKey(iniPath, kGrid, L"SHOW_GRIDLINES", Signed(m_bShowGridlines));
  WriteKey(iniPath, kGrid, L"SHOW_BORDERS", Signed(m_bShowBorders));
  WriteKey(iniPath, kText, L"HEADER_TEXT", m_HeaderText);
  WriteKey(iniPath, kText, L"FOOTER_TEXT", m_FooterText);
  WriteKey(iniPath, kIcon, L"ICON_BOX_TYPE", Signed(PooledOrDefault(pools.m_NodeTypes, m_IconBoxType)));
  WriteKey(iniPath, kIcon, L"ICON_PEN_STYLE", Signed(PooledOrDefault(pools.m_Pens, m_IconPen).m_nStyle));
  WriteKey(iniPath, kIcon, L"ICON_BORDER_COLOR", Signed(colour(m_IconBorderColor)));
  return 0;
}

// Works on plain members, so unlike Save it needs neither a valid record nor the pools.
void CKcxOptions::WriteChartBarColours(const wchar_t* iniPath) const {
  WriteKey(iniPath, kChartBar, L"FONTCOLOR", Signed(m_ChartBarFontColor));
  WriteKey(iniPath, kChartBar, L"LINECOLOR", Signed(m_ChartBarLineColor));
  WriteKey(iniPath, kChartBar, L"FILLCOLOR", Signed(m_ChartBarFillColor));
}

bool CKcxOptions::ReadShowWizard(const wchar_t* iniPath) {
  // The fallback of 1 applies to a missing key; a key that is present but empty comes back empty,
  // which is how the two cases are told apart.
  const std::wstring value = ProfileText(iniPath, L"APP", L"SHOW_WIZARD", L"1");
  return !value.empty() && ToLong(value) != 0;
}

void CKcxOptions::WriteShowWizard(const wchar_t* iniPath, bool show) {
  // The version goes along with the key, so a file created by this call alone counts in Load as
  // current and merely lacks the style keys.
  WriteKey(iniPath, kVersion, kVersionKey, Signed(kIniVersion));
  WriteKey(iniPath, L"APP", L"SHOW_WIZARD", Signed(show));
}
