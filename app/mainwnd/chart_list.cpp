// The chart list's items: building them from the chart stack, numbering, moving and removing them,
// and the journal record of a slide move.
#include "app/mainwnd/chart_list.h"

#include <algorithm>

#include "core/engine/chart_stack.h"
#include "core/foundations/journal_guard.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/message_map.h"

// Keeps two sequences in step: the records in m_items, which own the data, and the list control's
// rows, whose item data points at those records. RebuildList fills both from the stack, while
// MoveItem and RemoveItem change both at the same index, then renumber and place the tiles from
// the first one affected. The item getters go through ItemAt, which turns an index out of range
// into null. A slide move is journalled apart from the tiles, as two slide indexes.
VZ_IMPLEMENT_DYNAMIC(CChartList, CCustomListCtrl)

const CMessageMap* CChartList::GetThisMessageMap() {
  static const CMessageMap map{CCustomListCtrl::GetThisMessageMap(),
                               {
                                   msgmap::NotifyReflect(LVN_BEGINDRAG, &CChartList::OnBeginDrag),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CChartList::OnMouseMove),
                                   msgmap::Mouse(WM_LBUTTONUP, &CChartList::OnLButtonUp),
                                   msgmap::Timer(&CChartList::OnTimer),
                                   msgmap::Control(EN_KILLFOCUS, kEditId, &CChartList::OnEditKillFocus),
                                   msgmap::Message(kDropEditMessage, &CChartList::OnDropEdit),
                               }};
  return &map;
}

CChartList::CChartList() : cKCXobject(KcxTypes::KCX_CChartList, true) {}

// The windows are destroyed while their objects still exist; the unique_ptrs free the objects only
// after this body has run.
CChartList::~CChartList() {
  for (auto* edit : {m_pEditCtrl.get(), m_pRetiredEdit.get()})
    if (edit && edit->m_hWnd) edit->DestroyWindow();
}

// Before the window exists only the pointer is stored, because RebuildList returns at once; the
// tiles then need another RebuildList when there is a window.
void CChartList::SetChartStack(CChartStack* stack) {
  m_pChartStack = stack;
  RebuildList();
}

void CChartList::RebuildList() {
  if (!m_hWnd) return;
  m_bRenewLayout = true;
  // The rows go before the records, since each row's item data points into m_items.
  DeleteAllItems();
  m_thumbnails.Clear();
  m_items.clear();
  if (!m_pChartStack) return;
  int number = 0;
  for (CChartSlide* slide = m_pChartStack->GetFirstSlide(false); slide; slide = m_pChartStack->GetNextSlide(false)) {
    CChartView* view = slide->GetChartView();
    if (!view || view->GetActive() == KcxTypes::KCX_CHRONOLOGY) continue;
    auto record = std::make_unique<Item>();
    // Slides passed over above use up no number, and a slide out of the presentation gets 0: three
    // charts that are in, out and in are numbered 1, 0, 2.
    record->number = slide->m_bInPresentation ? ++number : 0;
    record->view = view;
    record->slide = slide;
    const int at = static_cast<int>(m_items.size());
    if (!InsertRecord(at, std::move(record))) continue;
    PlaceItem(at);
  }
  SetTileSize(GetTileWidth(), GetTileHeight());
}

// Takes ownership of the record and gives the row a raw pointer to it, fetched before the move
// empties the unique_ptr. The pointer stays good when the vector grows, because only the
// unique_ptrs are shifted, not the records. If the control refuses the row, the record is erased
// again and so destroyed, which keeps both sequences the same length.
bool CChartList::InsertRecord(int at, std::unique_ptr<Item> record) {
  Item* data = record.get();
  m_items.insert(m_items.begin() + at, std::move(record));
  // The image list's one empty picture gives the item its tile's size in the icon view.
  if (InsertItem(at, L"", 0) != at) {
    m_items.erase(m_items.begin() + at);
    return false;
  }
  SetItemData(at, reinterpret_cast<DWORD_PTR>(data));
  return true;
}

void CChartList::RenumberItems() {
  int number = 0;
  for (auto& record : m_items) record->number = record->slide && record->slide->m_bInPresentation ? ++number : 0;
  if (m_hWnd) Invalidate();
}

// The index to counts in the list as it is after the removal, so the item ends exactly there:
// moving 1 to 3 in A B C D E leaves A C D E, then A C D B E. The local record keeps the data alive
// while its row is deleted. Tiles before the smaller index keep their places.
bool CChartList::MoveItem(int from, int to) {
  const int count = static_cast<int>(m_items.size());
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  std::unique_ptr<Item> record = std::move(m_items[from]);
  m_items.erase(m_items.begin() + from);
  DeleteItem(from);
  const int first = std::min(from, to);
  PlaceItems(first);
  if (!InsertRecord(to, std::move(record))) return false;
  RenumberItems();
  PlaceItems(first);
  return true;
}

bool CChartList::RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
  // The row is deleted first, while the record its item data points to still exists.
  DeleteItem(index);
  m_items.erase(m_items.begin() + index);
  RenumberItems();
  PlaceItems(index);
  return true;
}

void CChartList::DropThumbnail(int stackIndex) {
  // Index 0 is left out because it holds the working copy, not a slide's own view. Thumbnails are
  // looked up by the view's address.
  if (m_pChartStack && stackIndex >= 1 && stackIndex < m_pChartStack->Length())
    m_thumbnails.Drop(&(*m_pChartStack)[stackIndex]);
  if (m_hWnd) Invalidate();
}

void CChartList::ClearThumbnails() {
  m_thumbnails.Clear();
  if (m_hWnd) Invalidate();
}

CChartList::Item* CChartList::ItemAt(int item) const {
  return item >= 0 && item < static_cast<int>(m_items.size()) ? m_items[item].get() : nullptr;
}

CChartView* CChartList::GetItemView(int item) const { return ItemAt(item) ? ItemAt(item)->view : nullptr; }

CChartSlide* CChartList::GetItemSlide(int item) const { return ItemAt(item) ? ItemAt(item)->slide : nullptr; }

int CChartList::GetItemNumber(int item) const { return ItemAt(item) ? ItemAt(item)->number : 0; }

int CChartList::GetItemStackIndex(int item) const {
  if (!ItemAt(item) || !m_pChartStack) return 0;
  return static_cast<int>(m_pChartStack->IndexOf(ItemAt(item)->view));
}

int CChartList::FindItemOfStackIndex(int stackIndex) const {
  for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i) {
    if (GetItemStackIndex(i) == stackIndex) return i;
  }
  return -1;
}

int CChartList::FindItemOfView(const CChartView* view) const {
  for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i) {
    if (m_items[i]->view == view) return i;
  }
  return -1;
}

CChartView* CChartList::ShownView(int item) const {
  if (!m_pChartStack || !ItemAt(item)) return nullptr;
  return item == GetLastSelectedItem() ? &(*m_pChartStack)[0] : ItemAt(item)->view;
}

// Both numbers are slide indexes, not tile indexes, and are written as 32-bit values in the order
// jread takes them; a change here must be made there too.
bool CChartList::JournalSlideMove(int operation, int from, int to) {
  if (!startWrite(static_cast<JOURNAL_OPERATIONS>(operation), 0xFFFF)) return false;
  const int32_t from32 = from, to32 = to;
  const bool written = JournalGuarded(*this, [&] {
    journal()->getOutputArchive()(from32, to32);
    return true;
  });
  return written && endWrite();
}

bool CChartList::jread(JOURNAL_OPERATIONS& op) {
  int32_t from = 0, to = 0;
  const bool read = JournalGuarded(*this, [&] {
    journal()->getInputArchive()(from, to);
    return true;
  });
  // The record is read and closed before the stack is looked at, so the journal is past it even
  // when the list shows no stack.
  if (!read || !endRead()) return false;
  if (!m_pChartStack) return true;
  // Undo reads the before record and puts the slide back; redo reads the after record and moves it again.
  // The tiles are refilled by whoever replays, once the whole step is read.
  if (op == JOURNAL_BEFORE) m_pChartStack->MoveSlide(to, from);
  else if (op == JOURNAL_AFTER) m_pChartStack->MoveSlide(from, to);
  return true;
}
