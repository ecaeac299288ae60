// The file helpers' text for an error number, shown in the application's error box.
#pragma once

// An error number of 0 (a failure that set none) is shown as an input or output error.
void ShowFileErrorBox(int error);
