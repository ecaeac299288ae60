// Shared by the event entry view's tests: the view over a document of the test's events, in a frame of its
// own that counts the status refreshes the view posts to it.
#pragma once

#include <memory>

#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/shell/frame_messages.h"
#include "platform/mfc/frame_wnd.h"
#include "tests/app/grid/my_cug_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace grid_test {

class StatusCountingFrame : public CFrameWnd {
 public:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (message == WM_REFRESH_STATUS_TEXTS) ++m_nStatusRefreshes;
    return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
  }
  int m_nStatusRefreshes = 0;
};

class EntryViewTest : public EventGridTest {
 protected:
  // An event named and dated as given, with notes when any, added straight to the list.
  long Add(const wchar_t* name, const wchar_t* start = L"1/1/2020", const wchar_t* notes = nullptr) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    event.Set(KcxTypes::EP_START_DATE, start);
    if (notes) event.Set(KcxTypes::EP_NOTES, notes);
    return m_doc->m_events.Insert(event);
  }
  // The view of the client size, set up for the document as the main window's opening does.
  void MakeView(CSize client = CSize(900, 400), bool setUp = true) {
    m_frame = new StatusCountingFrame;
    m_frame->Create(nullptr, L"entry", WS_OVERLAPPEDWINDOW, CRect(0, 0, client.cx + 60, client.cy + 80), nullptr, 0);
    // The frame stretches its first child over its client area: the view stands in a holder of its own.
    m_holder.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, client.cx + 20, client.cy + 20), m_frame, 76);
    CCreateContext context;
    context.m_pCurrentDoc = m_doc.get();
    m_entry = new CYarnlogView;  // the window deletes it
    m_entry->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(CPoint(10, 10), client), &m_holder, 59649, &context);
    m_frame->ShowWindow(SW_SHOW);
    mfctest::Pump(100);
    if (setUp) m_entry->OnInitialUpdate();
    mfctest::Pump(30);
    m_frame->m_nStatusRefreshes = 0;
  }
  MyCug& Grid() { return *m_entry->GetGrid(); }
  void TearDown() override {
    if (m_entry) m_entry->DestroyWindow();
    m_holder.DestroyWindow();
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(20);
    EventGridTest::TearDown();
  }

  StatusCountingFrame* m_frame = nullptr;
  CWnd m_holder;
  CYarnlogView* m_entry = nullptr;
};

}  // namespace grid_test
