// A stand-in for the sister product's data store, answering from a small XML description of its
// repository, case, field definitions, keyfacts and contents, and raising failures at named steps.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/import/quillary_data_store.h"
#include "platform/text/encoding.h"

namespace import_test {

// The description: <Store><Fail step=".." [id=".."] [message=".."] [other="1"]/>
//   <Repository name state session><Case id> FieldDefinition (key label type; Use text children),
//   Keyfact (id title start end description undisputed; Issue, Character, Custom children: a Custom
//   has a name and one of date, integer, decimal, text), Content (kind id name link; Annotation id
//   link children) </Case></Repository></Store>.
// Steps: create, open, state, connect, attach, case, definitions, definition, uses, keyfact, title,
// entries, related, content, name, annotation, link. A failure with an id fails for that object alone;
// `other` raises an exception that is no component error.
class FakeStoreState {
 public:
  // Parses the description once and turns its Fail elements into entries of the failure list. Text
  // that is not well-formed XML throws at once, so a typing error in a test does not pass for an
  // empty store.
  explicit FakeStoreState(const std::string& description) {
    if (!m_document.load_string(description.c_str())) throw std::invalid_argument("bad store description");
    for (const pugi::xml_node& fail : m_document.child("Store").children("Fail"))
      FailAt(fail.attribute("step").value(), fail.attribute("message").as_string("Store call failed"),
             fail.attribute("id").value(), fail.attribute("other").as_bool());
  }

  // Failures stay in force once added; nothing removes them. An empty id applies to any object
  // that reaches the step.
  void FailAt(std::string step, std::string message = "Store call failed", std::string id = "", bool other = false) {
    m_failures.push_back({std::move(step), std::move(id), std::move(message), other});
  }
  // Throws for the first entry that matches step and id, in the order they were added. A missing
  // node has an empty id, so a failure that names an id cannot fire at steps checked without an
  // object, such as open or connect. For example, step title with id k2 fails for k2 and lets k1
  // through.
  void Check(const char* step, const pugi::xml_node& object = {}) const {
    for (const Failure& failure : m_failures) {
      if (failure.step != step || (!failure.id.empty() && failure.id != object.attribute("id").value())) continue;
      if (failure.other) throw std::runtime_error(failure.message);
      throw com::Error(E_FAIL, text::FromUtf8(failure.message));
    }
  }

  pugi::xml_node Store() const { return m_document.child("Store"); }

  std::vector<std::wstring> m_attachedSessions;  // as the preview handed them over
  // Counts connections that succeeded: Connect runs its check first, so a raised failure leaves
  // the number unchanged.
  int m_connects = 0;

 private:
  struct Failure {
    std::string step, id, message;
    bool other;
  };
  // Owns the nodes. The pugi::xml_node members of the classes below are mere handles into it,
  // which is why those classes also hold the state by shared_ptr.
  pugi::xml_document m_document;
  std::vector<Failure> m_failures;
};

namespace fake_store {

// A Content element states its kind as a number, 0 if the attribute is absent; the other elements
// are known by their tag. An unlisted tag gives -1.
inline int32_t KindOf(const pugi::xml_node& node) {
  static const std::map<std::string, int32_t> kinds = {
      {"Case", import::qly::kCase},         {"Keyfact", import::qly::kKeyfact},
      {"Annotation", import::qly::kAnnotation}, {"Issue", import::qly::kIssue},
      {"Character", import::qly::kCharacter}, {"FieldDefinition", import::qly::kFieldDefinition},
      {"Use", import::qly::kFieldUse},      {"Custom", import::qly::kCustomValue}};
  if (std::string(node.name()) == "Content") return node.attribute("kind").as_int();
  const auto found = kinds.find(node.name());
  return found == kinds.end() ? -1 : found->second;
}

// A missing attribute reads as an empty string, so descriptions need to spell out just what a test
// looks at.
inline std::wstring Attr(const pugi::xml_node& node, const char* attribute) {
  return text::FromUtf8(node.attribute(attribute).value());
}

// Looks at direct children and returns the first where both kind and id fit, so objects of
// different kinds may share an id. The null node returned otherwise tests as false.
inline pugi::xml_node Find(const pugi::xml_node& parent, int32_t kind, const std::wstring& id) {
  for (const pugi::xml_node& child : parent.children()) {
    if (KindOf(child) == kind && Attr(child, "id") == id) return child;
  }
  return {};
}

class Object;

// Walks the children of one node and hands out those of a single kind, in document order.
class Enumerator : public import::qly::Enumerator {
 public:
  Enumerator(std::shared_ptr<FakeStoreState> state, const pugi::xml_node& parent, int32_t kind)
      : m_state(std::move(state)), m_next(parent.first_child()), m_kind(kind) {}
  std::shared_ptr<import::qly::Object> Next() override;

 private:
  std::shared_ptr<FakeStoreState> m_state;
  // The next child not yet looked at, not the one last returned.
  pugi::xml_node m_next;
  int32_t m_kind;
};

// One class plays all kinds of stored object: it reads attributes of its node when asked, and
// those the element lacks come back as empty or default values.
class Object : public import::qly::Object {
 public:
  Object(std::shared_ptr<FakeStoreState> state, const pugi::xml_node& node) : m_state(std::move(state)), m_node(node) {}

  // The kind looked for chooses the failure step, but the id compared is that of the object being
  // asked. To fail the look-up of a keyfact by id, name the id of its case. A missing child gives
  // null, not an exception.
  std::shared_ptr<import::qly::Object> ObjectByKind(int32_t kind, const std::wstring& id) override {
    m_state->Check(kind == import::qly::kKeyfact ? "keyfact" : kind == import::qly::kAnnotation ? "annotation" : "content", m_node);
    const pugi::xml_node found = Find(m_node, kind, id);
    return found ? std::make_shared<Object>(m_state, found) : nullptr;
  }
  // The two numbers are ignored: the enumeration starts at the first child and runs to the end.
  // Kinds other than field definitions and uses share the step entries.
  std::unique_ptr<import::qly::Enumerator> EnumObjects(int32_t kind, int32_t, int32_t) override {
    m_state->Check(kind == import::qly::kFieldDefinition ? "definitions" : kind == import::qly::kFieldUse ? "uses" : "entries", m_node);
    return std::make_unique<Enumerator>(m_state, m_node, kind);
  }
  // Related objects are also plain children in the description; the separate step lets a test fail
  // this call without touching EnumObjects.
  std::unique_ptr<import::qly::Enumerator> EnumRelated(int32_t kind, int32_t, int32_t) override {
    m_state->Check("related", m_node);
    return std::make_unique<Enumerator>(m_state, m_node, kind);
  }
  // The step definition is checked here, while Label and TypeName raise nothing.
  std::wstring KeyName() override {
    m_state->Check("definition", m_node);
    return Attr(m_node, "key");
  }
  std::wstring Label() override { return Attr(m_node, "label"); }
  std::wstring TypeName() override { return Attr(m_node, "type"); }
  std::wstring Title(const std::wstring&) override {
    m_state->Check("title", m_node);
    return Attr(m_node, "title");
  }
  // The mere presence of the attribute sets the flag, so start="0" is still a date that is given.
  // The flag is -1, the value COM uses for true.
  int32_t StartFlag() override { return m_node.attribute("start") ? -1 : 0; }
  com::DATE StartDate() override { return m_node.attribute("start").as_double(); }
  int32_t EndFlag() override { return m_node.attribute("end") ? -1 : 0; }
  com::DATE EndDate() override { return m_node.attribute("end").as_double(); }
  std::wstring Description() override { return Attr(m_node, "description"); }
  // A keyfact without the attribute counts as undisputed; a test has to write undisputed="0" for
  // the opposite.
  int32_t UndisputedFlag() override { return m_node.attribute("undisputed").as_int(1); }
  std::wstring Identifier() override { return Attr(m_node, "id"); }
  std::wstring Text() override { return Attr(m_node, "text"); }
  std::wstring Name() override {
    m_state->Check("name", m_node);
    return Attr(m_node, "name");
  }
  // The first attribute present decides the type, in this order, so an element with both date and
  // text yields a date. With none of them the result is a default Variant.
  com::Variant Value() override {
    if (m_node.attribute("date")) return com::Variant::FromDate(m_node.attribute("date").as_double());
    if (m_node.attribute("integer")) return com::Variant::FromInteger(m_node.attribute("integer").as_llong());
    if (m_node.attribute("decimal")) return com::Variant::FromDecimal(m_node.attribute("decimal").as_double());
    if (m_node.attribute("text")) return com::Variant::FromText(Text());
    return {};
  }
  // Appends to the stream and keeps what it already holds. The check comes first, so a raised
  // failure leaves the stream as it was.
  void WriteLink(std::string& stream) override {
    m_state->Check("link", m_node);
    stream += text::ToAnsi(Attr(m_node, "link"));
  }

 private:
  std::shared_ptr<FakeStoreState> m_state;
  pugi::xml_node m_node;
};

// Defined after Object because it creates one. It skips siblings of other kinds, and once the
// children are used up further calls keep returning null.
inline std::shared_ptr<import::qly::Object> Enumerator::Next() {
  while (m_next && KindOf(m_next) != m_kind) m_next = m_next.next_sibling();
  if (!m_next) return nullptr;
  auto object = std::make_shared<Object>(m_state, m_next);
  // Moves on before returning; otherwise the next call would deliver the same child again.
  m_next = m_next.next_sibling();
  return object;
}

// The checks here pass no object, so failures for these steps must be given without an id to take
// effect.
class Repository : public import::qly::Repository {
 public:
  Repository(std::shared_ptr<FakeStoreState> state, const pugi::xml_node& node) : m_state(std::move(state)), m_node(node) {}

  int32_t State() override {
    m_state->Check("state");
    return m_node.attribute("state").as_int();
  }
  void Connect() override {
    m_state->Check("connect");
    ++m_state->m_connects;
  }
  // Records the session before answering with a fixed text. A failure at this step leaves no
  // record, and the second argument is ignored.
  std::wstring AttachSession(const std::wstring& sessionId, const std::wstring*) override {
    m_state->Check("attach");
    m_state->m_attachedSessions.push_back(sessionId);
    return L"attached";
  }
  // Uses the step case whatever kind is asked for, unlike the look-up of the same name in Object.
  std::shared_ptr<import::qly::Object> ObjectByKind(int32_t kind, const std::wstring& id) override {
    m_state->Check("case");
    const pugi::xml_node found = Find(m_node, kind, id);
    return found ? std::make_shared<Object>(m_state, found) : nullptr;
  }

 private:
  std::shared_ptr<FakeStoreState> m_state;
  pugi::xml_node m_node;
};

class DataStore : public import::qly::DataStore {
 public:
  explicit DataStore(std::shared_ptr<FakeStoreState> state) : m_state(std::move(state)) {}

  // Names must match exactly, case included. An unknown name gives null, which differs from a
  // failure at the step open, where an exception is thrown.
  std::shared_ptr<import::qly::Repository> OpenRepository(const std::wstring& name, int32_t) override {
    m_state->Check("open");
    for (const pugi::xml_node& repository : m_state->Store().children("Repository")) {
      if (Attr(repository, "name") == name) return std::make_shared<Repository>(m_state, repository);
    }
    return nullptr;
  }

 private:
  std::shared_ptr<FakeStoreState> m_state;
};

}  // namespace fake_store

// The fake registered as the data store's class while this lives.
class RegisteredFakeStore {
 public:
  explicit RegisteredFakeStore(const std::string& description)
      : m_state(std::make_shared<FakeStoreState>(description)) {
    // A local copy for the lambda to capture, so the registered factory shares ownership of the
    // state and does not depend on this object's address.
    const std::shared_ptr<FakeStoreState> state = m_state;
    // The step create fails when the class is instantiated, not at registration. Stores created
    // one after another share the one state, so connections and sessions add up across them.
    com::RegisterClassObject(import::qly::kDataStoreClassId, [state]() -> std::shared_ptr<com::Unknown> {
      state->Check("create");
      return std::make_shared<fake_store::DataStore>(state);
    });
  }
  // Ends the registration so that the fake does not leak into later tests. Objects already handed
  // out stay usable, since they hold the state themselves.
  ~RegisteredFakeStore() { com::RevokeClassObject(import::qly::kDataStoreClassId); }
  // A copy would revoke the class in its own destructor while the other object still counts on the
  // registration.
  RegisteredFakeStore(const RegisteredFakeStore&) = delete;
  RegisteredFakeStore& operator=(const RegisteredFakeStore&) = delete;

  // Lets a test add failures after registration and read the recorded sessions and connections
  // afterwards.
  FakeStoreState& State() { return *m_state; }

 private:
  std::shared_ptr<FakeStoreState> m_state;
};

}  // namespace import_test
