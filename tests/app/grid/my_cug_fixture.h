// Shared by the event grid's tests: a new document with events of the test's making and an event grid over
// it, with its data source, in a window of its own when the test asks for one.
#pragma once

#include <memory>
#include <vector>

#include "app/grid/my_cug.h"
#include "app/grid/my_cug_data_source.h"
#include "core/events/event.h"
#include "core/events/event_extras.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace grid_test {

// What the event at a position of the fixture list is: a plain event, a recurring series' master or one
// of its instances.
enum class Kind { kPlain, kMaster, kInstance };

class EventGridTest : public doc_test::DocumentTest {
 protected:
  // An event named by its position, of the kind, at the position (-1 the end).
  long AddKind(Kind kind, long position = -1) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, L"event");
    MakeKind(event, kind);
    return m_doc->m_events.Insert(event, position);
  }
  static void MakeKind(cEVENT& event, Kind kind) {
    event.ChangeExtras().m_nSeries = kind == Kind::kPlain ? 0 : 7;
    event.ChangeExtras().m_RecurrencePattern[0] = kind == Kind::kInstance ? 0 : 3;
  }
  void AddKinds(const std::vector<Kind>& kinds) {
    for (Kind kind : kinds) AddKind(kind);
  }
  // The grid over the document, its rows as the view sets them; in a window with its data source when
  // shown.
  void MakeGrid(bool shown, CSize size = CSize(700, 300)) {
    m_grid = std::make_unique<MyCug>();
    m_grid->SetDocument(m_doc.get());
    if (shown) m_window = std::make_unique<gridtest::GridWindow>(*m_grid, size);
    m_grid->SetNumberRows(m_grid->CountGridEvents() + 1);
    if (!shown) return;
    m_source = std::make_unique<MyCugDataSource>(m_grid.get(), m_doc.get());
    const int index = m_grid->AddDataSource(m_source.get());
    m_grid->SetDefDataSource(index);
    m_grid->SetGridUsingDataSource(index);
    mfctest::Pump(30);
  }
  void TearDown() override {
    m_window.reset();
    m_source.reset();
    m_grid.reset();
    DocumentTest::TearDown();
  }

  std::unique_ptr<MyCug> m_grid;
  std::unique_ptr<gridtest::GridWindow> m_window;
  std::unique_ptr<MyCugDataSource> m_source;
};

}  // namespace grid_test
