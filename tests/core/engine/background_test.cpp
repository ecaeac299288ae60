// The chart background: its picture only for a picture fill, no place of its own, copies drawing with
// the source's fill, styles, a failed picture left alone until the fill is set, and its undo record.
#include "core/engine/background.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine/placed_image.h"
#include "core/styles/object_styles.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

using testing_support::kPixel;
// The area spans 100 by 60 pixels, the same size as the canvas in Middle, so the pixel read at
// (50, 30) lies in its centre.
const CTRect<double> kArea(0, 0, 100 * kPixel, 60 * kPixel);

// Gives the colour in the centre after one drawing. A new canvas is made for each call, so a
// colour left by an earlier drawing cannot be mistaken for this one's.
COLORREF Middle(CGBackground& background) {
  gditest::Canvas canvas(100, 60);
  background.Draw(&canvas.dc, kArea, kArea, kArea);
  return canvas.target->Pixel(50, 30);
}

// Stores just the path and does not look for the file, so a test can build the fill before the
// picture exists.
CFillStyle PictureFill(const std::wstring& path) {
  CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  fill.m_Picture.m_Path = path.c_str();
  return fill;
}

class Background : public testing_support::StartedLibrary {
 protected:
  // Writes a 4 x 4 PNG of one colour under the given name and returns its path. The callback gives
  // red, green and blue from the high byte down, so 0x0000FF is pure blue, which Middle reads back
  // as RGB(0, 0, 255).
  std::wstring Picture(const std::string& name) {
    m_Folder.Put(name, testing_support::Encoded(FIF_PNG, 4, 4, [](int, int) { return 0x0000FFu; }));
    return m_Folder.Wide(name);
  }
  // GoogleTest builds a new fixture for each test, so a file put here by one test is not found
  // through another test's folder object.
  testing_support::ScratchFolder m_Folder;
};

TEST_F(Background, HasAPictureOnlyForAPictureFillAndNoPlaceOfItsOwn) {
  CGBackground background;
  EXPECT_EQ(background.GetType(), CO_BACKGROUND);
  EXPECT_EQ(background.getType(), KcxTypes::KCX_CGBackground);
  const CFillStyle solid = Fill(CFillStyle::FILL_SOLID, RGB(10, 200, 10));
  background.SetFill(&solid);
  // A solid fill still draws its colour but has no image object to hand out, so callers must
  // expect null here.
  EXPECT_EQ(background.GetImage(), nullptr);
  EXPECT_EQ(Middle(background), RGB(10, 200, 10));

  const CFillStyle picture = PictureFill(Picture("blue.png"));
  background.SetFill(&picture);
  // Drawing comes before the image is examined, so the checks below hold whether the file is
  // opened by SetFill or by the first Draw.
  EXPECT_EQ(Middle(background), RGB(0, 0, 255));
  ASSERT_NE(background.GetImage(), nullptr);
  EXPECT_TRUE(background.GetImage()->IsOpen());

  // The shift by (2, 3) must leave no trace: the rectangle stays all zeros, because the area to
  // paint is handed to Draw each time.
  background.Offset(2, 3);
  EXPECT_EQ(CTRect<double>(background), CTRect<double>(0, 0, 0, 0));
  // Clear drops the fill itself, not just the picture. GetFill then gives null, and a drawing
  // leaves the centre white.
  background.Clear();
  EXPECT_EQ(background.GetFill(), nullptr);
  EXPECT_EQ(Middle(background), RGB(255, 255, 255));
}

TEST_F(Background, ACopyDrawsWithTheSourcesFill) {
  CGBackground source;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, RGB(200, 10, 10));
  source.SetFill(&fill);
  // Copy construction and assignment are separate paths, so both are tried. The assigned object
  // starts without a fill and must take over the source's.
  CGBackground copied(source), assigned;
  assigned = source;
  EXPECT_EQ(Middle(copied), RGB(200, 10, 10));
  EXPECT_EQ(Middle(assigned), RGB(200, 10, 10));
}

TEST_F(Background, TakesOnlyABackgroundStyleAndGivesItsFillAsOne) {
  CGBackground background;
  const CFillStyle fill = Fill(CFillStyle::FILL_GRADIENT, RGB(1, 2, 3), RGB(4, 5, 6));
  background.SetFill(&fill);
  // The caller owns the style that GetStyle returns, hence the unique_ptr.
  std::unique_ptr<CGBaseObjectStyle> style(background.GetStyle());
  const auto* own = dynamic_cast<const CGBackgroundStyle*>(style.get());
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own->Get().m_Background.GetFill(), nullptr);
  // The fills are compared by value. The style must carry both gradient colours and the fill type,
  // not merely some fill.
  EXPECT_EQ(*own->Get().m_Background.GetFill(), fill);

  CGBackground other;
  other.SetStyle(style.get());
  ASSERT_NE(other.GetFill(), nullptr);
  EXPECT_EQ(*other.GetFill(), fill);
  // A style of another class and a null style are both ignored. The gradient taken from the proper
  // style just before must survive the two calls.
  const CGImageStyle foreign;
  other.SetStyle(&foreign);
  other.SetStyle(nullptr);
  EXPECT_EQ(*other.GetFill(), fill);
}

TEST_F(Background, AFailedPictureIsLeftAloneUntilTheFillIsSetAgain) {
  // This gives just the path. The file is missing until Picture writes it under the same name
  // further down.
  const std::wstring path = m_Folder.Wide("late.png");
  const CFillStyle fill = PictureFill(path);
  CGBackground background;
  background.SetFill(&fill);
  // Without its picture the fill shows the picture device's crossed box.
  EXPECT_NE(Middle(background), RGB(0, 0, 255));
  // The file now exists at the path the fill already names, so a second attempt to open it would
  // succeed and turn the centre blue.
  Picture("late.png");
  EXPECT_NE(Middle(background), RGB(0, 0, 255)) << "not tried again at the next drawing";
  // After a failure the image object still exists but is not open, so a non-null GetImage alone
  // does not mean that there is a picture to draw.
  EXPECT_FALSE(background.GetImage()->IsOpen());
  // Setting an equal fill with the same path is enough to allow a new attempt; the path need not
  // change.
  background.SetFill(&fill);
  EXPECT_EQ(Middle(background), RGB(0, 0, 255));
}

using BackgroundJournal = testing_support::StartedJournalTest;

TEST_F(BackgroundJournal, ARecordReadBackGivesTheFillAndTheSameBytes) {
  CGBackground background;
  const CFillStyle fill = Fill(CFillStyle::FILL_GRADIENT, RGB(1, 2, 3), RGB(4, 5, 6));
  background.SetFill(&fill);
  // The position is taken before the write, so cutting the journal's contents from here on yields
  // exactly the new record.
  const int64_t start = Position();
  ASSERT_TRUE(background.jwrite(JOURNAL_BEFORE));
  const std::string record = Contents().substr(size_t(start));

  CGBackground changed(background);
  // The copy loses its fill before the read, so the gradient found afterwards can have come from
  // nowhere but the record.
  changed.SetFill(nullptr);
  cKCXobject reader;
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  // The order matters: rewind finds the record, startRead reads its operation and type, and
  // transfer then passes the reading over to the object whose jread takes the rest.
  ASSERT_TRUE(reader.rewind(nullptr, nullptr) && reader.startRead(op, type));
  EXPECT_EQ(type, KcxTypes::KCX_CGBackground);
  changed.transfer(reader);
  ASSERT_TRUE(changed.jread(op));
  ASSERT_NE(changed.GetFill(), nullptr);
  EXPECT_EQ(*changed.GetFill(), fill);
  const int64_t again = Position();
  // Writing with the same operation as before lets the whole record be compared, head included.
  // Anything lost or altered by the read would show as a difference in bytes.
  ASSERT_TRUE(changed.jwrite(JOURNAL_BEFORE));
  EXPECT_EQ(Contents().substr(size_t(again)), record);
}

}  // namespace
