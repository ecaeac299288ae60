// Caption templates: which parts an event shows and how name, date range and extra parts are laid out.
#include "core/engine/caption_template.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_array.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

class CaptionTemplateTest : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    // The library must be started first, because the events created next hold pooled values.
    StartedLibrary::SetUp();
    events = std::make_unique<EVENT_ARRAY>();
    // The categories are set up before SetCategory below looks for or adds one.
    events->m_Categories.Init();
    // Together with the category set at the end, this event has a value for all nine caption
    // parts, so a part missing from a template was not asked for.
    cEVENT full;
    full.Set(EP_START_DATE, L"1/2/2020");
    full.Set(EP_START_TIME, L"10:00");
    full.Set(EP_END_DATE, L"3/4/2020");
    full.Set(EP_END_TIME, L"11:00");
    full.Set(EP_NAME, L"Hearing");
    full.Set(EP_PLACE, L"Court 4");
    full.Set(EP_NOTES, L"Adjourned");
    const std::wstring display = L"Transcript", link = L"/cases/t.pdf";
    full.SetTextAndLinkFor(EP_SOURCES, &display, &link, 0);
    events->Insert(full);
    // The category is given to the event inside the array, not to the local one, which was
    // inserted before and is no longer used.
    ASSERT_TRUE(events->SetCategory((*events)[0], L"Procedure"));
  }

  // The events hold pooled values, so they go before the library stops.
  void TearDown() override {
    events.reset();
    StartedLibrary::TearDown();
  }

  const cEVENT& Full() const { return (*events)[0]; }

  // Held by pointer so that the array can be created after the library starts and destroyed before
  // it stops.
  std::unique_ptr<EVENT_ARRAY> events;
};

TEST_F(CaptionTemplateTest, PresentPartsAreLaidOutAsNameRangeAndExtraLines) {
  const struct {
    // Kept as an int because the cases combine several flags; the cast to CAPTION_PARTS happens at
    // the call. 511 is 2^9 - 1, all nine parts at once.
    int parts;
    const wchar_t* expected;
  } cases[] = {
      {0, L""},
      {CP_NAME, L"%EVENT%"},
      {CP_START_DATE, L"%STARTDATE%"},
      {CP_END_DATE, L"%ENDDATE%"},
      {CP_START_DATE | CP_END_DATE, L"%STARTDATE% - %ENDDATE%"},
      {CP_NAME | CP_START_DATE | CP_END_DATE, L"%EVENT% (%STARTDATE% - %ENDDATE%)"},
      {CP_NAME | CP_START_DATE | CP_START_TIME | CP_PLACE | CP_NOTES,
       L"%EVENT% (%STARTDATE% %STARTTIME%)\n%PLACE%\n%NOTES%"},
      {CP_START_DATE | CP_NOTES, L"(%STARTDATE%)\n%NOTES%"},
      {CP_NAME | CP_END_TIME, L"%EVENT% (%ENDTIME%)"},
      {CP_NAME | CP_NOTES, L"%EVENT%\n%NOTES%"},
      {511,
       L"%EVENT% (%STARTDATE% %STARTTIME% - %ENDDATE% %ENDTIME%)\n%CATEGORY%\n%PLACE%\n%SOURCE%\n%NOTES%"},
  };
  // The range gets parentheses as soon as anything else is shown: two dates alone stand bare, but
  // a start date with notes becomes "(%STARTDATE%)" and a line for the notes. The dash appears
  // just when both ends have a part.
  for (const auto& c : cases) {
    EXPECT_STREQ(CaptionTemplate(Full(), static_cast<CAPTION_PARTS>(c.parts)).GetString(), c.expected)
        << "parts " << c.parts;
  }
}

TEST_F(CaptionTemplateTest, PartsWithoutAValueAreLeftOut) {
  cEVENT named;
  named.Set(EP_NAME, L"Filing");
  // All nine parts are asked for but the event has just a name, so no empty parentheses, dash or
  // line break may remain.
  EXPECT_STREQ(CaptionTemplate(named, static_cast<CAPTION_PARTS>(511)).GetString(), L"%EVENT%");
  EXPECT_STREQ(CaptionTemplate(cEVENT(), static_cast<CAPTION_PARTS>(511)).GetString(), L"");

  // A category without a description shows nothing.
  ASSERT_TRUE(events->SetCategory((*events)[0], L""));
  // The event does have a category here, but one with an empty text, so the decision must look at
  // the description and not at whether a category is set.
  EXPECT_STREQ(CaptionTemplate((*events)[0], static_cast<CAPTION_PARTS>(CP_NAME | CP_CATEGORY)).GetString(), L"%EVENT%");
}

// Overrides nothing, so the caption comes from the engine's own GenerateCaption.
class AnyChart : public CReportEngine {
 public:
  AnyChart() : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE) {}
};

TEST_F(CaptionTemplateTest, AChartFillsTheTemplateWithTheEventsValues) {
  const AnyChart chart;
  // Starting with a text shows that the caption is replaced and not appended to.
  CString caption = L"old";
  CGEVENT bar(&(*events)[0]);
  chart.GenerateCaption(bar, static_cast<CAPTION_PARTS>(CP_NAME | CP_PLACE | CP_NOTES), caption);
  EXPECT_STREQ(caption.GetString(), L"Hearing\nCourt 4\nAdjourned");

  // Asking for no parts clears the text left by the call above.
  chart.GenerateCaption(bar, CAPTION_PARTS{0}, caption);
  EXPECT_STREQ(caption.GetString(), L"");

  caption = L"old";
  // A graphic event made without an event must also clear the caption, not leave the old text
  // standing.
  chart.GenerateCaption(CGEVENT(), CP_NAME, caption);
  EXPECT_STREQ(caption.GetString(), L"");
}

}  // namespace
