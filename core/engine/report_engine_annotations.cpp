// The chart's free annotations, its title and its footer: adding, replacing, clearing and removing
// them, and the sort callbacks for annotation lists and index lists.
#include "core/engine/report_engine.h"

#include "core/styles/device_types.h"
#include "platform/text/case_fold.h"

namespace {

// A new text box for the title or footer, shown only when asked and when it has something to show.
void ReplaceFrameText(CGAnnotation& target, const wchar_t* text, bool show, const NODE_TYPE* frame) {
  CGAnnotation box(true, KcxTypes::KCX_CGAnnotation);
  box.Show(show && *text != L'\0');
  if (frame) box.GetNode().SetNodeType(*frame);
  box.GetText().SetText(text);
  box.SetRelativePos(false);
  box.EnableLock(BINDING_OBJ::kLockVerticalMoves);
  box.EnableSizing(BINDING_OBJ::kSizeAllEdges);
  target = box;
}

}  // namespace

long CReportEngine::AddAnnotation(const CGAnnotation& annotation) { return m_Annotations.Insert(annotation); }

void CReportEngine::AddHeader(const wchar_t* text, bool show) {
  static constexpr NODE_TYPE kTitleFrame = NODE_RECTANGLE;
  ReplaceFrameText(m_Title, text, show, &kTitleFrame);
}

void CReportEngine::AddFooter(const wchar_t* text, bool show) { ReplaceFrameText(m_Footer, text, show, nullptr); }

void CReportEngine::ClearHeaders() { m_Title.Clear(); }

void CReportEngine::ClearFooters() { m_Footer.Clear(); }

void CReportEngine::RemoveAnnotation(int index) {
  if (index < 0 || index >= m_Annotations.Length()) return;
  m_Annotations[index].Clear();
  m_Annotations.Remove(index);
}

int CReportEngine::ComparePtrAnnotation(const void* first, const void* second) {
  // Each argument points at a slot of an array of annotation pointers.
  const CGAnnotation* a = **static_cast<CGAnnotation* const* const*>(first);
  const CGAnnotation* b = **static_cast<CGAnnotation* const* const*>(second);
  return text::CompareNoCase(a->GetText().GetExpandedText().GetString(), b->GetText().GetExpandedText().GetString());
}

int CReportEngine::CompareLongs(const long* const* first, const long* const* second) {
  // Differences of longs can overflow an int: compare instead of subtracting.
  return (**first > **second) - (**first < **second);
}
