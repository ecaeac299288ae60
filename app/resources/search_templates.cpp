// The Search dialog in dialog units: its buttons and scope and match choices, which the dialog lays out
// below the page shown, and the three pages, whose controls keep their places.
#include "app/resources/search_templates.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace yarnlog {

namespace {

// Builds the Search dialog's frame and its three pages as templates in memory and registers each
// under its own IDD_ id. The frame is filled in directly, while the pages start from
// SearchPageTemplate and get most of their rows from AddTextRow and AddDateRows, which append to
// the page passed in. The order of the items matters, because a Windows dialog takes its Tab order
// from it. All the styles build on kSearchChild, so a change there reaches every control.
constexpr DWORD kSearchChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kSearchStop = kSearchChild | WS_TABSTOP;
constexpr DWORD kSearchField = kSearchStop | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kSearchList = kSearchStop | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kSearchRadio = kSearchStop | BS_AUTORADIOBUTTON;

// The rows count on the width of 240: their edits end at 233 at the furthest, which leaves the
// same margin of 7 as at the left.
DialogTemplate SearchPageTemplate(const wchar_t* caption, int cy) {
  DialogTemplate page;
  page.caption = caption;
  page.style = WS_CHILD | DS_SETFONT;
  page.cx = 240;
  page.cy = cy;
  return page;
}

// A label at the left and its edit, one row of the Advanced page.
void AddTextRow(DialogTemplate& page, int labelId, const wchar_t* label, UINT editId, int top) {
  // The label is 8 units high beside an edit of 14, so it starts 2 lower to look level: at top 25
  // it sits at 27.
  page.items.push_back({kStaticClass, labelId, label, kSearchChild | SS_LEFT, 7, top + 2, 40, 8});
  page.items.push_back({kEditClass, static_cast<int>(editId), L"", kSearchField, 50, top, 183, 14});
}

// The mode list and the two date and time pairs, from top down.
void AddDateRows(DialogTemplate& page, UINT modeId, int top) {
  page.items.push_back({kStaticClass, static_cast<int>(IDC_SEARCH_DATE_LABEL), L"Date", kSearchChild | SS_LEFT, 7,
                        top + 2, 40, 8});
  // For a drop-down list the height of 60 takes in the opened list, not just the closed box, so it
  // may overlap the rows below.
  page.items.push_back({kComboBoxClass, static_cast<int>(modeId), L"", kSearchList, 50, top, 80, 60});
  const struct {
    UINT label, date, time;
    const wchar_t* text;
  } rows[] = {{IDC_SEARCH_START_LABEL, IDC_SEARCH_FIRST_DATE, IDC_SEARCH_FIRST_TIME, L"Start"},
              {IDC_SEARCH_END_LABEL, IDC_SEARCH_SECOND_DATE, IDC_SEARCH_SECOND_TIME, L"End"}};
  // Rows are 18 apart, an edit of 14 and a gap of 4. With top 7 the Start row is at 25 and the End
  // row at 43, ending at 57 on a page 70 high.
  int y = top + 18;
  for (const auto& row : rows) {
    page.items.push_back({kStaticClass, static_cast<int>(row.label), row.text, kSearchChild | SS_LEFT, 7, y + 2, 40, 8});
    page.items.push_back({kEditClass, static_cast<int>(row.date), L"", kSearchField, 50, y, 80, 14});
    page.items.push_back({kEditClass, static_cast<int>(row.time), L"", kSearchField, 135, y, 50, 14});
    y += 18;
  }
}

}  // namespace

void RegisterSearchTemplates() {
  DialogTemplate dialog;
  dialog.caption = L"Search";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.cx = 254;
  dialog.cy = 262;
  // WS_GROUP on "Search all" and on "Match" splits the radio buttons into two independent choices,
  // three for the scope and two for the match. A radio button inserted between them joins the
  // group before it.
  dialog.items = {
      {kButtonClass, static_cast<int>(IDC_SEARCH_MORE), L"More >>", kSearchStop | BS_PUSHBUTTON, 7, 200, 50, 14},
      {kButtonClass, IDOK, L"Select", kSearchStop | BS_DEFPUSHBUTTON, 143, 200, 50, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kSearchStop | BS_PUSHBUTTON, 197, 200, 50, 14},
      {kButtonClass, static_cast<int>(IDC_SEARCH_ALL), L"Search all", kSearchRadio | WS_GROUP, 7, 220, 135, 10},
      {kButtonClass, static_cast<int>(IDC_SEARCH_SELECTED), L"Search currently selected", kSearchRadio, 7, 232, 135, 10},
      {kButtonClass, static_cast<int>(IDC_SEARCH_ADD), L"Add to currently selected", kSearchRadio, 7, 244, 135, 10},
      {kButtonClass, static_cast<int>(IDC_SEARCH_MATCH), L"Match", kSearchRadio | WS_GROUP, 150, 220, 90, 10},
      {kButtonClass, static_cast<int>(IDC_SEARCH_NO_MATCH), L"Doesn't match", kSearchRadio, 150, 232, 90, 10}};
  RegisterDialogResource(IDD_SEARCH, dialog);

  DialogTemplate simple = SearchPageTemplate(L"Simple", 30);
  simple.items = {{kComboBoxClass, static_cast<int>(IDC_SEARCH_FIELD), L"", kSearchList, 7, 7, 70, 100}};
  RegisterDialogResource(IDD_SEARCH_SIMPLE, simple);

  DialogTemplate date = SearchPageTemplate(L"Date && Time", 70);
  AddDateRows(date, IDC_SEARCH_FIELD, 7);
  RegisterDialogResource(IDD_SEARCH_DATE, date);

  DialogTemplate advanced = SearchPageTemplate(L"Advanced", 190);
  AddTextRow(advanced, -1, L"Anywhere", IDC_SEARCH_ANYWHERE, 7);
  AddTextRow(advanced, -1, L"Event Name", IDC_SEARCH_NAME, 25);
  AddTextRow(advanced, static_cast<int>(IDC_SEARCH_NOTES_LABEL), L"Notes", IDC_SEARCH_NOTES, 43);
  AddTextRow(advanced, static_cast<int>(IDC_SEARCH_PLACE_LABEL), L"Place", IDC_SEARCH_PLACE, 61);
  AddTextRow(advanced, static_cast<int>(IDC_SEARCH_SOURCES_LABEL), L"Sources", IDC_SEARCH_SOURCES, 79);
  AddTextRow(advanced, -1, L"Category", IDC_SEARCH_CATEGORY, 97);
  AddDateRows(advanced, IDC_SEARCH_MODE, 115);
  // IDC_SEARCH_CLEAR has the same value, 1175, as IDC_SEARCH_SELECTED on the frame. They stay
  // apart because they belong to different templates, so look each up through its own window.
  advanced.items.push_back(
      {kButtonClass, static_cast<int>(IDC_SEARCH_CLEAR), L"Clear", kSearchStop | BS_PUSHBUTTON, 183, 169, 50, 14});
  RegisterDialogResource(IDD_SEARCH_ADVANCED, advanced);
}

}  // namespace yarnlog
