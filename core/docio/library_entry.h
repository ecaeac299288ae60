// The library's reference-counted start-up and shut-down entry points for its hosts.
#pragma once

// The first StartUp prepares the screen resolution, starts GDI+, creates the process-wide pools
// (GetPools) and loads the six document-type pictures from the library's resources; the ShutDown that
// brings the count back to 0 deletes the pools, stops GDI+ and deletes the
// extracted copies of embedded files. Every StartUp names the host's temporary work folder as the one
// embedded files are extracted into (null: none given). A ShutDown without a StartUp leaves the count
// negative, and the next StartUp then prepares nothing. Identifiers into the pools must be released
// before the last ShutDown.
extern "C" int StartUp(const wchar_t* tempFolder);  // the count after the call
extern "C" void ShutDown();
