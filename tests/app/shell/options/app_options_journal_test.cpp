// CAppOptions' undo record: its body byte by byte for known options, the record read back, and the
// options the record leaves out.
#include "app/shell/app_options.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/started_journal.h"

namespace {

class AppOptionsJournal : public testing_support::StartedJournalTest {
 protected:
  // A record's body: after the head and the chunk's u64 length, before the trailer.
  static std::string Body(const std::string& record) {
    EXPECT_GE(record.size(), kJournalHeadBytes + 12);
    return record.substr(kJournalHeadBytes + 8, record.size() - kJournalHeadBytes - 12);
  }

  static CAppOptions Known() {
    CAppOptions o;
    o.m_InfoPopupColumns.AddColumn(KcxTypes::EP_NOTES, true);
    o.m_bOpenLastUsedFile = true;
    o.m_bAutoArrangeAfterIncrementChange = true;
    o.m_bDisplayNotifications = true;
    o.m_bUseBce = true;
    o.m_nStartChart = 3;
    o.m_strDefaultTheme = L"t.thm";
    o.m_strFooterText = L"F";
    o.m_bShowBorders = true;
    o.m_strVuvazovaPath = L"/v";
    o.m_strPicturePath = L"/\u03c0";  // a letter outside ASCII travels as UTF-8
    o.m_bChartToHeight = true;
    o.m_nChartJustify = 258;
    o.m_nChartHighlight = -1;
    o.m_bChartPresent = true;
    o.m_strDateFormat = L"yyyy";
    o.m_nCreateChartWith = 1;
    o.m_bShowCreateChartWith = false;
    o.m_bShowExtraEventInfo = true;
    o.m_nEventStepOrder = 1;
    o.m_nBarChartAutoArrange = 2;
    o.m_nTimeIncrementsDisplay = 5;
    o.m_bQlyImportNotify = false;
    o.m_nChartOrientation = 1;
    o.m_bShowAllColumns = true;
    o.m_bShowWizard = false;
    return o;
  }
};

TEST_F(AppOptionsJournal, KnownOptionsWriteTheirBodyInOrderAndComeBackWhole) {
  CAppOptions options = Known();
  const std::string record = Written(options);
  const std::string body(
      "\x00\x00\x00\x00"                  // the column list's archive version
      "\x01\x00\x00\x00\x00\x00\x00\x00"  // one column
      "\x00\x00\x00\x00"                  // the column's archive version
      "\x06\x00\x00\x00\x01"              // Notes, shown
      "\x01\x00\x01\x00\x01\x01"          // last used file, PDF viewer, the two auto-arranges, notifications, era
      "\x03\x00\x00\x00"                  // start chart
      "\x06\x00\x00\x00t.thm\x00"         // default theme
      "\x02\x00\x00\x00"
      "F\x00"                             // footer
      "\x00\x01\x00"                      // grid lines, borders, legend
      "\x03\x00\x00\x00/v\x00"            // the three folders
      "\x04\x00\x00\x00/\xCF\x80\x00"
      "\x01\x00\x00\x00\x00"
      "\x01\x00"                          // fit to height, step
      "\x02\x01\x00\x00"                  // justify 258
      "\xFF\xFF\xFF\xFF"                  // highlight -1
      "\x01"                              // present
      "\x05\x00\x00\x00yyyy\x00"          // date format
      "\x01\x00\x00\x00"                  // create chart with
      "\x00\x01"                          // create-chart screen, extra event information
      "\x01\x00\x00\x00"                  // step order
      "\x02\x00\x00\x00"                  // bar chart auto-arrange
      "\x00\x00\x00\x00"                  // its screen
      "\x05\x00\x00\x00"                  // time increments display
      "\x00"                              // sister-product import screen
      "\x01\x00\x00\x00"                  // orientation
      "\x01",                             // all columns
      118);
  EXPECT_EQ(Body(record), body);
  uint16_t type = 0;
  std::memcpy(&type, record.data() + 12, 2);
  EXPECT_EQ(type, KcxTypes::KCX_CAppOptions);

  CAppOptions back;
  back.m_bShowWizard = true;
  back.m_bDisplayQlyEventsNotifications = true;
  ASSERT_TRUE(ReadLast(back));
  EXPECT_TRUE(back == options);
  EXPECT_TRUE(back.m_bShowWizard) << "not journaled";
  EXPECT_TRUE(back.m_bDisplayQlyEventsNotifications) << "not journaled";
  EXPECT_EQ(back.m_strPicturePath, CString(L"/\u03c0"));
  EXPECT_EQ(Body(Written(back)), body);
}

TEST_F(AppOptionsJournal, AShortRecordIsRefusedAndLeavesTheOptionsAsTheyWere) {
  CAppOptions options = Known();
  const std::string body = Body(Written(options));
  for (size_t cut : {size_t{0}, size_t{12}, size_t{21}, size_t{30}, size_t{60}, body.size() - 1}) {
    journal_test::Probe shortRecord(KcxTypes::KCX_CAppOptions, 7, 1);
    shortRecord.writeBody = [&] { cKCXobject::journal()->Write(body.data(), 1, cut); };
    ASSERT_TRUE(shortRecord.jwrite(JOURNAL_BEFORE));
    CAppOptions target;
    target.m_nStartChart = 1;
    EXPECT_FALSE(ReadLast(target)) << "cut at " << cut;
    EXPECT_EQ(target.m_nStartChart, 1) << "cut at " << cut;
    EXPECT_EQ(target.m_InfoPopupColumns.GetCount(), 0u) << "cut at " << cut;
  }
  cKCXobject::jclose();
  EXPECT_FALSE(options.jwrite(JOURNAL_BEFORE)) << "no journal, no record";
}

}  // namespace
