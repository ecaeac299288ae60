// The reader's and writer's progress mapped onto the one progress span of an open or a save.
#include "app/shell/document_file_progress.h"

#include "app/shell/progress.h"

void DocumentFileProgress(float fraction, int64_t base) {
  const float* start = reinterpret_cast<const float*>(static_cast<intptr_t>(base));
  ReportProgress(0.75f * fraction + (start ? *start : 0.0f));
}

int64_t ProgressBaseValue(const float& base) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(&base)); }
