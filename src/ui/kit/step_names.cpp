#include "ui/kit/step_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "model/dsp_settings.h"
#include "model/value_lists.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What follows `prefix` on a line that begins with it, as "^PREFIX(.*)$"
// takes it (the line may end in one line feed, which is not taken). Plain
// comparisons: a regular expression would load and compile its engine for
// a few fixed words.
std::optional<QString> Rest(QStringView text, QStringView prefix) {
  if (text.endsWith(u'\n')) text.chop(1);
  if (!text.startsWith(prefix) || text.contains(u'\n')) return std::nullopt;
  return text.sliced(prefix.size()).toString();
}

// As "^PREFIX(.+)$" takes it.
std::optional<QString> After(QStringView text, QStringView prefix) {
  auto rest = Rest(text, prefix);
  if (rest && rest->isEmpty()) rest.reset();
  return rest;
}

// A snapshot's label: the user's numbered ones and the program's own.
QString LabelName(const QString& label) {
  if (const auto number = After(label, u"Snapshot ");
      number &&
      std::all_of(number->begin(), number->end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
    return Korvel::tr("Snapshot %1").arg(*number);
  }
  if (label == u"Before connect") return Korvel::tr("Before connect");
  if (const auto preset = Rest(label, u"Before recall ")) {
    return Korvel::tr("Before recall %1").arg(*preset);
  }
  if (const auto file = Rest(label, u"Before load ")) {
    return Korvel::tr("Before load %1").arg(*file);
  }
  return label;
}

// The words of a change as the settings' comparison and the send queue write
// them, longest first where one holds another.
const std::array<const char*, 17> kChangeWords = {
    QT_TRANSLATE_NOOP("Korvel", "the channel copy"),
    QT_TRANSLATE_NOOP("Korvel", "channel settings"),
    QT_TRANSLATE_NOOP("Korvel", "crossover"),
    QT_TRANSLATE_NOOP("Korvel", "not muted"),
    QT_TRANSLATE_NOOP("Korvel", "muted"),
    QT_TRANSLATE_NOOP("Korvel", "PEQ gain"),
    QT_TRANSLATE_NOOP("Korvel", "shelf gain"),
    QT_TRANSLATE_NOOP("Korvel", "gain"),
    QT_TRANSLATE_NOOP("Korvel", "delay"),
    QT_TRANSLATE_NOOP("Korvel", "band"),
    QT_TRANSLATE_NOOP("Korvel", "limiter"),
    QT_TRANSLATE_NOOP("Korvel", "routing"),
    QT_TRANSLATE_NOOP("Korvel", "threshold"),
    QT_TRANSLATE_NOOP("Korvel", "attack"),
    QT_TRANSLATE_NOOP("Korvel", "release"),
    QT_TRANSLATE_NOOP("Korvel", "ratio"),
    QT_TRANSLATE_NOOP("Korvel", "parts"),
};

// A letter, digit or underscore of ASCII: what a word is made of.
bool IsWordCharacter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

// Each occurrence of `word` (which begins and ends with a word character)
// that stands whole in `text`, neither the character before it nor the one
// after it continuing it, left to right; true if any was replaced.
bool ReplaceWholeWord(QString& text, QStringView word, QStringView replacement) {
  QString replaced;
  qsizetype copied = 0;
  for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at)) {
    const qsizetype end = at + word.size();
    if ((at > 0 && IsWordCharacter(text[at - 1])) ||
        (end < text.size() && IsWordCharacter(text[end]))) {
      ++at;
      continue;
    }
    replaced += QStringView(text).sliced(copied, at - copied);
    replaced += replacement;
    copied = at = end;
  }
  if (copied == 0) return false;
  replaced += QStringView(text).sliced(copied);
  text = replaced;
  return true;
}

QString ChangeWords(QString text) {
  // Marked, then replaced, so a translation is never translated again.
  QStringList shown;
  const auto replace = [&](std::string_view english, const auto& translated) {
    const QString mark = QStringLiteral("\x01%1\x02").arg(shown.size());
    shown.append(ReplaceWholeWord(text, Utf8(english), mark) ? translated() : QString());
  };
  for (int channel = 0; channel < kChannelCount; ++channel) {
    replace(ChannelNames[channel], [channel] { return ChannelName(channel); });
  }
  for (const char* word : kChangeWords) replace(word, [word] { return Tr(word); });
  for (qsizetype i = 0; i < shown.size(); ++i) {
    text.replace(QStringLiteral("\x01%1\x02").arg(i), shown[i]);
  }
  return LocalNumber(text.toStdString());
}

// "^BEFORE(.+)BETWEEN(.+)$" as its greedy first part takes it: the last
// BETWEEN with a character on each side.
std::optional<std::pair<QString, QString>> Around(const QString& text, QStringView before,
                                                  QStringView between) {
  const auto rest = After(text, before);
  if (!rest || rest->size() < between.size() + 2) return std::nullopt;
  const qsizetype at = rest->lastIndexOf(between, rest->size() - between.size() - 1);
  if (at < 1) return std::nullopt;
  return std::pair(rest->left(at), rest->mid(at + between.size()));
}

// "^BEFORE(.+)AFTER$".
std::optional<QString> Inside(const QString& text, QStringView before, QStringView after) {
  const auto rest = After(text, before);
  if (!rest || rest->size() <= after.size() || !rest->endsWith(after)) return std::nullopt;
  return rest->chopped(after.size());
}

}  // namespace

QString SnapshotName(std::string_view english) {
  const QString text = Utf8(english);
  // The label, then ", " and when it was taken.
  const qsizetype comma = text.lastIndexOf(QStringLiteral(", "));
  if (comma < 0) return LabelName(text);
  return LabelName(text.left(comma)) + text.mid(comma);
}

QString StepName(std::string_view english) {
  const QString text = Utf8(english);
  if (const auto channel = Inside(text, u"Reset ", u" filters")) {
    return Korvel::tr("Reset %1 filters").arg(ChangeWords(*channel));
  }
  if (const auto copy = Around(text, u"Copy ", u" to ")) {
    return Korvel::tr("Copy %1 to %2").arg(ChangeWords(copy->first), ChangeWords(copy->second));
  }
  if (const auto channel = After(text, u"Import into ")) {
    return Korvel::tr("Import into %1").arg(ChangeWords(*channel));
  }
  if (const auto snapshot = After(text, u"Restore ")) {
    return Korvel::tr("Restore %1").arg(SnapshotName(snapshot->toStdString()));
  }
  return ChangeWords(text);
}

}  // namespace korvel
