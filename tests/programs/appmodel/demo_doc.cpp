// The demonstration document's file reading and writing.
#include "tests/programs/appmodel/demo_doc.h"

#include <fstream>

#include "platform/io/native_path.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/programs/appmodel/demo_ids.h"

namespace demo {

// Keeps the document as a list of wide strings, stored on disk as UTF-8 with one line of text per
// entry. Creating, opening and adding a line each change the data first and then send the views a
// hint of their own, so that a view redraws from the new state. Counters and the list of saved
// paths record the calls for tests to inspect.
VZ_IMPLEMENT_DYNCREATE(CDemoDoc, CDocument)

const CMessageMap* CDemoDoc::GetThisMessageMap() {
  static const CMessageMap map{CDocument::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_ROUTE_DOC, &CDemoDoc::OnRouteDoc),
                                   msgmap::Command(ID_ROUTE_VIEW, &CDemoDoc::OnRouteView),
                               }};
  return &map;
}

void CDemoDoc::DeleteContents() {
  ++m_nDeleteContents;
  m_lines.clear();
}

BOOL CDemoDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  UpdateAllViews(nullptr, kHintNew);
  return TRUE;
}

// The stream is opened before the base class is called, so a file that cannot be read leaves the
// present lines alone. The reading loop only appends, so it relies on the base call having emptied
// m_lines through DeleteContents, as MFC does.
BOOL CDemoDoc::OnOpenDocument(const wchar_t* path) {
  std::ifstream in(io::NativePath(path));
  if (!in) {
    CString message;
    message.Format(L"The file %ls could not be opened.", path);
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  if (!CDocument::OnOpenDocument(path)) return FALSE;
  std::string line;
  while (std::getline(in, line)) m_lines.push_back(text::FromUtf8(line));
  UpdateAllViews(nullptr, kHintOpened);
  return TRUE;
}

BOOL CDemoDoc::OnSaveDocument(const wchar_t* path) {
  std::ofstream out(io::NativePath(path));
  for (const std::wstring& line : m_lines) out << text::ToUtf8(line) << '\n';
  if (!out) return FALSE;
  m_saved.push_back(path);
  return CDocument::OnSaveDocument(path);
}

void CDemoDoc::AddLine(const std::wstring& line) {
  m_lines.push_back(line);
  SetModifiedFlag();
  UpdateAllViews(nullptr, kHintLineAdded);
}

void CDemoDoc::OnRouteDoc() { RouteLog().push_back("doc:route"); }
void CDemoDoc::OnRouteView() { RouteLog().push_back("doc:view"); }

}  // namespace demo
