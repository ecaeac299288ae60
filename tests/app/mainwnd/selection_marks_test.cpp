// The selection marks on a picture in memory: exclusive-or drawing that a second pass undoes, the marks'
// look at two zooms against stored pictures, and the small off-screen surface.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/mainwnd/memory_surface.h"
#include "app/mainwnd/selection_collection.h"
#include "app/mainwnd/selection_handler.h"
#include "core/engine/annotation.h"
#include "core/engine/placed_image.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pixels.h"
#include "tests/support/reference.h"
#include "tests/app/mainwnd/zoom_view.h"
#include "tests/support/started_library.h"

namespace {

// The surface is flushed first because cairo may still hold drawing back from its pixel buffer.
// The result is a copy of stride times height bytes, row padding included, so a snapshot stays as
// it was while the target is drawn on again.
std::vector<unsigned char> Bytes(const gdi::ImageTarget& target) {
  cairo_surface_t* surface = target.Surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  return {data, data + cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface)};
}

// A chart-like picture: stripes of several colours, so exclusive-or meets more than white.
void PaintStripes(CDC& dc, int width, int height) {
  // The five colours repeat every 80 pixels. At width 520 the last stripe starts at 512 and runs
  // on to 528, past the edge, so no column stays unpainted.
  const COLORREF colours[] = {RGB(255, 255, 255), RGB(30, 90, 200), RGB(250, 210, 40), RGB(0, 0, 0), RGB(120, 120, 120)};
  for (int x = 0; x < width; x += 16) dc.FillSolidRect(x, 0, 16, height, colours[(x / 16) % 5]);
}

// The zoom of a chart view's prepared context: logical pixels times the zoom, scrolled by the origin.
void Prepare(CDC& dc, int zoom, CPoint origin) {
  // The anisotropic mode has to be set before the extents, since GDI ignores them in its fixed
  // modes. With zoom 2 and origin -60, logical x 24 lands on device x 24 * 2 - 60 = -12.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(zoom, zoom);
  dc.SetViewportOrg(origin);
}

class SelectionMarks : public testing_support::StartedLibrary {
 protected:
  // A picture and an annotation selected, their handles gathered into the handler.
  void SelectBoth() {
    m_pPicture = std::make_unique<CGImage>();
    m_pAnnotation = std::make_unique<CGAnnotation>();
    // Rectangles are in inches, 96 pixels each at zoom 1: the picture covers x 24 to 120 and y 24
    // to 96, the annotation x 144 to 228 and y 36 to 84. Both fit the smallest surface used with
    // them, 256 by 128.
    m_pPicture->SetRect(0.25, 0.25, 1.25, 1.0);
    m_pAnnotation->SetRect(1.5, 0.375, 2.375, 0.875);
    // The selection is given raw pointers; the fixture keeps ownership, so both objects must live
    // as long as the handles are in use.
    m_selection.SelectPicture(m_pPicture.get(), false);
    m_selection.SelectAnnotation(m_pAnnotation.get(), false);
    ARRAY<RectGroup> groups;
    m_selection.BuildHandleGroups(groups);
    for (int32_t i = 0; i < groups.Length(); ++i) m_handler.AddGroup(groups[i]);
  }

  void TearDown() override {
    // The chart objects go before the library shuts down, because they depend on its pools.
    m_pPicture.reset();
    m_pAnnotation.reset();
    StartedLibrary::TearDown();
  }

  // Made once the library has started: chart objects take their look from its pools.
  std::unique_ptr<CGImage> m_pPicture;
  std::unique_ptr<CGAnnotation> m_pAnnotation;
  CSelectionCollection m_selection;
  CSelectionHandler m_handler;
};

TEST_F(SelectionMarks, DrawingTheSameMarksTwiceLeavesEveryByte) {
  SelectBoth();
  struct Case {
    const char* name;
    int zoom;
    CPoint origin;
  };
  // In the scrolled case the picture's left edge falls at device x -12, so marks cut off by the
  // surface's edge must cancel out too.
  const std::vector<Case> cases = {{"100 %", 1, CPoint(0, 0)}, {"200 %", 2, CPoint(0, 0)}, {"scrolled", 2, CPoint(-60, -30)}};
  for (const Case& c : cases) {
    auto target = std::make_shared<gdi::ImageTarget>(520, 260);
    CDC dc;
    dc.CreateOnTarget(target);
    // The stripes are painted before the mapping is set, in plain pixels, so they cover the whole
    // surface whatever the zoom.
    PaintStripes(dc, 520, 260);
    Prepare(dc, c.zoom, c.origin);
    ZoomView view(c.zoom);
    const std::vector<unsigned char> before = Bytes(*target);

    m_handler.BeginTracking(&dc, &view, CPoint(40, 40), CSelectionHandler::kMove);
    std::vector<CRect> rects;
    m_handler.ComputeRects(&dc, &view, CPoint(52, 47), rects);
    // Both passes get the same rectangles. Exclusive-or restores a pixel only when the second pass
    // meets exactly the pixels of the first.
    m_handler.DrawTrackRects(&dc, rects);
    EXPECT_NE(Bytes(*target), before) << c.name << ": the marks show";
    m_handler.DrawTrackRects(&dc, rects);
    EXPECT_EQ(Bytes(*target), before) << c.name;

    // A drag: shown, moved twice, ended; the picture comes back whole.
    m_handler.ShowTracking(&dc, &view, CPoint(40, 40));
    // Each move has to take away the marks of the one before. A set left behind would stay in the
    // pixels and fail the byte comparison after the end.
    m_handler.ShowTracking(&dc, &view, CPoint(75, 62));
    m_handler.DrawTracking(&dc, &view, CPoint(90, 20), false);
    EXPECT_NE(Bytes(*target), before) << c.name;
    m_handler.EndTracking(&dc, &view, CPoint(90, 20));
    EXPECT_EQ(Bytes(*target), before) << c.name << ": ending erases the last marks";
    EXPECT_EQ(m_handler.GetOffset(), CPoint(0, 0));
  }
}

// With no marks on the surface, an erasing pass would not erase but draw them, so ending has to
// know whether any are shown.
TEST_F(SelectionMarks, EndingWithoutShownMarksDrawsNothingAndStillClearsTheOffset) {
  SelectBoth();
  auto target = std::make_shared<gdi::ImageTarget>(260, 130);
  CDC dc;
  dc.CreateOnTarget(target);
  PaintStripes(dc, 260, 130);
  ZoomView view(1);
  const std::vector<unsigned char> before = Bytes(*target);
  m_handler.BeginTracking(&dc, &view, CPoint(10, 10), CSelectionHandler::kMove);
  std::vector<CRect> rects;
  m_handler.ComputeRects(&dc, &view, CPoint(30, 22), rects);
  // Computing the rectangles also sets the offset, the current point less the starting one: (30 -
  // 10, 22 - 10) = (20, 12).
  ASSERT_EQ(m_handler.GetOffset(), CPoint(20, 12));
  m_handler.EndTracking(&dc, &view, CPoint(30, 22));
  EXPECT_EQ(Bytes(*target), before);
  EXPECT_EQ(m_handler.GetOffset(), CPoint(0, 0));
  EXPECT_FALSE(m_handler.AreMarksShown());
  EXPECT_EQ(m_handler.GetLastDrawn(), CPoint(30, 22));
}

TEST_F(SelectionMarks, HandlesAroundAPictureAndAnAnnotationLookAsStored) {
  SelectBoth();
  for (const int zoom : {1, 2}) {
    auto target = std::make_shared<gdi::ImageTarget>(256 * zoom, 128 * zoom);
    CDC dc;
    dc.CreateOnTarget(target);
    Prepare(dc, zoom, CPoint(0, 0));
    // The objects' own areas, so the picture shows where the marks stand.
    for (const CTRect<double>& r : {CTRect<double>(*m_pPicture), CTRect<double>(*m_pAnnotation)}) {
      // The edges are exact multiples of 1/96 inch, so the casts to int lose nothing: the picture
      // becomes 24, 24, 96 by 72, the annotation 144, 36, 84 by 48.
      dc.FillSolidRect(int(r.left * 96), int(r.top * 96), int(r.Width() * 96), int(r.Height() * 96),
                       RGB(200, 220, 255));
    }
    ZoomView view(zoom);
    // Start and current point are both (0, 0), so the marks stand at the objects' own places with
    // no drag offset.
    m_handler.BeginTracking(&dc, &view, CPoint(0, 0), CSelectionHandler::kMarksOnly);
    m_handler.ShowTracking(&dc, &view, CPoint(0, 0));
    const std::string name = zoom == 1 ? "selection_handles_100.png" : "selection_handles_200.png";
    EXPECT_LT(testing_support::DifferenceFromReference(*target, name, "mainwnd"), 0.002) << name;
  }
}

TEST(MemorySurface, DrawsOffScreenAtTheRectanglesSize) {
  // Without a screen context the surface has no context of its own and reports an empty rectangle,
  // not the size asked for.
  const MemorySurface none(nullptr, CRect(0, 0, 40, 20));
  EXPECT_EQ(none.GetDC(), nullptr);
  EXPECT_EQ(none.GetRect(), CRect(0, 0, 0, 0));

  auto target = std::make_shared<gdi::ImageTarget>(60, 40);
  CDC screen;
  screen.CreateOnTarget(target);
  const MemorySurface surface(&screen, CRect(5, 5, 45, 25));
  ASSERT_NE(surface.GetDC(), nullptr);
  // The rectangle is moved to the origin and keeps its size: 45 - 5 = 40 wide and 25 - 5 = 20
  // high.
  EXPECT_EQ(surface.GetRect(), CRect(0, 0, 40, 20));
  BITMAP picture{};
  ASSERT_NE(GetObjectW(GetCurrentObject(surface.GetDC(), OBJ_BITMAP), sizeof(picture), &picture), 0);
  EXPECT_EQ(picture.bmWidth, 40);
  EXPECT_EQ(picture.bmHeight, 20);
  CDC memory;
  memory.Attach(surface.GetDC());
  memory.FillSolidRect(0, 0, 40, 20, RGB(10, 200, 30));
  screen.BitBlt(5, 5, 40, 20, &memory, 0, 0, SRCCOPY);
  // The context belongs to the surface. Left attached, it would be deleted by the CDC's destructor
  // as well.
  memory.Detach();
  // The copy covers x 5 to 44 and y 5 to 24, so (44, 24) is its last pixel and (4, 4) lies just
  // outside, still white.
  EXPECT_EQ(target->Pixel(44, 24), RGB(10, 200, 30));
  EXPECT_EQ(target->Pixel(4, 4), RGB(255, 255, 255));
}

}  // namespace
