// Message boxes as a replaceable service: the program shows real ones, tests script them, and
// unattended runs answer each box's default button at once.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

// Box types and answers keep their Windows values; callers combine them as there.
inline constexpr UINT MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                      MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
                      MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
                      MB_DEFMASK = 0xF00;
inline constexpr UINT MB_HELP = 0x4000;  // a Help button beside the others, opening the box's help topic
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

namespace ui {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // An empty caption stands for the program's own title.
  virtual int Show(const std::wstring& text, const std::wstring& caption, UINT type) = 0;
  // With the help topic that the box's Help button opens (0: none); a service without help shows the
  // box alone.
  virtual int ShowWithHelp(const std::wstring& text, const std::wstring& caption, UINT type, DWORD helpTopic) {
    return Show(text, caption, type);
  }
};

// The answer an unattended run gives: the box's default button.
int DefaultAnswer(UINT type);

// Installs the service (not owned); null restores the unattended one.
void SetMessageBoxService(MessageBoxService* service);

int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type = MB_OK);
int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type, DWORD helpTopic);

// A service for tests: records every box and answers from a queue, then with the default.
class ScriptedMessageBoxes : public MessageBoxService {
 public:
  struct Box {
    std::wstring text, caption;
    UINT type;
    DWORD helpTopic = 0;
  };

  ScriptedMessageBoxes() { SetMessageBoxService(this); }
  ~ScriptedMessageBoxes() override { SetMessageBoxService(nullptr); }
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  void Answer(int answer) { answers_.push_back(answer); }
  const std::vector<Box>& Shown() const { return shown_; }

  int Show(const std::wstring& text, const std::wstring& caption, UINT type) override;
  int ShowWithHelp(const std::wstring& text, const std::wstring& caption, UINT type, DWORD helpTopic) override;

 private:
  std::vector<Box> shown_;
  std::vector<int> answers_;
};

}  // namespace ui
