// Installing and removing the wxWidgets services as one.
#include "platform/wxui/services.h"

namespace wxui {

// Registers this object's own members as the program's user-interface and monitor services, and
// withdraws them on destruction. The registries receive plain pointers into the object, so it must
// stay alive as long as the services are used.
WxServices::WxServices() {
  ui::SetMessageBoxService(&m_boxes);
  ui::SetFontDialogService(&m_fonts);
  ui::SetColorDialogService(&m_colors);
  ui::SetPrintDialogService(&m_printing);
  ui::SetPrinterService(&m_printers);
  ui::SetPageSetupDialogService(&m_pageSetup);
  ui::SetDialogControlService(&m_controls);
  ui::SetHtmlPrintService(&m_html);
  ui::SetFileDialogService(&m_files);
  ui::SetClipboardService(&m_clipboard);
  win::SetMonitorService(&m_monitors);
}

// Clears each registration while the members still exist. A ScriptedMonitors installed meanwhile
// must be gone first, or it would put back a dead m_monitors.
WxServices::~WxServices() {
  ui::SetMessageBoxService(nullptr);
  ui::SetFontDialogService(nullptr);
  ui::SetColorDialogService(nullptr);
  ui::SetPrintDialogService(nullptr);
  ui::SetPrinterService(nullptr);
  ui::SetPageSetupDialogService(nullptr);
  ui::SetDialogControlService(nullptr);
  ui::SetHtmlPrintService(nullptr);
  ui::SetFileDialogService(nullptr);
  ui::SetClipboardService(nullptr);
  win::SetMonitorService(nullptr);
}

}  // namespace wxui
