// The demonstration program's two views of the one document: a scrolling list of its lines (which also
// prints) and a page view.
#pragma once

#include <vector>

#include "platform/mfc/scroll_view.h"

class CCmdUI;

namespace demo {

class CDemoDoc;

// What both views note about the updates they hear.
struct UpdateRecord {
  std::vector<LPARAM> hints;
  int initialUpdates = 0;
};

class CDemoListView : public CScrollView {
  VZ_DECLARE_DYNCREATE(CDemoListView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CDemoDoc* GetDemoDoc() const;
  void OnDraw(CDC* dc) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;

  UpdateRecord m_updates;
  struct Printed {
    UINT page;
    bool preview;
  };
  std::vector<Printed> m_printed;
  std::vector<bool> m_updateFromBar;  // per update question of ID_ROUTE_VIEW: asked for a bar button?

 protected:
  void OnRouteView();
  void OnShared();
  void OnUpdateRouteView(CCmdUI* cmdUI);
  void OnPrintCommand() { OnFilePrint(); }
  void OnPreviewCommand() { OnFilePrintPreview(); }
};

class CDemoPageView : public CView {
  VZ_DECLARE_DYNCREATE(CDemoPageView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  void OnDraw(CDC* dc) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

  UpdateRecord m_updates;

 protected:
  void OnRouteView();
};

}  // namespace demo
