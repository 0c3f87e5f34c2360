#pragma once

#include <QHash>
#include <QObject>

#include "editing/numeric_field.h"

class QLineEdit;

namespace korvel {

class FieldEditor;

// Hands the user's events on the channel pages' numeric fields to the
// field editor: a click selects the whole text; entering and leaving the
// field (also with its window); Enter commits and goes no further;
// characters the field does not take are dropped. Text pasted or dropped
// into a field is judged when it is committed; only the field holding the
// focus takes a drop.
class NumericFieldEvents : public QObject {
 public:
  explicit NumericFieldEvents(FieldEditor& editor, QObject* parent = nullptr)
      : QObject(parent), editor_(editor) {}

  void Attach(QLineEdit& edit, FieldId field);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FieldEditor& editor_;
  QHash<QObject*, FieldId> fields_;
};

}  // namespace korvel
