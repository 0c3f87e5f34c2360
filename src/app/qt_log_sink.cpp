/*
 * Sends link log lines through Qt's logging categories. PrintLogOnStandardError puts a
 * process-wide message handler in front of the one in use; it prints lines of korvel categories
 * bare and hands others to its predecessor, kept in previousHandler.
 */
#include "app/qt_log_sink.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstring>

namespace korvel {

namespace {

// Debug messages are off unless a rule turns them on.
Q_LOGGING_CATEGORY(linkCategory, "korvel.link", QtInfoMsg)
Q_LOGGING_CATEGORY(usbCategory, "korvel.usb", QtInfoMsg)
Q_LOGGING_CATEGORY(filesCategory, "korvel.files", QtInfoMsg)

using CategoryFunction = const QLoggingCategory& (*)();

// Gives the accessor function rather than the category, because qCDebug adds the call itself.
CategoryFunction CategoryOf(LogCategory category) {
  switch (category) {
    case LogCategory::Link:
      return linkCategory;
    case LogCategory::Usb:
      return usbCategory;
    case LogCategory::Files:
      return filesCategory;
  }
  return linkCategory;
}

constexpr char kOwnCategoryPrefix[] = "korvel.";

QtMessageHandler previousHandler = nullptr;

void PrintOwnLinesBare(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Compares 7 characters, the closing zero byte left out, so korvel.usb matches.
  if (context.category != nullptr &&
      std::strncmp(context.category, kOwnCategoryPrefix, sizeof kOwnCategoryPrefix - 1) == 0) {
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

bool QtLogSink::Enabled(LogCategory category) const {
  return CategoryOf(category)().isDebugEnabled();
}

bool QtLogSink::AnyEnabled() const {
  return Enabled(LogCategory::Link) || Enabled(LogCategory::Usb) || Enabled(LogCategory::Files);
}

void QtLogSink::Write(LogCategory category, std::string_view line) {
  // qCDebug drops the line when its category is off; noquote keeps the text from being quoted and
  // escaped.
  qCDebug(CategoryOf(category)).noquote()
      << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

void PrintLogOnStandardError() {
  QLoggingCategory::setFilterRules(QStringLiteral("korvel.*.debug=true"));
  // A second call must not install again: the handler would become its own predecessor and pass
  // messages to itself without end.
  if (previousHandler == nullptr) previousHandler = qInstallMessageHandler(PrintOwnLinesBare);
}

}  // namespace korvel
