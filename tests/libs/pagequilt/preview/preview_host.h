// Test helper: a host program for the tiled preview: its frame (the setup commands and the device-mode
// messages), its view (a picture of coloured cells printed through the tile records, as the main
// program does), the scripted printers and a fixture that starts and ends it under a display.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/scripted_printers.h"
#include "tests/support/scratch_folder.h"

namespace preview_test {

// The picture: cells of 400 x 400 units, each of its own colour.
constexpr int kCell = 400;
COLORREF CellColour(int column, int row);

class CHostView : public CView {
  VZ_DECLARE_DYNCREATE(CHostView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  void OnDraw(CDC*) override {}
  // A preview gets the picture size; a direct print prints the preview's page range to m_strPdf.
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  // Asks the preview for the page's tile, maps and (on paper) clips to it, draws the cells and (on paper)
  // asks for the crop marks and the number.
  void OnPrint(CDC* dc, CPrintInfo* info) override;

  CSize m_picture{4 * kCell, 3 * kCell};
  bool m_bGiveSize = true;
  bool m_bRefusePrinting = false;  // OnPreparePrinting answers FALSE
  CTilePrintPreview* m_pDirect = nullptr;
  CString m_strPdf;
  int m_nPrintCalls = 0;
  std::vector<UINT> m_printedPages;  // pages printed on paper

 protected:
  void OnPrintCommand() { OnFilePrint(); }
};

class CHostFrame : public CFrameWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::wstring m_ini;
  int m_nPrintSetups = 0, m_nPageSetups = 0;
  std::vector<short> m_updatedOrientations;  // of every device mode that became the application's

 protected:
  void OnFilePrintSetup();
  void OnFilePageSetup();
  LRESULT OnUserUpdated(WPARAM, LPARAM lParam);
};

// US Letter at 300 dpi without hard margins, as a PDF page of the print loop measures.
ui::ScriptedPrinters::Printer LetterPrinter();

class PreviewHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Adds the printers before the frame starts: the first is the application's. By default the small
  // sheet (100 dpi, 8 x 10 inches, hard margins 0.2, 0.1, 0.3 and 0.4 inch: a frame of 65 pixels all
  // round, a printable area of 670 x 870 pixels, 643 x 835 screen pixels), then Letter.
  virtual void AddPrinters();
  // The framework's tiled preview of the host view, painted.
  CTilePrintPreview* StartPreview(UINT watermarkId = 0, int weight = 256);
  // Sends a mouse message at the client point, as the toolkit's input would.
  static void Mouse(CWnd* wnd, UINT message, CPoint point);
  // The colour the preview's window shows at a client point (its back buffer).
  COLORREF Shown(CTilePrintPreview* preview, CPoint point) const;
  CTilePrintPreview* ActivePreview() const;

  ui::ScriptedPrinters m_printers;
  testing_support::ScratchFolder m_folder;
  std::unique_ptr<CWinApp> m_app;
  CHostFrame* m_frame = nullptr;
  CHostView* m_view = nullptr;
};

}  // namespace preview_test
