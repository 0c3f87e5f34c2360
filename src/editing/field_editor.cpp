/*
 * Turns typed text and spin clicks into table indexes, writes them through the session's editor
 * and hands back the text the field then shows. One remembered text serves all fields: entering a
 * field stores it, a commit compares with it, and a focus exit lets the next entry store again.
 */
#include "editing/field_editor.h"

#include "model/decimal_text.h"

namespace korvel {

void FieldEditor::FocusEntered(std::string_view text) {
  if (!rememberNext_) return;
  rememberedText_ = text;
  rememberNext_ = false;
}

std::string FieldEditor::CommitOnFocusExit(FieldId field, std::string_view text) {
  rememberNext_ = true;
  return CommitText(field, text).text;
}

std::string FieldEditor::CommitOnEnter(FieldId field, std::string_view text) {
  Commit commit = CommitText(field, text);
  // The focus exit that follows then finds nothing new to send.
  if (commit.taken) rememberedText_ = commit.text;
  return std::move(commit.text);
}

FieldEditor::Commit FieldEditor::CommitText(FieldId field, std::string_view text) {
  Select(field);
  // Compared before parsing, so an unchanged text is no edit even if it would not parse.
  if (text == rememberedText_) return {std::string(text), false};
  if (!ParseDecimal(text)) return {rememberedText_, false};
  SetFieldIndex(session_.editor(), field, FieldIndexFromText(field.kind, text));
  return {FieldText(session_.settings(), field), true};
}

std::string FieldEditor::Spin(FieldId field, int direction) {
  // The clicks of one spin in quick succession are one step.
  const EditStepScope step(
      session_.editor(), {},
      "spin " + std::to_string(static_cast<int>(field.kind)) + " " + std::to_string(field.index));
  Select(field);
  // The selection above stands even at the end of the range: index 0 with direction -1 gives -1,
  // which is dropped.
  const int next = FieldIndex(session_.settings(), field) + direction;
  if (next >= 0 && next <= LastFieldIndex(field.kind)) {
    SetFieldIndex(session_.editor(), field, next);
  }
  return FieldText(session_.settings(), field);
}

void FieldEditor::Select(FieldId field) {
  if (IsBandField(field.kind)) {
    session_.graph().selectedBand = field.index;
  } else {
    session_.graph().selectedCrossoverChannel = field.index;
  }
}

}  // namespace korvel
