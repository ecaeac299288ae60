// PumpWaitingMessages: keeps the interface alive while the program waits for something elsewhere.
#pragma once

// Runs every message waiting for the interface thread, then the application's idle work until it has
// none left. A quit asked for meanwhile stays for the caller's own loop to see. Interface
// thread only; whatever handler the messages reach runs inside, so a caller guards its own re-entry.
void PumpWaitingMessages();
