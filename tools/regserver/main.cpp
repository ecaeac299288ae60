// regsvr32: loads a server library and calls its self-registration (DllRegisterServer, or with "/u"
// DllUnregisterServer); "/s" prints nothing. Exit code 0 when it succeeded, 1 for a wrong command line,
// 2 when the component layer cannot start, 3 when the library does not load, 4 when it lacks the entry
// point, 5 when the entry point fails.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/com/class_registry.h"
#include "platform/com/server_library.h"

namespace {

enum ExitCode { kRegistered = 0, kBadArguments = 1, kNoComponentLayer = 2, kNotLoaded = 3, kNoEntryPoint = 4, kFailed = 5 };

struct Request {
  bool silent = false;
  bool unregister = false;
  std::string library;
};

bool IsSwitch(const char* word, const char* name) { return (word[0] == '/' || word[0] == '-') && strcasecmp(word + 1, name) == 0; }

bool ParseRequest(int argc, char** argv, Request& request) {
  for (int i = 1; i < argc; ++i) {
    if (IsSwitch(argv[i], "s")) request.silent = true;
    else if (IsSwitch(argv[i], "u")) request.unregister = true;
    else if (request.library.empty() && argv[i][0] != '\0') request.library = argv[i];
    else return false;
  }
  return !request.library.empty();
}

int Report(const Request& request, ExitCode code, const std::string& text) {
  if (!request.silent) std::fprintf(code == kRegistered ? stdout : stderr, "%s\n", text.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  if (!ParseRequest(argc, argv, request))
    return Report(request, kBadArguments, "Usage: regsvr32 [/u] [/s] <library>");
  // The library is loaded from the path named, never looked for along the library search path.
  std::error_code error;
  const std::string path = std::filesystem::absolute(request.library, error).lexically_normal().string();
  const char* entryName = request.unregister ? "DllUnregisterServer" : "DllRegisterServer";
  if (FAILED(com::Initialize())) return Report(request, kNoComponentLayer, "The component layer could not start.");
  void* library = error ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  int code = kRegistered;
  if (!library) {
    const char* why = dlerror();
    code = Report(request, kNotLoaded, "LoadLibrary(\"" + request.library + "\") failed: " + (why ? why : "not found"));
  } else if (const auto entry = reinterpret_cast<DllRegisterServerFunction>(dlsym(library, entryName)); !entry) {
    code = Report(request, kNoEntryPoint, request.library + " was loaded, but the " + entryName + " entry point was not found.");
  } else if (const HRESULT result = entry(); FAILED(result)) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08x", static_cast<unsigned>(result));
    code = Report(request, kFailed, std::string(entryName) + " in " + request.library + " failed.\nReturn code was: " + hex);
  } else {
    code = Report(request, kRegistered, std::string(entryName) + " in " + request.library + " succeeded.");
  }
  if (library) dlclose(library);
  com::Uninitialize();
  return code;
}
