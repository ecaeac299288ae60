// The typed values an event holds for its columns: the VKEP_EventProperty family.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cereal {
class access;
}

class EventPropertiesCollection;
class VKEP_EventPropertyString;

// A value of one kind: it checks a text typed by the user, stores it (numbers normalised on the way in),
// shows it (numbers formatted on the way out), and gives and takes its value as a text or a list of texts.
// Values are always held through shared pointers and copied only through Clone.
class VKEP_EventProperty {
 public:
  // The kind of a value; it chooses the class (codes without a class of their own are plain text).
  enum SUBTYPE : std::int32_t {
    ST_TEXT = 0,
    ST_CHECKBOX = 1,
    ST_DATE = 2,
    ST_TIME = 3,
    ST_INTEGER = 4,
    ST_FLOATING = 5,
    ST_CURRENCY = 6,
    ST_LINK_LIST = 7,
    ST_DROP_DOWN_LIST = 8,
    ST_SYMBOL = 9,
    ST_SIMPLE_LIST = 10,
  };

  virtual ~VKEP_EventProperty() = default;

  // A new, independent value of the same class and kind.
  virtual std::shared_ptr<VKEP_EventProperty> Clone() const = 0;
  // The caller's vector becomes the value as a list of texts.
  virtual void GetValues(std::vector<std::wstring>& values) const = 0;
  virtual std::wstring GetText() const = 0;         // as stored
  virtual std::wstring GetDisplayText() const = 0;  // as shown
  // The same texts without a copy where the value holds them as they are; otherwise made in `scratch`.
  // A view lasts until the value or `scratch` changes. A class that shows its text otherwise than as
  // stored overrides the display view too.
  virtual std::wstring_view TextView(std::wstring& scratch) const { return scratch = GetText(); }
  virtual std::wstring_view DisplayTextView(std::wstring& scratch) const { return scratch = GetDisplayText(); }
  virtual bool ValidateValues(const std::vector<std::wstring>& values) const = 0;
  virtual bool ValidateText(const std::wstring& text) const = 0;
  // Validate, then store; a refused text or list leaves the value exactly as it was.
  virtual bool SetValues(const std::vector<std::wstring>& values) = 0;
  virtual bool SetText(const std::wstring& text) = 0;
  // SetText that may take the text's characters instead of copying them; the text is left unspecified.
  virtual bool TakeText(std::wstring&& text) { return SetText(text); }
  virtual bool IsEmpty() const = 0;
  // Stores without validation (numbers are still normalised) and returns what was stored.
  virtual std::wstring AssignText(const std::wstring& text) = 0;

  SUBTYPE Type() const { return m_type; }

  // The class the kind chooses, with the text: plain texts and numbers keep it unchecked, a date or
  // time that is not valid leaves the value empty, lists take it line by line (one link per line).
  static std::shared_ptr<VKEP_EventProperty> CreateEventProperty(SUBTYPE type, const std::wstring& text = {});

  // Appends the lines of the text: a line ends at a line feed, its last carriage return is dropped,
  // and lines that are then empty are skipped. The vector is not cleared first.
  static void SeparateValueByLine(const std::wstring& text, std::vector<std::wstring>& lines);

 protected:
  VKEP_EventProperty() = default;  // the kind is set by whoever creates the value
  explicit VKEP_EventProperty(SUBTYPE type) : m_type(type) {}

  // An empty single-text value of the class the kind chooses (plain text for the list kinds).
  static std::shared_ptr<VKEP_EventPropertyString> CreateSingleValue(SUBTYPE type);

  // Refuses an archived kind that would choose another class than the one being read.
  void SetTypeFromArchive(std::int32_t type);

  SUBTYPE m_type{};

 private:
  friend class EventPropertiesCollection;  // keeps single texts as their kind and text alone
};

// One text: plain text, check box, drop-down list, symbol and every kind without a class of its own.
class VKEP_EventPropertyString : public VKEP_EventProperty {
 public:
  VKEP_EventPropertyString() = default;

  std::shared_ptr<VKEP_EventProperty> Clone() const override;
  void GetValues(std::vector<std::wstring>& values) const override;  // the display text, once
  std::wstring GetText() const override;
  std::wstring GetDisplayText() const override;
  std::wstring_view TextView(std::wstring& scratch) const override;
  std::wstring_view DisplayTextView(std::wstring& scratch) const override;
  bool ValidateValues(const std::vector<std::wstring>& values) const override;  // the first text only
  bool ValidateText(const std::wstring& text) const override;
  bool SetValues(const std::vector<std::wstring>& values) override;  // the first text; the rest is ignored
  bool SetText(const std::wstring& text) override;
  bool TakeText(std::wstring&& text) override;
  bool IsEmpty() const override;
  std::wstring AssignText(const std::wstring& text) override;

 protected:
  friend class cereal::access;
  friend class VKEP_EventProperty;
  friend class EventPropertiesCollection;
  // Body: the kind (i32), then the stored text. Loading assigns the text without checking it again, so
  // undo brings back what was there whatever the date settings are now.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  std::wstring m_text;
};

class CFuzzyDate;

// A date as the user typed it; shown in the library date format when it reads as a date.
class VKEP_EventPropertyDate final : public VKEP_EventPropertyString {
 public:
  VKEP_EventPropertyDate() = default;
  std::wstring GetDisplayText() const override;
  // GetDisplayText into `display`, and in `date` what the stored text reads as. True when the display
  // text is the stored text itself, so that reading the display text gives `date` again.
  bool DisplayTextAndDate(std::wstring& display, CFuzzyDate& date) const;
  std::wstring_view DisplayTextView(std::wstring& scratch) const override;
  bool ValidateText(const std::wstring& text) const override;  // empty, or a date that exists
};

// A time of day as the user typed it; shown in the events' time format when it reads as a time.
class VKEP_EventPropertyTime : public VKEP_EventPropertyString {
 public:
  VKEP_EventPropertyTime() = default;
  std::wstring GetDisplayText() const override;
  std::wstring_view DisplayTextView(std::wstring& scratch) const override;
  bool ValidateText(const std::wstring& text) const override;  // empty, or a time
};

// The number rules the three numeric kinds share: digits, at most one full stop, an optional leading
// minus sign. Never created on its own.
class VKEP_EventPropertyNumericPrototype : public VKEP_EventPropertyString {
 public:
  // Leading zeros and minus signs go, trailing fraction zeros go, "-0" becomes "0", ".5" becomes "0.5"
  // and "12." becomes "12.0".
  std::wstring AssignText(const std::wstring& text) override;
  bool TakeText(std::wstring&& text) override { return SetText(text); }  // normalised, so never taken as it is
  // Each number kind formats its display text.
  std::wstring_view DisplayTextView(std::wstring& scratch) const override {
    return VKEP_EventProperty::DisplayTextView(scratch);
  }

 protected:
  VKEP_EventPropertyNumericPrototype() = default;

  // At most integerDigits digits before the full stop and fractionDigits after it.
  static bool IsNumberText(const std::wstring& text, int integerDigits, int fractionDigits);
  // Digit grouping; parentheses instead of a minus sign; at least leastFractionDigits after the full
  // stop and the prefix in front of the digits.
  static std::wstring DisplayDecimal(const std::wstring& stored, size_t leastFractionDigits,
                                     const std::wstring& prefix);
};

class VKEP_EventPropertyInteger : public VKEP_EventPropertyNumericPrototype {
 public:
  VKEP_EventPropertyInteger() = default;
  std::wstring GetDisplayText() const override;  // 1,234,567; (12) for -12
  bool ValidateText(const std::wstring& text) const override;  // up to 15 digits, no fraction
};

class VKEP_EventPropertyFloating : public VKEP_EventPropertyNumericPrototype {
 public:
  VKEP_EventPropertyFloating() = default;
  std::wstring GetDisplayText() const override;  // 1,000,000.0; (0.5) for -0.5
  bool ValidateText(const std::wstring& text) const override;  // up to 15 digits and 3 decimals
};

class VKEP_EventPropertyCurrency : public VKEP_EventPropertyNumericPrototype {
 public:
  VKEP_EventPropertyCurrency() = default;
  std::wstring GetDisplayText() const override;  // $1,234.50; ($1,234.50) for -1234.5
  bool ValidateText(const std::wstring& text) const override;  // up to 15 digits and 2 decimals
};

// An ordered list of texts, shown one per line.
class VKEP_SimpleList : public VKEP_EventProperty {
 public:
  VKEP_SimpleList() : VKEP_EventProperty(ST_SIMPLE_LIST) {}

  std::shared_ptr<VKEP_EventProperty> Clone() const override;
  void GetValues(std::vector<std::wstring>& values) const override;
  // The values joined by line feeds; a separator is only written once some text precedes it.
  std::wstring GetText() const override;
  std::wstring GetDisplayText() const override;
  bool ValidateValues(const std::vector<std::wstring>& values) const override;
  bool ValidateText(const std::wstring& text) const override;
  bool SetValues(const std::vector<std::wstring>& values) override;
  bool SetText(const std::wstring& text) override;  // one value per non-empty line; never refuses
  bool IsEmpty() const override;                    // no value holds a character
  // The empty text clears the list; otherwise the text replaces the first value (or becomes the only one).
  std::wstring AssignText(const std::wstring& text) override;

 protected:
  friend class cereal::access;
  // Body: the kind (i32), then the list as a u64 count and the texts; loaded through SetValues.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  std::wstring JoinLines(size_t firstIndex, size_t step) const;
  // SetValues of a list this value may keep as it is.
  bool TakeValues(std::vector<std::wstring>&& values);

  std::vector<std::wstring> m_values;
  wchar_t m_separator = L'\n';
};

// Links as consecutive triples of texts: display text, link (a path or an address), QLY link.
class VKEP_ActiveLinkList : public VKEP_SimpleList {
 public:
  VKEP_ActiveLinkList() { m_type = ST_LINK_LIST; }

  std::shared_ptr<VKEP_EventProperty> Clone() const override;
  std::wstring GetText() const override;  // the display texts, one per line
  bool ValidateValues(const std::vector<std::wstring>& values) const override;  // whole triples only
  bool SetText(const std::wstring& text) override;  // one link per non-empty line, without a target
  // A first link gets the text as display text and as link; a present one changes its display text.
  std::wstring AssignText(const std::wstring& text) override;
};
