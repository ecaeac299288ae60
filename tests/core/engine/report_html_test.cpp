// The HTML event report: the whole page to the byte, the page as a browser's parser reads it back, the
// style rules and their font filter, header and footer, link addresses, and a page that cannot be opened.
#include "core/engine/report_html.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/annotation.h"
#include "core/engine/time_line_event.h"
#include "core/events/column_map.h"
#include "core/events/event.h"
#include "core/events/link_work_assistant.h"
#include "platform/text/encoding.h"
#include "platform/ui/html_print.h"
#include "tests/support/log_font.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"
#include "tests/support/test_files.h"

namespace {

using namespace KcxTypes;
using testing_support::FontFields;
using testing_support::LogFont;

const std::filesystem::path kFixtures = std::filesystem::path(VZ_FIXTURES_DIR) / "engine" / "report";
constexpr auto kSources = static_cast<EVENT_PROPERTY>(EP_CUSTOM);
// The two custom columns use neighbouring property ids. Each id must be the same in the column and
// in the event's property, since it is what joins the two.
constexpr auto kExhibits = static_cast<EVENT_PROPERTY>(EP_CUSTOM + 1);

std::shared_ptr<ColumnMap> Column(const wchar_t* title, EVENT_PROPERTY id, VKEP_EventProperty::SUBTYPE type,
                                  float width) {
  auto column = std::make_shared<ColumnMap>();
  column->SetTitle(title);
  column->SetColumnID(id);
  column->SetColumnType(type);
  column->SetWidth(width);
  return column;
}

// The texts of a link list run in threes: the text to show, its address and a third that is empty
// throughout these tests. A simple list has one text for each entry.
void AddList(cEVENT& event, EVENT_PROPERTY id, VKEP_EventProperty::SUBTYPE type,
             const std::vector<std::wstring>& texts) {
  auto value = VKEP_EventProperty::CreateEventProperty(type);
  // The values are set before the property is handed to the event, and a refused list ends the
  // helper there, so the event never gets a half-filled property.
  ASSERT_TRUE(value->SetValues(texts));
  event.Properties().AddProperty(id, value);
}

void SetLook(CDeviceText& text, const LOGFONTW* font, const COLORREF* color, DIRECTION alignment = DIR_NONE) {
  // A null font or colour leaves the text without one, which the tests use to suppress a style
  // rule. The alignment is always set, to DIR_NONE if none is given.
  text.SetFont(font);
  text.SetColor(color);
  text.SetAlignment(&alignment);
}

// The lines of the page's reader script: "div", "row" and "link" lines with JSON texts.
std::vector<std::string> ReadBack(const std::filesystem::path& page) {
  const std::string command = "python3 '" + (kFixtures / "read_page.py").string() + "' '" + page.string() + "'";
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  // If the script can't be started, the empty result fails the caller's comparison with the
  // expected lines.
  if (!pipe) return lines;
  std::string line;
  // The character is held in an int so that EOF stays distinct from the byte 0xFF.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    // A line is kept only once its newline arrives, so the script has to end its last line with
    // one.
    lines.push_back(line);
    line.clear();
  }
  // A script that fails halfway could still have printed good lines, so its exit status is checked
  // as well.
  EXPECT_EQ(pclose(pipe), 0) << command;
  return lines;
}

class ReportHtml : public testing_support::StartedLibrary {
 protected:
  std::string Page() const { return folder.Get("report.htm"); }
  std::wstring Folder() const { return testing_support::Wide(folder.path()); }

  // A page holding only what write() puts into the body, for the tests of single parts.
  std::string BodyOf(const std::function<void(Report_HTML&)>& write) {
    Report_HTML report;
    // With no titles, footers or graphics there are no rules to write, and the body holds just
    // what write() adds.
    EXPECT_TRUE(report.StartReport({}, {}, {}, Folder().c_str()));
    write(report);
    EXPECT_TRUE(report.EndReport());
    const std::string page = Page();
    const std::string start = "<BODY bgcolor=#FFFFFF>\r\n", end = "</BODY></HTML>";
    const size_t from = page.find(start) + start.size();
    // The length is the page without its closing tags and without all that comes before the body.
    // For a page of 500 bytes with the body at 200 and 14 bytes of closing tags, that is 286.
    return page.substr(from, page.size() - end.size() - from);
  }

  testing_support::ScratchFolder folder;
};

TEST_F(ReportHtml, ThreeEventsInFourColumnsMakeThePageAndReadBackAsTheirTexts) {
  CGAnnotation title(true, 51), footer(true, 52);
  title.GetText().SetText(L"Smith v. Jones\nCase <5>");
  const LOGFONTW arial = LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 700});
  const COLORREF blue = RGB(0, 0, 255), black = RGB(0, 0, 0);
  SetLook(title.GetText(), &arial, &blue, DIR_CENTRE);
  footer.GetText().SetText(L"Prepared by counsel");
  SetLook(footer.GetText(), nullptr, &black, DIR_RIGHT);  // no font: no footer rule
  CGEVENT graphic;
  const LOGFONTW times = LogFont(FontFields{.face = L"Times New Roman", .height = 10, .italic = 1});
  SetLook(graphic.GetText(), &times, &black);

  cEVENT first, second, third;
  // The texts hold characters with a meaning in HTML, namely angle brackets, ampersands and
  // quotes, so a missed escape shows both in the bytes and in what the parser reads back.
  first.Set(EP_NAME, L"<5");
  first.Set(EP_NOTES, L"line one\r\nline two");
  AddList(first, kSources, VKEP_EventProperty::ST_LINK_LIST,
          {L"Docket", L"WWW.court.example/1?a=1&b=2", L"", L"Memo", L"", L""});
  AddList(first, kExhibits, VKEP_EventProperty::ST_SIMPLE_LIST, {L"A & B", L"C"});
  second.Set(EP_NAME, L"&");
  // The first address has a scheme that is not let through, so only its text remains. In the
  // second the quotes become %22, or they would end the href attribute early.
  AddList(second, kSources, VKEP_EventProperty::ST_LINK_LIST,
          {L"Bad", L"javascript:alert(1)", L"", L"Say \"hi\"", L"mailto:a@example.org?subject=\"x\"", L""});
  third.Set(EP_NAME, L"\"quoted\"");
  third.Set(EP_NOTES, L"x > y");
  AddList(third, kExhibits, VKEP_EventProperty::ST_SIMPLE_LIST, {L"Z"});

  const std::vector<std::shared_ptr<ColumnMap>> columns = {
      Column(L"Event", EP_NAME, VKEP_EventProperty::ST_TEXT, 40),
      Column(L"Notes", EP_NOTES, VKEP_EventProperty::ST_TEXT, 30.7f),  // widths are written truncated
      Column(L"Sources", kSources, VKEP_EventProperty::ST_LINK_LIST, 20),
      Column(L"Exhibits", kExhibits, VKEP_EventProperty::ST_SIMPLE_LIST, 10),
  };
  ARRAY<CGAnnotation*> titles, footers;
  // The arrays hold plain pointers to locals of this test, which therefore have to outlive the
  // report.
  titles.Insert(&title);
  footers.Insert(&footer);
  ARRAY<CGEVENT*> graphics;
  graphics.Insert(&graphic);
  ARRAY<cEVENT*> events;
  for (cEVENT* event : {&first, &second, &third}) events.Insert(event);

  Report_HTML report;
  // The order of calls is the order on the page: the start writes the style rules, then come
  // header, rows and footer, and the end closes the file. The page is read only after that.
  ASSERT_TRUE(report.StartReport(titles, footers, graphics, Folder().c_str()));
  report.DoHeader(titles);
  report.OutputEvents(events, columns, L"dd/MM/yyyy");
  report.DoFooter(footers);
  ASSERT_TRUE(report.EndReport());
  EXPECT_EQ(report.GetFileName(), (Folder() + L"/report.htm").c_str());
  // The stored page is compared byte for byte, so any change to the markup, even in white space,
  // needs a new copy of it.
  EXPECT_EQ(Page(), testing_support::ReadBytes(kFixtures / "three_events.htm"));

  // A link line comes before its row, because the link ends while the row is still open. The
  // header ends with two breaks and the footer begins with two, which read back as newlines.
  const std::vector<std::string> expected = {
      R"(div header "Smith v. Jones\nCase <5>\n\n")",
      R"(row ["Event", "Notes", "Sources", "Exhibits"])",
      R"(link ["http://WWW.court.example/1?a=1&b=2", "Docket"])",
      R"(row ["<5", "line one\nline two", "\u2022\u00a0Docket\n\u2022\u00a0Memo", "\u2022\u00a0A & B\n\u2022\u00a0C"])",
      R"(link ["mailto:a@example.org?subject=%22x%22", "Say \"hi\""])",
      R"(row ["&", "", "\u2022\u00a0Bad\n\u2022\u00a0Say \"hi\"", ""])",
      R"(row ["\"quoted\"", "x > y", "", "\u2022\u00a0Z"])",
      R"(div footer "\n\nPrepared by counsel")",
  };
  EXPECT_EQ(ReadBack(folder.Native("report.htm")), expected);
}

TEST_F(ReportHtml, StyleRulesComeFromFontAndColourWithAFaceThatCannotEscape) {
  struct Case {
    FontFields font;
    COLORREF color;
    const char* rule;
  } cases[] = {
      {{.face = L"Arial", .height = 12, .weight = 700}, RGB(0, 0, 255),
       "{ font: normal 700 12pt/14pt Arial; color: rgb(0,0,255)}"},
      {{.face = L"Noto Sans-Mono 2", .height = 9, .italic = 1}, RGB(1, 2, 3),
       "{ font: italic normal 9pt/11pt Noto Sans-Mono 2; color: rgb(1,2,3)}"},
      {{.face = L"Arial;}</STYLE><SCRIPT>x", .height = 8, .weight = 400}, RGB(255, 128, 0),
       "{ font: normal 400 8pt/10pt ArialSTYLESCRIPTx; color: rgb(255,128,0)}"},
      {{.face = L"a'b\"c\\d{e}f/g*h", .height = 8, .weight = 400}, RGB(0, 0, 0),
       "{ font: normal 400 8pt/10pt abcdefgh; color: rgb(0,0,0)}"},
      {{.face = L"Sch\u00f6ne Schrift", .height = 8}, RGB(0, 0, 0),
       "{ font: normal normal 8pt/10pt Sch\xc3\xb6ne Schrift; color: rgb(0,0,0)}"},
  };
  // The second size in each rule is the line height, two points above the font: 12 gives 14 and 8
  // gives 10. A weight of 0 is written as normal. Of the face name, letters, digits, spaces and
  // hyphens remain, so it can't end the rule or the style block, while the accented letter is kept
  // as UTF-8.
  for (const Case& c : cases) {
    CGAnnotation title(true, 51);
    const LOGFONTW font = LogFont(c.font);
    SetLook(title.GetText(), &font, &c.color);
    ARRAY<CGAnnotation*> titles;
    titles.Insert(&title);
    Report_HTML report;
    ASSERT_TRUE(report.StartReport(titles, {}, {}, Folder().c_str()));
    ASSERT_TRUE(report.EndReport());
    // The text searched for includes both ends of the style comment, so the rule must also be the
    // only one on the page.
    EXPECT_NE(Page().find("<!--\r\n\t.header " + std::string(c.rule) + "\r\n-->\r\n</STYLE>\r\n"), std::string::npos)
        << c.rule << "\n" << Page();
  }
}

TEST_F(ReportHtml, ATextBoxWithoutFontOrColourGivesNoRule) {
  const LOGFONTW arial = LogFont(FontFields{.face = L"Arial", .height = 12});
  const COLORREF red = RGB(255, 0, 0);
  // The title lacks its colour in one run and its font in the other; either gap is enough to drop
  // its rule.
  for (const bool withFont : {false, true}) {
    CGAnnotation title(true, 51), footer(true, 52);
    SetLook(title.GetText(), withFont ? &arial : nullptr, withFont ? nullptr : &red);
    // The footer has both and must still get its rule, so the title's missing rule can't come from
    // an empty style block.
    SetLook(footer.GetText(), &arial, &red);
    ARRAY<CGAnnotation*> titles, footers;
    titles.Insert(&title);
    footers.Insert(&footer);
    Report_HTML report;
    ASSERT_TRUE(report.StartReport(titles, footers, {}, Folder().c_str()));
    ASSERT_TRUE(report.EndReport());
    EXPECT_NE(Page().find("<!--\r\n\t.footer { font: normal normal 12pt/14pt Arial; color: rgb(255,0,0)}\r\n-->"),
              std::string::npos)
        << Page();
  }
}

TEST_F(ReportHtml, HeaderAndFooterWriteTheVisibleTextsInTheFirstOnesAlignment) {
  // Without any text the DIV is still written, but with no ALIGN, as there is no first annotation
  // to take it from. The footer keeps its two leading breaks.
  EXPECT_EQ(BodyOf([](Report_HTML& r) { r.DoHeader({}); }), "<DIV  CLASS=\"header\"></DIV>\r\n\r\n");
  EXPECT_EQ(BodyOf([](Report_HTML& r) { r.DoFooter({}); }), "<DIV  CLASS=\"footer\"><BR><BR></DIV>\r\n\r\n");

  CGAnnotation a(true, 33), hidden(true, 33), b(true, 33);
  a.GetText().SetText(L"a<b");
  hidden.GetText().SetText(L"hidden");
  static_cast<BINDING_OBJ&>(hidden).Show(false);
  // A lone carriage return counts as a line break and becomes one BR, just as the break between
  // two annotations does.
  b.GetText().SetText(L"b\rc");
  ARRAY<CGAnnotation*> list;
  for (CGAnnotation* annotation : {&a, &hidden, &b}) list.Insert(annotation);
  EXPECT_EQ(BodyOf([&](Report_HTML& r) { r.DoHeader(list); }),
            "<DIV ALIGN=\"left\"  CLASS=\"header\">a&#60;b<BR>b<BR>c<BR><BR></DIV>\r\n\r\n");
  EXPECT_EQ(BodyOf([&](Report_HTML& r) { r.DoFooter(list); }),
            "<DIV ALIGN=\"left\"  CLASS=\"footer\"><BR><BR>a&#60;b<BR>b<BR>c</DIV>\r\n\r\n");

  struct Case {
    DIRECTION alignment;
    const char* word;
  } cases[] = {{DIR_RIGHT, "right"}, {DIR_CENTRE, "center"}, {DIR_LEFT, "left"}, {DIR_TOP_RIGHT, "left"}};
  for (const Case& c : cases) {
    // Only the first annotation changes. The third keeps its alignment, so the word in the DIV
    // must come from the first.
    SetLook(a.GetText(), nullptr, nullptr, c.alignment);
    const std::string start = "<DIV ALIGN=\"" + std::string(c.word) + "\"  CLASS=\"header\">a&#60;b";
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(BodyOf([&](Report_HTML& r) { r.DoHeader(list); }).rfind(start, 0), 0u) << c.alignment;
  }
}

TEST_F(ReportHtml, OnlyWebMailAndRelativeAddressesBecomeLinks) {
  struct Case {
    const wchar_t* address;
    // The scheme is compared without regard to case, and a leading space or a tab inside it does
    // not get an address through. Addresses without a scheme count as relative and are kept.
    const char* href;  // null: the text alone
  } cases[] = {
      {L"http://example.org/a?b=1&c=2", "http://example.org/a?b=1&amp;c=2"},
      {L"HTTPS://example.org", "HTTPS://example.org"},
      {L"mailto:clerk@example.org", "mailto:clerk@example.org"},
      {L"exhibits/exhibit 4.pdf", "exhibits/exhibit 4.pdf"},
      {L"/cases/smith.kcxp", "/cases/smith.kcxp"},
      {L"#notes", "#notes"},
      {L"a\"onclick=\"x", "a%22onclick=%22x"},
      {L"javascript:alert(1)", nullptr},
      {L"JavaScript:alert(1)", nullptr},
      {L" javascript:alert(1)", nullptr},
      {L"java\tscript:alert(1)", nullptr},
      {L"vbscript:x", nullptr},
      {L"data:text/html,<b>x</b>", nullptr},
      {L"file:///etc/passwd", nullptr},
      {L"", nullptr},
  };
  for (const Case& c : cases) {
    // The last argument picks the emphasis: 2 gives italics here, 1 gives bold and 0 gives none in
    // the list tests below.
    const std::string cell = BodyOf([&](Report_HTML& r) { r.OutputHyperlinkCol(L"a<b\nc", c.address, 25, 2); });
    // A refused address costs only the link. The text is written in both cases, escaped and with
    // its line break as BR.
    const std::string content =
        c.href ? "<A href=\"" + std::string(c.href) + "\">a&#60;b<BR>c</A>" : std::string("a&#60;b<BR>c");
    EXPECT_EQ(cell, "<TD width=\"25%\"><SPAN CLASS=\"bodies\"><I>" + content + "</I></SPAN></TD>")
        << text::ToUtf8(c.address);
  }
}

TEST_F(ReportHtml, ListCellsBulletEachEntryAndAnEmptyListIsAnEmptyCell) {
  // A break inside an entry stays within that entry's bold and gets no bullet, so x and y read as
  // one item and z as the next.
  EXPECT_EQ(BodyOf([](Report_HTML& r) { r.OutputListCol({L"x\ny", L"z"}, 50, 1); }),
            "<TD width=\"50%\"><SPAN CLASS=\"bodies\"><B>&bull;&nbsp;x<BR>y</B><BR><B>&bull;&nbsp;z</B></SPAN></TD>");
  EXPECT_EQ(BodyOf([](Report_HTML& r) { r.OutputListCol({}, 50, 1); }),
            "<TD width=\"50%\"><SPAN CLASS=\"bodies\"></SPAN></TD>");
  auto value = VKEP_EventProperty::CreateEventProperty(VKEP_EventProperty::ST_LINK_LIST);
  ASSERT_TRUE(value->SetValues({L"www.a.org", L"www.a.org", L"", L"p\nq", L"", L""}));
  EXPECT_EQ(BodyOf([&](Report_HTML& r) { r.OutputLinksCol(LinkWorkAssistant(value), 5, 0); }),
            "<TD width=\"5%\"><SPAN CLASS=\"bodies\">&bull;&nbsp;<A href=\"http://www.a.org\">www.a.org</A>"
            "<BR>&bull;&nbsp;p\r\nq</SPAN></TD>");  // a link without address keeps its line breaks
}

TEST_F(ReportHtml, TheRowsLeaveTheEventFormatsAsTheyWere) {
  // The setters return the format in force before. It is kept because the formats are static, so a
  // change would carry over into later tests.
  const CString date = cEVENT::SetDateFormat(L"yyyy"), time = cEVENT::SetTimeFormat(L"HH");
  cEVENT event;
  event.Set(EP_NAME, L"Hearing");
  event.Set(EP_START_TIME, L"10:30");
  ARRAY<cEVENT*> events;
  events.Insert(&event);
  const std::string body = BodyOf([&](Report_HTML& r) {
    r.OutputEvents(events,
                   {Column(L"Event", EP_NAME, VKEP_EventProperty::ST_TEXT, 50),
                    Column(L"Time", EP_START_TIME, VKEP_EventProperty::ST_TIME, 50)},
                   L"dd/MM/yyyy");
  });
  // The rule above the first row spans both columns, hence the colspan of 2, and the event's own
  // row follows directly.
  EXPECT_NE(body.find("<TD colspan=2><HR></TD></TR>\r\n<TR><TD width=\"50%\"><SPAN CLASS=\"bodies\">Hearing"),
            std::string::npos)
      << body;
  // The row shows the time in the locale's picture, not in the hours-only one installed before.
  EXPECT_NE(body.find("<TD width=\"50%\"><SPAN CLASS=\"bodies\">10:30"), std::string::npos) << body;
  // Outside the report the hours-only format applies again, so 10:30 reads as 10. The rows may
  // change the shared formats only while they are being written.
  EXPECT_EQ(event.Extractor(EP_START_TIME), L"10");
  EXPECT_EQ(cEVENT::m_szDateFormat, L"yyyy");
  EXPECT_EQ(cEVENT::m_szTimeFormat, L"HH");
  // The checks above don't end the test when they fail, so these two lines run in that case too
  // and put the earlier formats back.
  cEVENT::SetDateFormat(date);
  cEVENT::SetTimeFormat(time);
}

TEST_F(ReportHtml, ColumnWidthsAreWholePercentagesOfThePage) {
  const struct {
    float width;
    // Fractions are cut off and not rounded, so 30.9 gives 30 and 0.5 gives 0. Values outside 0 to
    // 100 go to the nearer end, and a width that is not a number gives 0.
    const char* written;
  } cases[] = {{30.9f, "30"}, {0.5f, "0"}, {-5, "0"}, {std::nanf(""), "0"}, {250, "100"}};
  for (const auto& c : cases) {
    const std::string body = BodyOf([&](Report_HTML& r) {
      // No events are passed: the row of column titles is written all the same and carries the
      // widths.
      r.OutputEvents({}, {Column(L"T", EP_NAME, VKEP_EventProperty::ST_TEXT, c.width)}, L"");
    });
    EXPECT_NE(body.find("<TR><TD width=\"" + std::string(c.written) + "%\"><SPAN CLASS=\"bodies\"><B>T</B>"),
              std::string::npos)
        << c.width << "\n" << body;
  }
}

TEST_F(ReportHtml, APageThatCannotBeOpenedFailsAndLeavesNoNameToShowOrPrint) {
  // This object records the pages handed to the printer, so it has to exist before the first
  // Print.
  ui::ScriptedHtmlPrinting printing;
  Report_HTML report;
  // A good page comes first, so that the failed start below has an old file name to clear. If the
  // name stayed, Print would send the earlier page again.
  ASSERT_TRUE(report.StartReport({}, {}, {}, Folder().c_str()));
  ASSERT_TRUE(report.EndReport());
  EXPECT_EQ(report.Print(nullptr), 0);
  EXPECT_EQ(printing.Printed(), std::vector<std::wstring>{Folder() + L"/report.htm"});

  const std::wstring missing = Folder() + L"/missing";
  EXPECT_FALSE(report.StartReport({}, {}, {}, missing.c_str()));
  EXPECT_TRUE(report.GetFileName().IsEmpty());
  // Writing after a failed start has to do nothing, so callers needn't check before each part;
  // EndReport then reports the failure.
  report.DoHeader({});
  report.OutputCol(L"x", 10, 0);
  EXPECT_FALSE(report.EndReport());
  report.Print(nullptr);
  // The count is still 1, from the first page: printing without a file name sends nothing.
  EXPECT_EQ(printing.Printed().size(), 1u);
  // The missing folder is not created on the way, neither by the failed start nor by the writes
  // after it.
  EXPECT_FALSE(std::filesystem::exists(folder.Native("missing")));

  // The cast gives both entries the same type, which the braced list needs. Each round starts with
  // a good report, so that there is a name for the refused folder to clear.
  for (const wchar_t* noFolder : {L"", static_cast<const wchar_t*>(nullptr)}) {
    ASSERT_TRUE(report.StartReport({}, {}, {}, Folder().c_str()));
    ASSERT_TRUE(report.EndReport());
    EXPECT_FALSE(report.StartReport({}, {}, {}, noFolder));
    EXPECT_TRUE(report.GetFileName().IsEmpty());
  }
}

}  // namespace
