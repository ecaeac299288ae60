// The picture list tests' frame, list and pictures: small picture files of one colour each, bitmaps, and
// tiles painted on a memory picture to read back.
#pragma once

#include <string>

#include "app/controls/image_list_ctrl.h"
#include "core/devices/image_layer.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/support/scratch_folder.h"

namespace controltest {

// A 2 x 2 BMP of one colour: every colour gives the same number of bytes.
std::string SolidBmp(COLORREF colour);
// A PNG of one colour and the size.
std::string SolidPng(COLORREF colour, int width = 2, int height = 2);
// A 24-bit image-layer bitmap of one colour; the caller frees it.
_BITMAPHANDLE SolidBitmap(COLORREF colour, int width, int height);

class ImageListFixture : public ControlFrame {
 protected:
  void SetUp() override;
  // Writes the file into the scratch folder and lists it at the end; answers the item.
  int AddFile(const std::string& name, const std::string& bytes);
  // Paints the item on a white picture as the list would and answers the colour at its content's
  // centre; white when nothing was painted there.
  COLORREF PaintedColour(int item);

  testing_support::ScratchFolder m_folder;
  CImageListCtrl m_list;
};

}  // namespace controltest
