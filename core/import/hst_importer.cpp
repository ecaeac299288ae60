// Importing a history file: records read field by field through the history file library.
#include "core/import/hst_importer.h"

#include <string>
#include <vector>

#include "core/events/event_array.h"
#include "core/import/yarnlog_binding.h"

namespace import {
namespace {

// The working buffers hold 9999 UTF-16 units and a terminator.
constexpr int kBufferUnits = 10000;

// A date with unknown parts as 0; all three 0 is no date and leaves the text empty.
void SetDate(cEVENT& event, KcxTypes::EVENT_PROPERTY property, int year, int month, int day) {
  if (year == 0 && month == 0 && day == 0) return;
  event.Set(property, std::wstring(CFuzzyDate(day, month, year, 0, 0, 0).FormatDefault(false)));
}

}  // namespace

HstImporter::HstImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : EventImporter(sourcePath, errorPath) {}

bool HstImporter::ImportEvent(cEVENT* event) {
  const yarnlog::EntryPoints& library = yarnlog::Entries();
  if (library.Yarnlog_getNextEvent() < 0) return false;
  // Kept from record to record: imports run on one thread at a time each.
  thread_local std::vector<wchar_t> texts[3] = {std::vector<wchar_t>(kBufferUnits), std::vector<wchar_t>(kBufferUnits),
                                                std::vector<wchar_t>(kBufferUnits)};
  // A field cut short by the end of the file fails the record: half an event is not taken.
  bool whole = library.Yarnlog_getEventName(texts[0].data(), kBufferUnits) >= 0;
  event->Set(KcxTypes::EP_NAME, texts[0].data());
  const KcxTypes::EVENT_PROPERTY dates[2] = {KcxTypes::EP_START_DATE, KcxTypes::EP_END_DATE};
  for (KcxTypes::EVENT_PROPERTY property : dates) {
    int year = 0, month = 0, day = 0;
    uint16_t kind = 0, precision = 0;
    whole = library.Yarnlog_getEventDate(&year, &month, &day, &kind, &precision) >= 0 && whole;
    SetDate(*event, property, year, month, day);
  }
  whole = library.Yarnlog_getEventPlace(texts[0].data(), kBufferUnits) >= 0 && whole;
  event->Set(KcxTypes::EP_PLACE, texts[0].data());
  whole = library.Yarnlog_getEventNote(texts[0].data(), kBufferUnits, texts[1].data(), kBufferUnits,
                                       texts[2].data(), kBufferUnits) >= 0 &&
          whole;
  event->Set(KcxTypes::EP_NOTES, texts[0].data());
  const std::wstring source = texts[1].data();
  if (!source.empty()) event->SetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, nullptr, 0);
  event->m_szCategory = texts[2].data();
  return whole;
}

bool HstImporter::importHST(EVENT_ARRAY* events) {
  if (!events) return false;
  events->ARRAY<cEVENT>::destroy();
  openErrFile();
  if (!yarnlog::IsBound() && !yarnlog::Bind(yarnlog::LibraryBesideProgram())) {
    writeToErrFile(loadString(IDS_IMPORT_NO_HISTORY_LIBRARY));
    closeErrFile();
    return false;
  }
  const yarnlog::EntryPoints& library = yarnlog::Entries();
  const int count = library.fnYarnlog(sourcePath().c_str());
  if (count < 0) {
    writeToErrFile(loadString(IDS_IMPORT_COULD_NOT_OPEN), {sourcePath()});
    closeErrFile();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    cEVENT event;
    if (!ImportEvent(&event)) {
      writeToErrFile(loadString(IDS_IMPORT_READ_ERROR));
      writeToErrFile(loadString(IDS_IMPORT_EVENT_NUMBER), {std::to_wstring(i)});
      ++m_nRejected;
      continue;
    }
    event.SetImported(true);
    std::wstring place = event.Extractor(KcxTypes::EP_PLACE);
    if (!place.empty()) {
      std::wstring notes = event.Extractor(KcxTypes::EP_NOTES);
      if (!notes.empty()) notes += L"\r\n\r\n";
      event.Set(KcxTypes::EP_NOTES, notes + L"PLACE: " + place);
      event.Set(KcxTypes::EP_PLACE, L"");
    }
    events->InsertInPlace(event);
    ++m_nAccepted;
  }
  m_nRead = count;
  library.close_Yarnlog();
  yarnlog::Unbind();
  return finishErrFile();
}

}  // namespace import
