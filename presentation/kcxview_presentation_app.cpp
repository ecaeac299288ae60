// The module object, its lifetime in the host, and the module's own strings and toolbox picture.
#include "presentation/kcxview_presentation_app.h"

#include "app/resources/pixel_canvas.h"
#include "app/resources/presentation_pictures.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/cursor.h"
#include "platform/res/resources.h"
#include "platform/ui/string_table.h"
#include "presentation/kcxview_presentation_ids.h"

namespace {

const ui::StringTable& ShowdeckStrings() {
  static const ui::StringTable strings = {
      {showdeck::IDS_KCXVIEWPRESENTATION, L"Showdeck Control"},
      {showdeck::IDS_KCXVIEWPRESENTATION_PPG, L"Showdeck Property Page"},
      {showdeck::IDS_PROPPAGE_CAPTION, L"General"},
      {showdeck::IDS_NOT_VALID_FILE, L"%s: Not a valid Kestrane file."},
      {showdeck::IDS_FILE_TOO_NEW, L"Cannot open file.  \"%s\" was created with %s %s.  You have %s %s."},
      {showdeck::IDS_HALF_PAGE_STEP, L"Half Page Step"},
      {showdeck::IDS_CENTER_PAGE_STEP, L"Center Page Step"},
      {showdeck::IDS_RIGHT_PAGE_STEP, L"Right Page Step"},
      {showdeck::IDS_FADE, L"Fade"},
      {showdeck::IDS_GLOW, L"Glow"},
      {showdeck::IDS_NONE, L"None"},
  };
  return strings;
}

// The toolbox picture: a slide on its easel, 16 x 15 pixels.
yarnlog::PixelCanvas ToolboxPicture() {
  constexpr COLORREF kBackground = 0xC0C0C0, kFrame = 0x000000, kSlide = 0xFFFFFF, kBar = 0x800000;
  yarnlog::PixelCanvas canvas(16, 15, kBackground);
  canvas.Fill(1, 1, 15, 11, kSlide);
  canvas.Frame(1, 1, 15, 11, kFrame);
  canvas.Fill(3, 3, 13, 5, kBar);
  canvas.Line(3, 7, 10, 7, kFrame);
  canvas.Line(7, 11, 4, 14, kFrame);
  canvas.Line(8, 11, 11, 14, kFrame);
  return canvas;
}

const res::ResourceTable& ShowdeckResources() {
  static const res::ResourceTable table = [] {
    res::ResourceTable t;
    t.Add(RT_BITMAP, UINT{showdeck::IDB_KCXVIEWPRESENTATION}, ToolboxPicture().PackDib());
    // The slide view's toolbar and its pointers are the main program's.
    yarnlog::AddPresentationPictures(t);
    return t;
  }();
  return table;
}

CKCXViewPresentationApp theApp;
const COleControlModuleLifetime theAppLifetime(theApp);

}  // namespace

CKCXViewPresentationApp::CKCXViewPresentationApp() {
  ui::RegisterStrings(m_hInstance, &ShowdeckStrings());
  res::RegisterResources(m_hInstance, &ShowdeckResources());
  showdeck::RegisterShowdeckTemplates(m_hInstance);
  // The drag pointer: the toolkit's hand stands in for the grabbing hand's picture.
  RegisterCursorResource(IDC_PRESENT_PAN, IDC_HAND);
}

CKCXViewPresentationApp::~CKCXViewPresentationApp() {
  ui::RegisterStrings(m_hInstance, nullptr);
  res::RegisterResources(m_hInstance, nullptr);
}

CKCXViewPresentationApp& ShowdeckApp() { return theApp; }
