// A template's font through the same face mapping the drawing layer uses.
#include "platform/mfc/dialog_font.h"

#include "platform/gdi/font_cache.h"
#include "platform/mfc/dialog_template.h"

namespace mfc_detail {

wxFont TemplateFont(const DialogTemplate& dialog) {
  LOGFONTW face{};
  for (size_t i = 0; i < dialog.fontFace.size() && i + 1 < LF_FACESIZE; ++i) {
    face.lfFaceName[i] = static_cast<char16_t>(dialog.fontFace[i]);
  }
  return wxFont(wxFontInfo(dialog.fontPoints > 0 ? dialog.fontPoints : 8).FaceName(gdi::FontFamilyFor(face)));
}

}  // namespace mfc_detail
