// The job calls, handed to the context's target when it prints.
#include "platform/gdi/print_doc.h"

#include "platform/gdi/dc_state.h"

namespace {

// Passes each print job call on to the context's target, provided that is a JobTarget. The cast
// gives null for other targets, and the calls then answer SP_ERROR. The order of calls is left to
// the target to enforce.
gdi::JobTarget* JobOf(HDC dc) { return dynamic_cast<gdi::JobTarget*>(gdi::TargetOf(dc)); }

int Answer(bool done) { return done ? 1 : SP_ERROR; }

}  // namespace

int StartDocW(HDC dc, const DOCINFOW* info) {
  gdi::JobTarget* job = JobOf(dc);
  if (!job) return SP_ERROR;
  // A null info or document name starts the job with an empty name.
  return Answer(job->StartDoc(info && info->lpszDocName ? info->lpszDocName : L""));
}

int StartPage(HDC dc) {
  gdi::JobTarget* job = JobOf(dc);
  return Answer(job && job->StartPage());
}

int EndPage(HDC dc) {
  gdi::JobTarget* job = JobOf(dc);
  return Answer(job && job->EndPage());
}

int EndDoc(HDC dc) {
  gdi::JobTarget* job = JobOf(dc);
  return Answer(job && job->EndDoc());
}

int AbortDoc(HDC dc) {
  gdi::JobTarget* job = JobOf(dc);
  if (!job) return SP_ERROR;
  job->AbortDoc();
  return 1;
}
