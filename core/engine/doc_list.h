// CGDocList: a graphic event's row of document-type icons, one for each kind of attachment its event
// carries, drawn from six vector pictures shared by every row.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/devices/device_vector.h"
#include "core/events/doc_type_names.h"
#include "core/foundations/array.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/direction.h"
#include "platform/win/cstring.h"

class CDC;

// All geometry is in inches. The box is the BINDING_OBJ rectangle; the icons stand in it right-aligned.
class CGDocList : public BINDING_OBJ, public cKCXobject, public DocTypeNames {
 public:
  static constexpr int kTypes = 6;
  static constexpr DOC_TYPE kNoType = static_cast<DOC_TYPE>(7);  // what lookups answer when no type applies
  static constexpr double kIconWidth = 0.25, kGap = 1.0 / 48, kRowAllowance = 1.0 / 24;

  // One picture per type for the whole library; a picture counts as loaded when it draws something.
  static CDeviceVector m_Images[kTypes];

  CGDocList();
  CGDocList(const CGDocList& other);
  CGDocList& operator=(const CGDocList& other);
  ~CGDocList() override { Clear(); }

  // No type shown, every icon rectangle empty; the box stays.
  void Clear();
  void SetVisible(DOC_TYPE type, bool shown);
  using BINDING_OBJ::IsVisible;
  // Shown, and its picture is loaded.
  bool IsVisible(DOC_TYPE type) const;
  bool IsAnyVisible() const;
  int NumVisible() const;
  // The largest visible icon width plus the row allowance; the arguments are not used.
  double GetMinHeight(double) const;
  // The visible icons side by side with their gaps; 0 when none is visible.
  double GetMinWidth(double) const;
  // The icon rectangles of the last layout.
  const CTRect<double>& IconRect(DOC_TYPE type) const;

  // Lays the icons out and paints each visible one into its pixel rectangle relative to the redraw
  // area's top-left pixel, clipped to the visible area (both in inches). Direction 4 (left) starts the
  // row at the box's left; every other keeps it at the right.
  void Draw(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible, int32_t direction);
  // The visible type whose icon holds the point (right and bottom edges excluded), kNoType for none.
  DOC_TYPE PointToDocType(const CTPoint<double>& point) const;

  // The icons' names: an empty text for a value past URL, and kNoType for a name that is none of the
  // six (so an unknown attachment shows no icon).
  static std::wstring DocTypeToString(uint32_t type);
  static DOC_TYPE StringToDocType(const std::wstring& name);

  // Builds the type's shared picture from the module's raw-data resource, or from a file; true when read.
  static bool LoadImageW(DOC_TYPE type, HINSTANCE module, UINT id);
  static bool LoadImageW(DOC_TYPE type, const wchar_t* path);
  // Types 0, 1, ... from the ids or paths in order, at most six.
  static void LoadImages(HINSTANCE module, const ARRAY<UINT>& ids);
  static void LoadImages(const ARRAY<CString>& paths);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGDocList"; }

 protected:
  double GetWidth(DOC_TYPE type, double height) const { return kIconWidth; }
  void LayoutImages(int32_t direction);

 private:
  using IconRects = std::array<CTRect<double>, kTypes>;
  // Laid out icons, made when an icon is first placed: most rows show none, and all empty until then.
  IconRects& Icons();

  bool m_bShown[kTypes] = {};
  std::unique_ptr<IconRects> m_pIcons;
};
