#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "audio/take.h"
#include "measure_exchanges/measurer.h"
#include "measure_exchanges/output_mutes.h"

namespace korvel {

// One measure or align as it runs: for each channel in turn the other
// outputs muted (when alone), the mutes sent, the takes played and polled,
// the response worked out; the mutes restored at the end, whatever ends it.
// `finished` is called once, from the run's own timer or from Cancel.
class MeasureRun {
 public:
  using Finished = std::function<void(Result<std::vector<MeasureResult>>)>;

  MeasureRun(LinkController& link, SettingsEditor& editor, SoundCard& card, Clock& clock,
             std::vector<int> channels, const MeasureRequest& request, Finished finished);
  ~MeasureRun();
  MeasureRun(const MeasureRun&) = delete;
  MeasureRun& operator=(const MeasureRun&) = delete;

  void Cancel();

 private:
  enum class Stage { SendingMutes, Taking, Over };

  void Poll();
  void NextChannel();
  void StartTake();
  void PollTake();
  void Analyse();
  // Stops what runs, restores the mutes and reports.
  void Fail(MeasureFailure code, std::string reason);
  void Finish(Result<std::vector<MeasureResult>> result);
  int channel() const { return channels_[index_]; }
  std::string OutputName() const;
  std::string SweptOn() const;

  LinkController& link_;
  SoundCard& card_;
  std::vector<int> channels_;
  MeasureRequest request_;
  Finished finished_;
  const SettingsEditor& editor_;
  OutputMutes mutes_;
  std::vector<float> sweep_;
  std::size_t index_ = 0;
  Stage stage_ = Stage::SendingMutes;
  std::unique_ptr<Take> take_;
  std::vector<std::vector<std::vector<float>>> recordings_;  // per capture channel, per take
  std::vector<MeasureResult> results_;
  std::unique_ptr<Timer> poll_;
};

}  // namespace korvel
