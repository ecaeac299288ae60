// CWnd basics: synchronous and posted messages (the posted ones through the window's filter, one
// handing an object over), timers by id, mouse capture, notifications fanned out by OnNotify,
// registered messages, children by id, a view in a window made elsewhere and a pop-up with its own wait.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/posted_object.h"
#include "platform/mfc/registered_message.h"
#include "platform/mfc/view.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

inline constexpr UINT WM_ASK = WM_USER + 1, WM_NOTE = WM_USER + 2, WM_TAKE = WM_USER + 3;
inline constexpr UINT kChildId = 1201, kOtherChildId = 1202;
inline constexpr UINT kCodeA = 1001, kCodeB = 1002;
// Stays 0 until the registered-message test fills it in, after its window has already been sent a
// message. The map entry that names it must therefore follow the variable; a number fixed when the
// map was built would never match.
UINT g_named = 0;

// An object a posted message hands over; counts its own end.
struct HandedObject {
  // Keeps a reference, so the counter has to outlive every object that counts into it.
  explicit HandedObject(int& counter) : freed(counter) {}
  // A copy would count a second end for the same object, so copying is ruled out.
  HandedObject(const HandedObject&) = delete;
  HandedObject& operator=(const HandedObject&) = delete;
  ~HandedObject() { ++freed; }
  int& freed;
};

// Writes the handler calls into m_seen in the order they arrive, so a test can compare the whole
// sequence and notice extra or missing calls. OnAsk leaves no entry and is checked by its result
// alone.
class CProbeWnd : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::vector<std::string> m_seen;

  LRESULT OnAsk(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
  LRESULT OnTake(WPARAM object, LPARAM) {
    // Takes back the ownership that travelled as a bare number in wParam. The object is freed when
    // the handler returns, so nothing else may delete it.
    const std::unique_ptr<HandedObject> taken(reinterpret_cast<HandedObject*>(object));
    m_seen.push_back("taken");
    return 0;
  }
  LRESULT OnNote(WPARAM wParam, LPARAM) {
    m_seen.push_back("note" + std::to_string(wParam));
    return 0;
  }
  LRESULT OnNamed(WPARAM, LPARAM) {
    m_seen.push_back("named");
    return 7;
  }
  void OnTimer(UINT_PTR id) {
    m_seen.push_back("timer" + std::to_string(id));
    // Stops the timer from inside its own tick; otherwise a 10 ms timer would add many entries
    // during the test's pump.
    KillTimer(id);
  }
  void OnCaptureChanged(CWnd*) { m_seen.push_back("capture lost"); }
  // The answers 11 here and 22 in the range handler differ, so a result shows which of the two
  // ran.
  void OnNotifyA(NMHDR* header, LRESULT* result) {
    m_seen.push_back("A from " + std::to_string(header->idFrom));
    *result = 11;
  }
  void OnNotifyRange(UINT id, NMHDR*, LRESULT* result) {
    m_seen.push_back("B from " + std::to_string(id));
    *result = 22;
  }
  void OnDestroyMessage() { m_seen.push_back("destroy"); }
  // Its filter keeps one note from the window.
  BOOL PreTranslateMessage(MSG* msg) override { return msg->message == WM_NOTE && msg->wParam == kFilteredNote; }
  // A note with this value is swallowed when posted, because the filter answers TRUE for it, yet
  // it arrives when sent, because sending skips the filter.
  static constexpr WPARAM kFilteredNote = 99;
};

const CMessageMap* CProbeWnd::GetThisMessageMap() {
  // Built once and shared by all probe windows, with CWnd's map as the base for messages not
  // listed here. The notify range includes both ends, so it covers senders 1201 and 1202 and no
  // others.
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Message(WM_ASK, &CProbeWnd::OnAsk),
                                   msgmap::Message(WM_NOTE, &CProbeWnd::OnNote),
                                   msgmap::Message(WM_TAKE, &CProbeWnd::OnTake),
                                   msgmap::Registered(g_named, &CProbeWnd::OnNamed),
                                   msgmap::Timer(&CProbeWnd::OnTimer),
                                   msgmap::CaptureChanged(&CProbeWnd::OnCaptureChanged),
                                   msgmap::Notify(kCodeA, kChildId, &CProbeWnd::OnNotifyA),
                                   msgmap::NotifyRange(kCodeB, kChildId, kOtherChildId, &CProbeWnd::OnNotifyRange),
                                   msgmap::Destroy(&CProbeWnd::OnDestroyMessage),
                               }};
  return &map;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_host = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(300, 200));
    m_host->Show();
    // The probe is a child of a plain toolkit frame, reached through its handle, so it goes when
    // the host goes.
    ASSERT_TRUE(m_wnd.Create(nullptr, L"probe", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100),
                             CWnd::FromHandle(HandleOf(m_host)), 1200));
  }
  void TearDown() override {
    // A test that destroys the host itself must set m_host to null, or it would be destroyed a
    // second time here.
    if (m_host) m_host->Destroy();
    mfctest::Pump(10);
  }
  wxFrame* m_host = nullptr;
  CProbeWnd m_wnd;
};

TEST_F(Window, SentMessagesAnswerAtOncePostedOnesLater) {
  EXPECT_EQ(m_wnd.SendMessage(WM_ASK, 40, 2), 42);
  EXPECT_TRUE(m_wnd.PostMessage(WM_NOTE, 1));
  // Sent after note 1 was posted but handled before it: the posted note waits until events are
  // pumped.
  m_wnd.SendMessage(WM_NOTE, 2);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"note2"}));
  mfctest::Pump(20);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"note2", "note1"}));
}

TEST_F(Window, APostedMessageMeetsTheWindowsFilterFirstASentOneDoesNot) {
  // Note 3 follows the filtered note to prove that the queue was really worked off; an empty list
  // alone could also mean that nothing had been delivered yet.
  m_wnd.PostMessage(WM_NOTE, CProbeWnd::kFilteredNote);
  m_wnd.PostMessage(WM_NOTE, 3);
  mfctest::Pump(20);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"note3"}));
  m_wnd.SendMessage(WM_NOTE, CProbeWnd::kFilteredNote);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"note3", "note99"}));
}

TEST_F(Window, APostedMessageToADestroyedWindowIsDropped) {
  // The note is still queued when its window goes, so only the destroy entry may appear, even
  // after pumping.
  m_wnd.PostMessage(WM_NOTE, 9);
  m_wnd.DestroyWindow();
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"destroy"}));
  mfctest::Pump(20);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"destroy"}));
  EXPECT_FALSE(m_wnd.IsWindow());
}

TEST_F(Window, AnObjectPostedWithAMessageReachesTheHandlerOrIsFreedWhenTheWindowWentFirst) {
  int freed = 0;
  EXPECT_TRUE(PostMessageWithObject(m_wnd, WM_TAKE, std::make_unique<HandedObject>(freed)));
  // Still 0 because posting only hands the object over; it ends in the handler once events run.
  EXPECT_EQ(freed, 0);
  mfctest::Pump(20);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"taken"}));
  EXPECT_EQ(freed, 1);

  // Here the window goes between posting and delivery. The handler never runs, so "taken" is not
  // added again, but the count must still rise to 2.
  PostMessageWithObject(m_wnd, WM_TAKE, std::make_unique<HandedObject>(freed));
  m_wnd.DestroyWindow();
  mfctest::Pump(20);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"taken", "destroy"}));
  EXPECT_EQ(freed, 2);
  // Posting to a window that is already gone fails at once, and the object passed in is freed
  // without any pumping, which brings the count to 3.
  EXPECT_FALSE(PostMessageWithObject(m_wnd, WM_TAKE, std::make_unique<HandedObject>(freed)));
  EXPECT_EQ(freed, 3);
}

TEST_F(Window, TimersFireByTheirId) {
  EXPECT_EQ(m_wnd.SetTimer(1025, 10), 1025u);
  EXPECT_EQ(m_wnd.SetTimer(1026, 10), 1026u);
  // Killed before any events run, so timer 1026 never leaves an entry. The id 1027 was never set,
  // so killing it reports failure.
  EXPECT_TRUE(m_wnd.KillTimer(1026));
  EXPECT_FALSE(m_wnd.KillTimer(1027));
  mfctest::Pump(150);
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"timer1025"}));  // it killed itself after one tick
}

TEST_F(Window, TheCaptureHolderHearsWhenItLosesIt) {
  // SetCapture answers the previous holder, and there was none.
  EXPECT_EQ(m_wnd.SetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetCapture(), &m_wnd);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // Nothing holds the capture any more, so the second release fails and the single "capture lost"
  // entry below stays single.
  EXPECT_FALSE(ReleaseCapture());
  EXPECT_EQ(m_wnd.m_seen, (std::vector<std::string>{"capture lost"}));
}

TEST_F(Window, NotificationsGoToTheHandlerOfTheirCodeAndSenderWithTheirAnswer) {
  struct Case {
    UINT code;
    UINT_PTR from;
    bool handled;
    LRESULT result;
    const char* seen;
  };
  // Code A is bound to sender 1201 only, so the same code from 1202 goes unhandled. Code B takes
  // 1201 to 1202, so 1300 falls outside. Unhandled cases must leave the result at 0.
  const Case cases[] = {{kCodeA, kChildId, true, 11, "A from 1201"},
                        {kCodeA, kOtherChildId, false, 0, nullptr},
                        {kCodeB, kOtherChildId, true, 22, "B from 1202"},
                        {kCodeB, 1300, false, 0, nullptr}};
  for (const Case& c : cases) {
    // Emptied for each case, so the first entry can only come from the notification under test.
    m_wnd.m_seen.clear();
    NMHDR header{nullptr, c.from, c.code};
    LRESULT result = 0;
    EXPECT_EQ(m_wnd.OnNotify(c.from, reinterpret_cast<LPARAM>(&header), &result) != FALSE, c.handled);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(m_wnd.m_seen.empty(), c.seen == nullptr);
    if (c.seen) {
      EXPECT_EQ(m_wnd.m_seen.front(), c.seen);
    }
  }
  // Through SendMessage the answer is the message's result.
  NMHDR header{nullptr, kChildId, kCodeA};
  EXPECT_EQ(m_wnd.SendMessage(WM_NOTIFY, kChildId, reinterpret_cast<LPARAM>(&header)), 11);
}

TEST_F(Window, RegisteredMessagesKeepTheirNumberAndReachTheirHandler) {
  // A registered message without a handler answers 0, which also keeps the 7 expected below from
  // being a default.
  EXPECT_EQ(m_wnd.SendMessage(RegisterWindowMessage(L"vz-test-unknown"), 0, 0), 0);
  g_named = RegisterWindowMessage(L"01549749-AB41-4ae2-96DA-B9175404E3F5");
  EXPECT_GE(g_named, kFirstRegisteredMessage);
  // The same name in lower case must give the same number, since names are compared without regard
  // to case.
  EXPECT_EQ(RegisterWindowMessage(L"01549749-ab41-4ae2-96da-b9175404e3f5"), g_named);
  EXPECT_NE(RegisterWindowMessage(L"23ABAEAF-B1E5-4404-B647-EB4B0F21E85D"), g_named);
  EXPECT_EQ(m_wnd.SendMessage(g_named), 7);
}

TEST_F(Window, ChildrenAreFoundByIdAndWindowsMadeElsewhereGetAnObject) {
  CProbeWnd child;
  // Created without WS_VISIBLE: a hidden child must be found by its id too.
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD, CRect(0, 0, 10, 10), &m_wnd, kChildId));
  EXPECT_EQ(m_wnd.GetDlgItem(kChildId), &child);
  EXPECT_EQ(child.GetDlgCtrlID(), static_cast<int>(kChildId));
  EXPECT_EQ(child.GetParent(), &m_wnd);
  EXPECT_EQ(m_wnd.GetDlgItem(4711), nullptr);
  CWnd* host = m_wnd.GetParent();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetWx(), m_host);
  EXPECT_EQ(CWnd::FromHandle(HandleOf(m_host)), host) << "one object per window";
  EXPECT_TRUE(host->IsChild(&child));
}

// A view made in a window of a host program, without any frame of ours.
class CHostedView : public CView {
 public:
  void OnDraw(CDC*) override { ++m_nDraws; }
  // The flag is set before the base call because that call may end the object, after which
  // m_pDeleted could no longer be read.
  void PostNcDestroy() override { *m_pDeleted = true; CView::PostNcDestroy(); }
  int m_nDraws = 0;
  bool* m_pDeleted = nullptr;
};

TEST_F(Window, AViewLivesInAForeignWindowAndGoesWithIt) {
  bool deleted = false;
  // Made with new and not deleted by the test: the view has to free itself when its window goes,
  // which is what the flag reports.
  auto* view = new CHostedView;
  view->m_pDeleted = &deleted;
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 80),
                           CWnd::FromHandle(HandleOf(m_host)), 1300));
  // The parent is a bare toolkit window, so the search for a framework frame must end in null.
  EXPECT_EQ(view->GetParentFrame(), nullptr);
  view->Invalidate();
  mfctest::Pump(100);
  EXPECT_GT(view->m_nDraws, 0);
  m_host->Destroy();
  // Keeps TearDown from destroying the host again. The pump that follows gives the toolkit time to
  // carry out the destruction.
  m_host = nullptr;
  mfctest::Pump(50);
  EXPECT_TRUE(deleted);
}

}  // namespace

namespace {

// A pop-up that keeps its activations and ends its own wait with 7 when it goes.
class CPopupProbe : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::vector<WPARAM> m_activations;

 private:
  LRESULT OnActivate(WPARAM state, LPARAM) {
    m_activations.push_back(state);
    return 0;
  }
  // Ending the wait here means that RunModalLoop returns 7 however the window came to be
  // destroyed.
  void OnDestroyMessage() { EndModalLoop(7); }
};

const CMessageMap* CPopupProbe::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::Message(WM_ACTIVATE, &CPopupProbe::OnActivate),
                                msgmap::Destroy(&CPopupProbe::OnDestroyMessage)}};
  return &map;
}

}  // namespace

TEST_F(Window, APopupStandsOverItsOwnersWindowIsToldOfItsActivationAndWaitsForItsEnd) {
  CPopupProbe popup;
  ASSERT_TRUE(popup.Create(nullptr, L"", WS_POPUP | WS_BORDER | WS_VISIBLE, CRect(40, 50, 240, 150), &m_wnd, 0));
  EXPECT_TRUE(popup.GetWx()->IsTopLevel());
  // The owner passed in is the probe, a child window; the pop-up's toolkit parent must be the host
  // frame above it.
  EXPECT_EQ(popup.GetWx()->GetParent(), m_host) << "owned by the owner's top-level window";
  std::vector<WPARAM> heard;
  bool waited = false;
  // Set up before RunModalLoop, since that call returns only when the wait is over. The script
  // captures locals by reference, which holds because they outlive the wait.
  mfctest::WhenModal([&] {
    popup.GetWx()->Raise();  // brought forward, it takes the focus
    mfctest::Pump(150);
    // Copied before the close, so activation messages sent while the window goes down do not mix
    // with those from raising it.
    heard = popup.m_activations;
    waited = true;
    // Closing destroys the window, its destroy handler ends the wait with 7, and the call below
    // returns that.
    popup.SendMessage(WM_CLOSE);
  });
  EXPECT_EQ(popup.RunModalLoop(), 7);
  EXPECT_TRUE(waited) << "the script ran inside the wait";
  EXPECT_FALSE(popup.IsWindow());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), WA_ACTIVE);
  // A wait ended before it began returns at once.
  CPopupProbe ended;
  ASSERT_TRUE(ended.Create(nullptr, L"", WS_POPUP, CRect(0, 0, 50, 50), &m_wnd, 0));
  // The 3 given here is not what comes back: the window is gone when the wait is asked for, so the
  // answer is -1.
  ended.EndModalLoop(3);
  ended.DestroyWindow();
  EXPECT_EQ(ended.RunModalLoop(), -1) << "no window: no wait";
}

TEST_F(Window, AWindowTakesTheFaceSizeAndEffectsOfItsFontAndDescribesItsOwnWithoutOne) {
  // Without a font set, the window describes the one it has.
  CFont* own = m_wnd.GetFont();
  ASSERT_NE(own, nullptr);
  LOGFONTW described{};
  ASSERT_TRUE(own->GetLogFont(&described));
  // lfHeight is negative when it means character height, and a point is 1/72 inch, so 9 points at
  // 96 pixels an inch would be 12 pixels and a height of -12.
  EXPECT_EQ(-described.lfHeight, std::lround(m_wnd.GetWx()->GetFont().GetFractionalPointSize() * 96 / 72));
  LOGFONTW wanted{};
  wanted.lfHeight = -24;  // 18 points at 96 pixels an inch
  wanted.lfWeight = 700;
  wanted.lfItalic = TRUE;
  wanted.lfUnderline = TRUE;
  SetFaceName(wanted, L"Liberation Serif");
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&wanted));
  m_wnd.SetFont(&font);
  // The window must answer the very object it was given, not a description made from its toolkit
  // font.
  EXPECT_EQ(m_wnd.GetFont(), &font);
  const wxFont shown = m_wnd.GetWx()->GetFont();
  EXPECT_EQ(shown.GetFaceName(), "Liberation Serif");
  // The height converts back the other way: 24 * 72 / 96 = 18 points.
  EXPECT_DOUBLE_EQ(shown.GetFractionalPointSize(), 18.0);
  EXPECT_EQ(shown.GetNumericWeight(), 700);
  EXPECT_EQ(shown.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_TRUE(shown.GetUnderlined());
}
