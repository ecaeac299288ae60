// Simple MAPI's message records and MAPISendMail: the message's attachments handed to the desktop's mail
// program (xdg-email), which composes it for the user to address and send.
#pragma once

#include "platform/win/types.h"

using LHANDLE = ULONG_PTR;
using FLAGS = ULONG;

// Results keep Simple MAPI's numbers.
inline constexpr ULONG SUCCESS_SUCCESS = 0, MAPI_USER_ABORT = 1, MAPI_E_FAILURE = 2, MAPI_E_LOGON_FAILURE = 3,
                       MAPI_E_ATTACHMENT_NOT_FOUND = 11;
// Flags of MAPISendMail: log on with the user's interface, show the message before it goes.
inline constexpr FLAGS MAPI_LOGON_UI = 0x00000001, MAPI_DIALOG = 0x00000008;

struct MapiRecipDesc {
  ULONG ulReserved;
  ULONG ulRecipClass;
  LPSTR lpszName;
  LPSTR lpszAddress;
  ULONG ulEIDSize;
  LPVOID lpEntryID;
};

struct MapiFileDesc {
  ULONG ulReserved;
  ULONG flFlags;
  ULONG nPosition;     // where the attachment stands in the text; 0xFFFFFFFF: anywhere
  LPSTR lpszPathName;  // the file, UTF-8
  LPSTR lpszFileName;  // the name the recipient sees
  LPVOID lpFileType;
};

struct MapiMessage {
  ULONG ulReserved;
  LPSTR lpszSubject;
  LPSTR lpszNoteText;
  LPSTR lpszMessageType;
  LPSTR lpszDateReceived;
  LPSTR lpszConversationID;
  FLAGS flFlags;
  MapiRecipDesc* lpOriginator;
  ULONG nRecipCount;
  MapiRecipDesc* lpRecips;
  ULONG nFileCount;
  MapiFileDesc* lpFiles;
};

// The message's files go to "xdg-email", one "--attach" each, started from an argument vector (never a
// shell) and waited for; the mail program does the sending, so nothing here touches the network.
// SUCCESS_SUCCESS when xdg-email took the message; MAPI_E_ATTACHMENT_NOT_FOUND (nothing started) when a
// file is missing; MAPI_E_FAILURE when there is no message, xdg-email cannot be started or fails. The
// session, window, flags and reserved word mean nothing here; subject, text and recipients are not sent.
ULONG MAPISendMail(LHANDLE session, ULONG_PTR uiParam, MapiMessage* message, FLAGS flags, ULONG reserved);
