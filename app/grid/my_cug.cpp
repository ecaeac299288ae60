// The event grid's construction, set-up, private messages, window messages and kit notices.
#include "app/grid/my_cug.h"

#include "app/controls/app_message.h"
#include "app/grid/columns_collection.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/styles/app_style.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"

namespace {

// Sets up the event grid and answers its messages. SetDocument supplies the document from which
// the column count, column ids and categories are read; OnSetup then builds editors, fonts, cell
// types and the category list in that order, since later steps use objects made by earlier ones. A
// row change does not alter the selection at once: OnRowChange posts a private message, and its
// handler selects the current row and passes the selection to the document. The last key decides
// whether a column change also moves the home column.
constexpr uint16_t kGridJournalType = 19;
constexpr UINT kMultiLineEditorId = 2024, kSingleLineEditorId = 2025, kDropListEditorId = 2026,
               kListEditorId = 2027, kDateEditorId = 2028;
constexpr int kNameColumnId = 4;
constexpr int kWheelRowsPerNotch = 3, kWheelDelta = 120;
// Tab and Enter navigation starts in the first column after the check box and the attachment symbol.
constexpr int kFirstNavigatedCol = 2;

bool IsArrowKey(int key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

}  // namespace

const CMessageMap* MyCug::GetThisMessageMap() {
  // Both numbers are obtained at run time, so they must exist before the map that stores them is
  // built. The statics are filled on the first call and shared by later ones.
  static const UINT categoryMessage = CategoryListMessage(), rowMessage = RowSelectionMessage();
  static const CMessageMap map{CUGCtrl::GetThisMessageMap(),
                               {
                                   msgmap::Registered(categoryMessage, &MyCug::OnCategoryListMessage),
                                   msgmap::Registered(rowMessage, &MyCug::OnRowSelectionMessage),
                                   msgmap::CtlColor(&MyCug::OnCtlColor),
                                   msgmap::MouseWheel(&MyCug::OnMouseWheel),
                               }};
  return &map;
}

UINT MyCug::CategoryListMessage() {
  static const UINT number = RegisterAppMessage(kGridRebuildCategoriesMessage);
  return number;
}

UINT MyCug::RowSelectionMessage() {
  static const UINT number = RegisterAppMessage(kGridCellMovedMessage);
  return number;
}

MyCug::MyCug() : cKCXobject(kGridJournalType, true) {}

MyCug::~MyCug() = default;

// The event list pointer refers into the document, so the two are set and cleared together.
// Marking the rows unknown forces a rebuild at the next lookup; the length check in KnowRows alone
// would miss a new document with the same number of events.
void MyCug::SetDocument(CYarnlogDoc* doc) {
  m_pDoc = doc;
  m_pEvents = doc ? &doc->m_events : nullptr;
  m_bRowsKnown = false;
}

void MyCug::OnSetup() {
  CreateEditors();
  SetNumberRows(10);
  // Without a document the grid starts with no columns, so SetDocument has to come first for the
  // columns to be counted here.
  SetNumberCols(m_pDoc ? static_cast<int>(m_pDoc->m_columns.VisibleColumns().size()) : 0);
  SetSH_NumberCols(0);  // refused: the kit keeps a side heading, which the view makes 0 wide
  SetVScrollMode(UG_SCROLLTRACKING);
  SetHScrollMode(UG_SCROLLTRACKING);
  EnableColSwapping(TRUE);
  SetHighlightRow(FALSE);
  SetCurrentCellMode(2);
  SetGridLines(TRUE);
  SetDoubleBufferMode(TRUE);
  SetMultiSelectMode(TRUE);
  SetThickLineCount(0);
  UseHints(TRUE);
  MakeFonts();
  RegisterCellTypes();
  RefreshCategoryList();
  EnableCellOverLap(FALSE);
  m_nHomeCol = m_nLastClickedCol = m_nButtonDownCol = kFirstNavigatedCol;
  m_nLastClickedRow = m_nButtonDownRow = 0;
  SetUserSizingMode(2);
  InstallRowSizing();
}

void MyCug::CreateEditors() {
  const CRect none(0, 0, 0, 0);
  const DWORD common = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE;
  // Only this editor takes Enter as text and scrolls vertically; the others scroll sideways along
  // one line.
  m_multiLineEditor.Create(common | WS_VSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN, none, this, kMultiLineEditorId);
  m_singleLineEditor.Create(common | ES_AUTOHSCROLL, none, this, kSingleLineEditorId);
  m_dropListEditor.Create(common | ES_AUTOHSCROLL, none, this, kDropListEditorId);
  m_listEditor.Create(common | ES_AUTOHSCROLL, none, this, kListEditorId);
  // Created without WS_VISIBLE, so it starts hidden and needs no ShowWindow call below, unlike the
  // other four.
  m_dateEditor.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, none, this, kDateEditorId);
  for (CRichEditCtrl* editor : std::initializer_list<CRichEditCtrl*>{&m_multiLineEditor, &m_singleLineEditor, &m_dropListEditor}) {
    editor->SetBackgroundColor(FALSE, GetSysColor(COLOR_WINDOW));
    editor->ShowWindow(SW_HIDE);
  }
  m_listEditor.ShowWindow(SW_HIDE);
}

void MyCug::MakeFonts() {
  const int height = GetAppStyle()->getInt(8);
  auto arial = [&](int weight, BYTE underline) {
    return AddFont(height, 0, 0, 0, weight, 0, underline, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  };
  // AddFont answers an index, not a font; GetNormalFont, GetBoldFont and GetLinkFont turn the
  // stored index into a CFont later.
  m_nNormalFont = arial(FW_NORMAL, 0);
  m_nBoldFont = arial(FW_BOLD, 0);
  m_nUnderlinedFont = arial(FW_NORMAL, 1);
  SetDefFont(m_nNormalFont);
  SetDefRowHeight(GetAppStyle()->getInt(10));
  // Rows must be able to differ in height, because each is sized to its own content or to a stored
  // height.
  SetUniformRowHeight(FALSE);
}

void MyCug::RegisterCellTypes() {
  m_nCheckBoxType = AddCellType(&m_checkBoxType);
  m_nPictureType = AddCellType(&m_pictureType);
  m_nListType = AddCellType(&m_listType);
  // The registered type is the object inside the drop-list editor, the same one
  // RefreshCategoryList fills, so new categories reach the cells without registering again.
  m_nDropListType = AddCellType(&m_dropListEditor.DropListType());
  m_nEditType = AddCellType(&m_editType);
  m_nHeadingType = AddCellType(&m_headingType);
  m_headingType.SetDelegateType(&m_pictureType);
  // These getters look up font indexes set in MakeFonts, which therefore has to run before this
  // method.
  m_listType.m_linkFont = GetLinkFont();
  m_listType.m_plainFont = GetNormalFont();
}

int32_t MyCug::GetColumnIdAt(int position) const {
  // With five visible columns, positions 0 to 4 are looked up, while -1 and 5 give EP_MAX_VISIBLE.
  // Callers can pass any position without checking it first.
  if (!m_pDoc || position < 0 || position >= static_cast<int>(m_pDoc->m_columns.VisibleColumns().size()))
    return KcxTypes::EP_MAX_VISIBLE;
  return m_pDoc->m_columns.GetColumn(static_cast<uint32_t>(position))->GetColumnID();
}

void MyCug::RefreshCategoryList() {
  // The list is rebuilt from empty because this runs again whenever the category message arrives;
  // appending would repeat the old entries.
  m_categoryList = {};
  if (m_pDoc) {
    const CCategoryList& categories = m_pDoc->m_events.m_Categories;
    for (int32_t i = 0; i < categories.Length(); ++i) {
      const std::wstring& description = categories[i].m_szDescription;
      // Entries are separated by line ends, so an empty description would add a blank line.
      // Descriptions Home, empty and Work give Home and Work, each followed by a line end.
      if (description.empty()) continue;
      m_categoryList.items += description.c_str();
      m_categoryList.items += L"\n";
    }
  }
  m_categoryList.commands = {{L"Edit Category Names...", ID_EDIT_CATEGORIES}, {L"(none)", ID_CATEGORY_NONE}};
  // The drop list: "(none)" first, the descriptions, "Edit Category Names..." last.
  CUGDropListTypeEx& list = m_dropListEditor.DropListType();
  list.SetItems(m_categoryList.items);
  list.InsertItem(L"(none)", ID_CATEGORY_NONE, 0);
  list.AddItem(L"Edit Category Names...", ID_EDIT_CATEGORIES);
}

// The editor host interface passes the column first, the height helper takes the row first.
int MyCug::ContentRowHeight(int col, long row) { return RowHeightExcludingColumn(row, col); }

int MyCug::DataAreaBottom() {
  CRect area;
  GetGridWnd()->GetClientRect(&area);
  // A client rectangle starts at 0, so its bottom equals the height of the cell window in pixels.
  return area.bottom;
}

// --- messages ---

LRESULT MyCug::OnCategoryListMessage(WPARAM, LPARAM) {
  RefreshCategoryList();
  return 0;
}

// The current cell is read when the message is handled, not when it was posted, so several queued
// messages all act on the latest cell. Extending needs Shift together with up or down: bits 1 and
// 4 extend downward, bits 1 and 2 extend upward, and the 0 posted by OnRowChange selects the row
// alone.
LRESULT MyCug::OnRowSelectionMessage(WPARAM wParam, LPARAM) {
  const bool shift = (wParam & kShiftBit) != 0, up = (wParam & kUpBit) != 0, down = (wParam & kDownBit) != 0;
  SelectRowsTo(GetCurrentCol(), GetCurrentRow(), shift && (up || down), !(shift && down));
  SyncSelectionToDocument();
  return 0;
}

HBRUSH MyCug::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  if (kind != CTLCOLOR_EDIT && kind != CTLCOLOR_LISTBOX) return CUGCtrl::OnCtlColor(dc, control, kind);
  // Windows paints with the returned brush after this method has ended and does not delete it, so
  // the brush is static rather than local.
  static CBrush windowBrush(GetSysColor(COLOR_WINDOW));
  dc->SetBkColor(GetSysColor(COLOR_WINDOW));
  dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  return static_cast<HBRUSH>(windowBrush.GetSafeHandle());
}

BOOL MyCug::OnMouseWheel(UINT flags, short delta, CPoint point) {
  // Whole notches are counted before multiplying: a delta of 120 moves the top row up by 3, -240
  // moves it down by 6, and anything smaller than 120 either way moves nothing.
  SetTopRow(GetTopRow() - delta / kWheelDelta * kWheelRowsPerNotch);
  return static_cast<BOOL>(CWnd::DefWindowProc(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(delta)),
                                               MAKELPARAM(point.x, point.y)));
}

// --- kit notices ---

int MyCug::OnCanSizeCol(int col) {
  if (!m_pDoc || col < 0 || col >= static_cast<int>(m_pDoc->m_columns.VisibleColumns().size())) return FALSE;
  return m_pDoc->m_columns.GetColumn(static_cast<uint32_t>(col))->Sizable();
}

void MyCug::OnColChange(int, int newcol) {
  // Clicks (-1) and arrow keys set a new home column; other keys, such as Tab and Enter, change
  // the column but leave the home column where it was.
  if (m_nLastKey == -1 || IsArrowKey(m_nLastKey)) m_nHomeCol = newcol;
}

// Posting lets the kit finish its current move before the selection is changed.
void MyCug::OnRowChange(long, long) { PostMessage(RowSelectionMessage(), 0, 0); }

void MyCug::OnGetCell(int col, long row, CUGCell* cell) {
  // A row count of 1 means that only the blank row for a new event exists, so the prompt appears
  // only in an empty grid, in its name column.
  if (row != 0 || CUGCtrl::GetNumberRows() != 1 || GetColumnIdAt(col) != kNameColumnId) return;
  // The prompt is withheld while any cell of the first row is being edited.
  if (IsEditing() && GetEditRow() == 0) return;
  cell->SetText(L"Enter first event here...");
  cell->SetFont(GetBoldFont());
}

COLORREF MyCug::OnGetDefBackColor(int) { return GetSysColor(COLOR_APPWORKSPACE); }

void MyCug::OnDrawFocusRect(CDC* dc, RECT* rect) {
  // The copy is shrunk so that the caller's rectangle stays unchanged; one of 100 by 20 pixels is
  // drawn as 99 by 19.
  CRect smaller(*rect);
  smaller.right -= 1;
  smaller.bottom -= 1;
  CUGCtrl::OnDrawFocusRect(dc, &smaller);
}
