// Thinning a row of label boxes so that neighbours keep a gap between them.
#include "core/axis/label_thinning.h"

namespace {

bool Crowds(const LabelSpan& before, const LabelSpan& after, double gap) { return before.end >= after.start - gap; }

// A removal never changes which box comes next or which is last, so each pass is one walk that keeps
// the survivors: rows may hold many thousand labels.
void ShiftOrDropCrowded(std::vector<LabelSpan>& spans, double gap) {
  if (spans.size() < 3) return;
  std::vector<LabelSpan> kept{spans.front()};
  for (size_t i = 1; i + 1 < spans.size(); ++i) {
    LabelSpan box = spans[i];
    if (Crowds(kept.back(), box, gap)) {
      const double half = (box.end - box.start) / 2;
      box.start += half;
      box.end += half;
      if (Crowds(kept.back(), box, gap)) continue;
    }
    kept.push_back(box);
  }
  kept.push_back(spans.back());
  spans.swap(kept);
}

void DropCrowding(std::vector<LabelSpan>& spans, double gap) {
  if (spans.size() < 2) return;
  std::vector<LabelSpan> kept{spans.front()};
  for (size_t i = 1; i + 1 < spans.size(); ++i) {
    if (!Crowds(spans[i], spans[i + 1], gap)) kept.push_back(spans[i]);
  }
  if (!Crowds(kept.back(), spans.back(), gap)) kept.push_back(spans.back());
  spans.swap(kept);
}

}  // namespace

void ThinLabelRow(std::vector<LabelSpan>& spans, double gap) {
  ShiftOrDropCrowded(spans, gap);
  DropCrowding(spans, gap);
}
