// The main window's accelerator table (resource 128): every entry a virtual key.
#include "app/resources/main_accelerators.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"

namespace yarnlog {

// Maps key combinations to command ids and registers them as one table under IDR_MAINFRAME. Some
// commands have two keys: undo answers to Ctrl+Z and Alt+Backspace, and the presentation to F5
// with or without Shift.
void RegisterMainAccelerators() {
  // FVIRTKEY makes the key a virtual-key code, so letters must be written in upper case: 'A' is
  // the A key, while 'a' has the value of VK_NUMPAD1. Caps Lock then makes no difference.
  constexpr BYTE kCtrl = FVIRTKEY | FCONTROL, kCtrlShift = FVIRTKEY | FCONTROL | FSHIFT, kAlt = FVIRTKEY | FALT,
                 kShift = FVIRTKEY | FSHIFT, kPlain = FVIRTKEY;
  // Modifiers must match exactly, so Ctrl+N and Ctrl+Shift+N are separate entries and their order
  // does not matter. A key changed here must also be changed in the menu text that shows it.
  RegisterAcceleratorResource(IDR_MAINFRAME, {
                                                 {kCtrl, 'A', ID_SELECT_ALL},
                                                 {kCtrl, 'D', ID_DELETE_EVENT},
                                                 {kCtrl, 'F', ID_SEARCH_EVENTS},
                                                 {kCtrl, 'N', ID_FILE_NEW},
                                                 {kCtrlShift, 'N', ID_ADD_EVENT},
                                                 {kCtrl, 'O', ID_FILE_OPEN},
                                                 {kCtrl, 'P', ID_FILE_PRINT},
                                                 {kCtrl, 'S', ID_FILE_SAVE},
                                                 {kCtrl, 'V', ID_EDIT_PASTE},
                                                 {kCtrl, 'Z', ID_UNDO},
                                                 {kAlt, VK_BACK, ID_UNDO},
                                                 {kCtrl, 'Y', ID_REDO},
                                                 {kPlain, VK_F1, ID_HELP_CONTENTS},
                                                 {kCtrl, VK_F4, ID_CLOSE_FILE},
                                                 {kAlt, VK_F4, ID_APP_EXIT},
                                                 {kPlain, VK_F5, ID_PRESENTATION},
                                                 {kShift, VK_F5, ID_PRESENTATION},
                                                 {kCtrl, VK_TAB, ID_NEXT_INSTANCE},
                                                 {kCtrlShift, VK_TAB, ID_PREVIOUS_INSTANCE},
                                             });
}

}  // namespace yarnlog
