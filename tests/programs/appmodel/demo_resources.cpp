// The demonstration program's menu, accelerator and string tables.
#include "tests/programs/appmodel/demo_ids.h"

#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"

namespace demo {

// Holds the route log shared by the handlers and registers the menu, accelerators and strings
// under the ids that the rest of the program uses. The log is created on the first call and lives
// until the program ends, so callers append to and read the same list. CDemoApp's constructor
// calls RegisterResources, so the tables exist before InitInstance adds the template.
std::vector<std::string>& RouteLog() {
  static std::vector<std::string> log;
  return log;
}

void RegisterResources() {
  RegisterMenuResource(IDR_MAINFRAME,
                       {{L"&File",
                         {{L"&New\tCtrl+N", ID_FILE_NEW},
                          {L"&Open...", ID_FILE_OPEN},
                          {L"&Save", ID_FILE_SAVE},
                          {},
                          {L"&Print...", ID_FILE_PRINT},
                          {L"Print Pre&view", ID_FILE_PRINT_PREVIEW},
                          {},
                          {L"Recent File", ID_FILE_MRU_FILE1},
                          {},
                          {L"E&xit", ID_APP_EXIT}}},
                        {L"&Route",
                         {{L"To the &view", ID_ROUTE_VIEW},
                          {L"To the &document", ID_ROUTE_DOC},
                          {L"To the &frame", ID_ROUTE_FRAME},
                          {L"To the &application", ID_ROUTE_APP},
                          {L"&Shared", ID_SHARED},
                          {L"&No handler", ID_NO_HANDLER}}},
                        {L"&View", {{L"&Mark", ID_MARK}, {L"S&witch view", ID_SWITCH_VIEW}}}});
  // The "Ctrl+N" after the tab in the menu label is display text; the key itself works through
  // this table.
  RegisterAcceleratorResource(IDR_MAINFRAME, {{FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                                              {FVIRTKEY | FCONTROL, 'M', ID_MARK}});
  // The document string is split at its newlines and read by position: window title, document
  // name, type name, file filter, extension, registry id and registry name. An unused field would
  // still need its newline.
  RegisterStringTable({{AFX_IDS_APP_TITLE, L"Appmodel Demo"},
                       {IDR_MAINFRAME, L"Appmodel Demo\nUntitled\nDemo\nDemo Files (*.demo)\n.demo\nDemo.Document\nDemo Document"}});
}

}  // namespace demo
