// The font-dialog service registry and its scripted form.
#include "platform/ui/font_dialog.h"

namespace ui {
namespace {
// Forwards the font choice to the installed service and counts having none as a cancel; the
// scripted form plays back queued choices.
FontDialogService* g_fontDialog = nullptr;
}  // namespace

void SetFontDialogService(FontDialogService* service) { g_fontDialog = service; }

bool ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags) {
  return g_fontDialog && g_fontDialog->ChooseFont(font, color, flags);
}

bool ScriptedFontDialog::ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags) {
  // Copied before an answer can overwrite font and color; withColor tells a missing colour from a
  // real 0.
  m_Requests.push_back({font, color != nullptr, color ? *color : 0, flags});
  const std::optional<std::optional<Choice>> answer = m_Answers.Next();
  if (!answer || !*answer) return false;
  font = (*answer)->font;
  if (color) *color = (*answer)->color;
  return true;
}

}  // namespace ui
