// Whether the revisions file is the one its publisher signed: a detached Ed25519 signature of its bytes,
// checked against the public key the user's settings name.
#pragma once

#include <string>

// publicKeyPath: a PEM "PUBLIC KEY" file; signaturePath: the 64 signature bytes. False when either
// cannot be read, the key is no Ed25519 key or the signature does not verify.
bool VerifyUpdateSignature(const std::string& dataPath, const std::string& signaturePath,
                           const std::string& publicKeyPath);
