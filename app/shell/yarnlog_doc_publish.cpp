// Publishing the document's current chart to a picture or an HTML page, with its failures shown in the
// user's words.
#include "app/mainwnd/chart_publisher.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_view.h"
#include "core/engine/flag_chart.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "utility/small_texts.h"

namespace {

// The drawing's failures, by their result codes.
constexpr int kNoPalette = 2, kNoContext = 3, kTooBig = 4;

}  // namespace

// Turns a result other than success into text for the user. Zero and negative codes are image
// errors, shown with their number and their own text. Positive codes come from the drawing: 4
// gives the too-big message, 5 the unknown-error one. The caller has to sort out kPublished
// beforehand, as there is no case for it here.
CString PublishFailureMessage(int result) {
  if (result <= 0) {
    CString message;
    message.Format(LoadStringResource(IDS_PUBLISH_IMAGE_ERROR).GetString(), static_cast<long>(result),
                   GetImageErrorText(result));
    return message;
  }
  switch (result) {
    case kNoPalette: return LoadStringResource(IDS_PUBLISH_NO_PALETTE);
    case kNoContext: return LoadStringResource(IDS_PUBLISH_NO_DC);
    case kTooBig: return LoadStringResource(IDS_PUBLISH_TOO_BIG);
    default: return LoadStringResource(IDS_PUBLISH_UNKNOWN_ERROR);
  }
}

int PublishEngineToFile(CYarnlogDoc*, CReportEngine* engine, const wchar_t* path) {
  int result = 0;
  {
    // The block ends the wait cursor and the publisher before a message box can open.
    CWaitCursor wait;
    ChartPublisher publisher(engine, nullptr);
    result = publisher.Publish(path);
  }
  if (result != ChartPublisher::kPublished) AfxMessageBox(PublishFailureMessage(result), MB_ICONERROR);
  return result;
}

int CYarnlogDoc::PublishChart(const wchar_t* path) {
  CChartView* view = GetCurrentChartView();
  if (!view) return kNothingPublished;
  // The bar chart is tried before the flag chart; a view with neither returns kNothingPublished
  // without a message box.
  if (CGVuvaZova* timeLine = view->GetBarChart()) return PublishEngineToFile(this, timeLine, path);
  if (CGFlagChart* flags = view->GetFlagChart()) return PublishEngineToFile(this, flags, path);
  return kNothingPublished;
}
