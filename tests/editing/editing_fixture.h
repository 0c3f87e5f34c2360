#pragma once

#include <gtest/gtest.h>

#include "editing/editing_session.h"
#include "editing/recording_view.h"

namespace korvel {

// A session over default settings that records its redraws and raised slots.
struct EditingFixture : ::testing::Test {
  DspSettings settings;
  RecordingView view;
  std::vector<int> raised;
  EditingSession session{settings, view, [this](int slot) { raised.push_back(slot); }};

  void ClearRecords() {
    raised.clear();
    view.calls.clear();
  }
};

}  // namespace korvel
