// The fill page's controls: the groups it makes at run time, the kind and position lists, what the
// user's choices do, and the groups going with the page.
#include "app/format/prop_page_fill_graphic.h"

#include <cwchar>
#include <iterator>

#include "app/controls/page_controls.h"
#include "app/controls/parent_paint_messages.h"
#include "app/format/format_page_lists.h"
#include "app/resources/resource_ids.h"
#include "app/shell/pick_color.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"

namespace {

// Runs a fill page whose kind list comes from the template and whose other controls are mostly
// made at run time, in three groups shown or hidden by fill kind. OnInitDialog builds the groups,
// fills the lists and clears the change marks. SelectFillKind is the centre: the user's choice of
// kind and a derived page's load both pass through it. The handlers keep the choice and set a mark
// in m_bChanged; storing it is left to the derived page. Two flags, m_bProgrammatic and
// m_bInitialising, keep the page's own list selections from being marked as edits.
const UINT& FillPreviewMessage() {
  // A static returned by reference gives one number at an address that lasts as long as the
  // program.
  static const UINT number = ParentPaintMessage();
  return number;
}

constexpr COLORREF kWhite = 0xFFFFFF;

struct KindEntry {
  uint32_t bit;
  const wchar_t* text;
};
// The bit goes into the list as item data, and entries are found by it, not by row. Rows shift
// with the kinds allowed: with solid left out, "Two Color" is row 0.
constexpr KindEntry kKindEntries[] = {{FILL_BIT_SOLID, L"One Color"},
                                      {FILL_BIT_GRADIENT, L"Two Color"},
                                      {FILL_BIT_PICTURE, L"Graphic Fill"},
                                      {FILL_BIT_TRANSPARENT, L"Transparent"}};

struct PositionEntry {
  uint32_t mode;
  const wchar_t* text;
};
// The mode is item data as well, so an entry can be deleted without upsetting the others.
constexpr PositionEntry kPositionEntries[] = {
    {TILE_NONE, L"Stretch"}, {TILE_BOTH, L"Tile"}, {TILE_KEEP_ASPECT, L"Maintain Aspect"}, {TILE_CENTER, L"Center"}};

// One row of the page's run-time controls.
ControlDescription FillControl(int id, const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                               int x, int y, int cx, int cy, CWnd* window) {
  // Zeroed first because wcsncpy adds no terminator to a text it has to cut; the last element,
  // which is not copied to, ends the string.
  ControlDescription row{};
  row.id = id;
  wcsncpy(row.className, className, std::size(row.className) - 1);
  wcsncpy(row.text, text, std::size(row.text) - 1);
  row.style = style;
  row.exStyle = exStyle;
  row.x = x, row.y = y, row.cx = cx, row.cy = cy;
  row.window = window;
  return row;
}

}  // namespace

const CMessageMap* CPropPageFillGraphic::GetThisMessageMap() {
  static const CMessageMap map{
      CPropPageBundle::GetThisMessageMap(),
      {
          msgmap::Registered(FillPreviewMessage(), &CPropPageFillGraphic::OnPaintPreview),
          msgmap::Control(CBN_SELCHANGE, IDC_FILL_KIND, &CPropPageFillGraphic::OnKindChosen),
          msgmap::Control(CBN_SELCHANGE, IDC_FILL_POSITION, &CPropPageFillGraphic::OnPositionChosen),
          msgmap::Command(IDC_FILL_COLOR, &CPropPageFillGraphic::OnColor),
          msgmap::Command(IDC_FILL_SECOND_COLOR, &CPropPageFillGraphic::OnGradientColor),
          msgmap::Command(IDC_FILL_BROWSE, &CPropPageFillGraphic::OnBrowse),
          msgmap::Command(IDC_FILL_WATERMARK, &CPropPageFillGraphic::OnWatermark),
          msgmap::Notify(LVN_ITEMCHANGED, IDC_FILL_PICTURES, &CPropPageFillGraphic::OnPictureChanged),
          msgmap::Notify(LVN_ITEMCHANGED, IDC_FILL_GRADIENTS, &CPropPageFillGraphic::OnGradientChanged),
          msgmap::Destroy(&CPropPageFillGraphic::OnDestroy),
      }};
  return &map;
}

CPropPageFillGraphic::CPropPageFillGraphic(UINT captionId) : CPropPageBundle(IDD_FILL, captionId) {
  // White and black differ, so a first switch to a gradient has something to show without
  // SelectFillKind changing a colour.
  SetButtonColor(m_ColorButton, kWhite);
  SetButtonColor(m_GradientColorButton, 0);
}

COLORREF CPropPageFillGraphic::ButtonColor(const CClrButton& button) {
  return RGB(button.m_red, button.m_green, button.m_blue);
}

void CPropPageFillGraphic::SetButtonColor(CClrButton& button, COLORREF colour) {
  button.m_red = GetRValue(colour);
  button.m_green = GetGValue(colour);
  button.m_blue = GetBValue(colour);
  // The constructor sets colours before any window exists.
  if (button.m_hWnd) button.Invalidate();
}

BOOL CPropPageFillGraphic::OnInitDialog() {
  CPropPageBundle::OnInitDialog();
  // Held until the end of the set-up, since filling the lists and selecting in them sends the same
  // notices as a user's click.
  m_bInitialising = 1;
  TakeOverPreview(m_Preview, *this, IDC_FORMAT_PREVIEW);
  m_KindList.SubclassDlgItem(IDC_FILL_KIND, this);
  // The gradient and picture lists, the position list and the colour buttons have no window before
  // this, so their set-up has to follow it.
  CreateGroups();
  FillKindList();

  // The tile size comes first, so that the previews are rebuilt at that size.
  SizeListTiles(m_GradientList);
  m_GradientList.RebuildPreviews();
  MakeOwnerDrawn(m_ColorButton, m_OneColorGroup);
  MakeOwnerDrawn(m_GradientColorButton, m_TwoColorGroup);

  m_PictureList.SetForceGrid(true);
  SizeListTiles(m_PictureList);
  // With no folder the list starts empty; SelectPicture can still add a tile for the current
  // picture.
  if (!m_strPictureFolder.IsEmpty()) m_PictureList.FillFromFolder(m_strPictureFolder.GetString(), false);
  FillPositionList();
  SelectTileMode(TILE_BOTH);

  GiveGradientColors();
  SelectPicture(m_ImagePath);
  SelectTileMode(m_nTileMode);

  // Starts with no kind: all three groups hidden and no current list. A derived page selects the
  // real kind afterwards.
  SelectFillKind(FILL_BIT_NONE);
  // Cleared last, so that nothing done during the set-up counts as an edit.
  for (uint8_t& mark : m_bChanged) mark = 0;
  m_bProgrammatic = 0;
  m_bInitialising = 0;
  return TRUE;
}

void CPropPageFillGraphic::CreateGroups() {
  constexpr DWORD kButton = 0x40010000, kList = 0x4001E404, kPictures = 0x4001C404;
  // The first colour has a group of its own because two kinds need it: SelectFillKind shows this
  // group for a gradient too.
  const ControlDescription oneColor[] = {
      FillControl(IDC_FILL_COLOR, L"Button", L"", kButton, 0, 119, 17, 28, 14, &m_ColorButton)};
  const ControlDescription twoColors[] = {
      FillControl(IDC_FILL_SECOND_COLOR, L"Button", L"", kButton, 0, 151, 17, 28, 14, &m_GradientColorButton),
      FillControl(IDC_FILL_GRADIENTS, L"SysListView32", L"", kList, 0x200, 7, 56, 172, 147, &m_GradientList)};
  // Rows with a null window have no member object; those controls are reached through their id or
  // the group's handles.
  const ControlDescription picture[] = {
      FillControl(IDC_FILL_POSITION_LABEL, L"Static", L"Position", 0x40000000, 0, 122, 7, 57, 8, nullptr),
      FillControl(IDC_FILL_POSITION, L"Combobox", L"", 0x40010003, 0x200, 120, 17, 59, 48, &m_PositionList),
      FillControl(IDC_FILL_WATERMARK, L"Button", L"Watermark", 0x40010003, 0, 57, 36, 49, 12, &m_Watermark),
      FillControl(IDC_FILL_PICTURES, L"SysListView32", L"", kPictures, 0x200, 7, 56, 172, 127, &m_PictureList),
      FillControl(IDC_FILL_BROWSE, L"Button", L"Browse...", kButton, 0, 129, 189, 50, 14, nullptr)};
  m_OneColorGroup = CreateControlsFromTable(this, oneColor, static_cast<int>(std::size(oneColor)));
  m_TwoColorGroup = CreateControlsFromTable(this, twoColors, static_cast<int>(std::size(twoColors)));
  m_PictureGroup = CreateControlsFromTable(this, picture, static_cast<int>(std::size(picture)));
}

void CPropPageFillGraphic::MakeOwnerDrawn(CClrButton& button, ARRAY<HWND>& group) {
  // Remembered before MakeOwnerDraw, which changes the button's handle. With the old handle left
  // in the group, ShowGroup and OnDestroy would miss the button.
  const HWND before = button.m_hWnd;
  button.MakeOwnerDraw();
  // The owner-drawn button is a new window: the group keeps its handle instead of the old one's.
  for (int i = 0; i < group.Length(); ++i)
    if (before && group[i] == before) group[i] = button.m_hWnd;
}

void CPropPageFillGraphic::FillKindList() {
  if (!m_KindList.m_hWnd) return;
  m_KindList.ResetContent();
  for (const KindEntry& entry : kKindEntries) {
    if (!(m_nAllowedKinds & entry.bit)) continue;
    const int index = m_KindList.AddString(entry.text);
    m_KindList.SetItemData(index, entry.bit);
  }
  // A list with one entry offers no choice, so it is hidden with its label. It stays filled, and
  // SelectFillKind can still select in it.
  if (m_KindList.GetCount() > 1) return;
  m_KindList.ShowWindow(SW_HIDE);
  if (CWnd* label = GetDlgItem(IDC_FILL_KIND_LABEL)) label->ShowWindow(SW_HIDE);
}

// Adds to the list without emptying it first, so it must run once per window.
void CPropPageFillGraphic::FillPositionList() {
  if (!m_PositionList.m_hWnd) return;
  for (const PositionEntry& entry : kPositionEntries) {
    const int index = m_PositionList.AddString(entry.text);
    m_PositionList.SetItemData(index, entry.mode);
  }
}

void CPropPageFillGraphic::SelectTileMode(uint32_t mode) {
  // The mode is kept even when the list has no entry for it. If "Center" was removed, asking for
  // TILE_CENTER sets the member and leaves the list without a selection.
  m_nTileMode = mode;
  if (!m_PositionList.m_hWnd) return;
  int found = -1;
  for (int i = 0; i < m_PositionList.GetCount() && found < 0; ++i)
    if (m_PositionList.GetItemData(i) == mode) found = i;
  m_PositionList.SetCurSel(found);
}

// On false the argument is left untouched; OnPositionChosen relies on that to keep m_nTileMode.
bool CPropPageFillGraphic::GetSelectedTileMode(uint32_t& mode) const {
  const int selected = m_PositionList.m_hWnd ? m_PositionList.GetCurSel() : -1;
  if (selected < 0) return false;
  mode = static_cast<uint32_t>(m_PositionList.GetItemData(selected));
  return true;
}

void CPropPageFillGraphic::ShowGroup(const ARRAY<HWND>& group, bool show) {
  for (int i = 0; i < group.Length(); ++i)
    if (CWnd* window = CWnd::FromHandle(group[i])) window->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Takes exactly one known bit or FILL_BIT_NONE. A combination such as solid and gradient together
// is ignored and the page stays as it was.
void CPropPageFillGraphic::SelectFillKind(uint32_t bit) {
  if (bit != FILL_BIT_NONE && bit != FILL_BIT_SOLID && bit != FILL_BIT_GRADIENT && bit != FILL_BIT_PICTURE &&
      bit != FILL_BIT_TRANSPARENT)
    return;
  m_nFillKind = bit;
  if (m_KindList.m_hWnd) {
    // FILL_BIT_NONE matches no entry, so the index stays -1, which clears the list's selection.
    int found = -1;
    for (int i = 0; i < m_KindList.GetCount() && found < 0; ++i)
      if (m_KindList.GetItemData(i) == bit) found = i;
    m_KindList.SetCurSel(found);
  }
  ShowGroup(m_OneColorGroup, bit == FILL_BIT_SOLID || bit == FILL_BIT_GRADIENT);
  ShowGroup(m_TwoColorGroup, bit == FILL_BIT_GRADIENT);
  ShowGroup(m_PictureGroup, bit == FILL_BIT_PICTURE);
  // The notice handlers compare against this pointer, so a notice from the list that is not in use
  // changes nothing. Solid, transparent and no kind leave it null.
  m_pCurrentList = bit == FILL_BIT_GRADIENT ? static_cast<CImageListCtrl*>(&m_GradientList)
                   : bit == FILL_BIT_PICTURE ? &m_PictureList
                                             : nullptr;

  // The default tile selected below sends the same notice as a click; the flag keeps it from being
  // marked. A tile already selected is left alone.
  m_bProgrammatic = 1;
  if (m_pCurrentList && m_pCurrentList->m_hWnd && m_pCurrentList->GetLastSelectedItem() < 0 &&
      m_pCurrentList->GetItemCount() > 0)
    m_pCurrentList->SelectItem(0);
  // Two whites turn the second into the active caption colour; two reds turn it white. No change
  // mark is set for this.
  if (bit == FILL_BIT_GRADIENT && ButtonColor(m_ColorButton) == ButtonColor(m_GradientColorButton)) {
    // Two equal colours would show no gradient at all.
    const COLORREF second = ButtonColor(m_GradientColorButton) == kWhite ? GetSysColor(COLOR_ACTIVECAPTION) : kWhite;
    SetButtonColor(m_GradientColorButton, second);
    GiveGradientColors();
  }
  m_bProgrammatic = 0;
}

void CPropPageFillGraphic::GiveGradientColors() {
  if (!m_GradientList.m_hWnd) return;
  // The list selects its tile again over the new previews; that is no choice of the user's.
  const uint8_t programmatic = m_bProgrammatic;
  m_bProgrammatic = 1;
  m_GradientList.SetColors(ButtonColor(m_ColorButton), ButtonColor(m_GradientColorButton));
  // Put back rather than zeroed, because SelectFillKind calls this while it has the flag set
  // itself.
  m_bProgrammatic = programmatic;
}

// Makes the path the current picture and shows its tile; an empty path clears the selection
// instead. It does not set m_bProgrammatic, so a caller that acts for the program should hold
// m_bInitialising, or the new selection can be marked as the user's.
void CPropPageFillGraphic::SelectPicture(const tagImagePath& path) {
  m_ImagePath = path;
  if (path.m_Path.IsEmpty()) {
    if (m_PictureList.m_hWnd) {
      for (int i = 0; i < m_PictureList.GetItemCount(); ++i) m_PictureList.SetItemState(i, 0, LVIS_SELECTED);
      if (m_PictureList.GetItemCount() > 0) m_PictureList.EnsureVisible(0, FALSE);
    }
    m_bEmptyPicture = 1;
    return;
  }
  if (m_PictureList.m_hWnd) {
    int index = m_PictureList.FindItem(path);
    // A picture that is not among the folder's tiles gets a tile of its own at the end.
    if (index < 0) index = m_PictureList.InsertItem(m_PictureList.GetItemCount(), path);
    // If no tile could be added, m_ImagePath still holds the picture.
    if (index >= 0) {
      m_PictureList.SelectItem(index);
      m_PictureList.EnsureVisible(index, FALSE);
    }
  }
  m_bEmptyPicture = 0;
}

void CPropPageFillGraphic::Repaint() {
  Invalidate();
  // The preview is a window of its own and is invalidated separately from the page.
  if (m_Preview.m_hWnd) m_Preview.Invalidate();
}

void CPropPageFillGraphic::DisableControls(bool disable) {
  // Browse has no member, so it is looked up by id and may come back null.
  CWnd* controls[] = {&m_PictureList, &m_GradientList, &m_ColorButton, &m_GradientColorButton,
                      &m_KindList,    &m_PositionList, GetDlgItem(IDC_FILL_BROWSE)};
  for (CWnd* control : controls)
    if (control && control->m_hWnd) control->EnableWindow(!disable);
}

void CPropPageFillGraphic::OnKindChosen() {
  const int selected = m_KindList.GetCurSel();
  if (selected < 0) return;
  SelectFillKind(static_cast<uint32_t>(m_KindList.GetItemData(selected)));
  // Marked here and not in SelectFillKind, which also serves the set-up and a derived page's load.
  m_bChanged[kKindChanged] = 1;
  Repaint();
}

void CPropPageFillGraphic::OnPositionChosen() {
  GetSelectedTileMode(m_nTileMode);
  m_bChanged[kTileModeChanged] = 1;
}

void CPropPageFillGraphic::ChooseColor(CClrButton& button, CHANGE mark) {
  COLORREF colour = ButtonColor(button);
  // When the colour dialog is dismissed, the button keeps its colour and no mark is set.
  if (!PickColor(colour)) return;
  SetButtonColor(button, colour);
  // Needed for either button, since the previews are drawn from both colours.
  GiveGradientColors();
  m_bChanged[mark] = 1;
  Repaint();
}

void CPropPageFillGraphic::OnWatermark() {
  m_bWatermark = m_Watermark.GetCheck() == BST_CHECKED ? 1 : 0;
  m_bChanged[kWatermarkChanged] = 1;
  Repaint();
}

void CPropPageFillGraphic::OnGradientChanged(NMHDR*, LRESULT*) {
  // Ignores notices while another kind is in use, and those that leave no tile selected.
  if (m_pCurrentList != &m_GradientList || m_GradientList.GetLastSelectedItem() < 0) return;
  Repaint();
  if (!m_bProgrammatic && !m_bInitialising) m_bChanged[kDirectionChanged] = 1;
}

void CPropPageFillGraphic::OnPictureChanged(NMHDR*, LRESULT*) {
  // A notice of the selection going is no choice: the picture of a tile the list dropped stays chosen.
  const int selected = m_PictureList.GetLastSelectedItem();
  if (m_pCurrentList != &m_PictureList || selected < 0) return;
  // The path follows the selection even during set-up; the flags below hold back the mark alone.
  m_ImagePath = m_PictureList.GetItemPath(selected);
  if (!m_bProgrammatic && !m_bInitialising) m_bChanged[kPictureChanged] = 1;
  Repaint();
}

void CPropPageFillGraphic::OnDestroy() {
  for (ARRAY<HWND>* group : {&m_OneColorGroup, &m_TwoColorGroup, &m_PictureGroup}) {
    for (int i = 0; i < group->Length(); ++i)
      if (CWnd* window = CWnd::FromHandle((*group)[i])) window->DestroyWindow();
    // Emptied so that no handle of a destroyed window stays behind for ShowGroup or a second call.
    group->Clear();
  }
}
