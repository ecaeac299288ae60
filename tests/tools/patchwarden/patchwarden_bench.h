// A scratch program and temporary folder, a signing key pair, the tests' HTTP server, scripted dialogs
// and a recording program starter for runs of the update checker.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/proc/start_program.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_update_session.h"
#include "tests/tools/patchwarden/local_http_server.h"
#include "tools/patchwarden/update_mgr.h"

namespace patchwarden_testing {

// Dialog answers from queues (then IDOK); every question and message recorded.
class ScriptedPatchwardenUi : public PatchwardenUi {
 public:
  // Recorded as "update: version | instruction" or "check: version | instruction", so a test can
  // tell from the prefix in which mode the dialog was opened.
  int CheckForUpdates(bool updateMode, const std::string& versionText, const std::string& instruction) override {
    questions.push_back((updateMode ? "update: " : "check: ") + versionText + " | " + instruction);
    return Next();
  }
  int ConfirmDownload(const std::string& sizeText) override {
    questions.push_back("confirm: " + sizeText);
    return Next();
  }
  int Message(const std::string& text, const std::string& caption, UINT type) override {
    messages.push_back(caption.empty() ? text : caption + ": " + text);
    return Next();
  }
  // Progress windows go to their own scripted dialogs and use up no entry of the answers queue.
  UpdateProgress& OpenProgress(const std::string& title) override { return m_progress.OpenProgress(title); }
  void CloseProgress() override { m_progress.CloseProgress(); }

  // One queue serves questions, confirmations and messages alike, so answers are listed in the
  // order the dialogs appear: with {IDOK, IDCANCEL} the second dialog is cancelled, whatever its
  // kind, and the third gets IDOK again.
  std::deque<int> answers;
  // Kept apart from messages, so the order is known within each list but not between the two.
  std::vector<std::string> questions;
  std::vector<std::string> messages;

 private:
  int Next() {
    if (answers.empty()) return IDOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  testing_support::ScriptedUpdateDialogs m_progress;
};

// An Ed25519 key pair made for the test: its public key in a PEM file, signatures of any bytes.
class SigningKey {
 public:
  // Every object makes a fresh pair, so a signature from a second SigningKey does not verify
  // against the first one's public key. A failure aborts, because no test could go on without a
  // key.
  SigningKey() {
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                   EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1) std::abort();
    // The generated key arrives as a raw pointer; from here m_key owns and frees it.
    m_key.reset(key);
  }
  void WritePublic(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file || PEM_write_PUBKEY(file, m_key.get()) != 1) std::abort();
    // Closing flushes the PEM text, so the file is complete before the checker opens it.
    std::fclose(file);
  }
  std::string Sign(const std::string& bytes) const {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An Ed25519 signature is always 64 bytes. They are returned raw, so the string may contain
    // null characters.
    std::string signature(64, '\0');
    size_t length = signature.size();
    // Ed25519 hashes internally: the digest argument has to be null, and the message is signed in
    // one call instead of in updates.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1) {
      std::abort();
    }
    return signature;
  }

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_key{nullptr, EVP_PKEY_free};
};

// Ties the parts together: the job asks the bench's server, checks against the bench's public key
// and works in scratch folders. A test publishes a revisions file, queues answers in ui, calls Run
// and then looks at the recorded dialogs, requests and files.
class PatchwardenBench {
 public:
  // All members exist before this body runs, so m_scratch can be used here although it is declared
  // last. The job's fields are public, and a test can change them before Run.
  PatchwardenBench() {
    std::filesystem::create_directory(m_scratch.Native("prog"));
    std::filesystem::create_directory(m_scratch.Native("tmp"));
    key.WritePublic(m_scratch.Native("update_signing.pub").string());
    job.m_whatsNew = "https://example.invalid/news";
    job.m_installed = {7, 2, 1};
    job.m_product = "Kestrane";
    job.m_flipper = "KCXProupdater";
    // Together with m_serverPath this has to match the path in Publish,
    // /autoupdate/snoisrevPro.txt; otherwise the server answers 404.
    job.m_revisions = "snoisrevPro.txt";
    job.m_serverPath = "autoupdate";
    // The port is known only once the server is running, so the address is read from it here.
    job.m_server = server.Address();
    job.m_temp = Temp();
    job.m_programFolder = m_scratch.Native("prog").string();
    job.m_publicKeyPath = m_scratch.Native("update_signing.pub").string();
  }

  std::string Temp() const { return m_scratch.Native("tmp").string(); }
  std::string Program() const { return m_scratch.Native("prog").string(); }
  std::string TempFile(const std::string& name) const { return m_scratch.Get("tmp/" + name); }

  // The revisions file and its signature on the server.
  void Publish(const std::string& revisions) { Publish(revisions, key.Sign(revisions)); }
  // Taking the signature separately lets a test publish one that does not belong to the text. It
  // is served under the same path with .sig added.
  void Publish(const std::string& revisions, const std::string& signature) {
    server.Put("/autoupdate/snoisrevPro.txt", {200, revisions, "", false});
    server.Put("/autoupdate/snoisrevPro.txt.sig", {200, signature, "", false});
  }

  // Runs the whole job on the caller's thread, while the server answers from its own.
  int Run() { return job.RunUpdate(ui); }

  LocalHttpServer server;
  SigningKey key;
  CUpdateMgr job;
  ScriptedPatchwardenUi ui;
  proc::RecordedPrograms started;

 private:
  testing_support::ScratchFolder m_scratch;
};

}  // namespace patchwarden_testing
