#pragma once

#include <QTabWidget>

#include "editing/editing_session.h"
#include "ui/editor_window/channel_page.h"
#include "ui/editor_window/editor_window.h"
#include "ui/kit/form_layout.h"

namespace korvel {

// Shows each channel's page once, as a click on its tab does (a page's
// controls are made when it is first shown), Out 4's with its tab shown for
// it; then the page shown before and Out 4's tab as they were.
inline void ShowEveryChannelPage(EditorWindow& editor, EditingSession& session) {
  auto& pages = Control<QTabWidget>(editor, "PageControl");
  const int shown = pages.currentIndex();
  const bool out4 = session.out4Shown();
  session.ShowOut4(true);
  editor.ShowOut4(true);
  for (int page = 0; page < pages.count(); ++page) {
    if (dynamic_cast<ChannelPage*>(pages.widget(page)) != nullptr) pages.setCurrentIndex(page);
  }
  pages.setCurrentIndex(shown);
  session.ShowOut4(out4);
  editor.ShowOut4(out4);
}

}  // namespace korvel
