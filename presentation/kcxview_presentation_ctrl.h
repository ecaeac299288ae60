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
#include "presentation/control_properties.h"

class CDC;
class CYarnlogDoc;

namespace showdeck {
// A status picture (IDB_CHART_BROKEN or IDB_FILE_MISSING) at its own size with its top left there.
void PaintStatusPicture(CDC* pdc, int left, int top, UINT picture);
}  // namespace showdeck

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

  // The persistent properties: a new control's, and those a load without values gives.
  static showdeck::ControlProperties ConstructedProperties();
  static showdeck::ControlProperties LoadedDefaults();
  BOOL GetFullChart() const { return m_bFullChart; }
  void SetFullChart(BOOL fullChart);
  CString GetFocusEffectProperty() const { return m_strFocusEffect; }
  void SetFocusEffectProperty(const CString& text);
  CString GetStepModeProperty() const { return m_strStepMode; }
  void SetStepModeProperty(const CString& text);
  HRESULT LoadStream(std::span<const uint8_t> stream) override;
  HRESULT SaveStream(std::string& stream) override;

  // The automation methods.
  void CloseDocument();
  long GetNumberBookmarks() const { return static_cast<long>(m_bookmarks.size()); }
  void OpenDocument();
  void SetDrawBookmark();
  void SetDrawPlayList();
  BOOL TestKCXFile(const CString& path);
  void SetCurrentKCXFile(const CString& path) { m_strCurrentFile = path; }
  CString GetBookmarkName(long index) const;
  CString GetFocusEffect() const { return m_strFocusEffect; }
  void SetFocusEffect(const CString& text) { SetFocusEffectProperty(text); }
  CString GetStepMode() const;
  void SetStepMode(const CString& text);
  void DrawStaticImage(long drawImage);
  void SetParentWnd(long window);
  CString SelectFileDlg();
  BOOL IsBookmarkInPlayList(long index) const;
  void SetBroken(BOOL broken) { m_bBroken = broken; }
  BOOL IsChartBroken() const { return m_bBroken; }
  void SetCurrentChartId(long id) { m_nCurrentChartId = static_cast<int32_t>(id); }
  BOOL TestChart(const CString& path, long chartId);
  long GetKCXFileVersion(const CString& path);
  long GetChartID(long index) const;
  void SetFocus(long window);
  using CWnd::SetFocus;
  void SetFileMissing(BOOL missing) { m_bFileMissing = missing; }
  BOOL IsFileMissing() const { return m_bFileMissing; }
  CString ValidateKCXVersion(const CString& path);
  void AboutBox();

  CString GetCurrentKCXFile() const { return m_strCurrentFile; }
  bool IsBookmarkMode() const { return m_bBookmarkMode; }
  bool IsPlayListMode() const { return m_bPlayListMode; }

 protected:
  HRESULT InvokeMember(const com::MemberInfo& member, WORD flags, const std::vector<com::Variant>& arguments,
                       com::Variant& result) override;
  void DoPropExchange(CPropExchange* pPX) override;
  void OnDraw(CDC* pdc, const CRect& bounds, const CRect& invalid) override;

 private:
  struct Bookmark {
    CString name;
    BYTE inPlayList = 0;
    int32_t chartId = -1;
  };
  bool IsBookmarkIndex(long index) const { return index >= 0 && index < GetNumberBookmarks(); }
  void ClearBookmarks();
  // The status picture framed in the bounds; false when neither flag is set.
  bool DrawStatusPicture(CDC* pdc, const CRect& bounds);
  // The current chart as a thumbnail of the bounds, framed; false when it cannot be drawn.
  bool DrawThumbnail(CDC* pdc, const CRect& bounds);

  BOOL m_bFullChart = FALSE;
  CString m_strFocusEffect;
  CString m_strStepMode;

  CString m_strCurrentFile;
  int32_t m_nCurrentChartId = -1;
  bool m_bBookmarkMode = false;
  bool m_bPlayListMode = false;
  int32_t m_nDrawStaticImage = 1;
  bool m_bPaintedOnce = false;
  BOOL m_bBroken = FALSE;
  BOOL m_bFileMissing = FALSE;
  std::vector<Bookmark> m_bookmarks;

 private:
  CYarnlogDoc* m_pCurrentDocument = nullptr;
  // The file the frame shows: its copy in the cache is the last to make room.
  CString m_strShownFile;
  std::map<CString, std::unique_ptr<CYarnlogDoc>> m_documentCache;
  std::list<CString> m_loadOrder;
};
