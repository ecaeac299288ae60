// ChartPublisher: one chart written to a file as a picture in the format its extension names, or as
// an HTML page showing the chart as a JPEG picture beside it.
#pragma once

#include <string>

class CReportEngine;
class Watermark;

class ChartPublisher {
 public:
  // Results of Publish besides the drawing's and the picture layer's own.
  static constexpr int kPublished = 1, kUnknownExtension = 5, kPageNotWritten = 6;

  // Both borrowed for the publisher's life; the watermark may be null.
  ChartPublisher(CReportEngine* chart, Watermark* watermark) : m_pChart(chart), m_pWatermark(watermark) {}
  virtual ~ChartPublisher() = default;
  ChartPublisher(const ChartPublisher&) = delete;
  ChartPublisher& operator=(const ChartPublisher&) = delete;

  // kPublished; kUnknownExtension for an extension outside the table (nothing written); the drawing's
  // failure (2, 3 or 4); or the picture layer's (0 or below). A page whose picture fails is not written;
  // kPageNotWritten when the page itself cannot be.
  int Publish(const wchar_t* path);

  // The file extension of a path, with its dot; empty when the file name has none.
  static std::wstring ExtensionOf(const std::wstring& path);

 private:
  // The whole chart as a picture saved in the format; the drawing's or the save's result.
  int SavePicture(const wchar_t* path, int format, int bitsPerPixel, int quality);
  int PublishPage(const std::wstring& path);

  CReportEngine* m_pChart;
  Watermark* m_pWatermark;
};
