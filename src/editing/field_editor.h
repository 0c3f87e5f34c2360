#pragma once

#include <string>
#include <string_view>

#include "editing/editing_session.h"
#include "editing/numeric_field.h"

namespace korvel {

// The typing and spinning rules of every numeric field of the channel
// pages. A field reports its events here and shows the text returned.
// rememberedText and rememberNext are one pair for all fields: the text a
// field had when the user entered it, so that leaving it unchanged sends
// nothing and a rejected entry is undone.
class FieldEditor {
 public:
  explicit FieldEditor(EditingSession& session) : session_(session) {}

  // The user moved the focus into a field showing this text.
  void FocusEntered(std::string_view text);

  // The user left the field, or pressed Enter in it: the text is taken if
  // it changed and is a number (clamped to the field's range), else the
  // remembered text comes back. Either way the field's band (or channel)
  // becomes the selected one. Returns what the field shows afterwards.
  std::string CommitOnFocusExit(FieldId field, std::string_view text);
  std::string CommitOnEnter(FieldId field, std::string_view text);

  // One table step down (-1) or up (+1); nothing is stored, sent or
  // redrawn at the end of the range. Returns what the field shows.
  std::string Spin(FieldId field, int direction);

  // The program (a spin, a refresh) wrote this text into the field holding
  // the focus. It is no typing: leaving the field sends nothing for it.
  void FocusedFieldShows(std::string_view text) { rememberedText_ = text; }

  const std::string& rememberedText() const { return rememberedText_; }
  bool rememberNext() const { return rememberNext_; }

 private:
  // The text after the commit, and whether the model took it.
  struct Commit {
    std::string text;
    bool taken;
  };
  Commit CommitText(FieldId field, std::string_view text);
  void Select(FieldId field);

  EditingSession& session_;
  std::string rememberedText_;
  bool rememberNext_ = true;
};

}  // namespace korvel
