// Type information: a component's type library (its identity, its classes and their dispatch and
// event interfaces with their members) as the table a component file keeps and hosts read.
//
// The table is UTF-8 text, one item a line, fields separated by tabs, after the first line "VZTYPELIB 1":
//   library    {GUID}  <major>.<minor>  <name>  <help string>  <help file>       (first, once)
//   interface  {GUID}  <name>  <help string>                                     a dispatch interface
//   events     {GUID}  <name>  <help string>                                     an event interface
//   property   <dispid>  <name>  <type>                                          of the interface above
//   method     <dispid>  <name>  <result type>  [<type> <parameter name>]...      of the interface above
//   coclass    {GUID}  <name>  <help string>  {dispatch interface}  {event interface}
// Types are "void", "bool", "long" and "bstr".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/guid.h"
#include "platform/com/variant.h"
#include "platform/win/types.h"

namespace com {

using DISPID = int32_t;
inline constexpr DISPID DISPID_UNKNOWN = -1;
using LCID = DWORD;

// A component file keeps its table in this section, where hosts read it without loading the file.
inline constexpr std::string_view kTypeLibrarySection = ".vz_typelib";

struct ParameterInfo {
  VARTYPE type;
  std::wstring name;
  bool operator==(const ParameterInfo&) const = default;
};

struct MemberInfo {
  enum class Kind { Method, Property };
  Kind kind;
  DISPID id;
  std::wstring name;
  VARTYPE type;  // a property's type, a method's result (VT_EMPTY: none)
  std::vector<ParameterInfo> parameters;
  bool operator==(const MemberInfo&) const = default;
};

// The type information of one interface.
struct InterfaceInfo {
  Guid id;
  std::wstring name, helpString;
  bool events = false;
  std::vector<MemberInfo> members;

  const MemberInfo* FindMember(DISPID id) const;
  // Member names compare without regard to case, as automation names do.
  const MemberInfo* FindMember(std::wstring_view name) const;
};

struct CoclassInfo {
  Guid id;
  std::wstring name, helpString;
  Guid dispatch, events;
};

struct TypeLibrary {
  Guid id;
  WORD major = 0, minor = 0;
  std::wstring name, helpString, helpFile;
  std::vector<InterfaceInfo> interfaces;
  std::vector<CoclassInfo> coclasses;

  const InterfaceInfo* FindInterface(const Guid& id) const;
  const CoclassInfo* FindCoclass(const Guid& id) const;
};

// The library of a table; nothing when the text is not one (a line that does not read, a member
// before any interface, a coclass naming an interface the table does not hold, a duplicate dispid).
std::optional<TypeLibrary> ParseTypeLibrary(std::string_view table);

// The table kept by the component file at path: TYPE_E_CANTLOADLIBRARY when the file keeps none or
// one that does not read.
HRESULT LoadTypeLib(const wchar_t* path, std::shared_ptr<const TypeLibrary>& library);

// Registers the library under HKEY_CLASSES_ROOT\TypeLib\{GUID}\<major>.<minor> (its help string; "0\linux64"
// the file's path; "FLAGS"; "HELPDIR") and each interface under Interface\{GUID}, naming the library.
// TYPE_E_REGISTRYACCESS when the registry file refuses.
HRESULT RegisterTypeLib(const TypeLibrary& library, const wchar_t* path, const wchar_t* helpDir);
// Removes what RegisterTypeLib wrote for that version: TYPE_E_REGISTRYACCESS when it is not registered.
HRESULT UnRegisterTypeLib(const Guid& id, WORD major, WORD minor, LCID locale);
// The registered library of that version, read from its file: TYPE_E_LIBNOTREGISTERED when the
// registry names none, TYPE_E_CANTLOADLIBRARY when the file does not give it (or gives another one).
// Every locale reads the one neutral registration.
HRESULT LoadRegTypeLib(const Guid& id, WORD major, WORD minor, LCID locale, std::shared_ptr<const TypeLibrary>& library);

}  // namespace com
