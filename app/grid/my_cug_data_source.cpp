// The event grid's cells, headings and body, read live from the document; editor choice and number filter.
#include "app/grid/my_cug_data_source.h"

#include <memory>
#include <string>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/colour_helpers.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/events/event_formats.h"
#include "core/events/event_properties_collection.h"
#include "core/events/link_work_assistant.h"
#include "core/styles/app_style.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/win_app.h"
#include "platform/win/system_metrics.h"

namespace {

// Column types.
constexpr int kTypeCheckbox = 1, kTypeDate = 2, kTypeInteger = 4, kTypeDecimal = 5, kTypeCurrency = 6,
              kTypeLinkList = 7, kTypeDropDown = 8, kTypeSymbol = 9, kTypeBasicList = 10;
// The heading type's sort marks and its symbol picture; the check box's value.
constexpr long kSortAscendingMark = 16, kSortDescendingMark = 32, kHeadingSymbol = 8, kCheckBoxValue = 0x1200;
// The bitmap resources of the attachment and recurrence pictures.
constexpr long kAttachmentPicture = IDB_GRID_ATTACHMENT, kRecurrencePicture = IDB_GRID_RECURRENCE;
constexpr short kAlignLeftTop = UG_ALIGNLEFT | UG_ALIGNTOP;
constexpr float kMarkedRowLightening = 0.347f;

bool IsNumberType(int type) { return type == kTypeInteger || type == kTypeDecimal || type == kTypeCurrency; }

void PostToMainWindow(UINT command) {
  // The command is posted, so it runs after the kit's current call has returned. Without a main
  // window nothing happens.
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, command, 0);
}

}  // namespace

// Cells come from the document, while row storage stays with the grid's default data source, held
// as the inner one. A null grid gives a null inner source, for which the forwarding methods below
// answer -1 or do nothing.
MyCugDataSource::MyCugDataSource(MyCug* grid, CYarnlogDoc* doc)
    : m_headingPen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_grid(grid),
      m_inner(grid ? grid->GetDataSource(grid->GetDefDataSource()) : nullptr),
      m_doc(doc) {}

int MyCugDataSource::VisibleCount() const {
  return m_doc ? static_cast<int>(m_doc->m_columns.VisibleColumns().size()) : 0;
}

long MyCugDataSource::GetNumRows() { return m_inner ? m_inner->GetNumRows() : -1; }

int MyCugDataSource::GetNumCols() {
  const int count = VisibleCount();
  // The inner source's column count is used only when there is no document or no column is
  // visible.
  if (count > 0) return count;
  return m_inner ? m_inner->GetNumCols() : -1;
}

int MyCugDataSource::GetCell(int col, long row, CUGCell* cell) {
  // VisibleCount is 0 without a document, so this range check also guarantees that m_doc is set
  // for both methods called below. The answer is -1 when refused and 0 once the cell is filled.
  if (!cell || col < 0 || col >= VisibleCount()) return -1;
  if (row < 0) GetHeadingCell(col, cell);
  else GetBodyCell(col, row, cell);
  return 0;
}

void MyCugDataSource::GetHeadingCell(int col, CUGCell* cell) {
  const ColumnsCollection& columns = m_doc->m_columns;
  const auto column = columns.GetColumn(static_cast<uint32_t>(col));
  cell->SetFont(m_grid->GetNormalFont());
  cell->SetAlignment(UG_ALIGNLEFT);
  cell->SetText(column->GetTitle().c_str());
  cell->SetBackColor(GetSysColor(COLOR_BTNFACE));
  cell->SetTextColor(GetSysColor(COLOR_BTNTEXT));
  cell->SetBorderColor(&m_headingPen);
  // Each heading draws its right edge; only the first also draws a left one, as it has no
  // neighbour on that side to supply it.
  cell->SetBorder(col == 0 ? UG_BDR_LTHIN | UG_BDR_RTHIN : UG_BDR_RTHIN);
  cell->SetCellType(m_grid->GetHeadingType());
  // The value collects marks that occupy separate bits, so they can be added. An attachment column
  // sorted ascending ends with 16 + 8 = 24, and a sorted check box column keeps its sort mark
  // beside the check box value.
  long value = 0;
  if (column->GetColumnID() == columns.GetSortColumnID())
    value = column->SortMode() == 1 ? kSortAscendingMark : kSortDescendingMark;
  switch (column->GetColumnID()) {
    case KcxTypes::EP_IS_VISIBLE:
      cell->SetCellType(m_grid->GetCheckBoxType());
      value += kCheckBoxValue;
      break;
    case KcxTypes::EP_ATTACHMENT:
    case KcxTypes::EP_RECURRING:
      cell->SetAlignment(UG_ALIGNCENTER);
      cell->SetParam(column->GetColumnID() == KcxTypes::EP_ATTACHMENT ? kAttachmentPicture : kRecurrencePicture);
      value += kHeadingSymbol;
      break;
    default: break;
  }
  cell->SetCellTypeEx(value);
}

// Sets the check box number of a row: 0 for the blank row or an event that is not useable, 1 for
// an event that intersects the active chart's time line, 2 for any other. Without an active chart
// the number is left untouched.
void MyCugDataSource::SetChartedNumber(long row, CUGCell* cell) const {
  CReportEngine* chart = m_doc->GetActiveChart();
  if (!chart) return;
  const cEVENT* event = m_grid->GetEventAtRow(row);
  if (!event || event->GetUseable(0) == 0) {
    cell->SetNumber(0);
    return;
  }
  for (KcxTypes::EVENT_PROPERTY property :
       {KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME}) {
    // One filled date or time field is enough to compare the event with the time line. If all four
    // are empty the loop ends without a comparison and the event gets 2.
    if (event->Extractor(property).empty()) continue;
    CFuzzyDateTime start, end;
    m_grid->ChartTimeLine(*chart, start, end);
    cell->SetNumber(event->Intersects(start, end, false) ? 1 : 2);
    return;
  }
  cell->SetNumber(2);
}

// Fills a cell in two stages. Colours and alignment are set first for every column; then check
// box, category and picture columns return early, and the rest are treated as a link list, a basic
// list or plain text, in that order.
void MyCugDataSource::GetBodyCell(int col, long row, CUGCell* cell) {
  const ColumnsCollection& columns = m_doc->m_columns;
  const auto column = columns.GetColumn(static_cast<uint32_t>(col));
  const KcxTypes::EVENT_PROPERTY id = column->GetColumnID();
  cEVENT* event = m_grid->GetEventAtRow(row);
  cell->SetAlignment(kAlignLeftTop);
  const bool editing = m_grid->IsEditing() && m_grid->GetEditCol() == col && m_grid->GetEditRow() == row;
  // The cell being edited takes the window colour as its highlight, so it does not look selected
  // around its editor.
  cell->SetHBackColor(GetSysColor(editing ? COLOR_WINDOW : COLOR_HIGHLIGHT));
  cell->SetHTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  cell->SetBackColor(GetSysColor(COLOR_WINDOW));
  cell->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  // A row colour of 0 means the event has none and the window colour stays. The marked row is
  // tested afterwards, so its colour wins over the event's own.
  if (event && event->m_crRow != 0) cell->SetBackColor(event->m_crRow);
  if (row == m_grid->GetMarkedRow())
    cell->SetBackColor(ScaleColorLightness(GetSysColor(COLOR_HIGHLIGHT), kMarkedRowLightening));

  std::wstring text;
  switch (id) {
    case KcxTypes::EP_IS_VISIBLE:
      cell->SetCellType(m_grid->GetCheckBoxType());
      cell->SetCellTypeEx(kCheckBoxValue);
      SetChartedNumber(row, cell);
      return;
    case KcxTypes::EP_CATEGORY:
      // For the blank row the text stays empty and is still set below, so the cell has the
      // drop-list type but shows nothing.
      if (event) event->Get(id, text);
      cell->SetCellType(m_grid->GetDropListType());
      cell->SetFont(m_grid->GetNormalFont());
      cell->SetCellTypeEx(4);
      cell->SetText(text.c_str());
      return;
    case KcxTypes::EP_ATTACHMENT:
    case KcxTypes::EP_RECURRING:
      cell->SetAlignment(UG_ALIGNCENTER);
      cell->SetCellType(m_grid->GetPictureType());
      cell->SetParam(id == KcxTypes::EP_ATTACHMENT ? kAttachmentPicture : kRecurrencePicture);
      // The blank row gets the picture type but no number; an event gets 1 when it has an
      // attachment or a recurrence, and 0 otherwise.
      if (event) {
        const bool shown = id == KcxTypes::EP_ATTACHMENT ? event->Attachments().Length() > 0
                                                         : event->Extras().m_nRecurrence != 0;
        cell->SetNumber(shown ? 1 : 0);
      }
      return;
    default: break;
  }

  std::shared_ptr<VKEP_EventProperty> value;
  const int type = columns.GetColumnType(id);
  CUGListCell& items = m_grid->ListCell();
  // The order of the tests matters: FindProperty runs for every event before the type is compared,
  // so value is already filled when the basic list test below reads it.
  if (event && event->Properties().FindProperty(id, value) && type == kTypeLinkList) {
    cell->SetFont(m_grid->GetLinkFont());
    cell->SetCellType(m_grid->GetListType());
    const LinkWorkAssistant links(value);
    const int count = static_cast<int>(links.size());
    // One list cell object serves the whole grid and is set up again for each list cell read, so
    // its callbacks describe only the latest one. They capture the links by value because they are
    // called after this method has returned.
    items.m_itemCountCallback = [links] { return static_cast<unsigned>(links.size()); };
    items.m_itemTextCallback = [links](int i) { return CString(links[static_cast<size_t>(i)]->TextDisplay().c_str()); };
    items.m_itemQueryCallback = [links](int i, int query) {
      const auto link = links[static_cast<size_t>(i)];
      // An item counts as a link when it has a text link and as an icon when it has a QLY link;
      // any other query answers false.
      return query == UGLC_QUERY_LINK ? !link->TextLink().empty() : query == UGLC_QUERY_ICON && !link->QLYLink().empty();
    };
    // The local copy lets the callback capture the grid pointer alone instead of this data source.
    MyCug* grid = m_grid;
    items.m_clickCallback = [grid](int c, int r, int item, bool onText, bool left) {
      grid->OpenCellLink(c, r, item, onText, left ? 1 : 0);
    };
    CString joined;
    // The count is reset because the shared object may still hold the number from the cell read
    // before.
    items.m_iconCount = 0;
    for (int i = 0; i < count; ++i) {
      // The separator goes before every item but the first, so A, B and C become three lines with
      // no empty line at the end.
      if (i > 0) joined += L"\r\n";
      joined += items.m_itemTextCallback(i);
      if (items.m_itemQueryCallback(i, UGLC_QUERY_ICON)) ++items.m_iconCount;
    }
    cell->SetText(joined);
    return;
  }
  // value is null for the blank row and for an event without this property; both go on to the
  // plain text branch.
  if (value && type == kTypeBasicList) {
    cell->SetFont(m_grid->GetNormalFont());
    cell->SetCellType(m_grid->GetListType());
    std::vector<std::wstring> texts;
    value->GetValues(texts);
    items.m_itemCountCallback = [texts] { return static_cast<unsigned>(texts.size()); };
    // The bullet is added for display only; the stored values do not contain it.
    items.m_itemTextCallback = [texts](int i) { return CString((L"\u2022 " + texts[static_cast<size_t>(i)]).c_str()); };
    // Clearing these two callbacks keeps a basic list from answering with the links of a link cell
    // read earlier.
    items.m_itemQueryCallback = nullptr;
    items.m_clickCallback = nullptr;
    items.m_iconCount = 0;
    CString joined;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
      if (i > 0) joined += L"\r\n";
      joined += items.m_itemTextCallback(i);
    }
    cell->SetText(joined);
    return;
  }
  cell->SetFont(m_grid->GetNormalFont());
  // Single-line columns keep the cell type they came with; only multi-line ones are switched to
  // the edit type.
  if (column->Multiline()) cell->SetCellType(m_grid->GetEditType());
  cell->SetCellTypeEx(column->Multiline() ? 2 : 5);
  if (event && event->Get(id, text)) cell->SetText(text.c_str());
}

// --- editing ---

int MyCugDataSource::OnEditStart(int col, long row, CWnd** edit) {
  if (col < 0 || col >= VisibleCount()) return FALSE;
  const auto column = m_doc->m_columns.GetColumn(static_cast<uint32_t>(col));
  const KcxTypes::EVENT_PROPERTY id = column->GetColumnID();
  // This test comes before those of row and edit, so it also applies to a negative row or a null
  // edit. The cell becomes the whole selection before the command is posted, and FALSE keeps the
  // kit from opening an editor.
  if (id == KcxTypes::EP_ATTACHMENT) {
    m_grid->ClearSelections();
    m_grid->SelectRange(col, row, col, row);
    m_grid->RedrawAll();
    PostToMainWindow(ID_LINKED_FILES);
    return FALSE;
  }
  if (row < 0 || !edit) return FALSE;
  const int type = column->GetColumnType();
  switch (type) {
    case kTypeCheckbox:
    case kTypeSymbol: return FALSE;
    case kTypeLinkList:
    // Lists are edited through a command of the main window, so the kit is told not to edit in
    // place.
    case kTypeBasicList: PostToMainWindow(ID_EDIT_CELL_LIST); return FALSE;
    case kTypeDate: *edit = &m_grid->DateEditor(); return TRUE;
    case kTypeDropDown: *edit = &m_grid->DropListEditor(); return TRUE;
    default: break;
  }
  const cEVENT* event = m_grid->GetEventAtRow(row);
  if (column->Multiline()) {
    *edit = &m_grid->MultiLineEditor();
    // The event's text is put into the multi-line editor here; the blank row has no event to take
    // text from.
    if (event) (*edit)->SetWindowText(event->Extractor(id).c_str());
  } else {
    *edit = &m_grid->SingleLineEditor();
  }
  std::shared_ptr<VKEP_EventProperty> value;
  // A number column starts editing from the property's own text instead of the text shown in the
  // cell. Without an event or a stored property the edit cell keeps what it has.
  if (IsNumberType(type) && event && event->Properties().FindProperty(id, value))
    m_grid->GetEditCell()->SetText(value->GetText().c_str());
  return TRUE;
}

// Digit limits are read from the application style at each call, so a changed setting applies from
// the next key. Integers allow no fraction at all, and column types that are not numbers accept
// any text.
bool MyCugDataSource::AcceptsNumberText(int columnType, const wchar_t* candidate) {
  const Style& style = *GetAppStyle();
  int integers = 0, fractions = 0;
  bool fraction = true;
  switch (columnType) {
    case kTypeInteger:
      integers = style.getInt(4);
      fraction = false;
      break;
    case kTypeDecimal:
      integers = style.getInt(6);
      fractions = style.getInt(5);
      break;
    case kTypeCurrency:
      integers = style.getInt(3);
      fractions = style.getInt(2);
      break;
    default: return true;
  }
  return cEventFormats::CheckDigitalValidity(candidate, integers, fractions, style.FloatingPointSeparators(),
                                             fraction);
}

// Decides on a key by building the text it would produce and testing that, so the field itself is
// not changed here. Other column types accept every key before edit and vcKey are looked at, so
// only number columns need them.
int MyCugDataSource::OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) {
  if (col < 0 || col >= VisibleCount()) return FALSE;
  const int type = m_doc->m_columns.GetColumn(static_cast<uint32_t>(col))->GetColumnType();
  if (!IsNumberType(type)) return TRUE;
  if (!edit || !vcKey) return FALSE;
  // The field answers its selection in the result's two words.
  const LRESULT selection = edit->SendMessage(EM_GETSEL, 0, 0);
  CString text;
  edit->GetWindowText(text);
  const int length = text.GetLength();
  // Both ends are limited to the text length, because replace throws when its start lies beyond
  // the string.
  int start = std::min<int>(LOWORD(static_cast<UINT_PTR>(selection)), length);
  int end = std::min<int>(HIWORD(static_cast<UINT_PTR>(selection)), length);
  if (end < start) std::swap(start, end);
  std::wstring candidate(text.GetString(), static_cast<size_t>(length));
  // The key replaces the selection, or is inserted where nothing is selected. With 1234 in the
  // field and 23 selected, typing 9 tests 194; with only the caret after the 2, it tests 12934.
  candidate.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), 1, static_cast<wchar_t>(*vcKey));
  return AcceptsNumberText(type, candidate.c_str());
}

// --- the inner source's slots ---

int MyCugDataSource::AppendRow() { return m_inner ? m_inner->AppendRow() : -1; }
int MyCugDataSource::InsertRow(long row) { return m_inner ? m_inner->InsertRow(row) : -1; }
int MyCugDataSource::DeleteRow(long row) { return m_inner ? m_inner->DeleteRow(row) : -1; }
// The end of an edit goes to the inner source unchanged, although OnEditStart chose the editor
// here.
int MyCugDataSource::OnEditFinish(int col, long row, CWnd* edit, const wchar_t* string, BOOL cancelFlag) {
  return m_inner ? m_inner->OnEditFinish(col, row, edit, string, cancelFlag) : -1;
}
int MyCugDataSource::OnEditContinue(int oldcol, long oldrow, int* newcol, long* newrow) {
  return m_inner ? m_inner->OnEditContinue(oldcol, oldrow, newcol, newrow) : -1;
}
void MyCugDataSource::OnRowChange(long oldrow, long newrow) {
  if (m_inner) m_inner->OnRowChange(oldrow, newrow);
}
void MyCugDataSource::OnColChange(int oldcol, int newcol) {
  if (m_inner) m_inner->OnColChange(oldcol, newcol);
}
void MyCugDataSource::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
  if (m_inner) m_inner->OnCellChange(oldcol, newcol, oldrow, newrow);
}
// The inner source moves the column through the pointer; without one, col is left as it was and -1
// is returned.
int MyCugDataSource::GetPrevNonBlankCol(int* col, long row) {
  return m_inner ? m_inner->GetPrevNonBlankCol(col, row) : -1;
}
