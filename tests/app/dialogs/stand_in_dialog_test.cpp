// The stand-in dialogs: cancelled unless an answer function is set, which sees the template and members.
#include <gtest/gtest.h>

#include "app/dialogs/event_merl_dlg.h"
#include "app/format/preferences_dlg.h"
#include "platform/ui/message_box.h"

namespace {

// Two dialog classes are run through DoModal first with no answer function and then with one, and
// their result, template id and changed members are compared. The answer set by SetStandInAnswer
// stays in force for later DoModal calls of either class, so it is shared state: the second test
// clears it before ending, and the first relies on none being set. The last test opens nothing and
// looks at the colour pointers and the caption.
TEST(StandInDialog, WithoutAnAnswerEveryDialogIsCancelled) {
  CEventMERLdlg linkedFiles(L"/x/case.kcxp");
  cPreferencesDlg format;
  EXPECT_EQ(linkedFiles.DoModal(), IDCANCEL);
  EXPECT_EQ(format.DoModal(), IDCANCEL);
}

TEST(StandInDialog, TheAnswerFunctionGetsTheTemplateAndTheDialogToFill) {
  UINT seen = 0;
  // The lambda holds a reference to the local seen, so it has to be replaced before this test
  // returns.
  SetStandInAnswer([&](UINT templateId, CStandInDialog& dialog) -> INT_PTR {
    seen = templateId;
    if (auto* linked = dynamic_cast<CEventMERLdlg*>(&dialog)) {
      EXPECT_EQ(linked->m_strDocumentPath, CString(L"/x/case.kcxp"));
      linked->m_bChanged = true;
    }
    return IDOK;
  });
  CEventMERLdlg linkedFiles(L"/x/case.kcxp");
  EXPECT_EQ(linkedFiles.DoModal(), IDOK);
  EXPECT_EQ(seen, 275u);
  EXPECT_TRUE(linkedFiles.m_bChanged);
  // The cast to CEventMERLdlg fails for this class, so the same function just records the id and
  // answers IDOK.
  cPreferencesDlg format;
  EXPECT_EQ(format.DoModal(), IDOK);
  EXPECT_EQ(seen, 234u);
  SetStandInAnswer(nullptr);
  EXPECT_EQ(format.DoModal(), IDCANCEL);
}

TEST(StandInDialog, TheFormatDialogKeepsItsThemeColoursAndEmptiesItsCaptionWhenGivenThem) {
  COLORREF current[12] = {}, defaults[12] = {};
  cPreferencesDlg format(current, defaults);
  // Both arrays hold zeros, so these checks compare addresses: the dialog hands back the caller's
  // own array.
  EXPECT_EQ(format.GetThemeColors(), current);
  EXPECT_EQ(format.GetDefaultThemeColors(), defaults);
  format.m_strCaption = L"Edit Event Style";
  format.SetThemeColors(defaults, current);
  EXPECT_EQ(format.GetThemeColors(), defaults);
  EXPECT_TRUE(format.m_strCaption.IsEmpty());
}

}  // namespace
