// A dialog with three preview lists as a format page sets them up: node shapes, shadow directions and
// pictures from a folder, square tiles of the list's width / 3.2, one tile of each selected; what the
// screen shows is compared with a reference picture.
#include <gtest/gtest.h>

#include <string>

#include <wx/window.h>

#include "app/controls/shape_list_ctrls.h"
#include "core/devices/convert_pix.h"
#include "core/docio/library_entry.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "tests/app/controls/image_list_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"

namespace controltest {
namespace {

inline constexpr UINT IDD_PREVIEW_LISTS = 4393;
inline constexpr int IDC_NODES = 1860, IDC_SHADOWS = 1861, IDC_PICTURES = 1862;

void RegisterPreviewListsTemplate() {
  DialogTemplate t;
  t.caption = L"Preview lists";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 330;
  t.cy = 124;
  const DWORD list = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
  t.items = {{CListCtrl::kClassName, IDC_NODES, L"", list, 7, 7, 100, 110},
             {CListCtrl::kClassName, IDC_SHADOWS, L"", list, 115, 7, 100, 110},
             {CListCtrl::kClassName, IDC_PICTURES, L"", list, 223, 7, 100, 110}};
  RegisterDialogResource(IDD_PREVIEW_LISTS, t);
}

// Square tiles, three and a bit across the list.
void SizeTiles(CImageListCtrl& list) {
  CRect client;
  list.GetClientRect(&client);
  const double side = ConvertPix::PixToInch(client.Width(), nullptr, ConvertPix::AXIS_X) / 3.2;
  list.SetTileSizeAndGrid(side, side);
}

class PreviewListsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_EQ(StartUp(nullptr), 1);
    m_bStarted = true;
    RegisterPreviewListsTemplate();
    ASSERT_TRUE(m_dlg.Create(IDD_PREVIEW_LISTS));
    ASSERT_TRUE(m_nodes.SubclassDlgItem(IDC_NODES, &m_dlg));
    ASSERT_TRUE(m_shadows.SubclassDlgItem(IDC_SHADOWS, &m_dlg));
    ASSERT_TRUE(m_pictures.SubclassDlgItem(IDC_PICTURES, &m_dlg));

    SizeTiles(m_nodes);
    for (int32_t shape : {3, 4, 8, 1, 2, 5, 6, 7}) m_nodes.AddValue(shape);
    m_nodes.RebuildPreviews();
    m_nodes.SelectValue(8);
    SizeTiles(m_shadows);
    m_shadows.RebuildPreviews();
    m_shadows.SelectItem(8);

    // Pictures of several shapes, and one that cannot be read, which leaves the list.
    const struct {
      const char* name;
      COLORREF colour;
      int width, height;
    } pictures[] = {{"1 red.png", RGB(200, 30, 30), 40, 40},      {"2 wide.png", RGB(30, 150, 30), 80, 20},
                    {"3 tall.png", RGB(30, 30, 200), 20, 80},     {"4 small.png", RGB(230, 180, 0), 6, 6},
                    {"5 orange.png", RGB(240, 120, 20), 30, 20}};
    for (const auto& p : pictures) m_folder.Put(p.name, SolidPng(p.colour, p.width, p.height));
    m_folder.Put("4b damaged.png", "no picture at all");
    m_pictures.SetForceGrid(true);
    SizeTiles(m_pictures);
    m_pictures.FillFromFolder(m_folder.Wide("").c_str(), false);
    m_pictures.SelectItem(1);
    m_dlg.GetWx()->Raise();
    mfctest::Pump(300);
  }
  void TearDown() override {
    if (m_dlg.m_hWnd) m_dlg.DestroyWindow();
    mfctest::Pump(20);
    if (m_bStarted) ShutDown();
  }

  bool m_bStarted = false;
  testing_support::ScratchFolder m_folder;
  CDialog m_dlg{IDD_PREVIEW_LISTS};
  CBasicShapeListCtrl m_nodes;
  CShadowListCtrl m_shadows;
  CImageListCtrl m_pictures;
};

TEST_F(PreviewListsDialog, TheDialogShowsTheThreeListsAsTheReferenceDoes) {
  EXPECT_EQ(m_nodes.GetItemCount(), 8);
  EXPECT_EQ(m_shadows.GetItemCount(), 9);
  EXPECT_EQ(m_pictures.GetItemCount(), 5);  // the damaged picture went at its first paint
  EXPECT_EQ(m_nodes.GetColumns(), 3);
  int32_t value = 0;
  EXPECT_TRUE(m_shadows.GetSelectedValue(value));
  EXPECT_EQ(value, 10);
  CRect client;
  m_dlg.GetClientRect(&client);
  const std::string shot = mfctest::Screenshot("preview_lists_dialog.png");
  EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dlg, client), "preview_lists_dialog.png",
                                                     "controls"),
            0.02)
      << shot;
}

}  // namespace
}  // namespace controltest
