// The event grid's cells over the sample document with its chart and events of the test's own: what each
// kind of cell shows, the headings, the colours, the number filter and which editor an edit starts.
#include "app/grid/columns_collection.h"
#include "app/resources/resource_ids.h"
#include "core/engine/colour_helpers.h"
#include "core/events/event_properties_collection.h"
#include "core/events/event_property.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_ids.h"
#include "platform/text/encoding.h"
#include "tests/app/grid/my_cug_fixture.h"

namespace grid_test {
namespace {

// A main window that keeps the commands posted to it.
class CommandRecorder : public CWnd {
 public:
  // A posted WM_COMMAND carries the command's id in the low word of wParam, so only that word is
  // kept. TRUE ends the handling here. Nothing arrives until the test pumps messages.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    m_commands.push_back(static_cast<UINT>(LOWORD(static_cast<UINT_PTR>(wParam))));
    return TRUE;
  }
  std::vector<UINT> m_commands;
};

class EventGridCells : public EventGridTest {
 protected:
  // The order matters: the sample is opened and its chart selected first, then the columns and
  // events are added, and the grid comes last because MakeGrid takes its row count from the events
  // there are by then. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    EventGridTest::SetUp();
    const std::string sample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";
    ASSERT_TRUE(m_doc->OnOpenDocument(text::FromUtf8(sample).c_str()));
    ASSERT_TRUE(m_doc->SelectChartByNumber(1));  // its time line: February 2021 to 2023
    ColumnsCollection& columns = m_doc->m_columns;
    // The tests name these columns by their place in m_custom: 0 links, 1 bullets, 2 whole number,
    // 3 decimal, 4 money, 5 picked. A new column therefore belongs at the end of the list.
    for (auto [title, type] : {std::pair{L"Links", 7}, std::pair{L"Bullets", 10}, std::pair{L"Whole", 4},
                               std::pair{L"Decimal", 5}, std::pair{L"Money", 6}, std::pair{L"Picked", 8}}) {
      auto column = columns.CreateColumn(title, static_cast<ColumnsCollection::SUBTYPE>(type));
      columns.AddColumn(column, false);
      m_custom.push_back(column->GetColumnID());
    }
    // Taken before the first insertion, so that offsets 0 to 4 name the test's events in the order
    // added below: inside, time only, undated, uncharted, lists.
    m_first = m_doc->m_events.Length();
    AddCharted(L"inside", L"6/1/2022", 1);
    // The time line spans every charted date, so the event off it is one with a time and no date.
    m_doc->m_events[AddCharted(L"time only", L"", 1)].Set(KcxTypes::EP_START_TIME, L"10:30");
    AddCharted(L"undated", L"", 1);
    AddCharted(L"uncharted", L"6/1/2022", 0);
    // The reference points into the event list, so no event is inserted while it is in use.
    cEVENT& lists = m_doc->m_events[AddCharted(L"lists", L"", 0)];
    // Three texts make one link: the name shown, its address and its QLY link, which may be empty.
    // The nine texts here give three links, and only the second has a QLY link.
    ASSERT_TRUE(lists.AddOrSetLinkList(m_custom[0], {L"One", L"a.txt", L"", L"Two", L"b.txt", L"QLY-2", L"Three",
                                                     L"https://example.org", L""}));
    auto bullets = VKEP_EventProperty::CreateEventProperty(static_cast<ColumnsCollection::SUBTYPE>(10));
    ASSERT_TRUE(bullets->SetValues({L"a", L"b"}));
    lists.Properties().AddProperty(m_custom[1], bullets);
    lists.Set(m_custom[2], L"1234");
    m_doc->m_events[m_first].m_crRow = RGB(10, 200, 30);
    MakeGrid(true, CSize(900, 300));
  }

  // An empty start leaves both dates unset; otherwise the event starts and ends on the same day.
  // The useable value is set on the list's own element after the insertion, through the index that
  // Insert returned.
  long AddCharted(const wchar_t* name, const wchar_t* start, int useable) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    if (*start) {
      event.Set(KcxTypes::EP_START_DATE, start);
      event.Set(KcxTypes::EP_END_DATE, start);
    }
    const long index = m_doc->m_events.Insert(event);
    m_doc->m_events[index].SetUseable(0, useable);
    return index;
  }
  long RowOf(int offset) const { return m_grid->EventIndexToRow(m_first + offset); }
  int Col(int32_t id) const { return m_doc->m_columns.PositionOfVisibleColumn(static_cast<KcxTypes::EVENT_PROPERTY>(id)); }
  // Each query gets a fresh cell, so a value or flag found in it was set by this call and not left
  // by an earlier one.
  CUGCell Cell(int32_t id, long row) {
    CUGCell cell;
    EXPECT_EQ(m_source->GetCell(Col(id), row, &cell), 0);
    return cell;
  }

  std::vector<KcxTypes::EVENT_PROPERTY> m_custom;
  int m_first = 0;
};

struct ChartedCase {
  const char* name;
  int offset;  // of the test's events; -1 the blank row
  double number;
};

// A useable event shows 1 when its date is on the time line and 2 when it has no date there. With
// useable 0 the number is 0 even though the date would fit, and the blank row, which has no event,
// also shows 0.
TEST_F(EventGridCells, TheChartedBoxSaysWhetherTheEventLiesOnTheTimeLine) {
  for (const ChartedCase& c : {ChartedCase{"inside", 0, 1}, ChartedCase{"time only", 1, 2},
                               ChartedCase{"undated", 2, 2}, ChartedCase{"uncharted", 3, 0},
                               ChartedCase{"blank row", -1, 0}}) {
    SCOPED_TRACE(c.name);
    // MakeGrid sets one row more than there are events to show, so the last row is the blank one.
    const long row = c.offset < 0 ? m_grid->GetNumberRows() - 1 : RowOf(c.offset);
    const CUGCell cell = Cell(KcxTypes::EP_IS_VISIBLE, row);
    EXPECT_EQ(cell.GetCellType(), m_grid->GetCheckBoxType());
    EXPECT_EQ(cell.GetCellTypeEx(), 0x1200);
    // Number 0 is a real value here, so the test also asks whether a number was set at all.
    EXPECT_TRUE(cell.IsNumberSet());
    EXPECT_EQ(cell.GetNumber(), c.number);
  }
  m_doc->m_pCurrentChartView = nullptr;  // no chart view: no number at all
  EXPECT_FALSE(Cell(KcxTypes::EP_IS_VISIBLE, RowOf(0)).IsNumberSet());
}

TEST_F(EventGridCells, BodyCellsShowTheirValuesInTheirTypes) {
  const long lists = RowOf(4), blank = m_grid->GetNumberRows() - 1;
  const CUGCell links = Cell(m_custom[0], lists);
  EXPECT_EQ(links.GetText(), CString(L"One\r\nTwo\r\nThree"));
  EXPECT_EQ(links.GetCellType(), m_grid->GetListType());
  EXPECT_EQ(links.GetFont(), m_grid->GetLinkFont());
  // The grid has one list cell for all its list columns, and each GetCell on such a column sets it
  // up anew. Its callbacks answer for the cell asked for last, so they are checked before the
  // bullets are fetched.
  CUGListCell& items = m_grid->ListCell();
  EXPECT_EQ(items.m_itemCountCallback(), 3u);
  EXPECT_EQ(items.m_iconCount, 1);
  EXPECT_TRUE(items.m_itemQueryCallback(2, 0));   // an address is an active link
  EXPECT_FALSE(items.m_itemQueryCallback(0, 1));  // no QLY link, no icon
  EXPECT_EQ(items.m_itemTextCallback(1), CString(L"Two"));

  const CUGCell bullets = Cell(m_custom[1], lists);
  EXPECT_EQ(bullets.GetText(), CString(L"\u2022 a\r\n\u2022 b"));
  EXPECT_EQ(bullets.GetFont(), m_grid->GetNormalFont());
  // The same list cell now answers for the bullets: two items where the links had three, no icon
  // column, and no click callback left over from the links.
  EXPECT_EQ(items.m_itemCountCallback(), 2u);
  EXPECT_EQ(items.m_iconCount, 0);
  EXPECT_FALSE(items.m_clickCallback);

  const CUGCell number = Cell(m_custom[2], lists);  // the display form
  EXPECT_EQ(number.GetText(), CString(L"1,234"));
  EXPECT_EQ(number.GetCellTypeEx(), 5);
  EXPECT_EQ(number.GetAlignment(), UG_ALIGNLEFT | UG_ALIGNTOP);

  const CUGCell name = Cell(KcxTypes::EP_NAME, RowOf(0));
  EXPECT_EQ(name.GetText(), CString(L"inside"));
  // Whether names wrap is a setting of the sample's column, so the expected type is worked out
  // from it: 2 with the edit type when multiline, 5 with type 0 when not.
  const bool multiline = m_doc->m_columns.GetColumnByID(KcxTypes::EP_NAME)->Multiline();
  EXPECT_EQ(name.GetCellTypeEx(), multiline ? 2 : 5);
  EXPECT_EQ(name.GetCellType(), multiline ? m_grid->GetEditType() : 0);

  // The blank row still gets the column's cell type, here the drop list, though it has no event to
  // take a value from.
  const CUGCell category = Cell(KcxTypes::EP_CATEGORY, blank);
  EXPECT_EQ(category.GetCellType(), m_grid->GetDropListType());
  EXPECT_EQ(category.GetCellTypeEx(), 4);
  EXPECT_TRUE(category.GetText().IsEmpty());
  EXPECT_TRUE(Cell(KcxTypes::EP_NAME, blank).GetText().IsEmpty());
  const CUGCell attachment = Cell(KcxTypes::EP_ATTACHMENT, RowOf(0));
  EXPECT_EQ(attachment.GetCellType(), m_grid->GetPictureType());
  EXPECT_EQ(attachment.GetParam(), 339);
  EXPECT_EQ(attachment.GetNumber(), 0);
  EXPECT_FALSE(Cell(KcxTypes::EP_RECURRING, blank).IsNumberSet());
  CUGCell none;
  // A column before the first, a column just past the last and a null cell are each refused with
  // -1.
  EXPECT_EQ(m_source->GetCell(-1, 0, &none), -1);
  EXPECT_EQ(m_source->GetCell(m_grid->GetNumberCols(), 0, &none), -1);
  EXPECT_EQ(m_source->GetCell(0, 0, nullptr), -1);
}

TEST_F(EventGridCells, RowColourMarkedRowAndTheEditedCellsHighlight) {
  EXPECT_EQ(Cell(KcxTypes::EP_NAME, RowOf(0)).GetBackColor(), RGB(10, 200, 30));
  EXPECT_EQ(Cell(KcxTypes::EP_NAME, RowOf(2)).GetBackColor(), GetSysColor(COLOR_WINDOW));
  // The mark must win over the event's own row colour, so the row marked is the one that has a
  // colour set.
  m_grid->MarkRow(RowOf(0));
  EXPECT_EQ(Cell(KcxTypes::EP_NAME, RowOf(0)).GetBackColor(),
            ScaleColorLightness(GetSysColor(COLOR_HIGHLIGHT), 0.347f));

  EXPECT_EQ(Cell(KcxTypes::EP_NAME, RowOf(1)).GetHBackColor(), GetSysColor(COLOR_HIGHLIGHT));
  // Only the cell being edited changes its highlight to the window colour; another column of the
  // same row keeps the normal highlight.
  ASSERT_EQ(m_grid->StartEdit(Col(KcxTypes::EP_NAME), RowOf(1), 0), 0);
  EXPECT_EQ(Cell(KcxTypes::EP_NAME, RowOf(1)).GetHBackColor(), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(Cell(KcxTypes::EP_PLACE, RowOf(1)).GetHBackColor(), GetSysColor(COLOR_HIGHLIGHT));
  m_grid->EndEditNoNotify();
}

TEST_F(EventGridCells, HeadingsCarryTheirBordersMarksAndSymbols) {
  ColumnsCollection& columns = m_doc->m_columns;
  const auto sorted = columns.GetColumnByID(static_cast<KcxTypes::EVENT_PROPERTY>(columns.GetSortColumnID()));
  // The loop leaves the sort column in mode 2, and the headings checked below count on that when
  // they expect 32 for it.
  for (int mode : {1, 2}) {
    sorted->SetSortMode(mode);
    CUGCell heading;
    ASSERT_EQ(m_source->GetCell(Col(sorted->GetColumnID()), -1, &heading), 0);
    EXPECT_EQ(heading.GetCellTypeEx(), mode == 1 ? 16 : 32);
  }
  for (int col = 0; col < m_grid->GetNumberCols(); ++col) {
    CUGCell heading;
    ASSERT_EQ(m_source->GetCell(col, -1, &heading), 0);
    const int32_t id = columns.GetColumn(col)->GetColumnID();
    SCOPED_TRACE(col);
    EXPECT_EQ(heading.GetBorder(), col == 0 ? 5 : 4);
    EXPECT_NE(heading.GetBorderColor(), nullptr);
    EXPECT_EQ(heading.GetText(), CString(columns.GetColumn(col)->GetTitle().c_str()));
    // The marks add up. A sorted attachment column would give 32 + 8 = 40, and a sorted charted
    // box 0x1200 + 32 = 0x1220.
    long expected = id == columns.GetSortColumnID() ? 32 : 0;
    if (id == KcxTypes::EP_IS_VISIBLE) expected += 0x1200;
    if (id == KcxTypes::EP_ATTACHMENT || id == KcxTypes::EP_RECURRING) expected += 8;
    EXPECT_EQ(heading.GetCellTypeEx(), expected);
    EXPECT_EQ(heading.GetCellType(), id == KcxTypes::EP_IS_VISIBLE ? m_grid->GetCheckBoxType() : m_grid->GetHeadingType());
    if (id == KcxTypes::EP_RECURRING) EXPECT_EQ(heading.GetParam(), 401);
  }
}

// The candidate is the whole text as it would stand after the key, not the key alone.
struct FilterCase {
  int type;
  const wchar_t* candidate;
  bool accepted;
};

// Type 4 takes up to 15 digits and no point, type 5 up to three decimals and type 6 up to two. A
// minus sign and an empty text pass in a number column, while a grouping comma does not. Type 0 is
// not filtered at all.
TEST(EventGridNumberFilter, DigitLimitsByColumnType) {
  for (const FilterCase& c : std::initializer_list<FilterCase>{
           {4, L"123456789012345", true}, {4, L"1234567890123456", false}, {4, L"1.", false},
           {4, L"-12", true}, {4, L"", true}, {4, L"\b", false},
           {5, L"12.345", true}, {5, L"12.3456", false}, {5, L"-0.5", true}, {5, L"1,5", false},
           {6, L"12.34", true}, {6, L"12.345", false}, {6, L"-12.3", true}, {6, L"12..3", false},
           {0, L"anything", true}}) {
    EXPECT_EQ(MyCugDataSource::AcceptsNumberText(c.type, c.candidate), c.accepted)
        << "type " << c.type << " text " << text::ToUtf8(c.candidate);
  }
}

// The key is tried in place of the selection, so the same text and key can pass or fail by where
// the caret stands. With "345" selected in "12.345", typing a point gives "12..", which is refused
// for its second point.
TEST_F(EventGridCells, TheFilterReadsTheCandidateFromTheEditorsSelection) {
  CRichEditCtrl& editor = m_grid->SingleLineEditor();
  editor.SetWindowText(L"12.345");
  const int decimal = Col(m_custom[3]);
  UINT key = '6';
  editor.SetSel(6, 6);
  EXPECT_FALSE(m_source->OnEditVerify(decimal, 0, &editor, &key));  // 12.3456
  editor.SetSel(0, 0);
  EXPECT_TRUE(m_source->OnEditVerify(decimal, 0, &editor, &key));  // 612.345
  editor.SetSel(3, 6);
  key = '.';
  EXPECT_FALSE(m_source->OnEditVerify(decimal, 0, &editor, &key));  // 12..
  // A column that holds no number lets the same key through; a column outside the grid refuses it.
  EXPECT_TRUE(m_source->OnEditVerify(Col(KcxTypes::EP_NAME), 0, &editor, &key));
  EXPECT_FALSE(m_source->OnEditVerify(-1, 0, &editor, &key));
}

struct EditStartCase {
  const char* name;
  // The custom ids are known only at run time, so the table stores the index: -1 stands for
  // m_custom[0] and -6 for m_custom[5].
  int32_t id;  // a standard column, or -1 - the custom column's index
  // A function rather than a window, since it is given the grid when the case runs. Null means
  // that no edit starts.
  CWnd* (*editor)(MyCug&);
  UINT posted;
};

// The grid's editors, each as the window the kit is handed.
CWnd* DateEditorOf(MyCug& grid) { return &grid.DateEditor(); }
CWnd* DropListEditorOf(MyCug& grid) { return &grid.DropListEditor(); }
CWnd* MultiLineEditorOf(MyCug& grid) { return &grid.MultiLineEditor(); }
CWnd* SingleLineEditorOf(MyCug& grid) { return &grid.SingleLineEditor(); }

TEST_F(EventGridCells, StartingAnEditChoosesTheEditorOrTheCommand) {
  CommandRecorder main;
  main.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), m_grid.get(), 90);
  // The commands go to the application's main window, so the recorder takes that place for the
  // length of the test.
  m_app.m_pMainWnd = &main;
  const bool multiline = m_doc->m_columns.GetColumnByID(KcxTypes::EP_NAME)->Multiline();
  for (const EditStartCase& c : std::initializer_list<EditStartCase>{
           {"charted box", KcxTypes::EP_IS_VISIBLE, nullptr, 0},
           {"attachment", KcxTypes::EP_ATTACHMENT, nullptr, ID_LINKED_FILES},
           {"links", -1, nullptr, ID_EDIT_CELL_LIST},
           {"bullets", -2, nullptr, ID_EDIT_CELL_LIST},
           {"date", KcxTypes::EP_START_DATE, &DateEditorOf, 0},
           {"drop list", -6, &DropListEditorOf, 0},
           {"name", KcxTypes::EP_NAME, multiline ? &MultiLineEditorOf : &SingleLineEditorOf, 0},
           {"number", -3, &SingleLineEditorOf, 0}}) {
    SCOPED_TRACE(c.name);
    const int32_t id = c.id >= 0 ? c.id : m_custom[static_cast<size_t>(-c.id - 1)];
    // Cleared for each case, so that a command from the case before is not counted again.
    main.m_commands.clear();
    CWnd* editor = nullptr;
    const int started = m_source->OnEditStart(Col(id), RowOf(4), &editor);
    // The command is posted, not sent, so it reaches the recorder only once messages are pumped.
    mfctest::Pump(10);
    EXPECT_EQ(started != 0, c.editor != nullptr);
    if (c.editor) EXPECT_EQ(editor, c.editor(*m_grid));
    // The whole list is compared: one command where one is named, otherwise none. The charted box
    // neither starts an edit nor posts anything.
    EXPECT_EQ(main.m_commands, c.posted ? std::vector<UINT>{c.posted} : std::vector<UINT>{});
  }
  // A number starts from its stored text, not its display form.
  CWnd* editor = nullptr;
  m_grid->GetEditCell()->SetText(L"1,234");
  ASSERT_TRUE(m_source->OnEditStart(Col(m_custom[2]), RowOf(4), &editor));
  EXPECT_EQ(m_grid->GetEditCell()->GetText(), CString(L"1234"));
  // The recorder is a local, so the application must let go of it first. MFC also posts a quit
  // message when the window held in m_pMainWnd is destroyed.
  m_app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

}  // namespace
}  // namespace grid_test
