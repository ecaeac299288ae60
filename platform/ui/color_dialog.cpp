// The colour-dialog service registry and its scripted form.
#include "platform/ui/color_dialog.h"

namespace ui {
namespace {
// Forwards the colour choice to the installed service and treats having none as a cancel; the
// scripted form records the request, then plays back its next answer.
ColorDialogService* g_colorDialog = nullptr;
}  // namespace

void SetColorDialogService(ColorDialogService* service) { g_colorDialog = service; }

bool ChooseColor(COLORREF& color, DWORD flags) { return g_colorDialog && g_colorDialog->ChooseColor(color, flags); }

bool ScriptedColorDialog::ChooseColor(COLORREF& color, DWORD flags) {
  m_Requests.push_back({color, flags});
  const std::optional<std::optional<COLORREF>> answer = m_Answers.Next();
  // The outer optional is empty once the script has run out, the inner one for a scripted Cancel.
  if (!answer || !*answer) return false;
  color = **answer;
  return true;
}

}  // namespace ui
