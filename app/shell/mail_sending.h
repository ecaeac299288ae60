// Sending one file as a mail attachment: through the mail helper Postrider when the registry names
// Outlook the default mail client, else through Simple MAPI; and whether Simple MAPI can be used.
#pragma once

#include <vector>

#include "platform/win/cstring.h"

class CWnd;

// The owner (may be null) is disabled while the mail helper runs. A mail program that cannot be
// started, or a send Simple MAPI refuses, shows the framework's send failure message. True when the
// helper was started; false on the Simple MAPI road, which shows its own failures.
bool SendFileByMail(CWnd* window, const wchar_t* path);
void SendFileBySimpleMapi(CWnd* owner, const wchar_t* path);
// One message with the files attached, nothing else in it; failures are shown.
void SendFilesBySimpleMapi(const std::vector<CString>& paths);

// True when the desktop's mail composer (xdg-email) is on the search path and MAPISendMail is bound.
bool IsSimpleMapiAvailable();
// Binds MAPISendMail on the first call; when that fails and showMessage is set, the framework's
// load failure message is shown once. True when bound.
bool EnsureMapiLoaded(bool showMessage);

// The default mail client (the default value of HKEY_LOCAL_MACHINE "Software\Clients\Mail") is exactly
// "Microsoft Outlook" and an Outlook is installed under "SOFTWARE\Microsoft\Office" (64-bit) or
// "SOFTWARE\WOW6432Node\Microsoft\Office" (64-bit only when its Bitness says "x64").
bool IsOutlookDefaultMailClient(bool& is64Bit);
// The first version sub key ("16.0": digits and dots only) of the Office key with an Outlook
// InstallRoot Path; x64 when its Outlook Bitness reads "x64".
bool FindOutlookBitness(const wchar_t* officeKey, bool& x64);
