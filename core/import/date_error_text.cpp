// The error file's name for each reason an event's dates are refused.
#include "core/import/date_error_text.h"

#include "core/foundations/fuzzy_date.h"

namespace import {

// Turns refusal codes into fixed wording without keeping state: a delimited record refused while
// its values are set gets its line from RefusalText, and one that passes but fails the later date
// check gets its reason from DateErrorText.
const wchar_t* DateErrorText(int32_t code) {
  switch (code) {
    case DATE_ERROR_START_INVALID: return L"Invalid start date";
    case DATE_ERROR_END_INVALID: return L"Invalid end date";
    case DATE_ERROR_END_BEFORE_START: return L"Start date greater than end date";
    case 4: return L"Unequal start date";
    case 5: return L"Unequal end date";
    case DATE_ERROR_START_MISSING:
    case DATE_ERROR_END_MISSING: return L"No start date";
    case DATE_ERROR_START_TIME_INVALID: return L"Invalid start time";
    case DATE_ERROR_END_TIME_INVALID: return L"Invalid end time";
    case DATE_ERROR_START_TIME_MISSING: return L"No start time";
    case DATE_ERROR_END_TIME_MISSING: return L"No end time";
    case DATE_ERROR_END_TIME_BEFORE_START_TIME: return L"Start time greater than end time";
    default: return L"Unknown date error";
  }
}

// These texts carry their own line feed because the delimited importer writes them through a bare
// "%s"; DateErrorText's have none, as the format around them adds it.
const wchar_t* RefusalText(IMPORT_CODE code, const wchar_t* otherwise) {
  switch (code) {
    case IMPORT_BAD_START_DATE: return L"Invalid start date\n";
    case IMPORT_BAD_END_DATE: return L"Invalid end date\n";
    case IMPORT_BAD_START_TIME: return L"Invalid start time\n";
    case IMPORT_BAD_END_TIME: return L"Invalid end time\n";
    // The caller's pointer comes back uncopied, so its text must outlive the result's use.
    default: return otherwise;
  }
}

}  // namespace import
