// The colour choice dialog as a replaceable service: the program shows the real one, tests script it,
// and without a user the choice is cancelled.
#pragma once

#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/win/types.h"

// Dialog options keep their Windows values.
inline constexpr DWORD CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2;

namespace ui {

class ColorDialogService {
 public:
  virtual ~ColorDialogService() = default;
  // Opens on color; true on OK with the choice written back, false on Cancel with it left alone.
  virtual bool ChooseColor(COLORREF& color, DWORD flags) = 0;
};

// Installs the service (not owned); null restores the unattended one, which cancels.
void SetColorDialogService(ColorDialogService* service);
bool ChooseColor(COLORREF& color, DWORD flags);

// A service for tests: records the colour each dialog opened on and answers from a queue, then cancels.
class ScriptedColorDialog : public ColorDialogService {
 public:
  struct Request {
    COLORREF color;
    DWORD flags;
  };

  ScriptedColorDialog() { SetColorDialogService(this); }
  ~ScriptedColorDialog() override { SetColorDialogService(nullptr); }
  ScriptedColorDialog(const ScriptedColorDialog&) = delete;
  ScriptedColorDialog& operator=(const ScriptedColorDialog&) = delete;

  void Choose(COLORREF color) { m_Answers.Push(color); }
  void Cancel() { m_Answers.Push(std::nullopt); }
  const std::vector<Request>& Requests() const { return m_Requests; }

  bool ChooseColor(COLORREF& color, DWORD flags) override;

 private:
  std::vector<Request> m_Requests;
  AnswerQueue<std::optional<COLORREF>> m_Answers;
};

}  // namespace ui
