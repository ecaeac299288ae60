// CUGSimpleEdit: the line editor of the list grids: the masked editor whose Return appends a row at
// the end of the list, whose arrows stop at the list's ends, and which tells its owner when the focus
// leaves the grid from a blank line.
#pragma once

#include <functional>

#include "app/grid/masked_edit.h"

class CUGSimpleEdit : public CUGTLMaskedEdit {
 public:
  // Called with the window gaining the focus when it lies outside the grid and the text is blank.
  std::function<void(CWnd*)> m_leaveCallback;
  // The characters a blank text consists of.
  static constexpr const wchar_t* kBlanks = L"\t\n\r ";

  bool IsBlank() const;

 protected:
  KeyAnswer SteerKey(UINT key) override;
  void BeforeFinish(CWnd* gaining) override;
};
