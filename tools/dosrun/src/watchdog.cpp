/*
 * Runs a thread beside the emulator that marks pulses due and calls the stop function once the
 * unpaused run time reaches the limit. Pause, Resume and the destructor change the clock and the
 * flags under one mutex; Watch reads them under the same mutex and sleeps on the condition
 * variable until something is due. The two atomics carry the results to readers that take no lock.
 */
#include "watchdog.hpp"

#include <algorithm>

namespace dosrun {
namespace {

// After the limit the stop is repeated at this pace: a stop that comes while
// the emulator is between two starts has no effect.
constexpr auto kRepeat = std::chrono::milliseconds(5);

}  // namespace

Watchdog::Watchdog(std::function<void()> stop, Clock::duration pulse_interval,
                   Clock::duration limit)
    : stop_(std::move(stop)), interval_(pulse_interval), limit_(limit) {
  resumed_at_ = Clock::now();
  if (interval_ > Clock::duration::zero() || limit_ > Clock::duration::zero()) {
    thread_ = std::thread([this] { Watch(); });
  }
}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Watchdog::Pause() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (paused_) return;
  paused_ = true;
  used_ += Clock::now() - resumed_at_;
}

void Watchdog::Resume() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!paused_) return;
    paused_ = false;
    resumed_at_ = Clock::now();
  }
  // While paused, Watch sleeps without a deadline for the limit; waking it makes it work out a new
  // one.
  wake_.notify_all();
}

void Watchdog::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  auto next_pulse = Clock::now() + interval_;
  while (!done_) {
    const auto now = Clock::now();
    const bool limited = limit_ > Clock::duration::zero();
    const auto used = used_ + (paused_ ? Clock::duration::zero() : now - resumed_at_);
    if (limited && (expired_ || used >= limit_)) {
      expired_ = true;
      // The mutex is free during the callback, so Pause and Resume do not block on it.
      lock.unlock();
      stop_();
      lock.lock();
      wake_.wait_for(lock, kRepeat, [this] { return done_; });
      continue;
    }
    auto until = Clock::time_point::max();
    if (interval_ > Clock::duration::zero()) {
      if (now >= next_pulse) {
        next_pulse = now + interval_;
        pulse_due_ = true;
        continue;
      }
      until = next_pulse;
    }
    if (limited && !paused_) until = std::min(until, now + (limit_ - used));
    if (until == Clock::time_point::max()) {
      wake_.wait(lock);
    } else {
      wake_.wait_until(lock, until);
    }
  }
}

}  // namespace dosrun
