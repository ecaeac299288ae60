// The date picture of axis labels: the library's date format with the month abbreviated and no weekday.
#include "core/axis/label_picture.h"

CString LabelDatePicture(const CString& dateFormat) {
  CString picture = dateFormat;
  if (picture.Replace(L"MMMM", L"mmm") == 0 && picture.Replace(L"mmmm", L"mmm") == 0 &&
      picture.Find(L"mmm") < 0 && picture.Find(L"MMM") < 0) {
    for (const wchar_t* token : {L"MM", L"mm", L"M", L"m"}) {
      if (picture.Find(token) < 0) continue;
      picture.Replace(token, L"mmm");
      break;
    }
  }
  for (const wchar_t* weekday : {L"DDDD", L"DDD", L"dddd", L"ddd"}) picture.Replace(weekday, L"");
  return picture;
}
