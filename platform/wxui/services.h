// The wxWidgets forms of the user-interface services, installed together for an attended run.
#pragma once

#include "platform/wxui/clipboard.h"
#include "platform/wxui/color_dialog.h"
#include "platform/wxui/dialog_controls.h"
#include "platform/wxui/file_dialogs.h"
#include "platform/wxui/font_dialog.h"
#include "platform/wxui/html_printing.h"
#include "platform/wxui/message_boxes.h"
#include "platform/wxui/monitors.h"
#include "platform/wxui/print_dialog.h"
#include "platform/wxui/printers.h"

namespace wxui {

// Installs every service while it lives; the unattended forms come back when it goes.
class WxServices {
 public:
  WxServices();
  ~WxServices();
  WxServices(const WxServices&) = delete;
  WxServices& operator=(const WxServices&) = delete;

 private:
  WxMessageBoxes m_boxes;
  WxFontDialog m_fonts;
  WxColorDialog m_colors;
  WxPrintDialog m_printing;
  WxPrinters m_printers;
  WxPageSetupDialog m_pageSetup;
  WxDialogControls m_controls;
  WxHtmlPrinting m_html;
  WxFileDialogs m_files;
  WxClipboard m_clipboard;
  WxMonitors m_monitors;
};

}  // namespace wxui
