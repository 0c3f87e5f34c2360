#pragma once

#include <QTabWidget>

#include "editing/editing_session.h"
#include "ui/editor_window/editor_window.h"
#include "ui/kit/form_layout.h"

namespace korvel {

// Shows each page of the editor window once, as a click on its tab does (a
// page's controls are made when it is first shown), Out 4's with its tab
// shown for it; then the page shown before, Out 4's tab and the window as
// they were.
inline void ShowEveryPage(EditorWindow& editor, EditingSession& session) {
  auto& pages = Control<QTabWidget>(editor, "PageControl");
  const int shown = pages.currentIndex();
  const bool out4 = session.out4Shown();
  const bool visible = editor.isVisible();
  session.ShowOut4(true);
  editor.ShowOut4(true);
  editor.show();
  for (int page = 0; page < pages.count(); ++page) pages.setCurrentIndex(page);
  pages.setCurrentIndex(shown);
  if (!visible) editor.hide();
  session.ShowOut4(out4);
  editor.ShowOut4(out4);
}

}  // namespace korvel
