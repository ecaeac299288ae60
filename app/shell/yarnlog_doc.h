// CYarnlogDoc: the program's one document, reused for every file the instance shows.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/mfc/document.h"
#include "platform/win/devmode.h"

class CYarnlogDoc : public CDocument {
  VZ_DECLARE_DYNCREATE(CYarnlogDoc)

 public:
  CYarnlogDoc() = default;
  ~CYarnlogDoc() override;

  // Page settings. The document's block (landscape unless a document file says otherwise) is kept
  // for the document file and offered to the print preview; the printer DC behind the printable area
  // is the application's printer's, made when first needed.
  //
  // The document's block, made when missing, reset: zeros with only the orientation set, to landscape.
  DEVMODEW* EnsureDevMode();
  // Takes a copy of the block unless it is the document's own, and drops the printer DC; with
  // recompute the printable area is worked out (the DC made) again at once.
  void SetDevMode(const DEVMODEW* devMode, bool recompute);
  // The page's printable part in inches; 7.5 by 10 without a printer.
  void GetPrintableAreaInches(double& width, double& height);
  // A DC of the application's printer; once that has failed in this process it is not tried again.
  bool CreateDefaultPrinterDC(CDC& dc);
  // Whether the document has a printer DC or one can be made.
  bool CanPrint();

  DEVMODEW* m_pDevMode = nullptr;  // C heap, owned
  CDC m_printerDC;
};
