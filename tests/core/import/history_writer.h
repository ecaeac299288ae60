// History files for the importer's tests, written through the writing side of the library beside the program.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/import/yarnlog_binding.h"

namespace import_test {

// One record as the importer reads it; dates as year, month, day with 0 for unknown parts.
struct HistoryRecord {
  std::wstring name;
  int start[3];
  int end[3];
  std::wstring place, note1, note2, note3;
};

// The same library the importer binds, so both share its one state as in the program.
class HistoryWriter {
 public:
  HistoryWriter() : m_handle(dlopen(import::yarnlog::LibraryBesideProgram().c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~HistoryWriter() {
    if (m_handle) dlclose(m_handle);
  }
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  void Write(const std::wstring& path, const std::vector<HistoryRecord>& records) {
    ASSERT_NE(m_handle, nullptr) << dlerror();
    auto create = Bind<int (*)(const wchar_t*)>("write_Yarnlog");
    auto next = Bind<int (*)()>("Yarnlog_writeNextEvent");
    auto string = Bind<int (*)(wchar_t*)>("Yarnlog_writeEventString");
    auto date = Bind<int (*)(int, int, int, uint16_t, uint16_t)>("Yarnlog_writeEventDate");
    auto place = Bind<int (*)(wchar_t*)>("Yarnlog_writeEventPlace");
    auto note = Bind<int (*)(wchar_t*, wchar_t*, wchar_t*)>("Yarnlog_writeEventNote");
    auto close = Bind<int (*)()>("close_YarnlogOut");
    ASSERT_EQ(create(path.c_str()), 1);
    for (HistoryRecord r : records) {
      next();
      string(r.name.data());
      date(r.start[0], r.start[1], r.start[2], 0, 0);
      date(r.end[0], r.end[1], r.end[2], 0, 0);
      place(r.place.data());
      note(r.note1.data(), r.note2.data(), r.note3.data());
    }
    ASSERT_EQ(close(), 0);
  }

 private:
  template <class F>
  F Bind(const char* name) {
    return reinterpret_cast<F>(dlsym(m_handle, name));
  }

  void* m_handle;
};

}  // namespace import_test
