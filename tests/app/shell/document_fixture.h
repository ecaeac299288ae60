// A started library, a home of the test's own, the program's strings and a new document with events.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "app/resources/program_resources.h"
#include "app/shell/document_hints.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/library_entry.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/support/user_folders.h"

namespace doc_test {

// Records the hints the document sends, each with what its record held (the record lives only as long
// as the call).
class HintRecorder : public CView {
 public:
  struct Hint {
    LPARAM hint;
    bool hasRecord = false;
    int32_t index = -2;
    bool refreshCharts = false;
    std::vector<int32_t> indexes;
  };
  void OnDraw(CDC*) override {}
  void OnUpdate(CView*, LPARAM hint, CObject* record) override {
    Hint seen;
    seen.hint = hint;
    seen.hasRecord = record != nullptr;
    if (auto* inserted = dynamic_cast<EventInsertedHint*>(record)) {
      seen.index = inserted->m_nIndex;
      seen.refreshCharts = inserted->m_bRefreshCharts;
    } else if (auto* one = dynamic_cast<EventIndexHint*>(record)) {
      seen.index = one->m_nIndex;
    } else if (auto* list = dynamic_cast<EventIndexListHint*>(record)) {
      for (int32_t i = 0; i < list->m_indexes.Length(); ++i) seen.indexes.push_back(list->m_indexes[i]);
    }
    m_hints.push_back(seen);
  }
  std::vector<Hint> m_hints;
};

class DocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    yarnlog::RegisterProgramResources();
    ASSERT_EQ(StartUp(nullptr), 1);
    m_doc = std::make_unique<CYarnlogDoc>();
    m_doc->m_bAutoDelete = FALSE;  // the fixture owns it: losing the test view must not close it
    ASSERT_TRUE(m_doc->OnNewDocument());
    m_doc->AddView(&m_view);
  }
  void TearDown() override {
    m_doc->RemoveView(&m_view);
    m_doc.reset();
    ShutDown();
  }

  // An event added straight to the list, as a reader would.
  long AddEvent(const wchar_t* name, const wchar_t* start, const wchar_t* end) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    event.Set(KcxTypes::EP_START_DATE, start);
    event.Set(KcxTypes::EP_END_DATE, end);
    return m_doc->m_events.Insert(event);
  }

  testing_support::UserFolders m_home;
  CWinApp m_app{L"Document test"};
  ui::ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CYarnlogDoc> m_doc;
  HintRecorder m_view;
};

}  // namespace doc_test
