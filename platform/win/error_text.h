// The C runtime's wide text for an error number.
#pragma once

// The text lives until the thread's next call.
const wchar_t* _wcserror(int error);
