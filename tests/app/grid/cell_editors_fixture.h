// Shared by the in-cell editors' tests: a kit grid in a window that owns one editor of each kind, hands
// out the one a test picks, and records each finished edit; keys typed as the user types them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "app/grid/date_cell_edit.h"
#include "app/grid/drop_list_edit.h"
#include "app/grid/masked_edit.h"
#include "app/grid/simple_edit.h"
#include "platform/gridkit/ug_ctrl.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace editors_test {

enum class Kind { kMultiLine, kSingleLine, kSimple, kDate, kDropList };

inline const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::kMultiLine: return "multi-line";
    case Kind::kSingleLine: return "single-line";
    case Kind::kSimple: return "simple";
    case Kind::kDate: return "date";
    case Kind::kDropList: return "drop-list";
  }
  return "";
}

// One finished edit as the grid heard it; the continue cell only when the editor asked to continue.
struct Finished {
  std::wstring text;
  BOOL cancel = FALSE;
  std::optional<std::pair<int, long>> next;
};

// Refuses a finished text "no"; changes a typed 'a' into 'b' and refuses every non-digit in column 3
// (Backspace too) when asked.
class EditorsGrid : public CUGCtrl {
 public:
  void OnSetup() override {
    SetNumberCols(4);
    SetNumberRows(5);
    SetDefRowHeight(22);
    for (int col = 0; col < 4; ++col) SetColWidth(col, 120);
    const CRect none(0, 0, 0, 0);
    const DWORD common = WS_CHILD | WS_BORDER | ES_MULTILINE;
    m_multiLine.Create(common | ES_WANTRETURN, none, this, 3001);
    m_singleLine.Create(common | ES_AUTOHSCROLL, none, this, 3002);
    m_simple.Create(common | ES_AUTOHSCROLL, none, this, 3003);
    m_date.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, none, this, 3004);
    m_dropList.Create(common | ES_AUTOHSCROLL, none, this, 3005);
    m_dropListType = AddCellType(&m_dropList.DropListType());
  }
  CWnd& Editor(Kind kind) {
    switch (kind) {
      case Kind::kMultiLine: return m_multiLine;
      case Kind::kSingleLine: return m_singleLine;
      case Kind::kSimple: return m_simple;
      case Kind::kDate: return m_date;
      case Kind::kDropList: return m_dropList;
    }
    return m_singleLine;
  }
  int OnEditStart(int, long, CWnd** edit) override {
    *edit = &Editor(m_kind);
    return TRUE;
  }
  int OnEditVerify(int col, long, CWnd*, UINT* key) override {
    if (m_changeAToB && *key == 'a') *key = 'b';
    if (col == 3 && !(*key >= '0' && *key <= '9')) return FALSE;
    return TRUE;
  }
  int OnEditFinish(int, long, CWnd*, const wchar_t* text, BOOL cancel) override {
    m_finished.push_back({text, cancel, std::nullopt});
    return std::wstring(text) != L"no";
  }
  int OnEditContinue(int, long, int* col, long* row) override {
    if (!m_finished.empty()) m_finished.back().next = std::make_pair(*col, *row);
    return FALSE;  // the tests look at one edit at a time
  }
  int OnCellTypeNotify(long, int, long, long msg, LONG_PTR param) override {
    m_notified.push_back(msg == kUGDropListChosen ? reinterpret_cast<const wchar_t*>(param) : L"?");
    return m_chooseAnswer;
  }

  Kind m_kind = Kind::kSingleLine;
  bool m_changeAToB = false;
  int m_chooseAnswer = 1;
  std::vector<Finished> m_finished;
  std::vector<std::wstring> m_notified;
  CUGTLMaskedEdit m_multiLine, m_singleLine;
  CUGSimpleEdit m_simple;
  CUGDateEdit m_date;
  CUGDLEdit m_dropList;
  int m_dropListType = -1;
};

class EditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_window = std::make_unique<gridtest::GridWindow>(m_grid, CSize(500, 200));
  }
  void TearDown() override { m_window.reset(); }

  void PutText(int col, long row, const wchar_t* text) {
    CUGCell cell;
    m_grid.GetCell(col, row, &cell);
    cell.SetText(text);
    m_grid.SetCell(col, row, &cell);
  }
  // The edit of the cell begun with the editor of the kind, the caret at the text's end.
  CWnd& Begin(Kind kind, int col, long row, const wchar_t* text) {
    m_grid.m_kind = kind;
    PutText(col, row, text);
    m_grid.GotoCell(col, row);
    m_grid.StartEdit(col, row, 0);
    mfctest::Pump(40);
    CWnd& editor = m_grid.Editor(kind);
    const long end = static_cast<long>(std::wstring(text).size());
    if (kind == Kind::kDate) m_grid.m_date.SetSel(static_cast<int>(end), static_cast<int>(end));
    else static_cast<CRichEditCtrl&>(editor).SetSel(end, end);
    m_grid.m_finished.clear();
    return editor;
  }
  void Type(int key, int modifiers = wxMOD_NONE) {
    m_keys.Char(key, modifiers);
    mfctest::Pump(30);
  }
  void TypeText(const char* text) {
    for (const char* c = text; *c; ++c) Type(*c);
  }
  // Ends an edit still going by giving the grid the focus.
  void FinishByFocus() {
    if (m_grid.IsEditing()) m_grid.GetGridWnd()->SetFocus();
    mfctest::Pump(30);
  }
  std::wstring TextOf(Kind kind) { return m_grid.Editor(kind).GetWindowTextString().GetString(); }

  EditorsGrid m_grid;
  std::unique_ptr<gridtest::GridWindow> m_window;
  wxUIActionSimulator m_keys;
};

}  // namespace editors_test
