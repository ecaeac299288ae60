// Without the engine's libraries beside the program a package still works as a list, silently, and
// reports the missing engine from Pack and UnPack.
#include <gtest/gtest.h>

#include "libs/parcelor/package.h"
#include "platform/ui/message_box.h"

namespace {

TEST(MissingEngine, APackageIsFilledAndDestroyedWithoutAMessageAndBothRunsFail) {
  KCXPACK_Startup();
  ui::ScriptedMessageBoxes messages;
  {
    CPackage pack(L"/tmp");
    pack.SetMainFile(L"/cases/doc.kcxp");
    EXPECT_EQ(pack.AddFile(L"/cases/a.png"), 0);
    EXPECT_EQ(pack.AddFile(L"/cases/a.png"), 1);
    CPackage copy(pack);
    EXPECT_EQ(copy.GetFileCount(), 2);
    EXPECT_EQ(pack.Pack(L"/tmp/never.kcxz"), -1);
    CString error;
    EXPECT_EQ(copy.UnPack(L"/tmp/never.kcxz", L"/tmp/never/", error), -1);
    EXPECT_EQ(error, CString(L"Invalid Parameter"));
  }
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
