// The toolkit's key codes as the windows' key messages carry them.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "platform/mfc/message_ids.h"
#include "platform/mfc/wnd_private.h"

namespace {

TEST(VirtualKeys, TheKeypadsAndFunctionKeysAndLettersComeAsTheirVirtualKeys) {
  struct Case {
    int code;
    UINT key;
  };
  const Case cases[] = {
      {WXK_NUMPAD_ADD, VK_ADD}, {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT}, {WXK_NUMPAD_DECIMAL, VK_DECIMAL},
      {WXK_NUMPAD_ENTER, VK_RETURN}, {WXK_F1, VK_F1}, {WXK_PAGEDOWN, VK_NEXT}, {'n', 'N'}, {' ', VK_SPACE},
      {WXK_NUMPAD_MULTIPLY, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(mfc_detail::VirtualKey(c.code), c.key) << c.code;
}

}  // namespace
