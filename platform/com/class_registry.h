// Per-thread use of the component layer, the classes registered in the process and creating objects.
#pragma once

#include <functional>
#include <memory>

#include "platform/com/com_error.h"
#include "platform/com/guid.h"

namespace com {

// The base of every object the layer creates; callers ask for the interface they need by casting.
class Unknown {
 public:
  virtual ~Unknown() = default;
};

// Makes a new object of a class; it may raise com::Error or any other exception, which reaches the
// creator's caller.
using ClassFactory = std::function<std::shared_ptr<Unknown>()>;

// The calling thread's use of the layer, counted: every Initialize is matched by one Uninitialize.
// S_OK for the thread's first, S_FALSE for a nested one.
HRESULT Initialize();
void Uninitialize();

// Initialize for the scope's lifetime.
class ThreadScope {
 public:
  ThreadScope() { Initialize(); }
  ~ThreadScope() { Uninitialize(); }
  ThreadScope(const ThreadScope&) = delete;
  ThreadScope& operator=(const ThreadScope&) = delete;
};

// Makes the class available to every thread of the process; CO_E_OBJISREG when it is registered
// already (the first registration stays).
HRESULT RegisterClassObject(const ClassId& id, ClassFactory factory);
void RevokeClassObject(const ClassId& id);

// A new object of a class (CoCreateInstance): a class registered in the process first, else one the
// registry names a server library for (server_library.h). CO_E_NOTINITIALIZED on a thread that has not
// initialised the layer, REGDB_E_CLASSNOTREG for a class no one registered, the server's failure, E_FAIL
// when the factory gives none. The object stays null on failure.
HRESULT CreateInstance(const ClassId& id, std::shared_ptr<Unknown>& object);

}  // namespace com
