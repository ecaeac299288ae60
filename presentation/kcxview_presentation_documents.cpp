// The presentation control's documents: its start-up and close-down of the libraries, the shown
// document and the small cache of documents read to answer questions about other files.
#include <algorithm>

#include "app/mainwnd/presentation_frm.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/library_entry.h"
#include "libs/parcelor/package.h"
#include "presentation/kcxview_presentation_ctrl.h"
#include "presentation/presentation_view.h"

CKCXViewPresentationCtrl::CKCXViewPresentationCtrl() {
  StartUp(nullptr);
  KCXPACK_Startup();
  SetDocTemplate(std::make_unique<CActiveXDocTemplate>(RUNTIME_CLASS(CYarnlogDoc), RUNTIME_CLASS(CPresentationFrm),
                                                       RUNTIME_CLASS(showdeck::CPresentationView)));
  const showdeck::ControlProperties constructed = ConstructedProperties();
  m_bFullChart = constructed.fullChart;
  m_strFocusEffect = constructed.focusEffect;
  m_strStepMode = constructed.stepMode;
}

CKCXViewPresentationCtrl::~CKCXViewPresentationCtrl() {
  ClearDocumentCache();
  if (CDocument* shown = GetDocTemplate()->GetOnlyDocument()) {
    // Closed as it is: a presentation never saves, and no one is there to ask.
    shown->SetModifiedFlag(FALSE);
    shown->OnCloseDocument();
  }
  m_pCurrentDocument = nullptr;
  ShutDown();
}

CYarnlogDoc* CKCXViewPresentationCtrl::GetCachedDocument(const CString& path) {
  if (const auto found = m_documentCache.find(path); found != m_documentCache.end()) return found->second.get();
  if (m_documentCache.size() >= kCachedDocumentLimit) {
    const auto oldest = std::find_if(m_loadOrder.begin(), m_loadOrder.end(), [this](const CString& loaded) {
      const auto entry = m_documentCache.find(loaded);
      return entry != m_documentCache.end() && entry->second.get() != m_pCurrentDocument && loaded != m_strShownFile;
    });
    if (oldest != m_loadOrder.end()) {
      m_documentCache.erase(*oldest);
      m_loadOrder.erase(oldest);
    }
  }
  auto doc = std::make_unique<CYarnlogDoc>();
  // Only read: the files a package holds stay packed.
  doc->m_nPackageUnpackMode = 0;
  if (!doc->OnOpenDocument(path)) return nullptr;
  CYarnlogDoc* loaded = doc.get();
  m_documentCache.emplace(path, std::move(doc));
  m_loadOrder.push_back(path);
  return loaded;
}

void CKCXViewPresentationCtrl::EvictCachedDocument(const CString& path) {
  const auto found = m_documentCache.find(path);
  if (found == m_documentCache.end() || found->second.get() == m_pCurrentDocument) return;
  m_documentCache.erase(found);
  if (const auto listed = std::find(m_loadOrder.begin(), m_loadOrder.end(), path); listed != m_loadOrder.end())
    m_loadOrder.erase(listed);
}

void CKCXViewPresentationCtrl::ClearDocumentCache() {
  // The shown document belongs to the template, never to the cache.
  m_documentCache.clear();
  m_loadOrder.clear();
}

CYarnlogDoc* CKCXViewPresentationCtrl::OpenShownDocument(const CString& path) {
  EvictCachedDocument(path);
  m_pCurrentDocument = dynamic_cast<CYarnlogDoc*>(GetDocTemplate()->OpenDocumentFile(path, TRUE));
  m_strShownFile = m_pCurrentDocument ? path : CString();
  return m_pCurrentDocument;
}
