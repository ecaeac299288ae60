// The private message numbers: handed out from 1024 by name, the same for the same name, and still agreed
// on by sender and receiver whatever order the names are first asked in. Each case runs in a child
// run of the program of its own, since the table lives as long as the process.
#include "app/controls/app_message.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/message_map.h"

namespace {

// Expects the work to answer the numbers in a fresh run of this program: the table lives as long as the
// process, and other tests of the suite may already have asked for names in this one.
void ExpectNumbersInFreshProcess(const std::function<std::vector<int>()>& work, const std::vector<int>& expected) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::vector<int> numbers = work();
        for (int n : numbers) std::fprintf(stderr, "%d ", n);
        std::fflush(stderr);
        std::_Exit(numbers == expected ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(AppMessage, NumbersStartAt1024AndStayTheSameForTheSameName) {
  const std::vector<int> expected = {1024, 1025, 1024, 1024, 1026, 1027, 1027, 1027, 1028, 1028};
  ExpectNumbersInFreshProcess([] {
    return std::vector<int>{RegisterAppMessage("first"),
                            RegisterAppMessage("second"),
                            RegisterAppMessage("first"),
                            RegisterAppMessage(L"first"),
                            RegisterAppMessage("First"),
                            RegisterAppMessage(static_cast<const char*>(nullptr)),
                            RegisterAppMessage(""),
                            RegisterAppMessage(static_cast<const wchar_t*>(nullptr)),
                            RegisterAppMessage("\xE9t\xE9"),  // Windows-1252 "été"
                            RegisterAppMessage(L"\u00E9t\u00E9")};
  }, expected);
}

// A page that answers the preview's paint request with the number it asked for itself.
class CPreviewPage : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPreviewPage() { s_paintPreview = RegisterAppMessage(kPaintPreviewMessage); }
  static UINT s_paintPreview;

 private:
  LRESULT OnPaintPreview(WPARAM, LPARAM) { return static_cast<LRESULT>(s_paintPreview); }
};

UINT CPreviewPage::s_paintPreview = 0;

const CMessageMap* CPreviewPage::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::Registered(CPreviewPage::s_paintPreview, &CPreviewPage::OnPaintPreview)}};
  return &map;
}

// Asks for the five names in the given order, then has a preview send its paint request to its page;
// answers the five numbers in the table's order and the page's answer.
std::vector<int> ExchangeAfterAsking(const std::vector<const char*>& order) {
  for (const char* name : order) RegisterAppMessage(name);
  std::vector<int> numbers;
  for (const char* name : {kPaintPreviewMessage, kErasePreviewMessage, kGridRemoveEventMessage,
                           kGridRebuildCategoriesMessage, kGridCellMovedMessage})
    numbers.push_back(RegisterAppMessage(name));
  CPreviewPage page;
  const UINT asked = RegisterAppMessage(kPaintPreviewMessage);  // the preview's own question
  numbers.push_back(static_cast<int>(page.SendMessage(asked, 0, 0)));
  return numbers;
}

TEST(AppMessage, SenderAndReceiverAgreeWhateverOrderTheNamesComeIn) {
  const std::vector<const char*> gridFirst = {kGridCellMovedMessage, kGridRebuildCategoriesMessage,
                                              kGridRemoveEventMessage, kErasePreviewMessage, kPaintPreviewMessage};
  const std::vector<const char*> previewFirst = {kPaintPreviewMessage, kErasePreviewMessage, kGridRemoveEventMessage,
                                                 kGridRebuildCategoriesMessage, kGridCellMovedMessage};
  ExpectNumbersInFreshProcess([&] { return ExchangeAfterAsking(gridFirst); }, {1028, 1027, 1026, 1025, 1024, 1028});
  ExpectNumbersInFreshProcess([&] { return ExchangeAfterAsking(previewFirst); }, {1024, 1025, 1026, 1027, 1028, 1024});
}

}  // namespace
