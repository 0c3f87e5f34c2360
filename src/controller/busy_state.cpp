/*
 * Guards a single optional kind: Begin sets it, Progress and End act only while it is set, and a
 * refusal is reported as an ended exchange without touching the one that runs.
 */
#include "controller/busy_state.h"

namespace korvel {

bool BusyState::Refused(ExchangeKind kind) {
  if (!running_) return false;
  events_.ExchangeEnded({kind, ExchangeOutcome::Refused});
  return true;
}

bool BusyState::Begin(const ExchangeStart& exchange) {
  if (Refused(exchange.kind)) return false;
  running_ = exchange.kind;
  events_.ExchangeStarted(exchange);
  return true;
}

void BusyState::Progress(int percent) {
  if (running_) events_.ExchangeProgress(*running_, percent);
}

void BusyState::End(ExchangeOutcome outcome, std::string_view reason) {
  if (!running_) return;
  const ExchangeKind kind = *running_;
  // Cleared before the event, so a listener that begins another exchange from it is not refused.
  running_.reset();
  events_.ExchangeEnded({kind, outcome, reason});
}

}  // namespace korvel
