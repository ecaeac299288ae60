// The document's import of a sister-product export through its wizard: nothing without the wizard's
// Finish, and a re-import that updates the records' events, keeps remembered fields in add-only mode
// and makes the date-span events anew only in overwrite mode.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dialogs/event_import_wizard.h"
#include "core/events/event.h"
#include "tests/app/shell/document_import_fixture.h"
#include "tests/core/import/fake_quillary_store.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace KcxTypes;
using doc_test::DocumentImport;
using SUBTYPE = VKEP_EventProperty::SUBTYPE;

constexpr EVENT_PROPERTY kFiledColumn = EP_CUSTOM;

ImportColumnRecord Mapped(EVENT_PROPERTY column, SUBTYPE type, int32_t field, const wchar_t* name) {
  ImportColumnRecord record;
  record.m_nPropertyId = column;
  record.m_nColumnType = type;
  record.m_nFieldNumber = field;
  record.m_szFieldName = name;
  record.m_nFieldType = type;
  return record;
}

// Title, the dates and the description to their columns, the filing date to a custom date column.
std::vector<ImportColumnRecord> FirstMapping() {
  return {Mapped(EP_NAME, VKEP_EventProperty::ST_TEXT, 0, L"Title"),
          Mapped(EP_START_DATE, VKEP_EventProperty::ST_DATE, 1, L"Start Date"),
          Mapped(EP_START_TIME, VKEP_EventProperty::ST_TIME, 2, L"Start Time"),
          Mapped(EP_END_DATE, VKEP_EventProperty::ST_DATE, 3, L"End Date"),
          Mapped(EP_NOTES, VKEP_EventProperty::ST_TEXT, 5, L"Description"),
          Mapped(kFiledColumn, VKEP_EventProperty::ST_DATE, 13, L"Filed")};
}

// The wizard as the user finishes it: the preview asked for, the mapping committed.
class AnsweredWizard {
 public:
  AnsweredWizard(std::vector<ImportColumnRecord> mapping, bool addOnly) {
    SetStandInAnswer([this, mapping, addOnly](UINT id, CStandInDialog& dialog) -> INT_PTR {
      auto* wizard = dynamic_cast<import::EventImportWizard*>(&dialog);
      if (id != import::EventImportWizard::IDD || !wizard) return IDCANCEL;
      ++m_shown;
      m_wizardMode = wizard->IsWizardMode();
      m_remembered = wizard->m_remembered;
      wizard->m_previewCallback(wizard->m_mappingData, wizard->m_importData);
      wizard->m_nTarget = import::EventImportWizard::kCurrentTimeline;
      wizard->m_bAddOnly = addOnly;
      wizard->m_mappedFields = mapping;
      return import::EventImportWizard::kFinish;
    });
  }
  ~AnsweredWizard() { SetStandInAnswer({}); }
  AnsweredWizard(const AnsweredWizard&) = delete;
  AnsweredWizard& operator=(const AnsweredWizard&) = delete;

  int m_shown = 0;
  bool m_wizardMode = false;
  std::vector<ImportColumnRecord> m_remembered;
};

class QuillaryImport : public DocumentImport {
 protected:
  void SetUp() override {
    DocumentImport::SetUp();
    m_home.Scratch().Put("send.xml", import_test::ReadBytes(import_test::Fixture("quillary_send.xml")));
  }
  int Import() { return m_doc->ImportFile(m_home.Scratch().Wide("send.xml").c_str(), nullptr); }
  // The document's events of a record (its key) or derived from one (":" and its key).
  std::vector<int32_t> EventsOf(const wchar_t* key) const {
    std::vector<int32_t> found;
    for (int32_t i = 0; i < m_doc->m_events.Length(); ++i) {
      if (Text(i, EP_SPARE_TEXT_18) == key) found.push_back(i);
    }
    return found;
  }
  int32_t OnlyEventOf(const wchar_t* key) const {
    const std::vector<int32_t> found = EventsOf(key);
    EXPECT_EQ(found.size(), 1u) << text::ToUtf8(key);
    return found.empty() ? -1 : found.front();
  }
  void SetText(int32_t index, EVENT_PROPERTY property, const wchar_t* text) {
    cEVENT changed(m_doc->m_events[index]);
    changed.Set(property, std::wstring(text));
    m_doc->m_events.Replace(index, changed);
  }
  // The first import, then the record's event and its date-span event changed here.
  void ImportAndChangeHere() {
    {
      AnsweredWizard wizard(FirstMapping(), false);
      ASSERT_NE(Import(), 0);
    }
    ASSERT_EQ(m_doc->m_columnChanges, FirstMapping());
    SetText(OnlyEventOf(L"K1"), EP_NAME, L"Renamed here");
    SetText(OnlyEventOf(L":K1"), EP_NAME, L"Span renamed here");
    m_view.m_hints.clear();
  }

  import_test::RegisteredFakeStore m_store{import_test::ReadBytes(import_test::Fixture("quillary_store.xml"))};
};

TEST_F(QuillaryImport, WithoutTheWizardsFinishNothingIsImported) {
  EXPECT_EQ(Import(), 0) << "the wizard is not built yet: it answers Cancel";
  EXPECT_EQ(m_doc->m_events.Length(), 0);
  EXPECT_FALSE(m_doc->m_bImportRunning);

  AnsweredWizard wizard({}, false);
  EXPECT_NE(Import(), 0) << "an empty mapping is a finished import of nothing";
  EXPECT_EQ(wizard.m_shown, 1);
  EXPECT_TRUE(wizard.m_wizardMode);
  EXPECT_EQ(m_doc->m_events.Length(), 0);
}

TEST_F(QuillaryImport, TheFirstImportMakesEachRecordsEventAndOneEventPerMappedCustomDate) {
  AnsweredWizard wizard(FirstMapping(), false);
  ASSERT_NE(Import(), 0);
  const int32_t complaint = OnlyEventOf(L"K1");
  EXPECT_EQ(Text(complaint, EP_SPARE_TEXT_17), L"Firm Records:CASE-12");
  EXPECT_EQ(Text(complaint, EP_NAME), L"Complaint filed");
  OnlyEventOf(L"K2");
  EXPECT_TRUE(EventsOf(L":K2").empty()) << "K2 has no filing date";
  // Filed on its start day, before the end: the span starts that day, without the start's time, and
  // keeps the end.
  const int32_t span = OnlyEventOf(L":K1");
  EXPECT_EQ(Text(span, EP_SPARE_TEXT_17), L"Firm Records:CASE-12");
  EXPECT_EQ(Text(span, EP_START_DATE), Text(complaint, EP_START_DATE));
  EXPECT_NE(Text(complaint, EP_START_TIME), L"");
  EXPECT_EQ(Text(span, EP_START_TIME), L"");
  EXPECT_EQ(Text(span, EP_END_DATE), Text(complaint, EP_END_DATE));
  EXPECT_TRUE(wizard.m_remembered.empty());
}

TEST_F(QuillaryImport, AnOverwritingReImportUpdatesTheRecordsEventsAndMakesTheirSpansAnew) {
  ImportAndChangeHere();
  AnsweredWizard wizard(FirstMapping(), false);
  ASSERT_NE(Import(), 0);
  EXPECT_EQ(wizard.m_remembered, FirstMapping()) << "the wizard starts from the remembered mapping";
  EXPECT_EQ(Text(OnlyEventOf(L"K1"), EP_NAME), L"Complaint filed") << "the mapped name is the export's again";
  OnlyEventOf(L"K2");
  EXPECT_EQ(Text(OnlyEventOf(L":K1"), EP_NAME), L"Complaint filed") << "the span was made anew";
  EXPECT_TRUE(Hinted(HINT_EVENTS_REMOVED));
  EXPECT_TRUE(Hinted(HINT_EVENT_REPLACED));
}

TEST_F(QuillaryImport, AnAddOnlyReImportKeepsTheRememberedFieldsAndTheSpans) {
  ImportAndChangeHere();
  std::vector<ImportColumnRecord> more = FirstMapping();
  more.push_back(Mapped(EP_PLACE, VKEP_EventProperty::ST_TEXT, 10, L"Judge"));
  AnsweredWizard wizard(more, true);
  ASSERT_NE(Import(), 0);
  const int32_t complaint = OnlyEventOf(L"K1");
  EXPECT_EQ(Text(complaint, EP_NAME), L"Renamed here") << "a remembered field stays as it is here";
  EXPECT_EQ(Text(complaint, EP_PLACE), L"Jones") << "a field mapped for the first time comes in";
  OnlyEventOf(L"K2");
  EXPECT_EQ(Text(OnlyEventOf(L":K1"), EP_NAME), L"Span renamed here") << "spans are neither removed nor made";
  EXPECT_FALSE(Hinted(HINT_EVENTS_REMOVED));
  EXPECT_EQ(m_doc->m_columnChanges, more);
}

TEST_F(QuillaryImport, AnUnchangedRecordImportedAgainKeepsItsSpan) {
  {
    AnsweredWizard wizard(FirstMapping(), false);
    ASSERT_NE(Import(), 0);
  }
  const int32_t events = m_doc->m_events.Length();
  AnsweredWizard wizard(FirstMapping(), false);
  ASSERT_NE(Import(), 0);
  // The duplicate filter drops the unchanged records: their spans stay, as nothing remakes them.
  EXPECT_EQ(m_doc->m_events.Length(), events);
  OnlyEventOf(L":K1");
}

}  // namespace
