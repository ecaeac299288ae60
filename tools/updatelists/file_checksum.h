// The SHA-256 of a file, as the update lists name it: 64 lower-case hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// nullopt when the file cannot be read.
std::optional<std::string> FileSha256(const std::string& path);

// Whether text is a SHA-256 in hexadecimal (64 digits, either case).
bool IsSha256Text(std::string_view text);

// Whether the file's bytes have that SHA-256 (the text compared without regard to case); false when the
// text is no SHA-256 or the file cannot be read.
bool FileMatchesSha256(const std::string& path, std::string_view sha256);
