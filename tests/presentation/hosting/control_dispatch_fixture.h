// The control driven as a host drives it: its members found by name through the dispatch interface
// of its type library, registered from the suite's own file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/type_library.h"
#include "platform/text/encoding.h"
#include "tests/presentation/hosting/hosting_fixture.h"

extern const char kShowdeckTypeLibrary[];

namespace hosting_test {

class ControlDispatchTest : public HostingTest {
 protected:
  void SetUp() override {
    const auto library = com::ParseTypeLibrary(kShowdeckTypeLibrary);
    ASSERT_TRUE(library);
    const std::wstring self = text::FromUtf8(std::filesystem::read_symlink("/proc/self/exe").string());
    ASSERT_EQ(com::RegisterTypeLib(*library, self.c_str(), L""), S_OK);
    m_held = MakeControl();
    ASSERT_TRUE(m_held.control);
  }

  // The member called by name with the arguments; its result, failing the test when the call fails.
  com::Variant Call(const wchar_t* name, std::vector<com::Variant> arguments = {},
                    WORD flags = com::DISPATCH_METHOD) {
    std::vector<com::DISPID> ids;
    com::Variant result;
    EXPECT_EQ(m_held.control->GetIDsOfNames({name}, ids), S_OK) << text::ToUtf8(name);
    if (ids.empty() || ids[0] == com::DISPID_UNKNOWN) return result;
    EXPECT_EQ(m_held.control->Invoke(ids[0], flags, arguments, &result), S_OK) << text::ToUtf8(name);
    return result;
  }
  com::Variant Get(const wchar_t* property) { return Call(property, {}, com::DISPATCH_PROPERTYGET); }
  static com::Variant Text(const std::wstring& text) { return com::Variant::FromText(text); }
  static com::Variant Long(int32_t value) { return com::Variant::FromLong(value); }

  HeldControl m_held;
};

}  // namespace hosting_test
