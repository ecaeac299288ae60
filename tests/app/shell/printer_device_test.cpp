// The journaled printer record: its body, names cut or kept exactly on the way back, the names block
// laid out afresh, no read over live settings, and records that must not build a block.
#include "app/shell/printer_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/print_flags.h"
#include "tests/support/started_journal.h"

namespace {

// The fixture owns the global blocks that the tests make or take over, while the devices under
// test only borrow them. A test therefore detaches a block from its device before the device goes
// away, so that it is freed once, in TearDown.
class PrinterDeviceJournal : public testing_support::StartedJournalTest {
 protected:
  void TearDown() override {
    for (HGLOBAL block : m_blocks) GlobalFree(block);
    StartedJournalTest::TearDown();
  }
  // Cuts out what lies between the journal's framing: the head and 8 more bytes in front, 4 bytes
  // behind, hence 12 off the length. The record must be at least kJournalHeadBytes + 12 bytes
  // long, or the unsigned length wraps round.
  static std::string Body(const std::string& record) {
    return record.substr(kJournalHeadBytes + 8, record.size() - kJournalHeadBytes - 12);
  }
  HGLOBAL Kept(HGLOBAL block) {
    m_blocks.push_back(block);
    return block;
  }
  // GHND zeroes the block, so the fields not set here are 0 and the name is terminated although
  // only its characters are copied. The name must be shorter than dmDeviceName.
  HGLOBAL DevMode(const char16_t* device, SHORT orientation) {
    HGLOBAL block = Kept(GlobalAlloc(GHND, sizeof(DEVMODEW)));
    GlobalLocked<DEVMODEW> dm(block);
    std::memcpy(dm->dmDeviceName, device, std::char_traits<char16_t>::length(device) * 2);
    dm->dmSize = sizeof(DEVMODEW);
    dm->dmFields = DM_ORIENTATION;
    dm->dmOrientation = orientation;
    return block;
  }
  // The live block lays its names out with gaps, as drivers do; the journal needs only the names.
  HGLOBAL DevNames(const DeviceNames& names, WORD flag) {
    HGLOBAL block = Kept(MakeDevNames(names, 20));
    GlobalLocked<DEVNAMES>(block)->wDefault = flag;
    return block;
  }
  // Reads the newest record into the device as the main window's undo does.
  static bool ReadBack(CPrinterDevice& device) {
    cKCXobject reader;
    JOURNAL_OPERATIONS op;
    uint16_t type = 0;
    // The order matters: rewind finds the newest record, startRead yields the operation that
    // ReadFromJournal needs, and transfer hands the reader's position to the device. False means
    // that no record could be started or that the device refused it.
    if (!reader.rewind(nullptr, nullptr) || !reader.startRead(op, type)) return false;
    EXPECT_EQ(type, KcxTypes::KCX_CPrinterDevice);
    device.transfer(reader);
    return device.ReadFromJournal(op);
  }

  std::vector<HGLOBAL> m_blocks;
};

TEST_F(PrinterDeviceJournal, APrinterComesBackWithItsSettingsAndNamesInAFreshBlock) {
  const std::wstring greek =
      L"\u0395\u03ba\u03c4\u03c5\u03c0\u03c9\u03c4\u03ae\u03c2 \u0393\u03c1\u03b1\u03c6\u03b5\u03af\u03bf\u03c5";
  // A device name of 300 characters comes back cut to 255, Greek letters survive unchanged, and an
  // empty name is still a name, not a missing block.
  const struct {
    std::wstring device, expected;
  } cases[] = {
      {std::wstring(300, L'P'), std::wstring(255, L'P')},
      {greek, greek},
      {L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.size());
    CPrinterDevice written;
    HGLOBAL previousMode = nullptr, previousNames = nullptr;
    written.AttachHandles(DevMode(u"Laser", DMORIENT_LANDSCAPE), DevNames({L"drv", c.device, L"LPT1:"}, DN_DEFAULTPRN),
                          &previousMode, &previousNames);
    EXPECT_EQ(previousMode, nullptr);
    EXPECT_EQ(previousNames, nullptr);
    const std::string record = Written(written);
    const std::string body = Body(record);
    // The fixed part of the body: a presence byte, 220 bytes of settings, a second presence byte
    // at 221, and the four 2-byte words of the names head at 222. The names follow.
    ASSERT_GE(body.size(), 1u + 220 + 1 + 8);
    EXPECT_EQ(body[0], '\x01');
    EXPECT_EQ(body.substr(1, 220), std::string(static_cast<const char*>(GlobalLock(m_blocks[0])), 220));
    GlobalUnlock(m_blocks[0]);
    EXPECT_EQ(body[221], '\x01');
    // The head is journaled with the live block's offsets, in characters: the driver at 20 (0x14)
    // and the device at 20 + 3 + 1 = 24 (0x18). The output offset varies with the device name, so
    // its bytes are taken from the body itself.
    EXPECT_EQ(body.substr(222, 8), std::string("\x14\x00\x18\x00", 4) + body.substr(226, 4));
    written.DetachHandles(nullptr, nullptr);

    CPrinterDevice back;
    ASSERT_TRUE(ReadBack(back));
    HGLOBAL mode = nullptr, names = nullptr;
    back.DetachHandles(&mode, &names);
    // Kept before the first check, so a failing assertion below still leaves the blocks to
    // TearDown.
    Kept(mode);
    Kept(names);
    EXPECT_EQ(GlobalLocked<DEVMODEW>(mode)->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(std::u16string(GlobalLocked<DEVMODEW>(mode)->dmDeviceName), u"Laser");
    DeviceNames read;
    ASSERT_TRUE(ReadDevNames(names, read));
    EXPECT_EQ(read.driver, L"drv");
    EXPECT_EQ(read.device, c.expected);
    EXPECT_EQ(read.port, L"LPT1:");
    // The driver after a gap of 4 characters, each name after the one before, 11 characters more than
    // the three names.
    GlobalLocked<DEVNAMES> head(names);
    const size_t d = 3, v = c.expected.size(), o = 5;
    EXPECT_EQ(head->wDriverOffset, 8);
    EXPECT_EQ(head->wDeviceOffset, 8 + d + 1);
    EXPECT_EQ(head->wOutputOffset, 8 + d + 1 + v + 1);
    EXPECT_EQ(head->wDefault, DN_DEFAULTPRN);
    // The 11 are 4 characters of head, 4 of gap and 3 terminators. With an empty device name the
    // offsets are 8, 12 and 13, and the block has (3 + 0 + 5 + 11) * 2 = 38 bytes.
    EXPECT_EQ(GlobalSize(names), (d + v + o + 11) * 2);
  }
}

TEST_F(PrinterDeviceJournal, ARecordIsNeverReadOverLiveSettings) {
  CPrinterDevice written;
  written.AttachHandles(DevMode(u"Laser", DMORIENT_PORTRAIT), DevNames({L"drv", L"Laser", L"LPT1:"}, 0), nullptr,
                        nullptr);
  Written(written);
  written.DetachHandles(nullptr, nullptr);

  CPrinterDevice live;
  HGLOBAL mine = DevMode(u"Mine", DMORIENT_LANDSCAPE);
  live.m_DevMode.Attach(mine);
  // The refusal must leave the live handle and its contents untouched, and must not attach the
  // record's names either.
  EXPECT_FALSE(ReadBack(live));
  EXPECT_EQ(live.m_DevMode.m_hDevMode, mine);
  EXPECT_EQ(std::u16string(live.m_DevMode.m_pDevMode->dmDeviceName), u"Mine");
  EXPECT_EQ(live.m_DevNames.m_hDevNames, nullptr);
  // Gives the block back to the fixture and leaves the device without settings, so that in the
  // next part only the names are live.
  live.m_DevMode.Detach();

  // Live names: the settings read before them are given up again.
  HGLOBAL names = DevNames({L"a", L"b", L"c"}, 0);
  live.m_DevNames.Attach(names);
  EXPECT_FALSE(ReadBack(live));
  EXPECT_EQ(live.m_DevMode.m_hDevMode, nullptr);
  EXPECT_EQ(live.m_DevNames.m_hDevNames, names);
  live.m_DevNames.Detach();

  // An empty record gives empty members.
  CPrinterDevice none;
  Written(none);
  CPrinterDevice back;
  // Success does not promise a block: a record of an empty device reads back as true with both
  // handles null.
  ASSERT_TRUE(ReadBack(back));
  EXPECT_EQ(back.m_DevMode.m_hDevMode, nullptr);
  EXPECT_EQ(back.m_DevNames.m_hDevNames, nullptr);
}

TEST_F(PrinterDeviceJournal, ARecordThatDescribesNoBlockFailsCleanly) {
  // A settings part of full length, presence byte and 220 bytes, placed before the names cases so
  // that the broken part comes after it.
  const std::string devMode = std::string("\x01") + std::string(220, '\0');
  const auto names = [](const std::string& head) {
    return std::string("\x01") + head + Stored("drv") + Stored("dev") + Stored("out");
  };
  // A presence byte other than 0 or 1 is refused. Offset 2 would put the driver inside the head,
  // which takes the first 4 characters, and 0xFFFF puts the output at character 65535. The cut
  // names part keeps 20 bytes: presence, head and 11 bytes of names.
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"settings present byte 2", std::string("\x02") + std::string(220, '\0') + std::string(1, '\0')},
      {"names present byte 7", devMode + "\x07"},
      {"driver inside the head", devMode + names(std::string("\x02\x00\x10\x00\x20\x00\x00\x00", 8))},
      {"output beyond reach", devMode + names(std::string("\x08\x00\x10\x00\xFF\xFF\x00\x00", 8))},
      {"names cut short", devMode + names(std::string("\x08\x00\x10\x00\x20\x00\x00\x00", 8)).substr(0, 20)},
      {"settings cut short", std::string("\x01") + std::string(100, '\0')},
  };
  for (const auto& c : cases) {
    journal_test::Probe record(KcxTypes::KCX_CPrinterDevice, 5, 1);
    // The probe supplies a regular record around raw bytes, so bodies that the device itself would
    // not write can reach its reader.
    record.writeBody = [&] { cKCXobject::journal()->Write(c.body.data(), 1, c.body.size()); };
    ASSERT_TRUE(record.jwrite(JOURNAL_BEFORE));
    CPrinterDevice back;
    EXPECT_FALSE(ReadBack(back)) << c.what;
    // A failed read leaves nothing half built, even where the settings came before the broken
    // names.
    EXPECT_EQ(back.m_DevMode.m_hDevMode, nullptr) << c.what;
    EXPECT_EQ(back.m_DevNames.m_hDevNames, nullptr) << c.what;
  }
  EXPECT_EQ(CPrinterDevice().whoAmI(), CString(L"CPrinterDevice"));
  EXPECT_EQ(DEVMODEEX().getType(), KcxTypes::KCX_DEVMODEEX);
  EXPECT_EQ(DEVNAMESEX().whoAmI(), CString(L"DEVNAMESEX"));
}

}  // namespace
