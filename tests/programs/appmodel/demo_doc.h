// The demonstration document: lines of text read from and written to a file.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/document.h"

namespace demo {

// Update hints the document sends.
inline constexpr LPARAM kHintNew = 4, kHintOpened = 5, kHintLineAdded = 8;

class CDemoDoc : public CDocument {
  VZ_DECLARE_DYNCREATE(CDemoDoc)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  void DeleteContents() override;
  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(const wchar_t* path) override;
  BOOL OnSaveDocument(const wchar_t* path) override;

  void AddLine(const std::wstring& line);

  std::vector<std::wstring> m_lines;
  int m_nDeleteContents = 0;
  std::vector<std::wstring> m_saved;  // paths saved to

 protected:
  void OnRouteDoc();
  void OnRouteView();  // also bound here; the view takes it first
};

}  // namespace demo
