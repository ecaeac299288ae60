// Window and module handles: opaque pointers that the user-interface and resource services hand out.
#pragma once

// Each is a pointer to a type nobody defines, so the kinds cannot be mixed up; the service that made a
// handle is the only one that knows what stands behind it.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
