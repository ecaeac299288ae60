// The instance record: its file's size and layout, slots taken by the lowest free lock with the
// counter raised, paths cut to 259 characters, and the slots that are never read or written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/shared_instance_record.h"
#include "tests/support/user_folders.h"

namespace {

class SharedInstanceRecordTest : public testing::Test {
 protected:
  SharedInstanceRecordTest() { m_folders.Environment().Set("XDG_RUNTIME_DIR", m_runtime.path().string()); }

  std::unique_ptr<CSharedInstanceRecord> Attach() {
    auto record = std::make_unique<CSharedInstanceRecord>();
    EXPECT_TRUE(record->OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE"));
    return record;
  }
  std::filesystem::path RecordFile() const { return m_folders.Config() / "Brackwell/VKEP/CONTROL_FILE"; }
  // The record file's bytes from offset, as a reader of the file sees them.
  std::vector<uint8_t> FileBytes(size_t offset, size_t n) const {
    std::ifstream file(RecordFile(), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    std::vector<uint8_t> bytes(n);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
    return bytes;
  }

  testing_support::UserFolders m_folders;
  testing_support::ScratchFolder m_runtime;
};

TEST_F(SharedInstanceRecordTest, TheFirstInstanceMakesTheRecordAndTheNextTakeFurtherSlots) {
  auto first = Attach();
  EXPECT_EQ(first->m_nMode, CMappedFile::kCreateAlways);
  EXPECT_EQ(first->GetSlotIndex(), 0);
  EXPECT_EQ(std::filesystem::file_size(RecordFile()), 133124u);
  auto second = Attach();
  EXPECT_EQ(second->m_nMode, CMappedFile::kAttachedCreate);
  EXPECT_EQ(second->GetSlotIndex(), 1);
  EXPECT_EQ(first->GetInstanceCounter(), 2u);

  second->WriteOwnSlot(L"/c/b.kcxp", 9);
  // Counter at 0, slot 1 at 4 + 520: "/c/b.kcxp" in UTF-16LE.
  EXPECT_EQ(FileBytes(0, 4), (std::vector<uint8_t>{2, 0, 0, 0}));
  const std::vector<uint8_t> slot = FileBytes(4 + 520, 20);
  EXPECT_EQ(slot, (std::vector<uint8_t>{'/', 0, 'c', 0, '/', 0, 'b', 0, '.', 0, 'k', 0, 'c', 0, 'x', 0, 'p', 0, 0, 0}));
  wchar_t seen[260];
  std::wmemset(seen, L'?', 260);
  first->ReadSlot(seen, 260, 1);
  EXPECT_STREQ(seen, L"/c/b.kcxp");
  EXPECT_EQ(seen[259], L'\0');  // the rest of the buffer is cleared

  // A slot is given back when its instance ends; the counter still counts every attach.
  second.reset();
  auto third = Attach();
  EXPECT_EQ(third->GetSlotIndex(), 1);
  EXPECT_EQ(third->GetInstanceCounter(), 3u);
  // With every instance gone, the next start makes the record afresh.
  first.reset();
  third.reset();
  auto fresh = Attach();
  EXPECT_EQ(fresh->GetSlotIndex(), 0);
  EXPECT_EQ(fresh->GetInstanceCounter(), 1u);
  wchar_t cleared[260] = L"x";
  fresh->ReadSlot(cleared, 260, 1);
  EXPECT_STREQ(cleared, L"");
}

TEST_F(SharedInstanceRecordTest, PathsAreCutTo259CharactersAndUnusedSlotsStayAlone) {
  auto record = Attach();
  const std::wstring longPath(300, L'p');
  record->WriteOwnSlot(longPath.c_str(), longPath.size());
  wchar_t read[400];
  record->ReadOwnSlot(read, 400);
  EXPECT_EQ(std::wstring(read), longPath.substr(0, 259));
  wchar_t small[10];
  record->ReadOwnSlot(small, 10);
  EXPECT_EQ(std::wstring(small), longPath.substr(0, 9));

  for (const int unused : {-1, -520, 255, 256}) {
    wchar_t untouched[4] = L"abc";
    record->ReadSlot(untouched, 4, unused);
    EXPECT_STREQ(untouched, L"abc") << unused;
  }
  // An instance holding slot 255 writes nothing: the bytes behind the last used slot stay zero.
  CSharedInstanceRecord outside;
  outside.m_pViewBase = record->m_pViewBase;
  outside.m_pViewEnd = record->m_pViewEnd;
  EXPECT_EQ(outside.GetSlotIndex(), -1);
  outside.WriteOwnSlot(L"nowhere", 7);
  outside.m_pViewBase = outside.m_pViewEnd = nullptr;
  EXPECT_EQ(FileBytes(0, 4), (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST_F(SharedInstanceRecordTest, The256thAttachGetsTheSlotNobodyReads) {
  std::vector<std::unique_ptr<CSharedInstanceRecord>> records;
  for (int i = 0; i < 256; ++i) records.push_back(Attach());
  EXPECT_EQ(records[254]->GetSlotIndex(), 254);
  EXPECT_EQ(records[255]->GetSlotIndex(), 255);
  EXPECT_EQ(records[0]->GetInstanceCounter(), 256u);
  records[255]->WriteOwnSlot(L"invisible", 9);
  EXPECT_EQ(FileBytes(4 + 520 * 255, 2), (std::vector<uint8_t>{0, 0}));
  wchar_t read[8] = L"kept";
  records[0]->ReadSlot(read, 8, 255);
  EXPECT_STREQ(read, L"kept");
}

}  // namespace
