/*
 * Parses a filter or measurement text and hands the session only a complete result; each failure
 * returns before the session is changed.
 */
#include "editing/channel_files.h"

#include "filter_files/filter_file.h"
#include "filter_files/filter_import.h"
#include "measurements/measurement_file.h"

namespace korvel {

Result<std::vector<std::string>> ImportFilterText(EditingSession& session, int channel,
                                                  std::string_view text) {
  const auto filters = ParseFilterFile(text);
  if (!filters) return filters.failure();
  // The import fills a copy, so a failure after some bands were placed leaves the session's
  // settings as they were.
  DspSettings imported = session.settings();
  auto report = ImportFilterFile(*filters, channel, imported);
  if (!report) return report.failure();
  session.editor().ReplaceChannelFilters(channel, imported);
  return report;
}

Result<> LoadMeasurementText(EditingSession& session, int channel, std::string_view text,
                             std::string file) {
  const auto measurement = ParseMeasurement(text);
  if (!measurement) return measurement.failure();
  session.SetMeasurement(channel, *measurement, std::move(file));
  return {};
}

}  // namespace korvel
