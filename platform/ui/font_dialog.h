// The font choice dialog as a replaceable service: the program shows the real one, tests script it, and
// without a user the choice is cancelled.
#pragma once

#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/win/logfont.h"
#include "platform/win/types.h"

// Dialog options keep their Windows values.
inline constexpr DWORD CF_SCREENFONTS = 0x1, CF_INITTOLOGFONTSTRUCT = 0x40, CF_EFFECTS = 0x100;

namespace ui {

class FontDialogService {
 public:
  virtual ~FontDialogService() = default;
  // Opens on font (pixel heights, as the dialog measures them) and, when color is given, that colour.
  // True on OK with the choice written back; false on Cancel with both left alone.
  virtual bool ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags) = 0;
};

// Installs the service (not owned); null restores the unattended one, which cancels.
void SetFontDialogService(FontDialogService* service);
bool ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags);

// A service for tests: records what each dialog opened on and answers from a queue, then cancels.
class ScriptedFontDialog : public FontDialogService {
 public:
  struct Request {
    LOGFONTW font;
    bool withColor;
    COLORREF color;
    DWORD flags;
  };
  struct Choice {
    LOGFONTW font;
    COLORREF color;
  };

  ScriptedFontDialog() { SetFontDialogService(this); }
  ~ScriptedFontDialog() override { SetFontDialogService(nullptr); }
  ScriptedFontDialog(const ScriptedFontDialog&) = delete;
  ScriptedFontDialog& operator=(const ScriptedFontDialog&) = delete;

  void Choose(const LOGFONTW& font, COLORREF color = 0) { m_Answers.Push(Choice{font, color}); }
  void Cancel() { m_Answers.Push(std::nullopt); }
  const std::vector<Request>& Requests() const { return m_Requests; }

  bool ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags) override;

 private:
  std::vector<Request> m_Requests;
  AnswerQueue<std::optional<Choice>> m_Answers;
};

}  // namespace ui
