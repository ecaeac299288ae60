// The modal wait of dialogs and property sheets: every other top-level window is disabled while the
// dialog's own event loop runs, so the interface stays alive until the dialog ends the wait.
#pragma once

class wxWindow;
class wxGUIEventLoop;

class CModalLoop {
 public:
  // Returns when End was called (at once when it was called before Run).
  void Run(wxWindow* dialog);
  // The same wait with every window left as it is.
  void Run();
  void End();
  bool Ended() const { return m_bEnded; }
  void Reset() { m_bEnded = false; }

 private:
  wxGUIEventLoop* m_pLoop = nullptr;
  bool m_bEnded = false;
};
