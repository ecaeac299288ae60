// CGFlagEvent: one event record drawn as a flag on a flag chart: a head cell above a body cell, the
// attachment icons at the foot of the body, the event icon beside the body text, and the connector from
// the body to the time axis.
#pragma once

#include <cstdint>

#include "core/devices/connector.h"
#include "core/engine/graphic_event.h"
#include "core/engine/graphic_event_flag_cell.h"
#include "core/events/event_property_names.h"
#include "core/foundations/array.h"
#include "core/foundations/big_date_time.h"
#include "core/styles/pools.h"
#include "core/styles/shadow_bags.h"

class CDC;

// All geometry is in inches. The flag shape (from the properties) gives the two boxes' kinds, whether
// the head narrows to its text (fit head) and whether the body lies inside the head (body in head).
// Record (type 30): head cell, body cell, head caption and body caption (i32 each, -1 for none), the
// connector's record, the attachment list's record, then the shadow and shape (the bag's record).
class CGFlagEvent : public CGBaseEvent, public CGFlagEventProperties {
 public:
  static constexpr double kDefaultSize = 1.625;  // a flag laid out without a size is this square
  static constexpr double kMinSize = 0.2;        // no flag is sized narrower or lower
  static constexpr double kIconGap = 0.1;        // between the event icon and the body text
  // The head's text is wrapped again until its line count settles, but never more often than this: a
  // head whose text area changes with its height need not settle. A real head settles within a few.
  static constexpr int kMaxWrapPasses = 280;

  explicit CGFlagEvent(cEVENT* parent = nullptr);
  CGFlagEvent(const CGFlagEvent& other);
  CGFlagEvent& operator=(const CGFlagEvent& other);
  // The shadow and the shape only.
  CGFlagEvent& operator=(const CGFlagEventProperties& properties);
  ~CGFlagEvent() override;

  // A flag-event style, or a bar-event style laid over this flag's own look; any other changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
  operator CTRect<double>() const override { return GetBoundingRect(); }
  // Cells, icon row and icon; the connector is the chart's to build again.
  void Offset(const double& dx, const double& dy) override;
  // Back to a new flag: no parent, look, shape, captions or connector.
  void Clear() override;
  bool IsVisible() const override;
  void Show(bool shown) override;
  bool CanAutoArrange() const override;
  void SetAutoArrange(bool autoArrange) override;
  // Takes the icon file from the icon's fill when no file is named; a file that cannot be read, or a
  // hidden icon, leaves the icon hidden and collapsed to its top-left corner.
  void LoadEventIcon() override;
  void SetHeadFill(const CFillStyle* fill) override;
  const CFillStyle* GetHeadFill() const override;
  // Head and body captions joined; the one that is set; 0 for none.
  LONG GetCaption() const override;
  // Null leaves the caption unset.
  virtual void SetHeadCaption(const KcxTypes::CAPTION_PARTS* parts);
  virtual const LONG* GetHeadCaption() const;
  virtual void SetBodyCaption(const KcxTypes::CAPTION_PARTS* parts);
  virtual const LONG* GetBodyCaption() const;
  // Keeps the flag at least kMinSize wide and high under a drag; true.
  virtual bool PreProcessDeltaSize(CTPoint<double>& delta);
  // Also gives the two boxes the shape's kinds.
  void SetShape(const CFlagEventShape* shape) override;

  CGFlagCell& Head() { return m_Head; }
  const CGFlagCell& Head() const { return m_Head; }
  CGFlagCell& Body() { return m_Body; }
  const CGFlagCell& Body() const { return m_Body; }
  CConnector& GetConnector() { return m_Connector; }
  const CConnector& GetConnector() const { return m_Connector; }

  // The earliest instant of the start and the latest of the end.
  void GetDateRange(tagBIGDATETIME& start, tagBIGDATETIME& end) const;
  // The visible cells and the icon row when it shows an icon; the event icon is not counted.
  CTRect<double> GetBoundingRect() const;
  // Body, icon row and icon.
  void OffsetBody(const CTPoint<double>& by);
  // Boxes, text rectangles and the icon row become (0, 0, 0, 0).
  void ClearLayout();
  // The body's text area, less the event icon and its gap when the icon shows.
  CTRect<double> GetInnerBodyTextArea() const;
  // The head's text area, ending above the body less the head's bottom padding.
  CTRect<double> GetInnerHeadTextArea() const;

  // Layout; dc measures the texts.
  void SetInitialLayout(CDC* dc, const CTSize<double>& size);
  // Laid out afresh at rect's size and corner, or kDefaultSize square where it lies without rect.
  void Reshape(CDC* dc, const CTRect<double>* rect);
  void ResizeToText(CDC* dc, const CTRect<double>* rect);
  void ResizeHeadToText(CDC* dc);
  void ResizeBodyToText(CDC* dc);
  // The event icon beside the body text, the body grown to hold it.
  void ResetIconPos();
  // A format page sizing the flag to rect.
  void ReformatLayout(CDC* dc, const CTRect<double>& rect);
  void ResetLayout(CDC* dc, CTRect<double> rect);
  void WrapTextToFlag(CDC* dc);

  // Areas in inches as for the cells.
  void DrawCells(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible);
  // A shadow of fixed settings; the chart draws the shadow of the properties instead.
  void DrawShadow(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible) const;

  // Head node and text colours, body node and text colours, then the connector's.
  void GetColors(ARRAY<unsigned long>& colors) const;
  int SetColors(const ARRAY<unsigned long>& colors, int index);
  bool IsAnyDirty() const;

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGFlagEvent"; }

 protected:
  void PlaceBodyInHead();

 private:
  bool HasVisibleIcons() const { return GetDocList().IsAnyVisible(); }
  bool FitHead() const;
  bool BodyInHead() const;
  double OnePixel() const;
  // Word-wraps the text in area, which becomes its box; answers the line count.
  static int Wrap(CDC* dc, CDeviceText& text, const CTRect<double>& area);
  // The body text rectangle centred vertically in area, keeping its height and its sides.
  void CentreBodyText(const CTRect<double>& area);

  CGFlagCell m_Head;
  CGFlagCell m_Body;
  CConnector m_Connector;
  CLongID m_HeadCaption;
  CLongID m_BodyCaption;
};
