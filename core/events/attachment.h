// CAttachment: one linked file of an event (a document, mail, film, picture, sound or web address),
// with its nickname, its document type and its journal record.
#pragma once

#include <cstdint>
#include <string>

#include "core/foundations/kcx_object.h"
#include "platform/win/types.h"

class CAttachment : public cKCXobject {
 public:
  // The document types (DocTypeNames::DOC_TYPE), stored as u32.
  enum : uint32_t { kDocument = 0, kMail = 1, kMovie = 2, kPicture = 3, kSound = 4, kUrl = 5 };

  CAttachment();  // a fresh object id; empty texts; a plain document
  CAttachment(const CAttachment&) = default;
  CAttachment& operator=(const CAttachment&) = default;
  ~CAttachment() override = default;

  // Record: the path and the nickname as journal strings, then the document type as u32.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CAttachment"; }

  // The usable path seen from the document at documentPath (may be null): see ResolveLinkedFile.
  std::wstring GetPath(const wchar_t* documentPath) const;
  // "http://", "https://" or "ftp://", in any case.
  bool isWebUrl() const;
  // Opens the linked file on an explicit user action; the shell's result (above 32 is success), which
  // the caller reports.
  INT_PTR LaunchInViewer(const wchar_t* documentPath) const;

  std::wstring m_szPath;      // as stored: a path in its Windows form, or a web address
  std::wstring m_szNickname;  // shown for the link
  uint32_t m_DocType = kDocument;
};
