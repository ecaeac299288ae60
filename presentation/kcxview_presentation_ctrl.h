// CKCXViewPresentationCtrl: the presentation control as its factory makes it: what it answers about
// itself (its class, type name, status, type information and property pages), the document its frame
// shows and a small cache of further documents read only to answer questions about them.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/ole_object_factory.h"
#include "presentation/active_x_doc_control.h"

class CYarnlogDoc;

class CKCXViewPresentationCtrl : public CActiveXDocControl {
  VZ_DECLARE_DYNCREATE(CKCXViewPresentationCtrl)

 public:
  static constexpr size_t kCachedDocumentLimit = 3;

  // Starts the core and package libraries (counted, shared with the other controls of the process)
  // and names the document, frame and view classes.
  CKCXViewPresentationCtrl();
  // Every document goes, unsaved and unasked, before the core library's share is given back.
  ~CKCXViewPresentationCtrl() override;

  class CKCXViewPresentationCtrlFactory : public COleObjectFactory {
   public:
    CKCXViewPresentationCtrlFactory();
    // The control class with its type name, toolbox picture, status and type library; removing it
    // takes the class and its ProgID.
    BOOL UpdateRegistry(BOOL bRegister) override;
  };
  // Built when the library is loaded, as the module's other objects are.
  static CKCXViewPresentationCtrlFactory m_factory;

  void GetClassID(com::ClassId& classId) const;
  UINT GetUserTypeNameID() const;
  DWORD GetMiscStatus() const;
  UINT GetTypeInfoCount() const { return 1; }
  // The registered type library, read once per process and kept (S_OK), or the reader's failure.
  static HRESULT GetTypeLib(com::LCID locale, std::shared_ptr<const com::TypeLibrary>& library);
  // Exactly one: the control's own property page.
  std::vector<com::ClassId> GetPropPageIDs() const override;

  // The dispatch interface from the registered type library; null while the library is not registered.
  const com::InterfaceInfo* GetTypeInfo() const override;

  // The document of the path, read once and kept among the last few; null when it cannot be read.
  // The oldest kept document other than the shown one makes room.
  CYarnlogDoc* GetCachedDocument(const CString& path);
  // The path's kept document goes (never the shown one).
  void EvictCachedDocument(const CString& path);
  // Every kept document goes; the shown one stays.
  void ClearDocumentCache();
  // The frame shows the file, read afresh from disk; a path that names no file shows a new empty
  // document. The document shown afterwards, null when the opening failed.
  CYarnlogDoc* OpenShownDocument(const CString& path);
  CYarnlogDoc* GetCurrentDocument() const { return m_pCurrentDocument; }

 private:
  CYarnlogDoc* m_pCurrentDocument = nullptr;
  // The file the frame shows: its copy in the cache is the last to make room.
  CString m_strShownFile;
  std::map<CString, std::unique_ptr<CYarnlogDoc>> m_documentCache;
  std::list<CString> m_loadOrder;
};
