// LinkWorkAssistant: the links of a link-list value as objects that can be read, added, changed,
// removed and reordered, and written back as the value's flat list of texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/event_property.h"

class LinkWorkAssistant {
 public:
  // One link. Whenever the link is not empty, the display text is not empty either.
  class SingleLink {
   public:
    SingleLink(const std::wstring& display, const std::wstring& link, const std::wstring& qlyLink);
    SingleLink(const std::wstring& display, const std::wstring& link);
    explicit SingleLink(const std::wstring& link);

    std::wstring TextDisplay() const { return m_display; }
    std::wstring TextLink() const { return m_link; }
    std::wstring QLYLink() const { return m_qlyLink; }

    // Both trim blanks and tabs from the ends. An empty display text shows the link instead.
    void SetLink(const std::wstring& link);
    void SetDisplayText(const std::wstring& display);
    void SetQLYLink(const std::wstring& qlyLink) { m_qlyLink = qlyLink; }

   private:
    std::wstring m_display;
    std::wstring m_link;
    std::wstring m_qlyLink;  // into the sister product's case data; may be empty
  };

  // The complete (display, link, QLY link) triples of a link-list value, in order; a shorter tail is
  // ignored. Any other value, or none, gives no links.
  explicit LinkWorkAssistant(const std::shared_ptr<VKEP_EventProperty>& value = nullptr);

  // Copies share the links: a change through one copy's operator[] shows in the other.
  std::shared_ptr<SingleLink> operator[](size_t index) const;  // empty when out of range
  size_t size() const { return m_links.size(); }

  // Inserts a new link built from the given one's texts (trimmed again) before the index; an index
  // past the end appends.
  void AddLinkAt(const SingleLink& link, size_t index);
  // Sets the display text, then the link; the QLY link stays. An empty display text therefore falls
  // back to the link held before the update.
  void UpdateLinkAt(const SingleLink& link, size_t index);
  void RemoveLinkAt(size_t index);
  void SwapLinks(size_t first, size_t second);
  // The flat list for the value's SetValues: three texts per link.
  void FillLinksForProperty(std::vector<std::wstring>& values) const;

 private:
  std::vector<std::shared_ptr<SingleLink>> m_links;
};
