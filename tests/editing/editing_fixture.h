#pragma once

#include <gtest/gtest.h>

#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "support/each_slot.h"

namespace korvel {

// A session over default settings that records its redraws and raised slots.
struct EditingFixture : ::testing::Test {
  DspSettings settings;
  RecordingView view;
  std::vector<int> raised;
  SettingsEditor editor{settings, nullptr, EachSlot([this](int slot) { raised.push_back(slot); })};
  EditingSession session{editor, view};

  void ClearRecords() {
    raised.clear();
    view.calls.clear();
  }
};

}  // namespace korvel
