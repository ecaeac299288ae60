// CDocManagerEx: the program's document manager, whose open and save dialogs offer the program's own
// filters; and FileFilterBuilder, which builds the filter text of those dialogs.
#pragma once

#include <string>

#include "platform/mfc/doc_manager.h"
#include "platform/ui/open_file_name.h"
#include "platform/win/cstring.h"

class CDocTemplate;

// Appends pairs of description and pattern, each ended by a NUL, to the text; the text's own end gives
// the closing second NUL. Counts each pair in the record's nMaxCustFilter.
class FileFilterBuilder {
 public:
  FileFilterBuilder(std::wstring& filter, OPENFILENAMEW& record) : m_filter(filter), m_record(record) {}

  void AddFilter(const wchar_t* description, const wchar_t* pattern);
  // The template's filter name with "*" and its extension, when both are there; with defaultExtension,
  // that extension without its dot becomes the record's default and this filter the selected one.
  void AppendTemplateFilter(const CDocTemplate* docTemplate, CString* defaultExtension);

 private:
  std::wstring& m_filter;
  OPENFILENAMEW& m_record;
};

class CDocManagerEx : public CDocManager {
 public:
  BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open, CDocTemplate* docTemplate) override;
  void OnFileNew() override;
  // An opened document's frame is shown as a new one's is: a program started to present a file keeps
  // its main window unseen.
  CDocument* OpenDocumentFile(const wchar_t* path) override;

  bool m_bMakeVisible = true;     // the frame of a new or opened document is shown
  bool m_bDocumentsOnly = false;  // the open dialog offers documents and packages alone
};
