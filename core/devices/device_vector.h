// CDeviceVector: a small vector drawing read from the page body of an EPS file, painted with GDI+ into any
// rectangle keeping its proportions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/handles.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;
class CDeviceVector;

// An operation of the drawing: 0, or -1 (doing nothing) for a null drawing or the wrong operand count.
using VECTOR_OPERATION = int (*)(CDeviceVector* drawing, const ARRAY<double>& operands);

struct tagVectorCommand {
  VECTOR_OPERATION m_pOperation = nullptr;
  ARRAY<double> m_Operands;

  tagVectorCommand() = default;
  tagVectorCommand(const tagVectorCommand& other) : m_pOperation(other.m_pOperation), m_Operands(other.m_Operands) {}
  tagVectorCommand& operator=(const tagVectorCommand& other);
  void Clear();
};

// Only a fixed subset of PostScript is understood, one command a line between the lines holding
// "%%EndPageSetup" and "EndPageContent": moves, lines and curves, RGB and CMYK colours, line width, cap,
// join and miter limit, and closing, filling, stroking and clipping a path. Everything else is skipped.
// Numbers read the same whatever the program's locale.
class CDeviceVector {
 public:
  CDeviceVector() = default;
  CDeviceVector(const CDeviceVector& other);
  CDeviceVector& operator=(const CDeviceVector& other);
  virtual ~CDeviceVector() { Clear(); }

  void Clear();
  int32_t CommandCount() const { return m_Commands.Length(); }
  const tagVectorCommand& GetCommand(int32_t i) const { return m_Commands[i]; }
  const CTRect<double>& GetBounds() const { return m_Bounds; }

  // The module's raw-data resource of that name or number: 0, or -1 (the drawing unchanged) when there
  // is none.
  int CreateFromEPS(HINSTANCE module, const wchar_t* name);
  // The file: 0, or -1 (the drawing unchanged) when it cannot be opened.
  int CreateFromEPS(const wchar_t* path);

  // Draws into target (pixels) with its top-left as the drawing's, filling its width or height, clipped
  // to clip. Painting thread only: the painting context lives in the object while it paints.
  void Paint(CDC* dc, CRect* target, CRect* clip);

  // Every coordinate's bounds; then the drawing is moved to start at (0, 0) (the bounds stay as read).
  void RefreshBounds();

  static int fnMoveTo(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnLineTo(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnCurveTo(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnSetRGB(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnSetCMYK(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnSetLineWidth(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnSetLineCap(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnSetLineJoin(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnSetMiterLimit(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnClosePath(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnFill(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnStroke(CDeviceVector* drawing, const ARRAY<double>& operands);
  static int fnClip(CDeviceVector* drawing, const ARRAY<double>& operands);

 protected:
  // The bytes: 0.
  int CreateFromEPS(const unsigned char* data, size_t size);
  // The reader over whichever source is set: 0.
  int CreateFromEPS();
  // The next line with its line end ("\n", unless the data ended), at most 510 characters: the rest of a
  // longer line comes as the next line. Each byte is one character.
  void GetEPSLine(std::string& line);
  bool IsEPSEOF() const { return m_nPosition >= m_nSize; }

  // The scale divisor: the larger of the drawing's and the target's width and height ratios.
  float Aspect() const;
  float AspectX() const;
  float AspectY() const;

 private:
  Gdiplus::PointF Place(double x, double y) const;
  // Whether the operation may run: a drawing, and the count of operands it takes.
  static bool Expects(CDeviceVector* drawing, const ARRAY<double>& operands, int32_t count);
  void PaintPath(bool fill);

  ARRAY<tagVectorCommand> m_Commands;
  CTRect<double> m_Bounds;
  COLORREF m_nColor = 0;
  float m_fX = 0, m_fY = 0;

  // Set only while painting.
  CDC* m_pDC = nullptr;
  CRect* m_pTarget = nullptr;
  CRect* m_pClip = nullptr;
  Gdiplus::GraphicsPath* m_pPath = nullptr;
  Gdiplus::Pen* m_pPen = nullptr;
  Gdiplus::Region* m_pClipRegion = nullptr;

  // Set only while reading.
  const unsigned char* m_pData = nullptr;
  size_t m_nSize = 0, m_nPosition = 0;
};
