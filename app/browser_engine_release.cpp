// The browser engine's script engine, built without type information, releases its shared objects
// through the standard library's reference count as this program instantiates it. In a checked build
// the program's instance comes from here, built without the dynamic type check, so those releases pass.
#include <memory>

template class std::_Sp_counted_base<__gnu_cxx::_S_atomic>;
