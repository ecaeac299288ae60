// The header record (template 2) of a document file: the document information a host can query
// without reading the document, and the directory of the chains' first records.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/schema/data_record.h"

namespace header_record {

inline constexpr uint32_t kApplicationName = 594;  // then the three version numbers, 595 to 597
inline constexpr uint32_t kFirstBlock = 603;
inline constexpr uint32_t kSecondBlock = 604;
inline constexpr size_t kNameBytes = 255;  // the stored name keeps a zero byte after them
inline constexpr size_t kBlockBytes = 128;

using VersionNumbers = std::array<uint32_t, 3>;

// What storing the application name lost, so the host can warn: characters past the limit, or
// characters Windows-1252 lacks, stored as '?'.
struct NameLoss {
  bool m_bCut = false;
  bool m_bReplaced = false;
};

// The writing application's name, in Windows-1252 and cut to kNameBytes, and its three version numbers.
NameLoss SetDocumentInfo(CDataRecord& header, std::wstring_view name, const VersionNumbers& numbers);
// The same as a file of the version holds them: the name up to its first zero byte and at most
// kNameBytes long. A value the version does not carry leaves the caller's as it was.
void GetDocumentInfo(CDataRecord& header, uint32_t version, std::wstring& name, VersionNumbers& numbers);

// The two opaque blocks, each cut to kBlockBytes and padded with zeros.
void SetBlocks(CDataRecord& header, std::span<const uint8_t> first, std::span<const uint8_t> second);
// Each destination is zeroed, then receives what fits of its block when the version carries the blocks.
void GetBlocks(CDataRecord& header, uint32_t version, std::span<uint8_t> first, std::span<uint8_t> second);

// Every directory field back to how a chain without records is marked, before any chain is written:
// 0 for the charts, fills, shadows, views, fill pictures, slides, shapes and columns, the null value
// 4294967295 for the others. A reader takes both as no chain.
void PresetDirectory(CDataRecord& header);

}  // namespace header_record
