// The browser engine's script engine releases its shared objects through the standard library's
// reference count as this program instantiates it, and the type check of the undefined-behaviour checker
// then looks for type information the engine does not carry: that one check is not asked in that one
// place, for the suites that start the browser engine.
extern "C" const char* __ubsan_default_options() { return "suppressions=" VZ_UBSAN_SUPPRESSIONS; }
