// String tables by module: LoadString by id, searching the asking module's table before the others.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "platform/win/cstring.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

namespace ui {

// Where a module's strings come from: its compiled-in table, or a test's script.
class StringSource {
 public:
  virtual ~StringSource() = default;
  // False when the source has no string of that id.
  virtual bool Find(UINT id, std::wstring& text) const = 0;
};

// A table of id and text pairs; a deliverable builds its own once, a test fills one as it likes.
class StringTable : public StringSource {
 public:
  StringTable() = default;
  StringTable(std::initializer_list<std::pair<const UINT, std::wstring>> entries) : m_Entries(entries) {}
  void Set(UINT id, std::wstring text) { m_Entries[id] = std::move(text); }
  bool Find(UINT id, std::wstring& text) const override;

 private:
  std::map<UINT, std::wstring> m_Entries;
};

// Makes the source (not owned) the strings of module, replacing any earlier one; null removes it.
void RegisterStrings(HINSTANCE module, const StringSource* source);

// The string of that id: from module's own table first, so a library's messages stay its own even when
// its host uses the same ids; then from the other registered tables in the order they came. False (and
// text emptied) when no table has it.
bool LoadString(HINSTANCE module, UINT id, std::wstring& text);
// The string, or the empty text when there is none.
CString LoadStringText(HINSTANCE module, UINT id);

// A test's table registered under a module handle of its own for its lifetime: the host program's
// strings in a test.
class ScriptedStrings : public StringTable {
 public:
  explicit ScriptedStrings(std::initializer_list<std::pair<const UINT, std::wstring>> entries = {});
  ~ScriptedStrings() override;
  ScriptedStrings(const ScriptedStrings&) = delete;
  ScriptedStrings& operator=(const ScriptedStrings&) = delete;
  HINSTANCE Module() const { return reinterpret_cast<HINSTANCE>(const_cast<ScriptedStrings*>(this)); }
};

}  // namespace ui
