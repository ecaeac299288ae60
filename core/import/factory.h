// Factory: a registry of creators by type key, with the error policy the importers use.
#pragma once

#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace import {

template <class Base>
class AbstractCreator {
 public:
  virtual ~AbstractCreator() = default;
  // A new object the caller owns; null when it cannot be allocated.
  virtual Base* create(const std::wstring& sourcePath, const std::wstring& errorPath) const = 0;
};

template <class T, class Base>
class Creator : public AbstractCreator<Base> {
 public:
  Base* create(const std::wstring& sourcePath, const std::wstring& errorPath) const override {
    return new (std::nothrow) T(sourcePath, errorPath);
  }
};

// Registration conflicts and unknown keys are not errors: the first registration stays.
template <class Base, class Key>
class IgnoreErrorFactoryPolicy {
 public:
  void onDuplicateTypeRegistration(Key) {}
  Base* onFailedCreation(Key) { return nullptr; }
  void onFailedRemoving(Key) {}
};

template <class Base, class Key, template <class, class> class Policy>
class Factory : public Policy<Base, Key> {
 public:
  virtual ~Factory() = default;

  void remove(Key key) {
    if (m_creators.erase(key) == 0) this->onFailedRemoving(key);
  }
  Base* create(Key key, const std::wstring& sourcePath, const std::wstring& errorPath) {
    const auto found = m_creators.find(key);
    if (found == m_creators.end()) return this->onFailedCreation(key);
    return found->second->create(sourcePath, errorPath);
  }
  bool isRegistered(Key key) const { return m_creators.count(key) != 0; }
  size_t size() const { return m_creators.size(); }

 protected:
  // Takes the creator; a key registered already keeps its first creator and the new one is deleted.
  void registerClass(Key key, AbstractCreator<Base>* creator) {
    std::unique_ptr<AbstractCreator<Base>> owned(creator);
    if (m_creators.count(key) != 0) {
      this->onDuplicateTypeRegistration(key);
      return;
    }
    m_creators.emplace(key, std::move(owned));
  }

 private:
  std::map<Key, std::unique_ptr<AbstractCreator<Base>>> m_creators;
};

}  // namespace import
