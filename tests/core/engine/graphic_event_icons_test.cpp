// The icons of a graphic event: the event icon's sizes, alignment and loading, and one attachment icon
// for each document type its event carries.
#include <gtest/gtest.h>

#include <string>

#include "core/devices/convert_pix.h"
#include "core/devices/library_resources.h"
#include "core/devices/library_strings.h"
#include "core/engine/time_line_event.h"
#include "core/events/event.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using Type = CGDocList::DOC_TYPE;

// Horizontal pixels only: the width is converted along AXIS_X with no device, so a test that
// checks a height converts it along AXIS_Y itself.
double Pixels(double pixels) { return ConvertPix::PixToInch(pixels, nullptr, ConvertPix::AXIS_X); }

class EventIcon : public testing_support::StartedLibrary {};

TEST_F(EventIcon, SizesByWidthAlone) {
  // Setting a size and reading it back must agree for all three sizes, though the reading works
  // from the rectangle's width.
  CGEVENT event;
  for (ICON_SIZE size : {ICON_SMALL, ICON_MEDIUM, ICON_LARGE}) {
    event.SetIconSize(&size);
    EXPECT_EQ(event.GetIconSize(), size);
  }
  // 7 is none of the three sizes tried above. Setting it still resizes the icon, to 16 pixels each
  // way, and the 3 by 3 extent given before is replaced while the left top corner holds.
  const ICON_SIZE odd = static_cast<ICON_SIZE>(7);
  event.GetIcon().SetRect(0.5, 0.25, 3, 3);
  event.SetIconSize(&odd);
  EXPECT_DOUBLE_EQ(event.GetIcon().left, 0.5) << "the corner stays";
  EXPECT_DOUBLE_EQ(event.GetIcon().top, 0.25);
  EXPECT_DOUBLE_EQ(event.GetIcon().Width(), Pixels(16));
  EXPECT_DOUBLE_EQ(event.GetIcon().Height(), ConvertPix::PixToInch(16.0, nullptr, ConvertPix::AXIS_Y));

  // The heights are chosen to mislead: 40 pixels wide and 5 high is still medium, and no width
  // with a height of 1 is still small. The sizes do not simply grow with the width, since 48 lies
  // between 40 (medium) and 60 (large) yet reads as small.
  struct Case {
    double widthPixels, height;
    ICON_SIZE size;
  } cases[] = {{64, 0, ICON_LARGE}, {40, 5, ICON_MEDIUM}, {48, 0, ICON_SMALL}, {0, 1, ICON_SMALL}, {60, 0, ICON_LARGE}};
  for (const Case& c : cases) {
    event.GetIcon().SetRect(0, 0, Pixels(c.widthPixels), c.height);
    EXPECT_EQ(event.GetIconSize(), c.size) << c.widthPixels;
  }
}

// The alignment is passed and returned by pointer, and a null pointer stands for none. A new event
// is not in that state: it starts at DIR_LEFT, and only setting null makes the getter return null,
// so callers must test before they dereference.
TEST_F(EventIcon, AlignmentZeroReadsAsNone) {
  CGEVENT event;
  ASSERT_NE(event.GetIconAlignment(), nullptr);
  EXPECT_EQ(*event.GetIconAlignment(), DIR_LEFT);
  const DIRECTION right = DIR_RIGHT;
  event.SetIconAlignment(&right);
  EXPECT_EQ(*event.GetIconAlignment(), DIR_RIGHT);
  event.SetIconAlignment(nullptr);
  EXPECT_EQ(event.GetIconAlignment(), nullptr);
}

class EventIconFile : public testing_support::StartedLibrary {
 protected:
  // Writes an 8 by 8 picture of a single colour into the scratch folder and returns its path; a
  // second call in one test writes the same name again.
  std::wstring Picture() {
    m_Folder.Put("icon.png", testing_support::Encoded(FIF_PNG, 8, 8, [](int, int) { return 0x0000C0u; }));
    return m_Folder.Wide("icon.png");
  }
  testing_support::ScratchFolder m_Folder;
};

TEST_F(EventIconFile, AReadableFileGivesAPictureFillAndTheMediumSize) {
  CGEVENT event;
  // A rectangle without width would read as small, so the medium size expected below has to come
  // from the load.
  event.GetIcon().SetRect(1, 1, 1, 1);
  event.SetIconFileName(Picture().c_str());
  event.LoadEventIcon();
  const CFillStyle* fill = event.GetIcon().GetNode().GetFill();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(fill->m_TileMode, TILE_SHRINK_ASPECT);
  EXPECT_EQ(fill->m_Picture.m_Path, event.GetIconFileName());
  EXPECT_EQ(*event.GetIcon().GetNode().GetNodeType(), NODE_RECTANGLE);
  EXPECT_EQ(event.GetIconSize(), ICON_MEDIUM);
  EXPECT_TRUE(event.GetIcon().IsVisible());
  EXPECT_FALSE(event.GetIcon().GetNode().BgImageFailed());

  // A later load without a file name takes the one the fill names.
  CGEVENT copy;
  // Only the fill is handed over, and no file name is set on this event, so the name found after
  // the load can have come from nowhere but the fill's picture path.
  copy.GetIcon().GetNode().SetFill(fill, false);
  copy.LoadEventIcon();
  EXPECT_EQ(copy.GetIconFileName(), event.GetIconFileName());
  EXPECT_TRUE(copy.GetIcon().IsVisible());
}

TEST_F(EventIconFile, AMissingFileOrAHiddenIconCollapsesAndHides) {
  CGEVENT missing;
  // The 2 by 2 rectangle shrinks onto its left top corner: right goes from 3 to 1 and bottom from
  // 4 to 2.
  missing.GetIcon().SetRect(1, 2, 3, 4);
  missing.SetIconFileName(m_Folder.Wide("none.png").c_str());
  missing.LoadEventIcon();
  EXPECT_FALSE(missing.GetIcon().IsVisible());
  EXPECT_EQ(CTRect<double>(missing.GetIcon()), CTRect<double>(1, 2, 1, 2));

  // The file is readable here, so the hidden state alone must stop the load: no fill is made and
  // the icon is not shown again.
  CGEVENT hidden;
  hidden.GetIcon().SetRect(1, 2, 3, 4);
  hidden.GetIcon().Show(false);
  hidden.SetIconFileName(Picture().c_str());
  hidden.LoadEventIcon();
  EXPECT_FALSE(hidden.GetIcon().IsVisible());
  EXPECT_EQ(hidden.GetIcon().GetNode().GetFill(), nullptr);
}

// The six built-in document pictures, loaded for each test and dropped after it.
class AttachmentIcons : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    ARRAY<UINT> ids;
    for (UINT id : {IDR_DOC_DOCUMENT, IDR_DOC_MAIL, IDR_DOC_MOVIE, IDR_DOC_PICTURE, IDR_DOC_SOUND, IDR_DOC_URL})
      ids.Insert(id);
    CGDocList::LoadImages(LibraryModule(), ids);
  }
  void TearDown() override {
    // The pictures belong to the class and not to one list, so they would outlast the test; they
    // are cleared while the library is still started.
    for (CDeviceVector& picture : CGDocList::m_Images) picture.Clear();
    StartedLibrary::TearDown();
  }
  // The type is stored as a plain number, which lets a test attach types that have no icon.
  static void Attach(cEVENT& event, uint32_t type) {
    CAttachment attachment;
    attachment.m_DocType = type;
    event.Attachments().Insert(attachment);
  }
  // Names follow the order of the type index, not the order of attaching, each with a space after
  // it; an empty result means that no icon is visible.
  static std::wstring Shown(const CGEVENT& event) {
    std::wstring shown;
    for (int t = 0; t < CGDocList::kTypes; ++t)
      if (event.GetDocList().IsVisible(static_cast<Type>(t))) shown += DocTypeNames::DocTypeToString(t) + L" ";
    return shown;
  }
};

TEST_F(AttachmentIcons, OneIconPerDocumentType) {
  cEVENT record;
  CGEVENT event(&record);
  // Mail is switched on by hand so that the load has to switch it off, not merely leave things as
  // they were.
  event.GetDocList().SetVisible(CGDocList::MAIL, true);
  event.LoadEventAttachmentIcons();
  EXPECT_EQ(Shown(event), L"") << "no attachments, no icons";

  Attach(record, CAttachment::kPicture);
  // 7 matches no document type and adds no icon, and the second picture attachment adds no second
  // one.
  Attach(record, 7);
  Attach(record, CAttachment::kPicture);
  event.LoadEventAttachmentIcons();
  EXPECT_EQ(Shown(event), L"Picture ");

  // The record keeps its earlier attachments, so Picture stays in the result; 99 is passed over as
  // 7 was.
  for (uint32_t type : {uint32_t{CAttachment::kUrl}, uint32_t{CAttachment::kDocument}, uint32_t{CAttachment::kSound}, 99u})
    Attach(record, type);
  event.LoadEventAttachmentIcons();
  EXPECT_EQ(Shown(event), L"Document Picture Sound URL ");

  // With no record behind it the event has no attachments to read, yet the load must still clear
  // the mail icon.
  CGEVENT orphan;
  orphan.GetDocList().SetVisible(CGDocList::MAIL, true);
  orphan.LoadEventAttachmentIcons();
  EXPECT_EQ(Shown(orphan), L"");
}

}  // namespace
