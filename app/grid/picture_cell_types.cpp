// The picture and icon cells: the background by the colour rule, the picture placed in it, the border.
#include "app/grid/picture_cell_types.h"

#include "app/controls/transparent_bitmap.h"
#include "core/styles/app_style.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/icons.h"
#include "platform/gridkit/ug_cell.h"

namespace {

constexpr COLORREF kPictureKey = RGB(255, 0, 255);
constexpr int kPictureLeftGap = 2, kIconLeftGap = 4;
constexpr long kResourceBits = 0xFFFF;

void FillPictureCell(CDC& dc, const RECT& rect, COLORREF colour) {
  CBrush brush(colour);
  dc.FillRect(&rect, &brush);
}

// Where a picture of the length starts in a span: centred when it fits, else at the span's start.
int PictureStartIn(int start, int span, int length) { return length <= span ? start + (span - length) / 2 : start; }

}  // namespace

CUGbitmapType::CUGbitmapType() = default;
CUGbitmapType::~CUGbitmapType() = default;

CTransparentBitmap* CUGbitmapType::Picture(UINT id) {
  auto [entry, added] = m_pictures.try_emplace(id);
  if (added) {
    auto picture = std::make_unique<CTransparentBitmap>();
    if (picture->LoadBitmap(id, kPictureKey)) entry->second = std::move(picture);
  }
  return entry->second.get();
}

void CUGbitmapType::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  FillPictureCell(*dc, *rect, ColoursOf(*cell, selected, current).back);
  const long param = cell->GetParam();
  if ((cell->GetNumber() > 0 || row == -1) && param != 0) {
    // Every visible cell of the column paints: the picture and its mask are made once.
    CTransparentBitmap* picture = Picture(static_cast<UINT>(param & kResourceBits));
    BITMAP size{};
    if (picture && picture->GetBitmap(&size)) {
      const CRect r(*rect);
      const int x = (cell->GetAlignment() & UG_ALIGNLEFT) ? r.left + kPictureLeftGap
                                                          : PictureStartIn(r.left, r.Width(), size.bmWidth);
      picture->Draw(dc, CPoint(x, PictureStartIn(r.top, r.Height(), size.bmHeight)));
    }
  }
  DrawBorder(dc, rect, cell);
}

void CUGIconType::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  FillPictureCell(*dc, *rect, ColoursOf(*cell, selected, current).back);
  if (!cell->GetText().IsEmpty() || row == -1) {
    // The icons here are colour pictures: the height is the picture's own.
    if (HICON icon = GetAppStyle()->Icon(Style::ICON_BINDERS)) {
      const int y = PictureStartIn(rect->top, rect->bottom - rect->top, icon->height);
      DrawIconEx(dc->GetSafeHdc(), rect->left + kIconLeftGap, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
    }
  }
  DrawBorder(dc, rect, cell);
}
