// The toolbar pictures, the date controls' pictures, the dictionary marks and the text format buttons'
// pictures, drawn in 16 x 16 cells (11 x 11 for the lock) on magenta, the transparent colour; the disabled
// strips are the normal ones in light grey. The chart views' hover icon is a 24 x 24 PNG on magenta, and
// so is the start screen's card; the About box's banner and the presentation toolbar's pictures come from
// their own files. The six document-type pictures of linked files are 16 x 16 on magenta too.
#include "app/resources/program_pictures.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/resources/about_banner.h"
#include "app/resources/pixel_canvas.h"
#include "app/resources/presentation_pictures.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_units.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"

namespace yarnlog {

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255), kInk = RGB(40, 40, 40), kPaper = RGB(255, 255, 255),
                   kBlue = RGB(40, 90, 180), kGreen = RGB(30, 140, 60), kRed = RGB(190, 40, 40),
                   kYellow = RGB(230, 190, 70), kGrey = RGB(130, 130, 130), kLens = RGB(200, 225, 250);
constexpr int kCell = 16;

// A picture drawn into the cell whose left edge is x.
using Picture = std::function<void(PixelCanvas&, int x)>;

void Page(PixelCanvas& c, int x) {
  c.Fill(x + 3, 1, x + 13, 15, kPaper);
  c.Frame(x + 3, 1, x + 13, 15, kInk);
  c.Line(x + 10, 1, x + 12, 3, kInk);
}

void Magnifier(PixelCanvas& c, int x, int cx, int cy) {
  c.Disc(x + cx, cy, 4, kLens);
  c.Ring(x + cx, cy, 4, kInk);
  c.Line(x + cx + 3, cy + 3, x + cx + 6, cy + 6, kInk);
  c.Line(x + cx + 4, cy + 3, x + cx + 7, cy + 6, kInk);
}

void Arrow(PixelCanvas& c, int x, int fromX, int toX, int y, COLORREF colour) {
  c.Line(x + fromX, y, x + toX, y, colour);
  const int back = toX > fromX ? -3 : 3;
  c.Line(x + toX, y, x + toX + back, y - 3, colour);
  c.Line(x + toX, y, x + toX + back, y + 3, colour);
}

void Bars(PixelCanvas& c, int x, const int (&spans)[4][2]) {
  for (int i = 0; i < 4; ++i) c.Fill(x + spans[i][0], 2 + 3 * i, x + spans[i][1], 4 + 3 * i, i % 2 ? kGreen : kBlue);
  c.Line(x + 1, 14, x + 14, 14, kInk);
}

// The standard toolbar, by picture index; the unused indexes stay blank.
std::vector<Picture> StandardPictures() {
  std::vector<Picture> p(24);
  p[0] = [](PixelCanvas& c, int x) { Page(c, x); };
  p[1] = [](PixelCanvas& c, int x) {
    c.Fill(x + 1, 4, x + 14, 14, kYellow);
    c.Fill(x + 1, 3, x + 6, 4, kYellow);
    c.Frame(x + 1, 4, x + 14, 14, kInk);
  };
  p[2] = [](PixelCanvas& c, int x) {
    c.Fill(x + 2, 2, x + 14, 14, kBlue);
    c.Fill(x + 4, 2, x + 12, 7, kPaper);
    c.Fill(x + 5, 10, x + 11, 14, kGrey);
  };
  p[3] = [](PixelCanvas& c, int x) {
    Page(c, x);
    Magnifier(c, x, 7, 8);
  };
  p[4] = [](PixelCanvas& c, int x) {
    c.Fill(x + 4, 1, x + 12, 6, kPaper);
    c.Frame(x + 4, 1, x + 12, 6, kInk);
    c.Fill(x + 1, 6, x + 15, 12, kGrey);
    c.Fill(x + 4, 10, x + 12, 15, kPaper);
    c.Frame(x + 4, 10, x + 12, 15, kInk);
  };
  p[5] = [](PixelCanvas& c, int x) {
    Arrow(c, x, 13, 2, 6, kBlue);
    c.Line(x + 13, 6, x + 13, 12, kBlue);
  };
  p[6] = [](PixelCanvas& c, int x) {
    Arrow(c, x, 2, 13, 6, kBlue);
    c.Line(x + 2, 6, x + 2, 12, kBlue);
  };
  p[7] = [](PixelCanvas& c, int x) {
    c.Fill(x + 6, 2, x + 10, 14, kGreen);
    c.Fill(x + 2, 6, x + 14, 10, kGreen);
  };
  p[8] = [](PixelCanvas& c, int x) {
    for (int d = 0; d < 3; ++d) {
      c.Line(x + 2 + d, 2, x + 12 + d, 13, kRed);
      c.Line(x + 12 + d, 2, x + 2 + d, 13, kRed);
    }
  };
  p[9] = [](PixelCanvas& c, int x) { Magnifier(c, x, 6, 6); };
  p[10] = [](PixelCanvas& c, int x) {
    Magnifier(c, x, 6, 6);
    c.Line(x + 4, 6, x + 8, 6, kInk);
    c.Line(x + 6, 4, x + 6, 8, kInk);
  };
  p[11] = [](PixelCanvas& c, int x) {
    Magnifier(c, x, 6, 6);
    c.Line(x + 4, 6, x + 8, 6, kInk);
  };
  p[12] = [](PixelCanvas& c, int x) {
    Arrow(c, x, 7, 1, 8, kBlue);
    Arrow(c, x, 8, 14, 8, kBlue);
  };
  p[13] = [](PixelCanvas& c, int x) {
    Arrow(c, x, 1, 6, 8, kBlue);
    Arrow(c, x, 14, 9, 8, kBlue);
  };
  p[18] = [](PixelCanvas& c, int x) {
    c.Line(x + 3, 1, x + 3, 15, kInk);
    c.Fill(x + 4, 2, x + 13, 8, kRed);
  };
  p[19] = [](PixelCanvas& c, int x) { Bars(c, x, {{1, 8}, {4, 12}, {7, 14}, {2, 6}}); };
  p[20] = [](PixelCanvas& c, int x) { Bars(c, x, {{1, 5}, {4, 8}, {7, 11}, {10, 14}}); };
  p[21] = [](PixelCanvas& c, int x) {
    c.Fill(x + 1, 2, x + 15, 12, kInk);
    c.Fill(x + 2, 3, x + 14, 11, kLens);
    for (int i = 0; i < 4; ++i) c.Line(x + 6 + i, 4 + i, x + 6 + i, 10 - i, kGreen);
    c.Line(x + 8, 12, x + 8, 14, kInk);
    c.Line(x + 5, 14, x + 11, 14, kInk);
  };
  p[23] = [](PixelCanvas& c, int x) {
    Page(c, x);
    Arrow(c, x, 5, 14, 9, kGreen);
  };
  return p;
}

// The status toolbar: event entry, chronology, chart, presentation, date range.
std::vector<Picture> StatusPictures() {
  std::vector<Picture> p(5);
  p[0] = [](PixelCanvas& c, int x) {
    c.Fill(x + 1, 2, x + 15, 14, kPaper);
    c.Frame(x + 1, 2, x + 15, 14, kInk);
    for (int y = 5; y < 14; y += 3) c.Line(x + 1, y, x + 14, y, kGrey);
    c.Line(x + 6, 2, x + 6, 13, kGrey);
  };
  p[1] = [](PixelCanvas& c, int x) {
    Page(c, x);
    for (int y = 4; y < 14; y += 3) c.Line(x + 5, y, x + 10, y, kBlue);
  };
  p[2] = [](PixelCanvas& c, int x) { Bars(c, x, {{1, 8}, {4, 12}, {7, 14}, {2, 6}}); };
  p[3] = [](PixelCanvas& c, int x) {
    c.Fill(x + 1, 2, x + 15, 12, kInk);
    c.Fill(x + 2, 3, x + 14, 11, kLens);
    for (int i = 0; i < 4; ++i) c.Line(x + 6 + i, 4 + i, x + 6 + i, 10 - i, kGreen);
  };
  p[4] = [](PixelCanvas& c, int x) {
    c.Fill(x + 1, 3, x + 15, 15, kPaper);
    c.Fill(x + 1, 3, x + 15, 6, kRed);
    c.Frame(x + 1, 3, x + 15, 15, kInk);
    Arrow(c, x, 4, 12, 10, kBlue);
  };
  return p;
}

PixelCanvas Strip(const std::vector<Picture>& pictures) {
  PixelCanvas c(kCell * static_cast<int>(pictures.size()), kCell, kMagenta);
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (pictures[i]) pictures[i](c, kCell * static_cast<int>(i));
  }
  return c;
}

// The same pictures without colour, in the light greys of a disabled button.
PixelCanvas Greyed(PixelCanvas c) {
  c.Map([](COLORREF colour) {
    if (colour == kMagenta) return colour;
    const int level = 150 + (GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) / 9;
    return RGB(level, level, level);
  });
  return c;
}

PixelCanvas Lock() {
  PixelCanvas c(11, 11, kMagenta);
  c.Ring(5, 4, 3, kInk);
  c.Fill(1, 5, 10, 11, kYellow);
  c.Frame(1, 5, 10, 11, kInk);
  c.Fill(5, 7, 6, 9, kInk);
  return c;
}

enum class Look { kNormal, kHot, kPressed };

// The date edit's button: a calendar page with a red heading, two rings and its days as dots. The hot
// one is lighter; the pressed one sits a pixel lower and to the right, darker.
PixelCanvas CalendarButton(Look look) {
  const int d = look == Look::kPressed ? 1 : 0;
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(1 + d, 2 + d, 15 + d, 15 + d, kPaper);
  c.Fill(1 + d, 2 + d, 15 + d, 6 + d, kRed);
  c.Frame(1 + d, 2 + d, 15 + d, 15 + d, kInk);
  c.Line(4 + d, 1 + d, 4 + d, 3 + d, kInk);
  c.Line(11 + d, 1 + d, 11 + d, 3 + d, kInk);
  for (int y = 7; y < 14; y += 2)
    for (int x = 3; x < 14; x += 2) c.Plot(x + d, y + d, kBlue);
  if (look == Look::kNormal) return c;
  const int shift = look == Look::kHot ? 60 : -40;
  c.Map([shift](COLORREF colour) {
    if (colour == kMagenta) return colour;
    auto part = [shift](int v) { return std::clamp(v + shift, 0, 254); };
    return RGB(part(GetRValue(colour)), part(GetGValue(colour)), part(GetBValue(colour)));
  });
  return c;
}

// A dictionary of the Spelling page's list: a book, ticked in green while in use.
PixelCanvas Dictionary(bool inUse) {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(3, 2, 12, 14, inUse ? kBlue : kGrey);
  c.Frame(3, 2, 12, 14, kInk);
  c.Fill(5, 4, 10, 6, kPaper);
  if (!inUse) return c;
  c.Line(7, 10, 9, 12, kGreen);
  c.Line(7, 11, 9, 13, kGreen);
  c.Line(9, 12, 14, 7, kGreen);
  c.Line(9, 13, 14, 8, kGreen);
  return c;
}

// A bold "B": a two-pixel stem and two bowls.
PixelCanvas Bold() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(4, 2, 6, 14, kInk);
  c.Fill(6, 2, 10, 4, kInk);
  c.Fill(6, 7, 10, 9, kInk);
  c.Fill(6, 12, 11, 14, kInk);
  c.Fill(10, 3, 12, 7, kInk);
  c.Fill(11, 8, 13, 13, kInk);
  return c;
}

// An italic "I": a slanted stem between a top bar set to the right and a bottom bar set to the left.
PixelCanvas Italic() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(7, 2, 13, 3, kInk);
  c.Line(9, 3, 6, 12, kInk);
  c.Line(10, 3, 7, 12, kInk);
  c.Fill(3, 13, 9, 14, kInk);
  return c;
}

enum class Align { kLeft, kCentre, kRight };

// Four lines of text, long and short in turn, set to one side or centred.
PixelCanvas Alignment(Align align) {
  PixelCanvas c(kCell, kCell, kMagenta);
  for (int i = 0; i < 4; ++i) {
    const int length = i % 2 ? 8 : 14, spare = 14 - length;
    const int left = 1 + (align == Align::kLeft ? 0 : align == Align::kRight ? spare : spare / 2);
    c.Fill(left, 3 + 3 * i, left + length, 4 + 3 * i, kInk);
  }
  return c;
}

// A paper clip: an outer loop open at its top right and an inner one open at its top.
PixelCanvas PaperClip() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Line(5, 1, 9, 1, kInk);
  c.Plot(10, 2, kInk);
  c.Line(11, 3, 11, 13, kInk);
  c.Line(10, 14, 5, 14, kInk);
  c.Line(4, 13, 4, 2, kInk);
  c.Line(7, 4, 7, 11, kInk);
  c.Plot(8, 12, kInk);
  c.Line(9, 11, 9, 5, kInk);
  return c;
}

// Two arrows circling clockwise: the upper one comes down the right side, the lower one up the left.
PixelCanvas Recurrence() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Ring(8, 8, 5, kBlue);
  // The gaps where each arrow ends, then the heads pointing on round the circle.
  c.Fill(11, 6, 15, 10, kMagenta);
  c.Fill(1, 6, 5, 10, kMagenta);
  for (int i = 0; i < 3; ++i) {
    c.Fill(11 + i, 6 + i, 16 - i, 7 + i, kBlue);
    c.Fill(1 + i, 10 - i, 6 - i, 11 - i, kBlue);
  }
  return c;
}

// An information mark: a white "i" on a blue disc.
PixelCanvas HoverIcon() {
  PixelCanvas c(24, 24, kMagenta);
  c.Disc(11, 11, 10, kBlue);
  c.Fill(10, 5, 13, 8, kPaper);
  c.Fill(10, 10, 13, 18, kPaper);
  return c;
}

// The start screen's card at the pixel size of its dialog (245 x 190 units of its 9-point font): a dark
// blue card with rounded corners on magenta and a lighter band across its top.
PixelCanvas StartScreenCard() {
  const DialogBaseUnits units = BaseUnitsOfFont(9);
  const int width = DialogUnitsToPixelsX(245, units), height = DialogUnitsToPixelsY(190, units);
  constexpr COLORREF kCard = RGB(28, 74, 128), kBand = RGB(62, 124, 186);
  constexpr int kCorner = 18;
  PixelCanvas c(width, height, kMagenta);
  auto roundedRow = [&](int top, int bottom, COLORREF colour) {
    c.Fill(kCorner, top, width - kCorner, bottom, colour);
    c.Fill(0, std::max(top, kCorner), width, std::min(bottom, height - kCorner), colour);
  };
  roundedRow(0, height, kCard);
  for (int cx : {kCorner, width - 1 - kCorner})
    for (int cy : {kCorner, height - 1 - kCorner}) c.Disc(cx, cy, kCorner, kCard);
  const int bandTop = height / 10, bandBottom = height / 10 + height / 6;
  c.Fill(0, bandTop, width, bandBottom, kBand);
  return c;
}

// The document types of linked files: a page of text, a framed landscape, a note, an envelope, a strip
// of film and a globe.
PixelCanvas DocumentPicture() {
  PixelCanvas c(kCell, kCell, kMagenta);
  Page(c, 0);
  for (int y = 5; y <= 11; y += 3) c.Line(5, y, 10, y, kGrey);
  return c;
}

PixelCanvas ImagePicture() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(1, 3, 15, 13, kLens);
  c.Frame(1, 3, 15, 13, kInk);
  c.Disc(11, 6, 1, kYellow);
  for (int i = 0; i < 5; ++i) c.Line(2 + i, 11 - i, 11 - i, 11 - i, kGreen);
  return c;
}

PixelCanvas SoundPicture() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Disc(5, 12, 2, kInk);
  c.Line(7, 2, 7, 12, kInk);
  c.Line(7, 2, 12, 4, kInk);
  c.Line(7, 3, 12, 5, kInk);
  return c;
}

PixelCanvas EmailPicture() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(1, 3, 15, 13, kPaper);
  c.Frame(1, 3, 15, 13, kInk);
  c.Line(1, 3, 8, 9, kInk);
  c.Line(14, 3, 8, 9, kInk);
  return c;
}

PixelCanvas VideoPicture() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Fill(2, 1, 14, 15, kInk);
  for (int y = 2; y < 15; y += 3) {
    c.Fill(3, y, 4, y + 1, kPaper);
    c.Fill(12, y, 13, y + 1, kPaper);
  }
  c.Fill(5, 3, 11, 7, kBlue);
  c.Fill(5, 9, 11, 13, kBlue);
  return c;
}

PixelCanvas UrlPicture() {
  PixelCanvas c(kCell, kCell, kMagenta);
  c.Disc(8, 8, 6, kLens);
  c.Ring(8, 8, 6, kBlue);
  c.Line(2, 8, 14, 8, kBlue);
  c.Line(8, 2, 8, 14, kBlue);
  c.Ring(8, 8, 3, kBlue);
  return c;
}

const res::ResourceTable& ProgramPictureTable() {
  static const res::ResourceTable table = [] {
    res::ResourceTable t;
    const PixelCanvas standard = Strip(StandardPictures()), status = Strip(StatusPictures());
    t.Add(RT_BITMAP, UINT{IDB_STD_TOOLBAR}, standard.PackDib());
    t.Add(RT_BITMAP, UINT{IDB_STD_TOOLBAR_HOT}, standard.PackDib());
    t.Add(RT_BITMAP, UINT{IDB_STD_TOOLBAR_DISABLED}, Greyed(standard).PackDib());
    t.Add(RT_BITMAP, UINT{IDB_STATUS_TOOLBAR}, status.PackDib());
    t.Add(RT_BITMAP, UINT{IDB_STATUS_TOOLBAR_HOT}, status.PackDib());
    t.Add(RT_BITMAP, UINT{IDB_STATUS_TOOLBAR_DISABLED}, Greyed(status).PackDib());
    t.Add(RT_RCDATA, UINT{IDR_DATE_LOCK}, Lock().PackPng());
    t.Add(RT_RCDATA, UINT{IDR_DATE_BUTTON}, CalendarButton(Look::kNormal).PackPng());
    t.Add(RT_RCDATA, UINT{IDR_DATE_BUTTON_HOT}, CalendarButton(Look::kHot).PackPng());
    t.Add(RT_RCDATA, UINT{IDR_DATE_BUTTON_PRESSED}, CalendarButton(Look::kPressed).PackPng());
    t.Add(RT_BITMAP, UINT{IDB_DICTIONARY_IN_USE}, Dictionary(true).PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DICTIONARY_NOT_IN_USE}, Dictionary(false).PackDib());
    t.Add(RT_RCDATA, UINT{IDR_HOVER_ICON}, HoverIcon().PackPng());
    t.Add(RT_RCDATA, UINT{IDR_START_SCREEN_CARD}, StartScreenCard().PackPng());
    t.Add(RT_RCDATA, UINT{IDR_ABOUT_BANNER}, AboutBanner().PackPng());
    t.Add(RT_BITMAP, UINT{IDB_FORMAT_BOLD}, Bold().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_FORMAT_ITALIC}, Italic().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_ALIGN_LEFT}, Alignment(Align::kLeft).PackDib());
    t.Add(RT_BITMAP, UINT{IDB_ALIGN_CENTRE}, Alignment(Align::kCentre).PackDib());
    t.Add(RT_BITMAP, UINT{IDB_ALIGN_RIGHT}, Alignment(Align::kRight).PackDib());
    t.Add(RT_BITMAP, UINT{IDB_GRID_ATTACHMENT}, PaperClip().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_GRID_RECURRENCE}, Recurrence().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DOCTYPE_DOCUMENT}, DocumentPicture().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DOCTYPE_IMAGE}, ImagePicture().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DOCTYPE_SOUND}, SoundPicture().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DOCTYPE_EMAIL}, EmailPicture().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DOCTYPE_VIDEO}, VideoPicture().PackDib());
    t.Add(RT_BITMAP, UINT{IDB_DOCTYPE_URL}, UrlPicture().PackDib());
    AddPresentationPictures(t);
    return t;
  }();
  return table;
}

}  // namespace

void RegisterProgramPictures() { res::RegisterResources(AfxGetInstanceHandle(), &ProgramPictureTable()); }

}  // namespace yarnlog
