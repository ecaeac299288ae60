// Print jobs on a printer's device context: StartDoc, StartPage, EndPage, EndDoc and AbortDoc, carried
// by a target that prints (a stand-in printer's); other contexts refuse them.
#pragma once

#include <string>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/target.h"

namespace gdi {

// A target whose pages make up documents. The calls come in GDI's order; a call out of order fails.
class JobTarget : public Target {
 public:
  virtual bool StartDoc(const std::wstring& name) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  // Finishes the document and delivers it; false when it could not be delivered.
  virtual bool EndDoc() = 0;
  // Drops the document without delivering it.
  virtual void AbortDoc() = 0;
};

}  // namespace gdi

struct DOCINFOW {
  int cbSize;
  const wchar_t* lpszDocName;
  const wchar_t* lpszOutput;  // not used: where a document goes is the printer's choice
  const wchar_t* lpszDatatype;
  DWORD fwType;
};

inline constexpr int SP_ERROR = -1;

// StartDocW answers a job number above 0; the page calls and EndDoc answer a value above 0. Every one
// answers SP_ERROR for a context that does not print or a call out of order.
int StartDocW(HDC dc, const DOCINFOW* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
