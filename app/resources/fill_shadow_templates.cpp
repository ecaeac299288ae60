// The "Fill" and "Shadow" pages in dialog units. The templates hold only the preview and the fill-kind
// list; the pages make their other controls at run time, in the room below and beside the preview.
#include "app/resources/fill_shadow_templates.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/wnd.h"

namespace yarnlog {

namespace {

constexpr DWORD kPageChild = WS_CHILD | WS_VISIBLE;
// A frame-style static is a plain window the page paints into.
const DialogItemTemplate kPreviewItem{kStaticClass, static_cast<int>(IDC_FORMAT_PREVIEW), L"PreviewWindow",
                                      kPageChild | SS_BLACKFRAME, 7, 7, 44, 44};

DialogTemplate PageTemplate(const wchar_t* caption) {
  DialogTemplate page;
  page.caption = caption;
  page.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
  page.cx = 186;
  page.cy = 210;
  page.items = {kPreviewItem};
  return page;
}

}  // namespace

void RegisterFillAndShadowTemplates() {
  DialogTemplate fill = PageTemplate(L"Fill");
  fill.items.push_back({kStaticClass, static_cast<int>(IDC_FILL_KIND_LABEL), L"Fill Type", kPageChild, 57, 7, 58, 8});
  fill.items.push_back({kComboBoxClass, static_cast<int>(IDC_FILL_KIND), L"",
                        kPageChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 57, 17, 58, 60});
  RegisterDialogResource(IDD_FILL, std::move(fill));
  RegisterDialogResource(IDD_SHADOW, PageTemplate(L"Shadow"));
  RegisterStringTable({
      {IDS_INSERT_PICTURE, L"Insert Picture"},
      {IDS_PICTURE_FILTER,
       L"Images (*.bmp;*.jpg;*.png;*.gif;*.tif;*.wmf;*.emf)|*.bmp;*.jpg;*.png;*.gif;*.tif;*.wmf;*.emf|All (*.*)|*.*|"},
      {IDS_CHART_FILL_CAPTION, L"Chart Fill"},
      {IDS_HEAD_FILL_CAPTION, L"Head Fill"},
      {IDS_BODY_FILL_CAPTION, L"Body Fill"},
  });
}

}  // namespace yarnlog
