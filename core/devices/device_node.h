// CDeviceNode: the box drawn behind a chart object: its shape, outline, fill and bevel, where text may
// go inside it, and how it sizes itself to a width or a height.
#pragma once

#include <cstdint>
#include <memory>

#include "core/devices/device_image.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/geometry.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/device_types.h"
#include "core/styles/image_path.h"
#include "core/styles/node_properties.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/win/rect.h"

class CDC;

// The box is kept in inches; shapes are built in pixels. A node without a shape (or sized to a dot)
// draws no outline and is left a rectangle (type 3) afterwards; a dot stays shapeless while it stays a
// dot. A foreground picture that cannot be loaded is shown as the picture device's crossed box each
// time, its settings kept. The shadow is the owner's to paint (CShadow::Draw). Pictures load lazily while drawing; a fill picture
// that failed to load is not tried again until SetFill.
// Undo record (the type given at construction): u32 reserved value, the left and right triangle sizes
// (four f64), dot override and reserved flag (a byte each), the look's stream record, the box's
// journal data, the fill picture's own record, has-foreground-picture (byte), foreground position and
// text position (u32 each), watermark (byte), the foreground file as a journal string, its offset and
// length (u32 each).
class CDeviceNode : public BINDING_OBJ, public CDeviceNodePropertiesEx, public cKCXobject {
 public:
  explicit CDeviceNode(KcxTypes::KCX_CLASS_TYPES type);
  CDeviceNode(const CDeviceNode& other, KcxTypes::KCX_CLASS_TYPES type);
  CDeviceNode(const CDeviceNode& other) : CDeviceNode(other, static_cast<KcxTypes::KCX_CLASS_TYPES>(other.getType())) {}
  ~CDeviceNode() override = default;

  // Everything of the node: look, box, journal state and its own settings.
  CDeviceNode& operator=(const CDeviceNode& other);
  CDeviceNode& operator=(const CTRect<double>& box);
  CDeviceNode& operator=(const BINDING_OBJ& binding);
  CDeviceNode& operator=(const CDeviceNodeProperties& look);
  CDeviceNode& operator=(const CDeviceNodePropertiesEx& look);

  // Box to zero; reserved values, triangles, dot override and has-foreground-picture cleared; colour,
  // pen, shape, fill and shadow released. Positions, the watermark flag and the file stay.
  void Clear();

  // Forgets an earlier failure of the fill picture, sets the fill and, with reload, loads its picture
  // at once (a failure is remembered, never thrown).
  void SetFill(const CFillStyle* fill, bool reload);
  void SetFill(const CFillStyle* fill) override { SetFill(fill, false); }
  // The picture of a picture fill.
  CDeviceImage& GetBgImage() { return m_BgImage.Made(); }
  const CDeviceImage& GetBgImage() const { return m_BgImage.Made(); }
  // Loading the fill picture failed since the fill was last set.
  bool BgImageFailed() const { return m_bBgImageFailed; }
  // Loads the foreground picture when needed and places it in the box (inches, as the box): as tall
  // as the room inside the outline allows, proportions kept, at most half the box wide less half an
  // inch and never above its own size, centred upright when it is shorter than the room, and across
  // by the foreground position. False when there is no foreground picture or it cannot be loaded.
  bool UpdateFGImageLocation() const;
  const CDeviceImage& GetFgImage() const { return m_FgImage.Made(); }

  // Sizing is the node's own: both accept after the base's rules.
  bool PreProcessDeltaSize(CTPoint<double>& delta) override;
  bool PreProcessSizeRequest(int& sizing) override;

  // Null gives false, or position 0.
  // Changing the foreground picture's file or switching it on tries a failed picture again.
  virtual void SetHasForegroundImage(const bool* has);
  virtual const bool* GetHasForegroundImage() const { return &m_bHasFgImage; }
  virtual void SetForegroundImagePosition(const ANN_POSITION* position);
  // Null when 0.
  virtual const ANN_POSITION* GetForegroundImagePosition() const;
  virtual void SetTextPosition(const ANN_POSITION* position);
  virtual const ANN_POSITION* GetTextPosition() const;
  virtual void SetIsForegroundImageWatermark(const bool* watermark);
  virtual const bool* GetIsForegroundImageWatermark() const { return &m_bFgWatermark; }
  virtual void SetForegroundImageFileName(const tagImagePath& file);
  virtual const tagImagePath& GetForegroundImageFileName() const { return FgFile(); }

  const CTSize<double>& GetTriLeft() const { return m_TriLeft; }
  const CTSize<double>& GetTriRight() const { return m_TriRight; }
  bool DotOverride() const { return m_bDotOverride; }
  bool IsAnyDirty() const { return IsDirty(); }

  // How far a watermark foreground picture is faded toward white.
  static constexpr uint8_t kWatermarkIntensity = 224;
  // The room an arrow head takes, in inches.
  static double GetArrowWidth() { return 0.5; }

  // Adds the outline of the shape over rect (pixels, relative to the context) as one closed figure;
  // nothing without a shape. inset keeps a wide pen inside rect; an arrow whose text has more than one
  // line takes the middle half of rect's height.
  void BuildPath(Gdiplus::GraphicsPath& path, CRect rect, bool inset, int lines) const;
  // Inches to keep free on each side (left, top, right, bottom) for the shape's outline and slants.
  CTRect<double> GetInnerTextPadding() const;
  // The box less the padding and, by the text position, less the foreground picture.
  CTRect<double> GetInnerTextArea() const;
  // Whether text of that width fits across a box as tall as the text and its padding; within a pixel
  // counts. Heights are not compared.
  bool CanFitInNode(const CTRect<double>& textRect) const;

  // Sizes the box to width (plus a pixel) from rect's left, top and bottom, or to a point at (1, 1)
  // without rect. Width 0 makes the box a dot: no shape, a square (or, under a pen wider than the box
  // is high, the text height plus 0.15 inch wide). triLeft and triRight set that triangle to 0.1 inch.
  void SetRectWidth(CDC* dc, double width, bool triLeft, bool triRight, const CTRect<double>* rect);
  // Sizes the box to height (plus a pixel, at least the text height) from rect's left, top and right.
  void SetRectHeight(CDC* dc, double height, const CTRect<double>* rect);

  // Without a token: selects the outline pen and a hollow brush and answers a token; with one: restores
  // what it saved and answers it, or -1 for an unknown token.
  int PrepareDC(CDC* dc, const int* token) const;

  // Fill, bevel and outline of the visible node, the context's origin standing for clip's top-left
  // corner; nothing without clip or when the box does not meet it. page is not used. A node drawn
  // without a shape gets node type 3.
  void Draw(CDC* dc, CRect* page, CRect* clip, int lines);
  // One layer, fill or outline, of the visible node with a shape; clip in inches as the origin.
  void DrawBackground(CDC* dc, const CTRect<double>& page, const CTRect<double>& clip) const;
  void DrawForeground(CDC* dc, const CTRect<double>& page, const CTRect<double>& clip) const;

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CDeviceNode"; }

 private:
  // A picture that nearly no node uses, made on first use. Until then it stands for an empty picture
  // with the journal id taken when the node was made and the few settings drawing gives an unused
  // picture, so the node's record and the ids of later objects are the same as with a made picture.
  class PictureSlot {
   public:
    PictureSlot();
    PictureSlot(const PictureSlot&) = delete;
    PictureSlot& operator=(const PictureSlot&) = delete;

    CDeviceImage& Made();
    bool IsMade() const { return m_pMade != nullptr; }
    const LeadImage* GetImage() const { return m_pMade ? m_pMade->GetImage() : nullptr; }
    void SetTileMode(uint32_t mode);
    void SetIntensity(uint8_t intensity);
    void CloseFile();
    // As CDeviceImage's assignment: everything of the other's picture but the intensity.
    void AssignFrom(const PictureSlot& other);
    bool jwrite(uint32_t journal, JOURNAL_OPERATIONS op) const;
    // Reads into the made picture.
    bool jread(uint32_t journal);

   private:
    // An unmade picture with this slot's id and settings.
    std::unique_ptr<CDeviceImage> Make() const;

    std::unique_ptr<CDeviceImage> m_pMade;
    // Until made: its journal id and what has been set on it; CloseFile leaves the colour 0.
    uint32_t m_nId;
    uint32_t m_nTileMode = 0;
    COLORREF m_nTransparentColor = 0xFFFFFF;
    uint8_t m_nIntensity = 0;
  };

  const tagImagePath& FgFile() const;
  // Keeps no file for an empty one.
  void KeepFgFile(const tagImagePath& file);

  // The padding for a box of that height.
  CTRect<double> Padding(double height) const;
  CTRect<double> TextArea(const CTRect<double>& box) const;
  // The pixel box shifted to clip's corner, and clip shifted alike; false when nothing is to be drawn.
  bool PlaceForDrawing(CDC* dc, const CRect& clip, CRect& box, CRect& shiftedClip) const;
  bool HasShape() const;
  // box and clip shifted to clip's corner; page is clip as given, the picture's drawing origin.
  void DrawFill(CDC* dc, Gdiplus::GraphicsPath& path, const CRect& box, CRect& clip, const CRect& page) const;
  void DrawOutline(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip) const;
  // Draws the chosen layers of the visible node with a shape on clip in pixels.
  void DrawLayers(CDC* dc, const CRect& clip, int lines, bool fill, bool outline) const;
  // The fill picture clipped to the outline.
  void DrawFillPicture(CDC* dc, Gdiplus::GraphicsPath& path, const CRect& page) const;
  // Gives the fill picture the fill's tile mode and fade level and, unless it failed, brings it in line
  // with the fill and the box (pixels).
  void ReloadImage(const CRect& box) const;
  // The foreground picture loaded when needed; false without one.
  bool LoadFGImage() const;
  // Where the foreground picture goes in that box, in inches; false without a loaded picture.
  bool ForegroundPlace(const CTRect<double>& box, CTRect<double>& place) const;
  void DrawForegroundImage(CDC* dc, const CRect& clip) const;

  uint32_t m_nReserved = 0;  // kept for the owner, never read here
  uint8_t m_bReserved = 0;
  CTSize<double> m_TriLeft{0, 0};
  CTSize<double> m_TriRight{0, 0};
  bool m_bDotOverride = false;
  bool m_bHasFgImage = false;
  ANN_POSITION m_FgImagePosition = ANN_POS_NONE;
  bool m_bFgWatermark = false;
  std::unique_ptr<tagImagePath> m_pFgImageFile;  // null for none: most nodes have no foreground picture
  ANN_POSITION m_TextPosition = ANN_POS_NONE;
  // The pictures are a cache of what the fill and the foreground settings name, loaded while drawing.
  mutable PictureSlot m_BgImage;
  mutable bool m_bBgImageFailed = false;
  mutable PictureSlot m_FgImage;
  // The foreground file could not be loaded; it is not tried again until the settings change.
  mutable bool m_bFgImageFailed = false;
};
