// Checks of the date and time texts typed into dialogs, with the message boxes that explain a failure.
#pragma once

#include <cstdint>

#include "core/foundations/fuzzy_date.h"
#include "platform/win/handles.h"

// Message boxes go through the message-box service and control texts through the dialog-control
// service; texts come from the library's string table.

// 0 for code 0, without a message; otherwise the answer of the box that explains the code (OK and
// Cancel, information icon, help topic 80).
int ShowDateErrorDialog(DATE_ERRORS code);
// 0 when both texts are valid dates (or empty); otherwise the answer of the box explaining why not.
int VerifyDates(const wchar_t* startDate, const wchar_t* endDate);
// 0 when valid; otherwise the answer of the explaining box when show is set, else 1 with no box.
int VerifyDatesTimes(const wchar_t* startDate, const wchar_t* startTime, const wchar_t* endDate,
                     const wchar_t* endTime, bool show);
// Whether the window's text (its first 256 characters) is a valid date.
bool WindowContainsValidDate(HWND window);
// Whether the control's text is a valid date with day, month and year, so a time may go with it.
bool CanEnableTime(HWND dialog, int dateId);
// Enables each time control exactly when its date control holds a full date.
void EnableTime(HWND dialog, int startDateId, int endDateId, int startTimeId, int endTimeId);
// Runs every check of the four controls' texts in turn, each failure shown in its own box (and the
// focus moved to the control at fault) while the later checks still run. True when none failed, with
// the dates and times stored as packed numbers (0 for an empty text).
bool VerifyDialogTimes(HWND dialog, int startDateId, int startTimeId, int endDateId, int endTimeId,
                       int32_t& startDate, int32_t& startTime, int32_t& endDate, int32_t& endTime);
