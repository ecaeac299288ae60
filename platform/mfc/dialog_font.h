// The font a dialog template names, on the face it maps to (private to the dialog files).
#pragma once

#include <wx/font.h>

struct DialogTemplate;

namespace mfc_detail {
wxFont TemplateFont(const DialogTemplate& dialog);
}  // namespace mfc_detail
