// The presentation frame: made hidden under its owner, never presenting, and gone with its owner.
#include "app/mainwnd/presentation_frm.h"

#include <gtest/gtest.h>

#include "tests/platform/mfc/toolkit.h"

namespace {

TEST(PresentationFrm, StaysHiddenAndNotPresentingAndGoesWithItsOwner) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* owner = new CFrameWnd;
  ASSERT_TRUE(owner->LoadFrame(1, WS_OVERLAPPEDWINDOW));
  owner->ShowWindow(SW_SHOW);
  auto* frame = new CPresentationFrm;
  ASSERT_TRUE(frame->CreateHidden(owner));
  mfctest::Pump(30);
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_FALSE(frame->IsPresenting());
  EXPECT_EQ(frame->GetParent(), owner);
  frame->HidePresentation();
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_FALSE(frame->IsPresenting());
  // The owner's end takes the frame and its object along; the sanitizer would see one left behind.
  owner->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
