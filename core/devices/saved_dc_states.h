// The process-wide stacks of device-context states that text boxes and nodes save while they draw, and
// the scope that gives a prepared state back.
#pragma once

#include <optional>
#include <utility>
#include <vector>

class CDC;

// A token is the index of its entry. Tokens are given back in the reverse order of taking within one
// drawing call; an entry taken out moves the later ones down. Painting thread only: unlocked.
template <class State>
class SavedDCStates {
 public:
  int Push(State state) {
    m_States.push_back(std::move(state));
    return static_cast<int>(m_States.size()) - 1;
  }
  // Empty for a token that names no entry.
  std::optional<State> Take(int token) {
    if (token < 0 || token >= static_cast<int>(m_States.size())) return std::nullopt;
    State state = std::move(m_States[static_cast<size_t>(token)]);
    m_States.erase(m_States.begin() + token);
    return state;
  }

 private:
  std::vector<State> m_States;
};

// Prepares the context through the owner's PrepareDC on construction and releases it on every way out.
template <class Owner>
class PreparedDC {
 public:
  PreparedDC(const Owner& owner, CDC* dc) : m_Owner(owner), m_DC(dc), m_Token(owner.PrepareDC(dc, nullptr)) {}
  ~PreparedDC() { m_Owner.PrepareDC(m_DC, &m_Token); }
  PreparedDC(const PreparedDC&) = delete;
  PreparedDC& operator=(const PreparedDC&) = delete;

 private:
  const Owner& m_Owner;
  CDC* m_DC;
  int m_Token;
};
