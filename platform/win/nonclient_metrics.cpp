// The non-client metrics of the standard Windows scheme at 96 pixels per inch.
#include "platform/win/nonclient_metrics.h"

namespace {

// Tahoma at 8 points, the scheme's face for captions, menus, status bars and message boxes.
LOGFONTW SchemeFont(LONG weight) {
  LOGFONTW font{};
  font.lfHeight = -11;
  font.lfWeight = weight;
  font.lfCharSet = 1;  // DEFAULT_CHARSET
  SetFaceName(font, L"Tahoma");
  return font;
}

}  // namespace

BOOL SystemParametersInfoW(UINT uiAction, UINT uiParam, void* pvParam, UINT) {
  if (uiAction != SPI_GETNONCLIENTMETRICS || !pvParam || uiParam != sizeof(NONCLIENTMETRICSW)) return FALSE;
  auto& metrics = *static_cast<NONCLIENTMETRICSW*>(pvParam);
  if (metrics.cbSize != sizeof(NONCLIENTMETRICSW)) return FALSE;
  metrics.iBorderWidth = 1;
  metrics.iScrollWidth = metrics.iScrollHeight = 17;
  metrics.iCaptionWidth = metrics.iCaptionHeight = 22;
  metrics.lfCaptionFont = SchemeFont(400);
  metrics.iSmCaptionWidth = metrics.iSmCaptionHeight = 22;
  metrics.lfSmCaptionFont = SchemeFont(400);
  metrics.iMenuWidth = metrics.iMenuHeight = 19;
  metrics.lfMenuFont = metrics.lfStatusFont = metrics.lfMessageFont = SchemeFont(400);
  return TRUE;
}
