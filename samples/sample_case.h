// The sample case document: a fictional employment-history case built from its delimited events.
#pragma once

#include <string>

// Imports the events of the delimited text file (name, start date and time, end date and time,
// category, place, notes, sources), adds a time-line view and a flag-chart view with a title and a
// slide each, and writes the document to the path, then reads it after a fresh start of the library
// and writes it again, so that the file is what a reread of it writes. The clock and the creator are
// fixed, so the bytes depend on the events alone. 0, or the failing step's result.
int WriteSampleCase(const std::wstring& eventsPath, const std::wstring& documentPath);
