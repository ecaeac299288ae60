// The SHA-256 of a file through libcrypto, read in blocks.
#include "tools/updatelists/file_checksum.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

// Hashes a file in 64 KB blocks and compares the result with a listed checksum. FileMatchesSha256
// first has IsSha256Text vet the expected text, then lets FileSha256 read the file, so malformed
// text costs no file access. Any open, read or digest error counts as no match.
std::optional<std::string> FileSha256(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
  unsigned char block[65536];
  size_t read = 0;
  while ((read = std::fread(block, 1, sizeof block, file.get())) > 0) {
    if (EVP_DigestUpdate(context.get(), block, read) != 1) return std::nullopt;
  }
  // A read error also ends the loop; without this check the digest of a partial file would be
  // returned.
  if (std::ferror(file.get())) return std::nullopt;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return std::nullopt;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x3A becomes "3a".
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 0xF];
  }
  return text;
}

bool IsSha256Text(std::string_view text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

bool FileMatchesSha256(const std::string& path, std::string_view sha256) {
  if (!IsSha256Text(sha256)) return false;
  const std::optional<std::string> actual = FileSha256(path);
  // The computed digits are already lower case, so only the listed text is folded.
  return actual && std::equal(actual->begin(), actual->end(), sha256.begin(), sha256.end(),
                              [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
