// Ed25519 verification of the revisions file through libcrypto.
#include "tools/patchwarden/update_signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// The whole file, when it is at most limit bytes.
std::optional<std::string> SmallFileBytes(const std::string& path, size_t limit) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[65536];
  size_t read = 0;
  while ((read = std::fread(block, 1, sizeof block, file.get())) > 0) {
    bytes.append(block, read);
    // Checked after each block, so an oversized file is given up at most one block past the limit
    // instead of being read whole.
    if (bytes.size() > limit) return std::nullopt;
  }
  // fread returns 0 both at the end and on an error; without this check a partly read file would
  // pass as complete.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

// 16777216 bytes. The data is held in memory as a whole because Ed25519 verifies in a single call.
constexpr size_t kLargestRevisionsFile = 16u << 20;
constexpr size_t kSignatureSize = 64;

}  // namespace

bool VerifyUpdateSignature(const std::string& dataPath, const std::string& signaturePath,
                           const std::string& publicKeyPath) {
  const std::optional<std::string> data = SmallFileBytes(dataPath, kLargestRevisionsFile);
  const std::optional<std::string> signature = SmallFileBytes(signaturePath, kSignatureSize);
  // The read limit only caps the signature's length; a shorter file, say of 63 bytes, is refused
  // here.
  if (!data || !signature || signature->size() != kSignatureSize) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> keyFile(std::fopen(publicKeyPath.c_str(), "r"), std::fclose);
  if (!keyFile) return false;
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(PEM_read_PUBKEY(keyFile.get(), nullptr, nullptr, nullptr),
                                                     EVP_PKEY_free);
  // A PEM file can hold other key types, such as RSA, so the type is checked before use.
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return false;
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // The digest argument stays null because Ed25519 does its own hashing.
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only 1 means a match; negative values are errors and would count as true if converted to bool.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                          reinterpret_cast<const unsigned char*>(data->data()), data->size()) == 1;
}
