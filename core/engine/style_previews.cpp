// The previews of the annotation, title, footer, bar-event, flag-event, legend, picture and background
// styles.
#include <algorithm>

#include "core/devices/preview_cell.h"
#include "core/engine/annotation.h"
#include "core/engine/background.h"
#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/legend_item.h"
#include "core/engine/placed_image.h"
#include "core/engine/time_line_event.h"
#include "core/styles/object_styles.h"
#include "core/styles/shadow.h"
#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"

namespace {

constexpr double kPictureInset = 1.0 / 14;  // inches kept free inside the picture sample's cell
constexpr int32_t kTopCentre = 17;          // DIRECTION bits: top, centred across

// The text shows its font's size, drawn at 10 points; sample keeps the font while the text uses it.
void TakeSampleText(CDeviceText& text, LOGFONTW& sample) {
  // The caption is built and set even for a text without a font; only the swap to the sample font
  // is skipped then. Because the text is given the address of sample, the caller must declare
  // sample so that it lives until the last draw.
  const LOGFONTW* font = text.GetFont();
  const CString caption = BuildSampleText(font, sample);
  if (font) text.SetFont(&sample);
  text.SetText(caption);
}

// Annotations, titles and footers: the wrapped sample text in the framed inset cell.
void DrawAnnotationSample(CGAnnotation& note, const CGBaseObjectStyle* style, CDC* dc, const CRect& area,
                          const CRect& clip) {
  PreviewCell cell(dc, area, clip);
  // The style goes on before TakeSampleText, which reads whatever font the text has at that
  // moment; in the other order the sample would not be built from the style's font.
  note.SetStyle(style);
  LOGFONTW sample{};
  TakeSampleText(note.GetText(), sample);
  note = cell.Inset();
  // Wrapping needs the sample font, the caption and the cell's width, so it follows all three, and
  // it comes before the move to the corner is worked out from the note.
  note.WrapText(dc);
  const CShadow& shadow = cell.TakeShadow(note.GetShadow());
  const CTPoint<double> move = cell.ToCorner(note);
  note.Offset(move.x, move.y);
  // The shadow is drawn first so that the note covers it where they overlap.
  shadow.Draw(dc, note, cell.Clip(), cell.Clip());
  CRect shown = clip;
  note.Draw(dc, &shown, &shown);
}

}  // namespace

// The annotation, title and footer previews differ only in the object they build. Each hands a
// temporary object to DrawAnnotationSample, which treats it as a CGAnnotation, so a change there
// alters all three.
void CGAnnotationStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  CGAnnotation note(true, KcxTypes::KCX_CGAnnotation);
  DrawAnnotationSample(note, this, dc, box, clip);
}

void CGTitleStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  CGTitle title;
  DrawAnnotationSample(title, this, dc, box, clip);
}

void CGFooterStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  CGFooter footer;
  DrawAnnotationSample(footer, this, dc, box, clip);
}

// The box fitted to the wrapped caption, then the caption alone half the cell lower.
void CGEventStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  PreviewCell cell(dc, box, clip);
  CGEVENT event;
  event.SetStyle(this);
  LOGFONTW sample{};
  CDeviceText& text = event.GetText();
  CDeviceNode& node = event.GetNode();
  TakeSampleText(text, sample);

  node = cell.Inset();
  // This is a copy, so it keeps the full inner width and top of the cell while the node's bottom
  // is changed below.
  const CTRect<double> room = node.GetInnerTextArea();
  text.PrepareRect(dc, &room, 0);
  text.Align(node, kTopCentre);
  const CTRect<double> padding = node.GetInnerTextPadding();
  text.left = room.left;
  text.right = room.right;
  text.top += padding.top;
  // Only the bottom edge is fitted; the left, right and top stay those of the inset. A caption
  // ending at 0.50 with a bottom padding of 0.05 gives a node ending at 0.55.
  node.bottom = text.bottom + padding.bottom;

  const CShadow& shadow = cell.TakeShadow(event.GetShadow());
  const CTPoint<double> move = cell.ToCorner(node);
  // Node and caption are separate rectangles, so both take the same move; shifting only one would
  // pull the caption out of its box.
  node.OffsetRect(move.x, move.y);
  text.OffsetRect(move.x, move.y);
  shadow.Draw(dc, event, cell.Clip(), cell.Clip());
  CRect origin = box;
  event.DrawAll(&origin, dc);

  // Without fill and line style the second DrawAll leaves the caption to be seen by itself. The
  // shadow is not drawn again, and this must come after the first DrawAll, which still needs both.
  node.SetFill(nullptr);
  node.SetFgStyle(nullptr);
  const double lower = cell.Inset().Height() / 2;
  node.OffsetRect(0, lower);
  text.OffsetRect(0, lower);
  event.DrawAll(&origin, dc);
}

// The flag laid out in the inset cell, its head and body texts each showing its own size.
void CGFlagEventStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  PreviewCell cell(dc, box, clip);
  CGFlagEvent flag;
  flag.SetStyle(this);
  // Head and body can have different fonts, so each needs its own sample, and both must outlive
  // DrawCells.
  LOGFONTW headSample{}, bodySample{};
  TakeSampleText(flag.Head().m_Text, headSample);
  TakeSampleText(flag.Body().m_Text, bodySample);

  const CTRect<double>& inset = cell.Inset();
  flag.Head().m_Node = inset;
  flag.Body().m_Node = inset;
  flag.Reshape(dc, &inset);
  const CTRect<double>& head = flag.Head().m_Node;
  const CTRect<double>& body = flag.Body().m_Node;
  // Brings the upper left corner of head and body together to (0, 0). With head.left 0.2 and
  // body.left 0.1 the flag moves by -0.1, leaving them at 0.1 and 0. Both minimums are worked out
  // before Offset changes the rectangles that head and body refer to.
  flag.Offset(-std::min(head.left, body.left), -std::min(head.top, body.top));
  const CShadow& shadow = cell.TakeShadow(flag.GetShadow());
  // The flag already starts at (0, 0), so the corner itself is the distance to move.
  const CTPoint<double> corner = cell.Corner();
  flag.Offset(corner.x, corner.y);
  shadow.Draw(dc, flag, cell.Clip(), cell.Clip());
  flag.DrawCells(dc, cell.Clip(), cell.Clip());
}

// One entry, a grey gradient swatch captioned with the cap font's sample text.
void CGLegendStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  PreviewCell cell(dc, box, clip);
  CGLegend legend;
  legend.SetStyle(this);
  LOGFONTW sample{};
  const LOGFONTW* font = legend.GetLeftCapFont();
  const CString caption = BuildSampleText(font, sample);
  if (font) legend.SetLeftCapFont(&sample);
  CGLegendItem item;
  // Read back from the legend after the sample font was set, so the entry and the legend's own
  // caption look alike.
  item.SetFont(legend.GetLeftCapFont());
  item.SetText(caption);
  CFillStyle swatch;
  swatch.m_nKind = CFillStyle::FILL_GRADIENT;
  // The three bytes of each colour are equal, 200 here and 100 below, so both are grey in
  // whichever order the channels are read.
  swatch.m_Color1 = 0xC8C8C8;
  swatch.m_Color2 = 0x646464;
  swatch.m_Direction = static_cast<DIRECTION>(4);
  item.AddSwatch(&swatch);
  legend.InsertItem(item, -1);

  legend = cell.Inset();
  legend.SetLeftCapText(L"Legend:");
  legend.ShuffleItems();
  const double width = legend.Width();
  // The size is known only after ShuffleItems. A width of 1.5 and a calculated height of 0.4 give
  // (0, 0, 1.5, 0.4), which is then moved to the corner.
  legend = CTRect<double>(0, 0, width, legend.GetCalculatedHeight());
  const CShadow& shadow = cell.TakeShadow(legend.GetFrame().GetShadow());
  const CTPoint<double> move = cell.ToCorner(legend);
  legend.Offset(move.x, move.y);
  shadow.Draw(dc, legend, cell.Clip(), cell.Clip());
  legend.Draw(dc, cell.Clip(), cell.Clip());
}

// Whatever picture the style names, the sample shows the one installed beside the program.
void CGImageStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  PreviewCell cell(dc, box, clip, kPictureInset);
  CGImage image;
  image.SetStyle(this);
  CDeviceNode& node = image.GetNode();
  CFillStyle fill;
  // Starting from a copy of the style's own fill keeps its other settings; only kind, tiling and
  // path are replaced.
  if (const CFillStyle* own = node.GetFill()) fill = *own;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_TileMode = TILE_NONE;
  fill.m_Picture.m_Path = CString(text::FromUtf8(proc::BesideProgram("SampleImg.jpg")));
  node.SetFill(&fill, true);
  // With no fill on the node there is no picture to show, so the cell stays without even a shadow.
  if (!node.GetFill()) return;

  CTRect<double> place = cell.Inset();
  place.OffsetRect(-place.left, -place.top);
  const CShadow& shadow = cell.TakeShadow(node.GetShadow());
  place.OffsetRect(cell.ToCorner(place));
  // The image and its node each hold a rectangle; the shadow is drawn from the node's, so both
  // must agree.
  image = place;
  node = place;
  shadow.Draw(dc, node, cell.Clip(), cell.Clip(), 0);
  CRect shown = clip;
  image.Draw(dc, &shown, &shown);
}

void CGBackgroundStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  PreviewCell cell(dc, box, clip, 0);
  CGBackground background;
  background.SetStyle(this);
  background.Draw(dc, cell.Area(), cell.Clip(), cell.Clip());
}
