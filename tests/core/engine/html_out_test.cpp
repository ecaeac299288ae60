// The HTML page writer: its fixed head and tags to the byte, UTF-8 with CR LF, and what it does once the
// page is closed or could not be opened.
#include "core/engine/html_out.h"

#include <gtest/gtest.h>

#include "core/foundations/local_clock.h"
#include "platform/proc/start_program.h"
#include "platform/ui/html_print.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

namespace {

using KcxHtmlOut::HTMLOut;

// Each test drives one HTMLOut through StartReport, the output calls and EndReport, then reads the
// file back and compares its bytes with a page built from the three constants below. The same
// object can start another page after an end, and several tests do so under one name. The last
// tests cover the states with no open page: closed, copied, failed to open, and failed while
// writing.
const std::string kHtmlHead =
    "<!DOCTYPE HTML PUBLIC -//IETF//DTD HTML//EN>\r\n<HTML>\r\n<HEAD>\r\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n<TITLE>Kestrane</TITLE>\r\n";
// StartReport's second argument lands just before this text, which is why the head and the body
// start are separate constants.
const std::string kBodyStart = "</HEAD>\r\n<BODY bgcolor=#FFFFFF>\r\n";
const std::string kEnd = "</BODY></HTML>";

// The folder is declared before the writer, so the writer is destroyed first and is gone by the
// time the folder is.
class HtmlOutTest : public testing::Test {
 protected:
  std::wstring Page() const { return folder.Wide("report.htm"); }
  std::string Written() const { return folder.Get("report.htm"); }

  testing_support::ScratchFolder folder;
  HTMLOut out;
};

TEST_F(HtmlOutTest, TheHeadIsFixedAndTheExtraTextGoesInUnchanged) {
  ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
  ASSERT_TRUE(out.EndReport());
  EXPECT_EQ(Written(), kHtmlHead + kBodyStart + kEnd);

  // Starting again under the same name replaces the old page: the expected text holds one head,
  // not two.
  ASSERT_TRUE(out.StartReport(Page().c_str(), L"<STYLE>a<b</STYLE>"));
  ASSERT_TRUE(out.EndReport());
  EXPECT_EQ(Written(), kHtmlHead + "<STYLE>a<b</STYLE>" + kBodyStart + kEnd);
}

TEST_F(HtmlOutTest, TextsAndLinksAreWrittenAsGivenInUtf8) {
  ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
  // Markup characters are not escaped. The line feed becomes CR LF, U+00E9 becomes C3 A9 and
  // U+20AC becomes E2 82 AC.
  EXPECT_TRUE(out.OutputString(L"a<b & \u00e9\u20ac\n"));
  EXPECT_TRUE(out.OutputHyperlink(L"the text", L"http://example.org/?a=1"));
  ASSERT_TRUE(out.EndReport());
  EXPECT_EQ(Written(), kHtmlHead + kBodyStart + "a<b & \xc3\xa9\xe2\x82\xac\r\n" +
                           "<A href=\"http://example.org/?a=1\">the text</A>" + kEnd);
}

TEST_F(HtmlOutTest, StyleTagsOpenInOneOrderAndCloseInTheOther) {
  // 31 is binary 11111, so the five low flag bits give the five tags.
  struct Case {
    long flags;
    std::string start, end;
  } cases[] = {
      {31, "<B><I><U><STRIKE><SMALL>", "</SMALL></STRIKE></U></I></B>"},
      {HTMLOut::kItalic | HTMLOut::kSmall, "<I><SMALL>", "</SMALL></I>"},
      {0, "", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
    EXPECT_TRUE(out.StyleStart(c.flags));
    EXPECT_TRUE(out.StyleEnd(c.flags));
    ASSERT_TRUE(out.EndReport());
    EXPECT_EQ(Written(), kHtmlHead + kBodyStart + c.start + c.end + kEnd) << c.flags;
  }
}

TEST_F(HtmlOutTest, TheHeaderTableCarriesTheTextAndTodaysDate) {
  // Fixing the clock first makes the month, day and year in the page predictable.
  ScopedLocalClock clock({.year = 2026, .month = 12, .day = 15});
  ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
  ASSERT_TRUE(out.OutputHeader(L"Smith v. Jones"));
  ASSERT_TRUE(out.OutputFooter());
  ASSERT_TRUE(out.EndReport());
  const std::string table =
      "<TABLE border=0 cellpadding=0 cellspacing=0 width=100%>\r\n"
      "<TR><TD width=50%><H3>Kestrane</H3></TD><TD width=50%></TD></TR>\r\n"
      "<TR><TD width=50%><SMALL>Smith v. Jones</SMALL><BR>\r\n</TD><TD width=50%></TD></TR>\r\n"
      "<TR><TD width=50%></TD><TD width=50%></TD></TR>\r\n"
      "<TR><TD width=50%></TD><TD width=50%></TD></TR>\r\n"
      "</TABLE>\r\n";
  const std::string page = Written();
  // This must stop the test on a mismatch, because the substr below throws if the page is shorter
  // than this prefix.
  ASSERT_EQ(page.substr(0, kHtmlHead.size() + kBodyStart.size() + table.size()), kHtmlHead + kBodyStart + table);
  const std::string date = page.substr(kHtmlHead.size() + kBodyStart.size() + table.size());
  // rfind from position 0 is a starts-with check. The text between these tags and the month is
  // left unchecked.
  EXPECT_EQ(date.rfind("<B><SMALL>", 0), 0u) << date;
  EXPECT_NE(date.find("December 15, 2026</SMALL></B><BR>\r\n" + kEnd), std::string::npos) << date;
}

TEST_F(HtmlOutTest, AClosedPageTakesNoWritesAndIsShownAndPrintedByName) {
  proc::RecordedPrograms started;
  ui::ScriptedHtmlPrinting printing;
  // Before a first page there is no name, so showing and printing do nothing.
  out.DisplayReport(nullptr);
  out.PrintReport(nullptr);
  EXPECT_TRUE(started.Started().empty());
  EXPECT_TRUE(printing.Printed().empty());

  ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
  ASSERT_TRUE(out.EndReport());
  EXPECT_FALSE(out.OutputString(L"late"));
  EXPECT_FALSE(out.StyleStart(1));
  EXPECT_FALSE(out.OutputHeader(L"late"));
  EXPECT_FALSE(out.OutputFooter());
  EXPECT_FALSE(out.EndReport());
  EXPECT_EQ(Written(), kHtmlHead + kBodyStart + kEnd);

  out.DisplayReport(nullptr);
  ASSERT_EQ(started.Started().size(), 1u);
  // The page's native path is the last item of the recorded launch.
  EXPECT_EQ(started.Started()[0].back(), folder.Native("report.htm").string());
  out.PrintReport(nullptr);
  // One entry in all: the print call made before there was a page added nothing.
  EXPECT_EQ(printing.Printed(), std::vector<std::wstring>{Page()});
}

// A copy knows the page by name but shares no open file: the original still writes and closes it.
TEST_F(HtmlOutTest, ACopyTakesTheNameAndNotTheOpenPage) {
  ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
  HTMLOut copy;
  copy = out;
  const HTMLOut constructed(out);
  EXPECT_EQ(copy.GetFileName(), out.GetFileName());
  EXPECT_EQ(constructed.GetFileName(), out.GetFileName());
  EXPECT_FALSE(copy.OutputString(L"copy"));
  // Had this closed the shared page, the write of "kept" below would fail.
  EXPECT_FALSE(copy.EndReport());
  EXPECT_TRUE(out.OutputString(L"kept"));
  ASSERT_TRUE(out.EndReport());
  EXPECT_EQ(Written(), kHtmlHead + kBodyStart + "kept" + kEnd);
}

TEST_F(HtmlOutTest, APageThatCannotBeOpenedLeavesNothingToShow) {
  // A good page comes first so that the writer holds a name, which the failed open must then
  // clear.
  ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
  ASSERT_TRUE(out.EndReport());
  const std::wstring nowhere = folder.Wide("missing/report.htm");
  EXPECT_FALSE(out.StartReport(nowhere.c_str(), nullptr));
  EXPECT_TRUE(out.GetFileName().IsEmpty());
  EXPECT_FALSE(out.OutputString(L"x"));
  proc::RecordedPrograms started;
  out.DisplayReport(nullptr);
  EXPECT_TRUE(started.Started().empty());
}

TEST_F(HtmlOutTest, AWriteErrorMakesTheEndFailAndStillClosesThePage) {
  {
    testing_support::ScopedFileSizeLimit limit(200);
    ASSERT_TRUE(out.StartReport(Page().c_str(), nullptr));
    // The result is left unchecked here; the error has to show at EndReport at the latest.
    out.OutputString(std::wstring(70000, L'x').c_str());
    EXPECT_FALSE(out.EndReport());
  }
  EXPECT_FALSE(out.OutputString(L"after"));
  // Unlike a failed open, a failed write keeps the page's name.
  EXPECT_EQ(out.GetFileName(), Page().c_str());
}

}  // namespace
