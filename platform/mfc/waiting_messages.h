// Whether messages wait in the interface thread's queue, looked at without taking them.
#pragma once

bool AfxHasWaitingMessages();
