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
  // Keypad Enter gives the same key as the main one, a lower-case letter gives its capital's code,
  // and a code without a mapping gives 0.
  const Case cases[] = {
      {WXK_NUMPAD_ADD, VK_ADD}, {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT}, {WXK_NUMPAD_DECIMAL, VK_DECIMAL},
      {WXK_NUMPAD_ENTER, VK_RETURN}, {WXK_F1, VK_F1}, {WXK_PAGEDOWN, VK_NEXT}, {'n', 'N'}, {' ', VK_SPACE},
      {WXK_NUMPAD_MULTIPLY, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(mfc_detail::VirtualKey(c.code), c.key) << c.code;
}

// Many virtual keys have the same number as a printable character: '-' is 0x2D, which is also
// VK_INSERT, and '&' is 0x26, which is also VK_UP. Passing characters through unchanged would make
// typing them move the caret or edit text. Digits are the exception, since '7' and its key share
// one code.
TEST(VirtualKeys, PunctuationNeverPassesForTheKeysWhoseCodesItsCharactersShare) {
  struct Case {
    int code;
    UINT key;
  };
  // '-' is no Insert, '.' no Delete, '\'' no Right arrow, '(' no Down arrow.
  const Case cases[] = {
      {'-', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD}, {'\'', VK_OEM_7}, {',', VK_OEM_COMMA}, {'/', VK_OEM_2},
      {';', VK_OEM_1},     {'=', VK_OEM_PLUS},   {'[', VK_OEM_4},  {']', VK_OEM_6},     {'\\', VK_OEM_5},
      {'`', VK_OEM_3},     {'(', 0},             {'&', 0},         {'!', 0},            {WXK_INSERT, VK_INSERT},
      {'7', '7'},
  };
  for (const Case& c : cases) EXPECT_EQ(mfc_detail::VirtualKey(c.code), c.key) << c.code;
}

}  // namespace
