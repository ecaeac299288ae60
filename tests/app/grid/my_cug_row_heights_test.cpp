// The event grid's row heights: links and wrapping notes against the rules, stored heights clamped, the
// blank row, the one-line shortcut against measuring every text, and a pass that is not entered twice.
#include <functional>
#include <string>

#include "app/grid/columns_collection.h"
#include "core/events/link_work_assistant.h"
#include "tests/app/grid/my_cug_fixture.h"

namespace grid_test {
namespace {

// The tests state these heights for themselves instead of asking the grid, so a change of either
// in the grid has to be made here too.
constexpr int kDefaultHeight = 23, kPadding = 8;
// DT_CALCRECT measures without drawing, DT_WORDBREAK wraps at the given width, and DT_NOPREFIX
// keeps an ampersand as a character.
constexpr UINT kFlags = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER;

const wchar_t kWrapping[] =
    L"A letter from the court to both parties about the hearing that was moved to the following week.";

// The helpers are public because the lambdas in the case table call them from outside the class.
class RowHeights : public EventGridTest {
 public:
  // Without notes the property is not set at all, which is not the same as setting an empty text.
  long AddEvent(const wchar_t* name, const wchar_t* notes = nullptr) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    if (notes) event.Set(KcxTypes::EP_NOTES, notes);
    return m_doc->m_events.Insert(event);
  }
  // Adds three texts for each link, the last one empty, so three links are passed as nine texts.
  void AddLinks(long index, int count) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i) {
      texts.push_back(L"Exhibit " + std::to_wstring(i));
      texts.push_back(L"exhibit" + std::to_wstring(i) + L".pdf");
      texts.push_back(L"");
    }
    ASSERT_TRUE(m_doc->m_events[index].AddOrSetLinkList(KcxTypes::EP_SOURCES, texts));
  }
  int ColOf(KcxTypes::EVENT_PROPERTY id) { return m_doc->m_columns.PositionOfVisibleColumn(id); }
  // The text's height as the grid's normal font wraps it in the column's text width.
  int Measured(const std::wstring& text, int col) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(m_grid->GetNormalFont());
    // The width is the column's less the cell margin and one pixel. DrawText extends the bottom of
    // the rectangle to fit the wrapped lines, and that gives the height.
    CRect bounds(0, 0, m_grid->GetColWidth(col) - UG_CELL_MARGIN - 1, 0);
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), &bounds, kFlags);
    return bounds.Height();
  }
  // The tallest a row may be: three quarters of the client area below the heading, rounded down. A
  // client height of 400 with a heading of 40 gives 360 * 3 / 4 = 270. The grid must already have
  // its window.
  int Most() {
    CRect client;
    m_grid->GetClientRect(&client);
    return (client.Height() - m_grid->GetTH_Height()) * 3 / 4;
  }
  // The rules with every text measured: the model the grid's shortcut must agree with.
  int ModelHeight(long row) {
    const cEVENT* event = m_grid->GetEventAtRow(row);
    int height = kDefaultHeight;
    // The blank row has no event and so keeps the default height.
    if (event) {
      for (KcxTypes::EVENT_PROPERTY id : {KcxTypes::EP_NAME, KcxTypes::EP_SOURCES, KcxTypes::EP_NOTES}) {
        std::shared_ptr<VKEP_EventProperty> value;
        if (!event->Properties().FindProperty(id, value)) continue;
        if (value->Type() == 7) {
          // Links are not measured: each takes one default height, so three links need 3 * 23 =
          // 69.
          height = std::max(height, kDefaultHeight * static_cast<int>(LinkWorkAssistant(value).size()));
        } else if (value->Type() == 0) {
          height = std::max(height, Measured(event->Properties().Get(id), ColOf(id)) + kPadding);
        }
      }
    }
    // The default is applied last, so a row keeps it even in a window so low that the upper limit
    // falls below it.
    return std::max(std::min(height, Most()), kDefaultHeight);
  }
};

// Declared ahead because the case table's functions take it, while the class itself needs
// HeightCase as its parameter type.
class RowHeightRules;

struct HeightCase {
  const char* name;
  std::function<void(RowHeightRules&)> fill;  // makes row 0
  // Called after the grid is made and its heights computed, since measuring needs the grid's font,
  // column widths and window.
  std::function<int(RowHeightRules&)> expected;
};

class RowHeightRules : public RowHeights, public testing::WithParamInterface<HeightCase> {
 public:
  // The document is a protected member, which the lambdas of the case table could not reach.
  std::unique_ptr<CYarnlogDoc>& Doc() { return m_doc; }
};

// The event is added before the grid is made, so it is already counted in the rows and is the
// first one, on row 0.
TEST_P(RowHeightRules, FollowTheTallestContentWithinTheLimits) {
  GetParam().fill(*this);
  MakeGrid(true, CSize(700, 400));
  m_grid->RecomputeRowHeights();
  EXPECT_EQ(m_grid->GetRowHeight(0), GetParam().expected(*this));
  EXPECT_EQ(m_grid->GetRowHeight(m_grid->GetNumberRows() - 1), kDefaultHeight) << "the blank row";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowHeightRules,
    testing::Values(
        HeightCase{"ThreeLinksInSources",
                   [](RowHeightRules& t) { t.AddLinks(t.AddEvent(L"Filing"), 3); },
                   [](RowHeightRules&) { return 3 * kDefaultHeight; }},
        HeightCase{"AWrappingNote", [](RowHeightRules& t) { t.AddEvent(L"Letter", kWrapping); },
                   [](RowHeightRules& t) {
                     const int height = t.Measured(kWrapping, t.ColOf(KcxTypes::EP_NOTES)) + kPadding;
                     // Guards the case itself: were the column wide enough for the note, the test
                     // would no longer show any wrapping.
                     EXPECT_GT(height, 2 * kDefaultHeight) << "the note takes several lines";
                     return height;
                   }},
        HeightCase{"ANoteTallerThanTheLimit",
                   [](RowHeightRules& t) {
                     std::wstring notes;
                     // Each copy ends its own line, so the note has at least 40 lines and runs
                     // into the limit.
                     for (int i = 0; i < 40; ++i) notes += std::wstring(kWrapping) + L"\n";
                     t.AddEvent(L"Long", notes.c_str());
                   },
                   [](RowHeightRules& t) { return t.Most(); }},
        HeightCase{"AStoredHeightBelowTheDefault",
                   [](RowHeightRules& t) {
                     t.AddEvent(L"Letter", kWrapping);
                     // Written straight into the document's map, past the clamping in
                     // SetManualRowHeight, so it is the pass that must raise 10 to 23.
                     t.Doc()->m_rowHeights[0] = 10;
                   },
                   [](RowHeightRules&) { return kDefaultHeight; }},
        HeightCase{"AStoredHeightWins",
                   [](RowHeightRules& t) {
                     t.AddEvent(L"Letter", kWrapping);
                     // The height lies within the limits and replaces the one the wrapping note
                     // would give.
                     t.Doc()->m_rowHeights[0] = 90;
                   },
                   [](RowHeightRules&) { return 90; }}),
    [](const testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

TEST_F(RowHeights, StoredHeightsAreClampedWhenStored) {
  AddEvent(L"A");
  MakeGrid(true, CSize(700, 400));
  m_grid->SetManualRowHeight(0, 5);
  EXPECT_EQ(m_grid->GetManualRowHeight(0), kDefaultHeight);
  m_grid->SetManualRowHeight(0, 5000);
  EXPECT_EQ(m_grid->GetManualRowHeight(0), Most());
  // Row 1 has no stored height, and -1 says so.
  EXPECT_EQ(m_grid->GetManualRowHeight(1), -1);
}

// Texts that take one line without measuring and texts that must be measured, in several widths:
// every row comes out as measuring every text gives it, the second pass from the kept measures too.
TEST_F(RowHeights, TheOneLineShortcutAndTheKeptMeasuresGiveTheHeightsOfMeasuringEveryText) {
  const wchar_t* texts[] = {L"", L"Short", L"Two\nlines", L"Carriage\rreturn", kWrapping,
                            L"Wide WWWWWWWWWWWW", L"\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8", L"x\ty"};
  // Every text is paired with every other as name and notes: 8 * 8 = 64 events, where either
  // column may decide the row's height.
  for (const wchar_t* name : texts)
    for (const wchar_t* notes : texts) AddEvent(name, notes);
  // This row has both links and a wrapping note, so the taller of the two must win.
  AddLinks(AddEvent(L"Linked", kWrapping), 2);
  MakeGrid(true, CSize(700, 400));
  // The width goes down and then up, so a measure kept from another width would give a wrong
  // height in one direction or the other.
  for (int width : {75, 40, 160}) {
    m_grid->SetColWidth(ColOf(KcxTypes::EP_NAME), width);
    m_grid->SetColWidth(ColOf(KcxTypes::EP_NOTES), width + 20);
    for (int pass = 0; pass < 2; ++pass) {
      m_grid->RecomputeRowHeights();
      for (long row = 0; row < m_grid->GetNumberRows(); ++row)
        ASSERT_EQ(m_grid->GetRowHeight(row), ModelHeight(row)) << "row " << row << ", width " << width;
    }
  }
  // A changed text is measured again.
  m_doc->m_events[5].Set(KcxTypes::EP_NOTES, std::wstring(kWrapping) + kWrapping);
  // Event 5 had an empty name and the wide text as notes. The grid is not told of the new notes;
  // the pass itself must notice that the kept measure no longer fits.
  m_grid->RecomputeRowHeights();
  EXPECT_EQ(m_grid->GetRowHeight(5), ModelHeight(5));
}

// Asks for another pass from inside each row's measuring.
class ReenteringGrid : public MyCug {
 public:
  // The pass looks up each row's event through this method, so the nested request comes while the
  // outer pass is under way. If it were let in, it would call back here without end.
  cEVENT* GetEventAtRow(long row) const override {
    ++m_nAsked;
    const_cast<ReenteringGrid*>(this)->RecomputeRowHeights();
    return MyCug::GetEventAtRow(row);
  }
  mutable int m_nAsked = 0;
};

TEST_F(RowHeights, APassAskedForDuringAPassDoesNothing) {
  for (int i = 0; i < 5; ++i) AddEvent(L"A", kWrapping);
  // MakeGrid would create a plain MyCug, so its steps are repeated here without the data source.
  // The reference keeps the counter in reach after the grid has moved into the fixture.
  auto grid = std::make_unique<ReenteringGrid>();
  ReenteringGrid& reentering = *grid;
  m_grid = std::move(grid);
  m_grid->SetDocument(m_doc.get());
  m_window = std::make_unique<gridtest::GridWindow>(*m_grid, CSize(700, 400));
  m_grid->SetNumberRows(m_grid->CountGridEvents() + 1);
  // Setting up the grid may already have asked for events, so the count starts from here.
  reentering.m_nAsked = 0;
  m_grid->RecomputeRowHeights();
  EXPECT_EQ(reentering.m_nAsked, 6) << "one look per row, the blank row too";
  // The outer pass must still finish its work: the wrapping note has made row 0 taller.
  EXPECT_GT(m_grid->GetRowHeight(0), 2 * kDefaultHeight);
}

}  // namespace
}  // namespace grid_test
