// The toolkit's file drop target on the window's own widget.
#include "platform/mfc/file_drop.h"

#include <utility>

#include <wx/dnd.h>
#include <wx/window.h>

#include "platform/mfc/wnd.h"

namespace {

// Passes a file drop from the toolkit to a plain callback: AcceptDroppedFiles puts a target on the
// window's widget, and a drop reaches the handler as wide strings and a point.
class HandlerDropTarget : public wxFileDropTarget {
 public:
  explicit HandlerDropTarget(DroppedFilesHandler handler) : m_handler(std::move(handler)) {}

  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
    std::vector<std::wstring> paths;
    for (const wxString& name : names) paths.push_back(name.ToStdWstring());
    if (paths.empty() || !m_handler) return false;
    m_handler(paths, CPoint(x, y));
    return true;
  }

 private:
  DroppedFilesHandler m_handler;
};

}  // namespace

void AcceptDroppedFiles(CWnd& window, DroppedFilesHandler handler) {
  // Without a widget the call does nothing, so it has to follow the window's creation.
  if (wxWindow* widget = window.GetWx()) widget->SetDropTarget(new HandlerDropTarget(std::move(handler)));
}
