// The chart frame drawn: the order of its layers, the annotation and picture ranges, hidden frame texts,
// the border's insets on screen and on a printed page, and the faded forms that dim the objects in
// place and put them back, also when drawing fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"
#include "core/styles/object_styles.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

using testing_support::kPixel;
// The canvas size is in pixels, and the boxes in the tests are written in the same pixels, so a
// place can be compared directly with the pixel read back from it.
constexpr int kReportWidth = 240, kReportHeight = 160;
// The colours differ clearly from one another, so that one pixel read from the canvas tells which
// layer was painted last there.
constexpr COLORREF kReportPicture = RGB(240, 150, 20), kEvent = RGB(40, 90, 200), kReportPaper = RGB(255, 240, 160);
constexpr COLORREF kReportOutline = RGB(0, 0, 128), kReportInk = RGB(160, 0, 0), kReportWhite = RGB(255, 255, 255);

// Chart objects take their places in inches, so each pixel number is multiplied by kPixel, the
// size of one pixel in inches. A box written as pixels 10 to 50 is then drawn over pixels 10 to 50
// of the canvas.
CTRect<double> Inches(int left, int top, int right, int bottom) {
  return CTRect<double>(left * kPixel, top * kPixel, right * kPixel, bottom * kPixel);
}

// COLORREF keeps red in its lowest byte, while the picture encoder is given red in the highest of
// three bytes. RGB(240, 150, 20) therefore becomes 0xF09614.
uint32_t ReportRgb(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }

// The halves are cut to whole pixels: the box (10, 10, 50, 40) gives (30, 25), well clear of its
// outline.
CPoint Middle(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// All three channels must be below 90. The shadow colour of 60 passes, while kReportOutline does
// not, because its blue is 128, so an outline cannot be taken for a shadow.
bool IsDark(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }

// The shadow is opaque and lies 8 pixels right of and below its object with a narrow blur, so a
// pixel 4 beyond the right or bottom edge is well inside it. The tests pick their shadow pixels by
// these numbers, so a change here moves them too.
CShadow DropShadow() {
  CShadow shadow;
  shadow.m_fOpacity = 1.0f;
  shadow.m_nXOffset = shadow.m_nYOffset = 8;
  shadow.m_nBlurSize = 2;
  shadow.m_Color = RGB(60, 60, 60);
  return shadow;
}

// A framed box over the pixels, filled with the colour (or with the fill given), outlined and inked.
void Frame(CGAnnotation& annotation, const CRect& pixels, const CFillStyle& fill) {
  annotation.GetNode().SetNodeType(NODE_RECTANGLE);
  annotation.SetFill(&fill);
  annotation.GetNode().SetFgColor(&kReportOutline);
  // Pen widths are in inches like the places, so kPixel makes the outline one pixel wide.
  const CPenStyle pen(PS_SOLID, kPixel);
  annotation.GetNode().SetFgStyle(&pen);
  annotation.GetText().SetColor(&kReportInk);
  // Assigning a rectangle only moves the annotation to that place; the fill, outline and ink set
  // above stay.
  annotation = Inches(pixels.left, pixels.top, pixels.right, pixels.bottom);
}

// The chart rectangle is the member; every plain frame layer first runs the test's hook, which may look
// at the objects while they are dimmed or fail.
class FrameChart : public testing_support::SampleChart {
 public:
  using SampleChart::DrawAnnotations;
  using SampleChart::DrawImages;
  using SampleChart::DrawTitleAndFooters;

  // Tests set the rectangle through ChartRect(), so the border's position depends on their numbers
  // and not on a layout.
  CTRect<double> GetChartRect() override { return ChartRect(); }
  // The faded form dims the objects and then comes through this plain form, which is why the hook
  // sees the dimmed colours. Overriding the plain form would hide the base's faded overload of the
  // same name, hence the using declarations above.
  void DrawTitleAndFooters(CDC* dc, CRect* paint, CRect* view) override {
    if (m_WhileDrawing) m_WhileDrawing();
    SampleChart::DrawTitleAndFooters(dc, paint, view);
  }
  // The hook runs before the base draws, so a hook that throws leaves the layer unpainted and the
  // exception passes straight up through the faded form that called it.
  void DrawAnnotations(CDC* dc, CRect* paint, CRect* view, long first, long last) override {
    if (m_WhileDrawing) m_WhileDrawing();
    SampleChart::DrawAnnotations(dc, paint, view, first, last);
  }
  void DrawImages(CDC* dc, CRect* paint, CRect* view, long first, long last) override {
    if (m_WhileDrawing) m_WhileDrawing();
    SampleChart::DrawImages(dc, paint, view, first, last);
  }

  // Empty unless a test sets it. The overrides test it first, because calling an empty
  // std::function throws std::bad_function_call.
  std::function<void()> m_WhileDrawing;
};

// Adds to the started library a scratch folder with one picture file, and helpers that build
// pictures and notes from pixel places.
class ChartFrameDrawing : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    // The picture has the same colour at every point, so scaling or shifting it inside its box
    // cannot change the pixel a test reads. It is written before each test, since PictureFill only
    // names its path.
    m_Folder.Put("orange.png", testing_support::Encoded(FIF_PNG, 32, 32, [](int, int) { return ReportRgb(kReportPicture); }));
  }

  // The fill carries the path of the picture file and no colour of its own. The file lies in
  // m_Folder, so such a fill is of use only while the fixture lives.
  CFillStyle PictureFill() const {
    CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
    fill.m_Picture.m_Path = m_Folder.Wide("orange.png").c_str();
    fill.m_TileMode = TILE_NONE;
    return fill;
  }

  // A picture is an image object whose node has a picture fill. Pictures keep the order in which
  // they are added, and the tests address them by that index.
  void AddPicture(FrameChart& chart, const CRect& pixels, const CShadow* shadow = nullptr) {
    CGImage image;
    const CFillStyle fill = PictureFill();
    image.GetNode().SetFill(&fill, true);
    image.GetNode().SetShadow(shadow);
    image = Inches(pixels.left, pixels.top, pixels.right, pixels.bottom);
    chart.Images().Insert(image);
  }

  // Notes are outlined boxes filled with the given paper. Like pictures they are numbered in the
  // order of adding, which the range tests and the faded frame rely on.
  void AddNote(FrameChart& chart, const CRect& pixels, COLORREF paper, const CShadow* shadow = nullptr) {
    CGAnnotation note(true, KcxTypes::KCX_CGAnnotation);
    Frame(note, pixels, Fill(CFillStyle::FILL_SOLID, paper));
    note.SetShadow(shadow);
    chart.Annotations().Insert(note);
  }

  testing_support::ScratchFolder m_Folder;
};

// Pixels of the layer picture: a picture, a bar event over part of it, an annotation over part of the
// event, and the border's right edge crossing all three.
const CRect kPicturePlace(120, 40, 236, 120), kBarPlace(150, 60, 236, 100), kNotePlace(180, 70, 236, 90);

// Each place lies inside the one before it, and all three end at x 236. So (130, 50) shows the
// picture alone, (160, 95) the event over the picture and (200, 80) the note over both, while
// column 217 crosses the border. If two layers changed places, one of these pixels would change
// colour.
TEST_F(ChartFrameDrawing, PicturesLieUnderEventsUnderAnnotationsUnderTheBorder) {
  gditest::Canvas canvas(kReportWidth, kReportHeight);
  testing_support::ChartOverEvents data;
  cEVENT& hearing = data.Add(L"Hearing", L"3/7/2001", L"3/25/2001");
  // The cast to a reference throws std::bad_cast if the event's graphic is of another type, so the
  // test cannot go on with a wrong object.
  auto& bar = dynamic_cast<CGEVENT&>(data.chart.GraphicEvent(hearing));
  bar.Show(true);
  FrameChart chart;
  // The events belong to the chart inside data. This second chart, which draws the frame, borrows
  // that chart's view and event array, so data has to outlive its use here.
  chart.SetChartView(data.chart.GetChartView());
  chart.SetEventArray(&data.events, true);
  ASSERT_EQ(chart.BrosLength(), 1);
  // The right edge at 220 stops short of the places' right edge at 236. The border therefore
  // crosses all three layers, and pixel 225 still shows the picture outside it.
  chart.ChartRect() = Inches(8, 8, 220, 150);
  AddPicture(chart, kPicturePlace);
  AddNote(chart, kNotePlace, kReportPaper);
  bar.GetNode().SetNodeType(NODE_RECTANGLE);
  const CFillStyle barFill = Fill(CFillStyle::FILL_SOLID, kEvent);
  bar.SetHeadFill(&barFill);
  // The rectangle has no width, as its right side is again kBarPlace.left. The width goes to
  // PrepareRectWidth separately: 236 - 150 = 86 pixels.
  const CTRect<double> barPlace = Inches(kBarPlace.left, kBarPlace.top, kBarPlace.left, kBarPlace.bottom);
  bar.PrepareRectWidth(&canvas.dc, kBarPlace.Width() * kPixel, &barPlace);

  // The order in which the bar chart and the flag chart stack the frame around their events.
  CRect view(0, 0, kReportWidth, kReportHeight);
  chart.DrawTitleAndFooters(&canvas.dc, &view, &view);
  // The pair -1, -1 asks for the whole list, first entry to last.
  chart.DrawImages(&canvas.dc, &view, &view, -1, -1);
  bar.DrawAll(&view, &canvas.dc);
  chart.DrawAnnotations(&canvas.dc, &view, &view, -1, -1);
  chart.DrawBorder(&canvas.dc, &view, &view);

  // The reference picture guards the whole image within a small tolerance, while the single pixels
  // below are compared exactly and name the layer that is out of order.
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "layers.png", "engine/chart_frame"), 0.01);
  const gdi::ImageTarget& picture = *canvas.target;
  EXPECT_EQ(picture.Pixel(130, 50), kReportPicture) << "the picture alone";
  EXPECT_EQ(picture.Pixel(160, 95), kEvent) << "the event over the picture";
  EXPECT_EQ(picture.Pixel(200, 80), kReportPaper) << "the annotation over the event";
  // The border's right edge, one point inside the chart's 220-pixel edge: the box's last pixel column.
  EXPECT_TRUE(IsDark(picture.Pixel(217, 80))) << "the border over the annotation";
  EXPECT_TRUE(IsDark(picture.Pixel(217, 50))) << "the border over the picture";
  EXPECT_EQ(picture.Pixel(225, 50), kReportPicture) << "the picture past the border";
}

// The second box's shadow covers about (18, 18) to (68, 48) and so overlaps the first box, which
// starts at (50, 35). If each object were painted together with its shadow in turn, the second
// shadow would darken the first box. The pixel (58, 44) lies in that overlap and must keep the
// first box's colour.
TEST_F(ChartFrameDrawing, AllShadowsOfARangeLieUnderItsAnnotationsAndPictures) {
  const CShadow shadow = DropShadow();
  // The second box's shadow falls on the first box's lower left.
  const CRect first(50, 35, 130, 80), second(10, 10, 60, 40);
  for (const bool pictures : {false, true}) {
    // Chart and canvas are new for each pass, so the pictures are judged without the annotations
    // of the pass before.
    FrameChart chart;
    CRect view(0, 0, kReportWidth, kReportHeight);
    gditest::Canvas canvas(kReportWidth, kReportHeight);
    if (pictures) {
      AddPicture(chart, first, &shadow);
      AddPicture(chart, second, &shadow);
      chart.DrawImages(&canvas.dc, &view, &view, -1, -1);
    } else {
      AddNote(chart, first, kReportPaper, &shadow);
      AddNote(chart, second, kReportPaper, &shadow);
      chart.DrawAnnotations(&canvas.dc, &view, &view, -1, -1);
    }
    const char* what = pictures ? "pictures" : "annotations";
    EXPECT_EQ(canvas.target->Pixel(58, 44), pictures ? kReportPicture : kReportPaper) << what << ": the first over the second's shadow";
    // The pixel (40, 44) is below the second box, which ends at y 40, and left of the first, which
    // starts at x 50, so only the shadow can darken it. The limit of 90 leaves room for the blur
    // above the shadow's own 60.
    EXPECT_LE(GetGValue(canvas.target->Pixel(40, 44)), 90) << what << ": the second's shadow beside the first";
    // The first box ends at x 130 and its shadow at 138, so x 134 lies between the two.
    EXPECT_LE(GetGValue(canvas.target->Pixel(134, 70)), 90) << what << ": the first one's own shadow";
  }
}

// The range takes in both of its ends and counts from 0. A first of -1 means from the start and a
// last of -1 means to the end, so {-1, 0} draws one object and {1, -1} draws the last two.
TEST_F(ChartFrameDrawing, ARangeDrawsItsAnnotationsAndPicturesAlone) {
  FrameChart chart;
  // The boxes stand 20 pixels apart and carry no shadows, so nothing drawn for one can colour the
  // middle of another. The pictures repeat the row 60 pixels lower, and one index serves both
  // lists.
  const CRect places[] = {CRect(10, 10, 50, 40), CRect(70, 10, 110, 40), CRect(130, 10, 170, 40)};
  for (const CRect& place : places) {
    AddNote(chart, place, kReportPaper);
    AddPicture(chart, CRect(place.left, place.top + 60, place.right, place.bottom + 60));
  }
  struct Case {
    long first, last;
    bool drawn[3];
  } cases[] = {
      {-1, -1, {true, true, true}}, {0, -1, {true, true, true}}, {1, -1, {false, true, true}},
      {-1, 0, {true, false, false}}, {2, 2, {false, false, true}}, {0, 1, {true, true, false}},
      {2, 1, {false, false, false}},  // first = last + 1: empty
      {1, 7, {false, true, true}},    // past the end: cut to the list
  };
  for (const Case& c : cases) {
    // Each case needs a white canvas, since an object left from the case before would look as if
    // it had been drawn by this range.
    gditest::Canvas canvas(kReportWidth, kReportHeight);
    CRect view(0, 0, kReportWidth, kReportHeight);
    chart.DrawAnnotations(&canvas.dc, &view, &view, c.first, c.last);
    chart.DrawImages(&canvas.dc, &view, &view, c.first, c.last);
    for (int i = 0; i < 3; ++i) {
      const CPoint middle = Middle(places[i]);
      EXPECT_EQ(canvas.target->Pixel(middle.x, middle.y), c.drawn[i] ? kReportPaper : kReportWhite)
          << "annotation " << i << " of " << c.first << ".." << c.last;
      EXPECT_EQ(canvas.target->Pixel(middle.x, middle.y + 60), c.drawn[i] ? kReportPicture : kReportWhite)
          << "picture " << i << " of " << c.first << ".." << c.last;
    }
  }
}

// The canvas stays blank through three kinds of call: lists with nothing in them, plain and faded,
// the background, grid and event layers, and DrawAll, which in this chart paints neither its
// layers nor the note.
TEST_F(ChartFrameDrawing, EmptyListsAndTheBaseLayersDrawNothing) {
  FrameChart chart;
  // The chart covers the whole canvas, so a layer that did paint something within it would leave
  // ink to find.
  chart.ChartRect() = Inches(0, 0, kReportWidth, kReportHeight);
  gditest::Canvas canvas(kReportWidth, kReportHeight);
  CRect view(0, 0, kReportWidth, kReportHeight);
  chart.DrawAnnotations(&canvas.dc, &view, &view, -1, -1);
  chart.DrawImages(&canvas.dc, &view, &view, -1, -1);
  chart.DrawAnnotations(0.5, &canvas.dc, &view, &view, -1, -1);
  chart.DrawImages(0.5, &canvas.dc, &view, &view, -1, -1);
  // The note is added only after the calls on the empty lists. From here on it is the bait: a base
  // layer or a DrawAll that reached the annotations would paint it.
  AddNote(chart, CRect(10, 10, 100, 100), kReportPaper);
  chart.DrawBackground(&canvas.dc, &view, &view);
  chart.DrawGrid(&canvas.dc, &view, &view);
  chart.DrawEvents(&canvas.dc, &view, &view, -1, -1);
  chart.DrawAll(&canvas.dc, &view, &view);
  chart.DrawAll(0.5, &canvas.dc, &view, &view);
  // The box around all ink has no width when no pixel was touched.
  const RECT ink = gditest::InkBox(*canvas.target);
  EXPECT_EQ(ink.right - ink.left, 0) << "nothing drawn";
}

TEST_F(ChartFrameDrawing, DrawAllPaintsTheBackgroundThenTheForeground) {
  // The two paint steps are replaced by ones that only note their turn, so the test sees the order
  // of the calls without any drawing. The same string also shows that each step ran once.
  struct Layers : FrameChart {
    void PaintBackground(CDC*, CRect*, CRect*) override { m_Order += "background "; }
    void PaintForeground(CDC*, CRect*, CRect*) override { m_Order += "foreground"; }
    std::string m_Order;
  } chart;
  gditest::Canvas canvas;
  CRect view(0, 0, 40, 40);
  chart.DrawAll(&canvas.dc, &view, &view);
  EXPECT_EQ(chart.m_Order, "background foreground");
}

// All three objects are drawn twice with the same fills and shadows, first shown and then hidden.
// The first pass proves that they would paint, so the white of the second can only come from
// Show(false).
TEST_F(ChartFrameDrawing, HiddenTitleFooterAndLegendAreNotDrawnNorTheirShadows) {
  FrameChart chart;
  const CShadow shadow = DropShadow();
  const CRect titlePlace(10, 10, 110, 40), footerPlace(10, 100, 110, 130), legendPlace(130, 10, 220, 60);
  Frame(chart.GetTitle(), titlePlace, Fill(CFillStyle::FILL_SOLID, kReportPaper));
  chart.GetTitle().SetShadow(&shadow);
  Frame(chart.GetFooter(), footerPlace, Fill(CFillStyle::FILL_SOLID, kReportPaper));
  chart.GetFooter().SetShadow(&shadow);
  // The legend keeps its fill and shadow on its frame node and is not an annotation, so the Frame
  // helper cannot set it up.
  CDeviceNode& frame = chart.Legend().GetFrame();
  frame.SetNodeType(NODE_RECTANGLE);
  const CFillStyle body = Fill(CFillStyle::FILL_SOLID, kReportPaper);
  frame.SetFill(&body);
  frame.SetShadow(&shadow);
  chart.Legend() = Inches(legendPlace.left, legendPlace.top, legendPlace.right, legendPlace.bottom);

  for (const bool shown : {true, false}) {
    chart.GetTitle().Show(shown);
    chart.GetFooter().Show(shown);
    chart.Legend().Show(shown);
    // The hidden pass needs its own canvas, or the objects of the shown pass would still be there.
    gditest::Canvas canvas(kReportWidth, kReportHeight);
    CRect view(0, 0, kReportWidth, kReportHeight);
    chart.DrawTitleAndFooters(&canvas.dc, &view, &view);
    for (const CRect& place : {titlePlace, footerPlace, legendPlace}) {
      const CPoint middle = Middle(place);
      EXPECT_EQ(canvas.target->Pixel(middle.x, middle.y), shown ? kReportPaper : kReportWhite) << shown;
      // Four pixels below the box is outside its fill and inside a shadow that reaches 8 pixels
      // down. A shadow still drawn for a hidden object would show here.
      const COLORREF beneath = canvas.target->Pixel(middle.x, place.bottom + 4);
      EXPECT_EQ(IsDark(beneath), shown) << "the shadow below, shown " << shown;
    }
  }
}

// The ink-weighted middle of the line crossing a row (across) or a column between from and to, pixels.
double InkMiddle(const gdi::ImageTarget& picture, bool across, int at, int from, int to) {
  double weight = 0, sum = 0;
  for (int i = from; i < to; ++i) {
    const COLORREF c = across ? picture.Pixel(i, at) : picture.Pixel(at, i);
    // Green alone serves as the measure, as the border is dark on white: white gives 0 and black
    // gives 255.
    const double ink = 255 - GetGValue(c);
    weight += ink;
    // The half moves the position to the middle of the pixel. A line filling column 190 gives
    // 190.5, and one shared equally by columns 190 and 191 gives 191.
    sum += ink * (i + 0.5);
  }
  // Without any ink there is nothing to divide by. The -1 is far from each expected place, so a
  // missing line fails the comparison.
  return weight > 0 ? sum / weight : -1;
}

TEST_F(ChartFrameDrawing, TheBorderLiesFurtherInAtTheRightOnAPrinterAndLessAtTheBottomOnScreen) {
  FrameChart chart;
  // The right and bottom edges at 192.4 and 144.2 pixels, so that every inset ends in another pixel: the
  // line is the last pixel column or row of its box, whose edges are cut to whole pixels.
  chart.ChartRect() = CTRect<double>(0, 0, 192.4 * kPixel, 144.2 * kPixel);
  // Screen and printed page go through the same rectangle and view, so a difference between them
  // comes from the device alone.
  auto draw = [&chart](CDC* dc) {
    CRect view(0, 0, 200, 160);
    chart.DrawBorder(dc, &view, &view);
  };
  gditest::Canvas screen(200, 160);
  draw(&screen.dc);
  EXPECT_LT(testing_support::DifferenceFromReference(*screen.target, "border_screen.png", "engine/chart_frame"), 0.01);
  const auto printed = testing_support::RasterOfPdf("chart_border", 200, 160, [&draw](CDC* dc) {
    // The flag has to be set before drawing, as it marks this device as a printer for the border.
    dc->m_bPrinting = TRUE;
    draw(dc);
  });
  // The cases below dereference the raster, so the test must stop here if the page could not be
  // made.
  ASSERT_TRUE(printed);

  // The expected pixel is the cut edge less one. On screen 191.07 is cut to 191 and gives column
  // 190, and 143.53 gives row 142; on the page 190.4 gives column 189 and 142.87 gives row 141. At
  // the left and top 1.33 is cut to 1, where the line starts.
  struct Case {
    const char* what;
    const gdi::ImageTarget& picture;
    int left, top, right, bottom;  // the line's pixel on each side
  } cases[] = {
      // 1 point (1.33 pixels) in at the left and top; at the right 1 point: 191.07, at the bottom half a
      // point: 143.53.
      {"screen", *screen.target, 1, 1, 190, 142},
      // At the right 1.5 points: 190.4; at the bottom 1 point: 142.87.
      {"printer", *printed, 1, 1, 189, 141},
  };
  for (const Case& c : cases) {
    // Row 80 and column 100 cross the sides away from the corners, and each stretch holds one
    // border line only. The tolerance of a quarter pixel is less than the one pixel between screen
    // and printer, so the two cannot be mistaken for each other.
    EXPECT_NEAR(InkMiddle(c.picture, true, 80, 0, 12), c.left + 0.5, 0.25) << c.what;
    EXPECT_NEAR(InkMiddle(c.picture, false, 100, 0, 12), c.top + 0.5, 0.25) << c.what;
    EXPECT_NEAR(InkMiddle(c.picture, true, 80, 180, 200), c.right + 0.5, 0.25) << c.what;
    EXPECT_NEAR(InkMiddle(c.picture, false, 100, 135, 155), c.bottom + 0.5, 0.25) << c.what;
  }
}

// Every colour list, style fill list, fill presence and picture level of the frame objects.
struct ReportLook {
  // The lists are filled in one fixed order of visits, so two looks of the same chart can be
  // compared entry by entry. They match only if no object was added or removed in between.
  std::vector<COLORREF> colours;
  std::vector<CFillStyle> fills;
  // Holds the fade levels of node fills and the picture levels of image styles mixed together, in
  // the order they were met.
  std::vector<int> levels;
  // One entry for each node visited, with or without a fill. A fill left behind on an object that
  // had none would show up here.
  std::vector<bool> filled;
};

// Works for nodes, texts and the legend alike, as each of them lists its colours through
// GetColors.
template <class Part>
void AddColours(const Part& part, ReportLook& look) {
  ARRAY<COLORREF> colours;
  part.GetColors(colours);
  for (int32_t i = 0; i < colours.Length(); ++i) look.colours.push_back(colours[i]);
}

void AddNode(const CDeviceNode& node, ReportLook& look) {
  AddColours(node, look);
  look.filled.push_back(node.GetFill() != nullptr);
  // Only a node with a fill has a level, so a fill that appears or goes also changes the length of
  // this list.
  if (node.GetFill()) look.levels.push_back(node.GetFill()->m_nFadeLevel);
}

void AddStyle(const CChartObject& object, ReportLook& look) {
  // GetStyle hands over a new style that the caller must free, hence the unique_ptr.
  const std::unique_ptr<CGBaseObjectStyle> style(object.GetStyle());
  ARRAY<CFillStyle> fills;
  style->GetFills(fills);
  for (int32_t i = 0; i < fills.Length(); ++i) look.fills.push_back(fills[i]);
  // FromStyle gives null for a style that is not a picture's, so the other objects add no level
  // here.
  if (const CGImageStyle* picture = CGImageStyle::FromStyle(style.get())) look.levels.push_back(picture->Get().m_PictureLevel);
}

void AddText(CGAnnotation& annotation, ReportLook& look) {
  AddNode(annotation.GetNode(), look);
  AddColours(annotation.GetText(), look);
  AddStyle(annotation, look);
}

// The legend is read in three parts, its own colours, its frame node and its style, because each
// holds something that the fade changes and must restore.
ReportLook ReportLookOf(FrameChart& chart) {
  ReportLook look;
  AddText(chart.GetTitle(), look);
  AddText(chart.GetFooter(), look);
  AddColours(chart.Legend(), look);
  AddNode(chart.Legend().GetFrame(), look);
  AddStyle(chart.Legend(), look);
  for (int32_t i = 0; i < chart.Annotations().Length(); ++i) AddText(chart.Annotations()[i], look);
  for (int32_t i = 0; i < chart.Images().Length(); ++i) {
    AddNode(chart.Images()[i].GetNode(), look);
    AddStyle(chart.Images()[i], look);
  }
  return look;
}

// A chart whose title, footer, legend, annotations and pictures carry outline, fill and text colours,
// picture fills, and one frameless annotation.
class FadedFrame : public ChartFrameDrawing {
 protected:
  void SetUp() override {
    ChartFrameDrawing::SetUp();
    // The chart is made after the library has started and dropped in TearDown before the library
    // stops, so it never outlives what it was built on.
    m_Chart = std::make_unique<FrameChart>();
    Frame(m_Chart->GetTitle(), CRect(10, 10, 110, 40), Fill(CFillStyle::FILL_SOLID, kReportPaper));
    // The footer has a picture fill, so its fade shows as a level, while the title with its solid
    // fill shows it as colours.
    Frame(m_Chart->GetFooter(), CRect(10, 120, 110, 150), PictureFill());
    CGLegend& legend = m_Chart->Legend();
    legend.GetFrame().SetNodeType(NODE_RECTANGLE);
    legend.GetFrame().SetFgColor(&kReportOutline);
    // A gradient has two colours, and both have to come back after the fade.
    const CFillStyle gradient = Fill(CFillStyle::FILL_GRADIENT, kReportPaper, kEvent);
    legend.GetFrame().SetFill(&gradient);
    legend.SetFontColor(&kReportInk);
    const CFillStyle cap = Fill(CFillStyle::FILL_SOLID, kEvent);
    legend.SetLeftCapBackground(&cap);
    legend = CTRect<double>(Inches(130, 10, 230, 50));
    // The order of adding matters, as the tests use the index: annotation 0 has solid paper, 1 a
    // picture fill, and 2 is the frameless one.
    AddNote(*m_Chart, CRect(10, 50, 60, 80), kReportPaper);
    CGAnnotation pictured(true, KcxTypes::KCX_CGAnnotation);
    Frame(pictured, CRect(70, 50, 120, 80), PictureFill());
    m_Chart->Annotations().Insert(pictured);
    CGAnnotation bare(true, KcxTypes::KCX_CGAnnotation);
    bare.GetNode().SetNodeType(NODE_RECTANGLE);  // a shape, yet nothing to paint it with
    bare.GetText().SetText(L"Note");
    bare = Inches(130, 60, 200, 90);
    // The shadow is there to be left out: it would appear if the fade gave this note something to
    // paint with.
    const CShadow shadow = DropShadow();
    bare.SetShadow(&shadow);
    m_Chart->Annotations().Insert(bare);
    AddPicture(*m_Chart, CRect(10, 90, 60, 115));
    AddPicture(*m_Chart, CRect(70, 90, 120, 115));
  }
  void TearDown() override {
    m_Chart.reset();
    ChartFrameDrawing::TearDown();
  }

  // Each faded form over the whole canvas.
  using FadedDraw = std::function<void(FrameChart&, double, CDC*, CRect*)>;
  // All three forms get one signature so that a test can loop over them. The picture form takes
  // the range 1..1, so it also covers a fade of part of a list, while the annotations go as a
  // whole.
  static std::vector<std::pair<const char*, FadedDraw>> FadedForms() {
    return {
        {"titles and footers", [](FrameChart& c, double f, CDC* dc, CRect* v) { c.DrawTitleAndFooters(f, dc, v, v); }},
        {"annotations", [](FrameChart& c, double f, CDC* dc, CRect* v) { c.DrawAnnotations(f, dc, v, v, -1, -1); }},
        {"pictures", [](FrameChart& c, double f, CDC* dc, CRect* v) { c.DrawImages(f, dc, v, v, 1, 1); }},
    };
  }

  std::unique_ptr<FrameChart> m_Chart;
};

TEST_F(FadedFrame, EveryColourFillAndPictureLevelIsPutBackAfterDrawingOrAFailure) {
  // Taken once and compared after all six runs, so a small change left by one run is still caught
  // in those that follow.
  const ReportLook before = ReportLookOf(*m_Chart);
  for (const auto& [what, draw] : FadedForms()) {
    for (const bool fails : {false, true}) {
      // The hook runs inside the plain layer, when the objects are already dimmed. Throwing there
      // checks that they are put back while the exception unwinds, and not just on the normal way
      // out.
      m_Chart->m_WhileDrawing = [fails] {
        if (fails) throw std::runtime_error("the device failed");
      };
      gditest::Canvas canvas(kReportWidth, kReportHeight);
      CRect view(0, 0, kReportWidth, kReportHeight);
      if (fails) {
        EXPECT_THROW(draw(*m_Chart, 0.5, &canvas.dc, &view), std::runtime_error) << what;
      } else {
        draw(*m_Chart, 0.5, &canvas.dc, &view);
      }
      const ReportLook after = ReportLookOf(*m_Chart);
      const std::string form = std::string(what) + (fails ? ", failing" : "");
      EXPECT_EQ(after.colours, before.colours) << form;
      EXPECT_TRUE(after.fills == before.fills) << form;
      EXPECT_EQ(after.levels, before.levels) << form;
      EXPECT_EQ(after.filled, before.filled) << form;
    }
  }
  // Annotation 2 started without a fill, so putting it back must not leave an empty or white one
  // on it.
  EXPECT_EQ(m_Chart->Annotations()[2].GetNode().GetFill(), nullptr);
  EXPECT_FALSE(m_Chart->Annotations()[2].IsBackVisible()) << "the frameless annotation stays frameless";
}

TEST_F(FadedFrame, WhileDrawingColoursAreBlendedTowardWhiteAndPicturesTakeTheFade) {
  // At a fade of 0.5 each channel goes half the way to 255 and is cut to a whole number: 0 gives
  // 127, 128 gives 191 and 160 gives 207. Pictures are not blended but take the level 255 * 0.5,
  // cut to 127.
  struct Case {
    double fade;
    COLORREF outline, ink;
    int level;
  } cases[] = {
      {0, kReportOutline, kReportInk, 0},
      {0.5, RGB(127, 127, 191), RGB(207, 127, 127), 127},
      {1, kReportWhite, kReportWhite, 255},
  };
  for (const Case& c : cases) {
    // The starting values match none of the expected ones, so a hook that never ran fails the
    // checks below.
    struct Seen {
      COLORREF titleOutline = 0, titleInk = 0, noteOutline = 0;
      int footerLevel = -1, noteLevel = -1, pictureLevel = -1;
      bool bareFilled = true;
    } seen;
    gditest::Canvas canvas(kReportWidth, kReportHeight);
    CRect view(0, 0, kReportWidth, kReportHeight);
    FrameChart& chart = *m_Chart;
    // The values are copied out during the drawing, because they are put back before
    // DrawTitleAndFooters returns.
    chart.m_WhileDrawing = [&chart, &seen] {
      seen.titleOutline = *chart.GetTitle().GetNode().GetFgColor();
      seen.titleInk = *chart.GetTitle().GetText().GetColor();
      seen.footerLevel = chart.GetFooter().GetFill()->m_nFadeLevel;
    };
    chart.DrawTitleAndFooters(c.fade, &canvas.dc, &view, &view);
    chart.m_WhileDrawing = [&chart, &seen] {
      seen.noteOutline = *chart.Annotations()[0].GetNode().GetFgColor();
      seen.noteLevel = chart.Annotations()[1].GetFill()->m_nFadeLevel;
      seen.bareFilled = chart.Annotations()[2].GetFill() != nullptr;
    };
    chart.DrawAnnotations(c.fade, &canvas.dc, &view, &view, -1, -1);
    // The hook refers to seen, which lives for one pass of the loop, so the next pass must set a
    // new hook before it draws again.
    chart.m_WhileDrawing = [&chart, &seen] { seen.pictureLevel = chart.Images()[1].GetNode().GetFill()->m_nFadeLevel; };
    chart.DrawImages(c.fade, &canvas.dc, &view, &view, -1, -1);
    EXPECT_EQ(seen.titleOutline, c.outline) << c.fade;
    EXPECT_EQ(seen.titleInk, c.ink) << c.fade;
    EXPECT_EQ(seen.noteOutline, c.outline) << c.fade;
    EXPECT_EQ(seen.footerLevel, c.level) << c.fade;
    EXPECT_EQ(seen.noteLevel, c.level) << c.fade;
    EXPECT_EQ(seen.pictureLevel, c.level) << c.fade;
    // Even at full fade a note without a fill must not be given one, as it would then paint a box
    // and cast its shadow.
    EXPECT_FALSE(seen.bareFilled) << c.fade;
  }
}

TEST_F(FadedFrame, TheFadedFramePaintsLighterAndTheFramelessNoteCastsNoShadow) {
  // With a text the reference picture also covers faded letters.
  m_Chart->GetTitle().GetText().SetText(L"Title");
  gditest::Canvas plain(kReportWidth, kReportHeight), faded(kReportWidth, kReportHeight);
  CRect view(0, 0, kReportWidth, kReportHeight);
  // The plain frame is drawn from the same objects as the faded one, which works in either order
  // because the fade puts the objects back.
  m_Chart->DrawTitleAndFooters(&plain.dc, &view, &view);
  m_Chart->DrawAnnotations(&plain.dc, &view, &view, -1, -1);
  m_Chart->DrawImages(&plain.dc, &view, &view, -1, -1);
  m_Chart->DrawTitleAndFooters(0.5, &faded.dc, &view, &view);
  m_Chart->DrawAnnotations(0.5, &faded.dc, &view, &view, -1, -1);
  m_Chart->DrawImages(0.5, &faded.dc, &view, &view, -1, -1);
  EXPECT_LT(testing_support::DifferenceFromReference(*faded.target, "faded_frame.png", "engine/chart_frame"), 0.01);

  // The points lie in the first picture, the note with a picture fill, the footer's picture and
  // the title's paper near its left edge, so both ways of fading are sampled.
  for (const CPoint at : {CPoint(35, 100), CPoint(95, 65), CPoint(20, 135), CPoint(12, 25)}) {
    const COLORREF before = plain.target->Pixel(at.x, at.y), after = faded.target->Pixel(at.x, at.y);
    EXPECT_NE(before, after) << at.x << "," << at.y;
    // Moving toward white can only raise a channel or leave it. Equality is allowed because the
    // paper's red is already 255; the check above makes sure that at least one channel moved.
    EXPECT_GE(GetRValue(after), GetRValue(before));
    EXPECT_GE(GetGValue(after), GetGValue(before));
    EXPECT_GE(GetBValue(after), GetBValue(before));
  }
  // Below and right of the frameless note, where a shadow would fall.
  EXPECT_EQ(faded.target->Pixel(204, 94), kReportWhite);
  // The note ends at (200, 90), and a shadow offset by 8 would reach (208, 98), beyond this point.
  // The plain drawing must leave it white too, so fading does not change which objects cast a
  // shadow.
  EXPECT_EQ(plain.target->Pixel(204, 94), kReportWhite);
}

}  // namespace
