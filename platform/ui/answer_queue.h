// A scripted service's queue of prepared answers, taken first in, first out.
#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace ui {

template <class T>
class AnswerQueue {
 public:
  void Push(T answer) { m_Answers.push_back(std::move(answer)); }
  // The next prepared answer; none once the script has run out.
  std::optional<T> Next() {
    if (m_Answers.empty()) return std::nullopt;
    std::optional<T> answer(std::move(m_Answers.front()));
    m_Answers.pop_front();
    return answer;
  }

 private:
  std::deque<T> m_Answers;
};

}  // namespace ui
