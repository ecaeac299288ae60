// The chart style defaults' built-in look.
#include "core/engine/kcx_options_built_in.h"

#include "core/devices/convert_pix.h"
#include "core/engine/kcx_options.h"
#include "core/styles/pools.h"
#include "platform/win/logfont.h"

namespace {

// Gives an options record its built-in look by adding each value to the shared pools and keeping
// the reference that comes back. Afterwards every reference IsValid asks for is filled, so Load
// and Save will accept the record. The texts, chart bar colours and years per tic are left as they
// were.
constexpr COLORREF kBlack = 0, kWhite = 0xFFFFFF;
// A COLORREF holds blue, green and red from high byte to low, so 0xA9A954 is red 84, green 169,
// blue 169.
constexpr COLORREF kEventOutline = 0xA9A954, kEventFill = 0xD6D6AB;
constexpr LONG kEventCaption = 4;
constexpr uint32_t kIconFramePenStyle = 5;
constexpr NODE_TYPE kRoundedBox = NODE_TYPE(3);

// A cleared font with the program's face and the given height.
LOGFONTW DefaultFont(LONG height) {
  // Starting from zero leaves italic, underline and strikeout off.
  LOGFONTW font{};
  font.lfWeight = 0;
  font.lfCharSet = 1;
  font.lfPitchAndFamily = 32;
  SetFaceName(font, L"Arial");
  // A positive height in points; the flag layout divides it by 72, so 18 becomes 0.25 inch.
  font.lfHeight = height;
  return font;
}

}  // namespace

void SetBuiltInChartStyle(CKcxOptions& options) {
  CPools* pooled = GetPools();
  if (!pooled) return;
  CPools& pools = *pooled;
  options.m_RangeStart = BIGDATE();
  options.m_RangeEnd = BIGDATE();
  options.m_TicFont = pools.m_Fonts.Add(DefaultFont(8));
  options.m_TicFontColor = pools.m_Colors.Add(kBlack);
  options.m_HeaderFont = pools.m_Fonts.Add(DefaultFont(18));
  options.m_HeaderFontColor = pools.m_Colors.Add(kBlack);
  CFillStyle title;
  title.m_nKind = CFillStyle::FILL_NONE;
  // The colour is stored although nothing is filled, and Save writes it as the header background:
  // white goes out as 16777215.
  title.m_Color1 = kWhite;
  options.m_HeaderBackgroundFill = pools.m_Fills.Add(title);
  options.m_FooterFont = pools.m_Fonts.Add(DefaultFont(8));
  options.m_FooterFontColor = pools.m_Colors.Add(kBlack);
  options.m_EventBoxType = pools.m_NodeTypes.Add(kRoundedBox);
  options.m_EventFillColor = pools.m_Colors.Add(kEventFill);
  // Pen widths are kept in inches, so one point is 1/72, about 0.014.
  options.m_EventPen = pools.m_Pens.Add(CPenStyle(0, ConvertPix::PointToInch(1.0)));
  options.m_EventBorderColor = pools.m_Colors.Add(kEventOutline);
  options.m_EventCaptionType = pools.m_Longs.Add(kEventCaption);
  options.m_BodyFont = pools.m_Fonts.Add(DefaultFont(10));
  options.m_BodyFontColor = pools.m_Colors.Add(kBlack);
  options.m_ChartBackgroundColor = pools.m_Colors.Add(kWhite);
  // The icon's node type is a box whatever the event shape says.
  options.m_IconBoxType = pools.m_NodeTypes.Add(kRoundedBox);
  options.m_IconBorderColor = pools.m_Colors.Add(kWhite);
  options.m_IconPen = pools.m_Pens.Add(CPenStyle(kIconFramePenStyle, 0.0));
  options.m_bShowGridlines = true;
  options.m_bShowBorders = true;
}
