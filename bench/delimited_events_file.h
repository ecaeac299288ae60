// The delimited file the import benches read: nine columns of events with mixed dates, one file per
// size, written once in the scratch folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "bench/scratch_files.h"
#include "core/events/event_property_names.h"

namespace bench_support {

// The columns of the file's records, in order.
inline constexpr KcxTypes::EVENT_PROPERTY kColumns[] = {
    KcxTypes::EP_NAME,     KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME,
    KcxTypes::EP_CATEGORY, KcxTypes::EP_PLACE,      KcxTypes::EP_NOTES,      KcxTypes::EP_SOURCES};

// Every line a different event ("Event i"); dates as full dates, month and year, years alone and
// ranges; some lines with times, some quoted notes.
inline const std::string& DelimitedEventsFile(int64_t lines) {
  static std::map<int64_t, std::string> files;
  std::string& path = files[lines];
  if (!path.empty()) return path;
  path = ScratchFile("import-" + std::to_string(lines) + ".txt").string();
  std::mt19937 random(5);
  const char* months[] = {"January", "February", "March", "April", "May", "June", "July",
                          "August", "September", "October", "November", "December"};
  FILE* file = std::fopen(path.c_str(), "wb");
  std::string line;
  for (int64_t i = 0; i < lines; ++i) {
    const unsigned year = 1800 + random() % 300, month = random() % 12, day = random() % 28 + 1;
    std::string start, end, time;
    switch (i % 4) {
      case 0: start = std::to_string(day) + " " + months[month] + " " + std::to_string(year); break;
      case 1: start = std::to_string(month + 1) + "/" + std::to_string(day) + "/" + std::to_string(year); break;
      case 2: start = std::string(months[month]) + " " + std::to_string(year); break;
      default:
        start = std::to_string(year);
        end = std::to_string(year + 1 + random() % 5);
    }
    if (i % 3 == 0) time = std::to_string(random() % 24) + ":" + std::to_string(10 + random() % 50);
    line = "Event " + std::to_string(i) + "\t" + start + "\t" + time + "\t" + end + "\t\tCategory " +
           std::to_string(random() % 10) + "\tPlace " + std::to_string(random() % 100) + "\t" +
           (i % 5 == 0 ? "\"Notes, \"\"quoted\"\"\tand tabbed\"" : "Plain notes of the event") + "\tSource " +
           std::to_string(i % 7) + ";Other\r\n";
    std::fwrite(line.data(), 1, line.size(), file);
  }
  std::fclose(file);
  return path;
}

}  // namespace bench_support
