// CGBaseEvent: what every graphic event of one event record shares: the link to the record, the event
// icon, the row of attachment icons and the captions built from the record by a template.
#pragma once

#include <cstdint>

#include "core/devices/chart_object.h"
#include "core/engine/doc_list.h"
#include "core/engine/placed_image.h"
#include "core/foundations/attribute_pool.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/category.h"
#include "core/styles/direction.h"
#include "platform/win/cstring.h"
#include "platform/win/types.h"

class cEVENT;
class CFillStyle;

// The event icon's size: 16, 32 or 64 pixels square.
enum ICON_SIZE : int32_t { ICON_SMALL = 0, ICON_MEDIUM = 1, ICON_LARGE = 2 };

// The parent is not owned and is not part of copies or of the record: the owner that replays the
// record is the parent. All rectangles are in inches.
// Record: the attachment list's own record, inside the record of the derived class.
class CGBaseEvent : public CChartObject, public cKCXobject {
 public:
  ~CGBaseEvent() override;

  // Drops the parent and hides every attachment icon.
  void Clear() override;
  virtual bool IsVisible() const = 0;
  virtual void Show(bool shown) = 0;
  virtual bool CanAutoArrange() const = 0;
  virtual void SetAutoArrange(bool autoArrange) = 0;
  // Gives the icon's node a picture fill of the icon file, loaded at once.
  virtual void LoadEventIcon();
  virtual void SetHeadFill(const CFillStyle* fill) = 0;
  virtual const CFillStyle* GetHeadFill() const = 0;
  // The caption parts the chart builds the caption from; 0 for none.
  virtual LONG GetCaption() const = 0;
  // Null stores 0, which reads back as null.
  virtual void SetIconAlignment(const DIRECTION* alignment);
  virtual const DIRECTION* GetIconAlignment() const;
  // 16, 32 or 64 pixels for small, medium and large (16 for any other value); the top-left corner stays.
  virtual void SetIconSize(const ICON_SIZE* size);
  // By the icon's width alone, within 0.1 inch of 64 pixels, then of 32; small otherwise.
  virtual ICON_SIZE GetIconSize() const;

  void SetParent(cEVENT* parent) { m_pParent = parent; }
  cEVENT* GetEvent() { return m_pParent; }
  const cEVENT* GetEvent() const { return m_pParent; }
  // Without a parent: empty dates, no category, an empty category ID.
  CFuzzyDateTime GetStartDate() const;
  CFuzzyDateTime GetEndDate() const;
  const CCategory* GetCategory() const;
  const CAttributePool<CCategory>::CAttributeID& GetCategoryID() const;

  // Shows one icon for each document type among the parent's attachments, none without a parent.
  void LoadEventAttachmentIcons();
  CGDocList& GetDocList() { return m_DocList; }
  const CGDocList& GetDocList() const { return m_DocList; }
  CGImage& GetIcon() { return m_Icon; }
  const CGImage& GetIcon() const { return m_Icon; }
  void SetIconFileName(const wchar_t* path) { m_IconFile = path ? path : L""; }
  const CString& GetIconFileName() const { return m_IconFile; }

  // The caption of the event by the template (see event_caption.h); empty without an event.
  static CString BuildCaption(const cEVENT* event, const wchar_t* format, const wchar_t* dateFormat,
                              const wchar_t* timeFormat, int maxLength);
  // The event's name, then, when both the name and the text are not empty, an empty line and the text.
  static CString BuildCaptionEventPostfix(const cEVENT* event, const wchar_t* text);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;

 protected:
  static constexpr int kMemberCaptionLength = 2048;

  CGBaseEvent(int32_t kind, uint16_t journalType);
  // The kind and the journal type are the source's; the parent is not.
  CGBaseEvent(const CGBaseEvent& other);
  // The attachment list, the icon file name, the icon and its alignment.
  CGBaseEvent& operator=(const CGBaseEvent& other);

  CString BuildCaption(const wchar_t* format, const wchar_t* dateFormat, const wchar_t* timeFormat) const;
  CString BuildCaptionEventPostfix(const wchar_t* text) const;
  // Takes the icon file from the icon's fill when no file is named, and loads it when the file can be
  // read and the icon is shown; otherwise hides the icon, collapsed to its top-left corner. True when
  // the icon was loaded.
  bool LoadReadableIcon();

 private:
  cEVENT* m_pParent = nullptr;  // not owned
  CGDocList m_DocList;
  CGImage m_Icon;
  CString m_IconFile;
  DIRECTION m_IconAlignment = DIR_LEFT;
};
