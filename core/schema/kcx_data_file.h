// CKCXDataFile: the document schema over a record pool, one working record per template, for one
// read, write, version query or validity check of a document file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/events/event_property_names.h"
#include "core/foundations/array.h"
#include "core/schema/data_pool.h"
#include "core/schema/data_record.h"
#include "core/styles/category.h"
#include "core/styles/pools.h"
#include "platform/win/cstring.h"

class CAttachment;
class CCategoryList;
class CChartStack;
class CChronology;
class CConnectorProperties;
class CCriterion;
class CDeviceAxis;
class CGAnnotation;
class CGEVENT;
class CGFlagCell;
class CGFlagChart;
class CGFlagEvent;
class CGVuvaZova;
class CGImage;
class CGLegend;
class CGLegendItem;
class CInfoPopupColumnsCollection;
class CKcxOptions;
class CReportEngine;
class CStylePool;
class CTheme;
class ColumnMap;
class EVENT_ARRAY;
class cEVENT;
class EventPropertiesCollection;
struct DEVMODEW;
struct ImportColumnRecord;  // core/docio/import_column_record.h

// The pooled kinds a document stores by position, in the order of the file object's ID tables: colours,
// pens, node types, long values, fonts, categories, fills, shadows, connector shapes, flag shapes.
template <class... T>
struct PooledKindList {
  using IdTables = std::tuple<ARRAY<typename CAttributePool<T>::CAttributeID>...>;
};
using DocumentPooledKinds = PooledKindList<COLORREF, CPenStyle, NODE_TYPE, LONG, LOGFONTW, CCategory, CFillStyle,
                                           CShadow, CConnectorShape, CFlagEventShape>;

// The pooled value of an identifier type, PooledValue<CColorID> = COLORREF; only the kinds above have one.
template <class ID, class List>
struct PooledValueOf;
template <class ID, class First, class... Rest>
struct PooledValueOf<ID, PooledKindList<First, Rest...>>
    : std::conditional_t<std::is_same_v<ID, typename CAttributePool<First>::CAttributeID>, std::type_identity<First>,
                         PooledValueOf<ID, PooledKindList<Rest...>>> {};
template <class ID>
using PooledValue = typename PooledValueOf<ID, DocumentPooledKinds>::type;

class CKCXDataFile {
 public:
  static constexpr uint32_t kCurrentVersion = 768;  // every document is written with it
  static constexpr uint32_t kOldestVersion = 258;   // the oldest document read
  static constexpr int kHeaderTemplateId = 2;

  // Kind 1 (the reduced document) and kind 2 (the full document) build the same schema; any other kind
  // builds none: no pool and no records.
  explicit CKCXDataFile(uint32_t kind);
  virtual ~CKCXDataFile();
  CKCXDataFile(const CKCXDataFile&) = delete;
  CKCXDataFile& operator=(const CKCXDataFile&) = delete;

  uint32_t GetKind() const { return m_nKind; }
  // Null without a schema. The header record (template 2) is the pool's.
  CDataPool* GetPool() { return m_pPool.get(); }
  // The working record of the template; null for the header template, an id the schema lacks, and
  // without a schema.
  CDataRecord* GetRecord(int templateId);
  size_t GetRecordCount() const { return m_Records.size(); }

  // The type id a file of the kind carries: 32 characters, or null for a kind without a schema.
  static const wchar_t* TypeIdOf(uint32_t kind);
  // Whether a document file of the version (258 or later) whose header holds the 32 type id bytes is a
  // document of the kind: kind 2 takes either type id; kind 1 takes its own from version 359, kind 2's
  // up to version 294, and any type id between. A file newer than 768 counts: Open refuses it.
  static bool IsRecognisedAs(uint32_t kind, uint32_t version, std::span<const char, 32> typeId);

  // ---- Opening and closing the file (core/docio). The engine's errors do not leave them: they answer -1.

  // The header of the file at the path: the version (0 unless the header was read) and the first
  // min(length, 32) bytes of the type id into the buffer, which is zeroed first. 0; a newer file's
  // version, with its header read all the same; or -1 when the file cannot be opened or holds no
  // record-file header. The pool ends closed.
  int ReadFileHeader(const wchar_t* path, uint32_t& version, char* typeId, size_t length);
  // Whether the file is a document of kind 1 (IsValidBFile) or of kind 2 (IsValidPFile), by its header's
  // version and type id (IsRecognisedAs). A missing or unreadable file is neither.
  bool IsValidBFile(const wchar_t* path);
  bool IsValidPFile(const wchar_t* path);
  // Opens the file for reading once it passes its kind's check (-1, nothing open, when it does not), and
  // gives the header's text (field 7). 0, or -1 when the file cannot be opened or read. A file newer
  // than 768 is refused with its version, nothing open (IsNewerFile).
  int Open(const wchar_t* path, CString& text);
  // Whether the last Open refused a file of the kind for being newer than 768, once it had read its
  // header whole: the pool's header record then holds what the file has of this schema's header fields.
  bool IsNewerFile() const { return m_bNewerFile; }
  // Starts a new file of the kind's type id at version 768 with the text in field 7 and every directory
  // field marking an empty chain. The bytes go to a temporary file that replaces the path only when Close
  // succeeds. -1 for a kind without a schema, and when the file cannot be created; nothing is written.
  int Create(const wchar_t* path, const CString& text);
  // Empties the ID tables (releasing their references), then closes the pool: after a Create this
  // rewrites the header and puts the file in place. The pool's close result; -1 when that failed.
  int Close();
  // The version of the file last opened or created; 0 without a schema.
  uint32_t GetFileVersion() const;

  // ---- The ID tables, one per pooled kind. Entry k names the item that record k of that pool's chain
  // was pooled as, so a stored position k reads back as that item (record_chain::Reference). Filled only
  // while a file is read, by the pool readers; Close empties them. A table may name one item twice.
  template <class ID>
  ARRAY<ID>& IdTable() {
    return std::get<ARRAY<ID>>(m_IdTables);
  }
  template <class ID>
  const ARRAY<ID>& IdTable() const {
    return std::get<ARRAY<ID>>(m_IdTables);
  }
  // The local paths of the fill pictures read, one per fill record with a picture.
  ARRAY<CString>& PicturePaths() { return m_PicturePaths; }

  // ---- The pools and the categories (core/docio). Each pool is one chain of records, one per pooled
  // value in pool order, so that a stored position k names the value of record k. A reader adds each
  // stored value at the end of its pool (an equal pooled value is shared; nothing is emptied first) and
  // its identifier to its kind's ID table; a file older than the family's first version changes nothing.
  // Readers give 0, or non-zero for a damaged chain or a value the pool or table could not take.
  // Writers give 0, or the first failed record write's result, and write nothing after it.
  int ReadColourPool(CAttributePool<COLORREF>& pool);
  int WriteColourPool(const CAttributePool<COLORREF>& pool);
  // Widths of old files come in screen pixels; a width below half a point makes no pen, and no width
  // is below one point.
  int ReadPenPool(CAttributePool<CPenStyle>& pool);
  int WritePenPool(const CAttributePool<CPenStyle>& pool);
  int ReadNodeTypePool(CAttributePool<NODE_TYPE>& pool);
  int WriteNodeTypePool(const CAttributePool<NODE_TYPE>& pool);
  int ReadLongPool(CAttributePool<LONG>& pool);
  int WriteLongPool(const CAttributePool<LONG>& pool);
  // A stored face name longer than 31 characters reads as its first 31.
  int ReadFontPool(CAttributePool<LOGFONTW>& pool);
  int WriteFontPool(const CAttributePool<LOGFONTW>& pool);
  // A fill's picture is stored once per distinct path, embedded whole in a text record that the fill
  // names by position; it reads back as a private extracted copy (PicturePaths lists them), or as an
  // empty path when the file was missing at writing.
  int ReadFillPool(CAttributePool<CFillStyle>& pool);
  int WriteFillPool(const CAttributePool<CFillStyle>& pool);
  // The text records: each text read is the local path of its extracted picture, or empty.
  int ReadTextPool(std::vector<CString>& texts);
  int WriteTextPool(const CAttributePool<CString>& texts);
  // A shadow's backing colour is not stored: a shadow read has none.
  int ReadShadowPool(CAttributePool<CShadow>& pool);
  int WriteShadowPool(const CAttributePool<CShadow>& pool);
  int ReadConnectorShapePool(CAttributePool<CConnectorShape>& pool);
  int WriteConnectorShapePool(const CAttributePool<CConnectorShape>& pool);
  int ReadFlagShapePool(CAttributePool<CFlagEventShape>& pool);
  int WriteFlagShapePool(const CAttributePool<CFlagEventShape>& pool);
  // The document's categories in list order, position 0 the empty one. Reading replaces the list's
  // categories once the stored chain leads to a record; the category ID table names what each record
  // became, the empty category of the list's start excepted.
  int ReadCategories(CCategoryList& categories);
  int WriteCategories(const CCategoryList& categories);

  // ---- The document's single records and its column list (core/docio). Each record hangs from its
  // field of the header record. A reader leaves its object as it was for a file older than its family,
  // without a record, or with a record of another template there; it answers 0, or non-zero for a head
  // that leads to no record. Writers answer 0 or the failed record write's result.

  // The chart style defaults, their looks by pool position (pools read before, written after).
  int ReadChartOptions(CKcxOptions& options);
  int WriteChartOptions(const CKcxOptions& options);
  // The device mode's members but its size, driver-private part, reserved and panning members; the
  // device and form names as 32 bytes of Windows-1252 ('?' for a character it lacks).
  int ReadPrinterSettings(DEVMODEW& mode);
  int WritePrinterSettings(const DEVMODEW& mode);
  int ReadPrinterSettingsRecord(DEVMODEW& mode, uint32_t offset);
  int WritePrinterSettingsRecord(const DEVMODEW& mode, uint32_t& offset);
  // The search's texts, dates, scope, result mode and first-search flag; its date mode and category
  // text are not kept, and reading leaves them as they were.
  int ReadCriterion(CCriterion& criterion);
  int WriteCriterion(const CCriterion& criterion);
  // The grid's columns; reading appends them to the list and records the kinds of the custom columns
  // anew in the process-wide conformance. Files before the kinds were stored take the standard kinds.
  int ReadColumnMaps(ARRAY<ColumnMap>& columns);
  int WriteColumnMaps(const ARRAY<ColumnMap>& columns);

  // ---- The linked-file census (core/docio). Appends one event per event record, with only its first
  // source link, to the list and counts the attachment paths and the linked documents named in the
  // property values by extension. 0, or non-zero for a chain that leads to no record.
  int ReadSourcesAndLinks(EVENT_ARRAY& events, std::map<std::wstring, std::wstring>& counts);
  // 1 when the text names a linked document by one of the known extensions (case counts), else 0.
  static int IsLinkedDocument(std::wstring text);

  // ---- The chart parts (core/docio), read and written once per chart by the chart families, which
  // keep the chain heads in their records. Readers give 0, or non-zero for a damaged chain; writers give
  // 0 or the first failed record write's result, write nothing after it, and set a head out only when
  // its chain has a first record.

  // A chart's free annotations, then its title and footer, as one chain; two index lists name the
  // title's and the footer's records. Reading moves those two records into the chart's title and footer
  // and leaves the others as its free annotations; a foreground picture reads back as an extracted copy.
  int ReadChartAnnotations(CReportEngine& chart, uint32_t chain, uint32_t titles, uint32_t footers);
  int WriteChartAnnotations(CReportEngine& chart, uint32_t& chain, uint32_t& titles, uint32_t& footers);
  // The annotation chain alone; reading replaces the array's annotations.
  int ReadAnnotations(ARRAY<CGAnnotation>& annotations, uint32_t head);
  int WriteAnnotations(const ARRAY<CGAnnotation>& annotations, uint32_t& head);
  // The annotations of the array at the list's stored positions; a position outside it is passed over.
  // Writing stores each entry's position in the array by identity, -1 when it is not there.
  int ReadAnnotationList(ARRAY<CGAnnotation>& annotations, std::vector<CGAnnotation*>& list, uint32_t head);
  int WriteAnnotationList(const ARRAY<CGAnnotation>& annotations, const std::vector<const CGAnnotation*>& list,
                          uint32_t& head);
  // A chart's free pictures; one without a fill is not written. An old file's picture path that leads
  // to no file is tried beside the document by its file name alone.
  int ReadPictures(ARRAY<CGImage>& pictures, uint32_t head);
  int WritePictures(const ARRAY<CGImage>& pictures, uint32_t& head);
  // A chart's legend: its record, the chain of its items and each item's chain of swatches. A cap that
  // is hidden or shows no colour reads back with a white solid swatch; a file before the caps were
  // stored keeps the legend's caps. A swatch the fill table cannot name is dropped.
  int ReadLegend(CGLegend& legend, uint32_t head);
  int WriteLegend(CGLegend& legend, uint32_t& head);
  int ReadLegendItems(CGLegend& legend, uint32_t head);
  int WriteLegendItems(CGLegend& legend, uint32_t& head);
  int ReadLegendItemSwatches(CGLegendItem& item, uint32_t head);
  int WriteLegendItemSwatches(const CGLegendItem& item, uint32_t& head);

  // A chart's date axes as one chain, every axis's chain of breaks written before it. An axis without
  // a tic unit stores unit type 0 and no unit, dates or breaks, and reads back without them; reading
  // replaces the array's axes. Breaks read back as stored, the axis keeping its rectangle.
  int ReadAxes(ARRAY<CDeviceAxis>& axes, uint32_t head);
  int WriteAxes(const ARRAY<CDeviceAxis>& axes, uint32_t& head);
  int ReadBreaks(CDeviceAxis& axis, uint32_t head);
  int WriteBreaks(const CDeviceAxis& axis, uint32_t& head);

  // A chart's theme: its record names a chain of twelve colour records and one chain of styles per
  // style type, each in pool order. Reading replaces each style pool just before its chain is read; a
  // file before themes were stored, or a head of another record, leaves the theme as it was.
  int ReadTheme(CTheme& theme, uint32_t head);
  int WriteTheme(const CTheme& theme, uint32_t& head);
  // The twelve theme and saved colours; -1 without them. Files before the saved colours were stored
  // give the theme colours, and only the first twelve records of a chain are read.
  int ReadThemeColours(COLORREF* theme, COLORREF* saved, uint32_t head);
  int WriteThemeColours(const COLORREF* theme, const COLORREF* saved, uint32_t& head);
  // One chain of styles per type. Equal styles read back as one; a text alignment of 0 or out of range
  // reads as centred (a legend style's two texts as left and right), and a legend style's item that is
  // hidden or shows no colour as one white solid swatch (-1 without the process-wide pools).
  int ReadFlagEventStyles(CStylePool& pool, uint32_t head);
  int WriteFlagEventStyles(const CStylePool& pool, uint32_t& head);
  int ReadConnectorStyles(CStylePool& pool, uint32_t head);
  int WriteConnectorStyles(const CStylePool& pool, uint32_t& head);
  int ReadAxisStyles(CStylePool& pool, uint32_t head);
  int WriteAxisStyles(const CStylePool& pool, uint32_t& head);
  int ReadAnnotationStyles(CStylePool& pool, uint32_t head);
  int WriteAnnotationStyles(const CStylePool& pool, uint32_t& head);
  int ReadBackgroundStyles(CStylePool& pool, uint32_t head);
  int WriteBackgroundStyles(const CStylePool& pool, uint32_t& head);
  int ReadBarEventStyles(CStylePool& pool, uint32_t head);
  int WriteBarEventStyles(const CStylePool& pool, uint32_t& head);
  int ReadFooterStyles(CStylePool& pool, uint32_t head);
  int WriteFooterStyles(const CStylePool& pool, uint32_t& head);
  int ReadImageStyles(CStylePool& pool, uint32_t head);
  int WriteImageStyles(const CStylePool& pool, uint32_t& head);
  int ReadLegendStyles(CStylePool& pool, uint32_t head);
  int WriteLegendStyles(const CStylePool& pool, uint32_t& head);
  int ReadTitleStyles(CStylePool& pool, uint32_t head);
  int WriteTitleStyles(const CStylePool& pool, uint32_t& head);

  // ---- The chains hanging below an event record (core/docio). Each writer writes one record per item
  // in order and gives the chain's first offset (unless said otherwise it sets the head to 0 first); it
  // answers 0, or the first failed record write's result, and writes nothing after it. Each reader
  // takes the chain at the head (0 and 4294967295: no records) and answers 0, or non-zero for a damaged
  // chain, which leaves the list, collection or array as it was.

  // Reading replaces the list with the chain's attachments: a chain of none empties it.
  int WriteAttachments(const ARRAY<CAttachment>& attachments, ULONG& head);
  int ReadAttachments(ARRAY<CAttachment>& attachments, ULONG head);
  // Each typed value as its text, a list's entries joined by tabs. Reading takes each value's kind from
  // the first column of its property (plain text when none has it), keeps only values that are not
  // empty, a later record of a property replacing the earlier, and replaces the whole collection with
  // them; files before version 768 hold no values and leave it as it was.
  int WritePropertyValues(const EventPropertiesCollection& properties, ULONG& head);
  int ReadPropertyValues(EventPropertiesCollection& properties, const std::vector<std::shared_ptr<ColumnMap>>& columns,
                         ULONG head);
  // An event's bars or its chronology rows: box, caption and icon, their looks by pool position. The
  // writer leaves the head as it was when it writes nothing. Reading a head of 0, or a file before
  // version 285, leaves the array as it was; older files get the looks of their time: a box colour as a
  // solid fill, a caption beside its box left-aligned and one over it centred, an icon of the default
  // picture fill.
  int WriteBarEvents(const ARRAY<CGEVENT>& events, ULONG& head);
  // The same from objects that stay where they are, in their events' sets.
  int WriteBarEvents(std::span<const CGEVENT* const> events, ULONG& head);
  int ReadBarEvents(ARRAY<CGEVENT>& events, ULONG head);
  // An event's flag objects: all their connector records, then a chain of two cells (head, body) per
  // object, then the flag chain. The writers of cells and flags leave the head as it was when they
  // write nothing. A flag takes its stored shape alone, its cells keeping their own node kinds; older
  // files get the default icon, and cells before version 341 a centred text, as does a stored
  // alignment of 0 or above 63. Missing cells read as new ones; reading a head of 0 or a file before
  // version 329 gives no flags or cells, and a connector record of another template leaves the
  // connector as it was.
  int WriteFlagEvents(const ARRAY<CGFlagEvent>& flags, ULONG& head);
  int WriteFlagEvents(std::span<const CGFlagEvent* const> flags, ULONG& head);
  int ReadFlagEvents(ARRAY<CGFlagEvent>& flags, ULONG head);
  int WriteFlagCells(const ARRAY<CGFlagCell>& cells, ULONG& head);
  int ReadFlagCells(ARRAY<CGFlagCell>& cells, ULONG head);
  int WriteConnectorProperties(const CConnectorProperties& properties, ULONG& head);
  int ReadConnectorProperties(CConnectorProperties& properties, ULONG head);

  // ---- The events (core/docio): one event record per event in list order, its chains written before
  // it. Writers give 0 or the first failure and write nothing after it.

  // Reading appends the chain's events to the list (expected empty), each with its chains, graphic sets
  // and typed values taken by the columns (none: plain text); 0, or non-zero for a damaged chain, which
  // leaves the events read so far. Header field 21 of 0 or 4294967295 is a document without events, and
  // a record of another template ends the chain. Writing leaves field 21 as it was for no events.
  int ReadEvents(EVENT_ARRAY& events, const std::vector<std::shared_ptr<ColumnMap>>* columns);
  int WriteEvents(const EVENT_ARRAY& events);
  // An event's graphic sets from set 1 on, one record each: useable word and report type. Reading
  // rebuilds the sets, set 0 first (time line, shown); a stored useable word that is not 0 reads as 1,
  // a stored type 1 adds no set and a type other than 0 and 2 a set without objects. A file before
  // version 339 or a head of 0 gives set 0 alone; a damaged chain fails, keeping the sets read before.
  int WriteGraphicSets(const cEVENT& event, ULONG& head);
  int ReadGraphicSets(cEVENT& event, ULONG head);
  // The chart objects of every event's sets from set 1 on: all flag chains, then all bar chains, then
  // all chronology chains, one per event, their heads appended in event order. Reading hands each
  // event's stored objects to its sets in set order (-1 for a list without events); files of versions
  // 285 to 336 give every bar of an event of two sets the first stored bar.
  int WriteEventGraphics(const EVENT_ARRAY& events, ARRAY<ULONG>& chronologyHeads, ARRAY<ULONG>& barHeads,
                         ARRAY<ULONG>& flagHeads);
  int ReadEventGraphics(EVENT_ARRAY& events, const ARRAY<ULONG>& chronologyHeads, const ARRAY<ULONG>& barHeads,
                        const ARRAY<ULONG>& flagHeads);

  // ---- The chart stack and its charts (core/docio). The stack's views from view 1 on, in order, and its
  // slides; the charts of those views as three chains (time lines, chronologies, flag charts), each
  // paired with its view again by order on reading. Writers go on with the next record after a failed
  // chart record write and answer the first failure; a failed part or sub-chain ends them at once.
  // Readers answer 0, -1 when a chart or a view cannot be made, or the first failure of a nested reader
  // (a damaged chain among them); the stack keeps what was built until then.

  // Reading replaces the whole stack (its event array must be set): view 0 is always a new unnamed
  // time line, the stored views follow, then the slides; views without a stored chart keep new ones.
  int ReadChartStack(CChartStack& stack);
  int WriteChartStack(CChartStack& stack);
  // Views 1 and up as one chain; head is the first record's offset, 0 without views after view 0.
  int ReadChartViews(CChartStack& stack, uint32_t head);
  int WriteChartViews(CChartStack& stack, uint32_t& head);
  // Every slide in order with its pop-up columns; head as for the views. A slide whose column list is
  // empty stores the head 4294967295, which reads as an empty list (0 reads as the default columns).
  int ReadSlides(CChartStack& stack, uint32_t head);
  int WriteSlides(CChartStack& stack, uint32_t& head);
  // The chains in the order of the lists; readers append the charts they make, which the caller owns.
  int ReadVuvaZovaCharts(std::vector<std::unique_ptr<CGVuvaZova>>& charts);
  int WriteVuvaZovaCharts(const std::vector<CGVuvaZova*>& charts);
  int ReadChronologies(std::vector<std::unique_ptr<CChronology>>& chronologies);
  int WriteChronologies(const std::vector<CChronology*>& chronologies);
  int ReadFlagCharts(std::vector<std::unique_ptr<CGFlagChart>>& charts);
  int WriteFlagCharts(const std::vector<CGFlagChart*>& charts);
  // A chronology's columns; reading replaces the vector's, which a damaged chain leaves as they were.
  int ReadColumnList(std::vector<KcxTypes::EVENT_PROPERTY>& columns, uint32_t head);
  int WriteColumnList(const std::vector<KcxTypes::EVENT_PROPERTY>& columns, uint32_t& head);
  // A slide's pop-up columns; head is 0 first and stays so without columns. Reading replaces the
  // collection's columns, a property listed twice taking its first place; a damaged chain leaves them
  // as they were, and a file before version 768 (which stored none) empties them.
  int ReadInfoPopupColumns(CInfoPopupColumnsCollection& columns, uint32_t head);
  int WriteInfoPopupColumns(const CInfoPopupColumnsCollection& columns, uint32_t& head);
  // The host's import columns and grid row heights, each one chain with its head in the header record
  // (left at its null value without entries). Reading appends to what the container holds (a row it
  // has keeps its height) and, for a file before version 768 or a damaged chain, adds nothing. An
  // import column's second type that the column catalogue lacks throws std::out_of_range.
  int ReadImportColumns(std::vector<ImportColumnRecord>& columns);
  int WriteImportColumns(const std::vector<ImportColumnRecord>& columns);
  int ReadRowHeights(std::map<int32_t, int32_t>& heights);
  int WriteRowHeights(const std::map<int32_t, int32_t>& heights);

 private:
  // The probe of the two checks: the header's version and type id, zero where it could not be read.
  struct ProbedHeader {
    uint32_t version = 0;
    char typeId[64] = {};
  };
  ProbedHeader Probe(const wchar_t* path);

  uint32_t m_nKind;
  bool m_bNewerFile = false;
  std::unique_ptr<CDataPool> m_pPool;
  std::vector<std::unique_ptr<CDataRecord>> m_Records;  // ascending template id
  DocumentPooledKinds::IdTables m_IdTables;
  ARRAY<CString> m_PicturePaths;
};
