// A second thread that watches a program's run: every pulse interval it
// marks a pulse due (the emulator's thread stops at the next block of code,
// so that the run can redraw a live screen and look at its keys), and once
// the program's run time passes the time limit it stops the CPU emulator for
// good. Waits for keys are not run time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace dosrun {

class Watchdog {
 public:
  using Clock = std::chrono::steady_clock;

  // `stop` is called from the watchdog's thread at the time limit; a zero interval means no
  // pulses, a zero limit no time limit. With neither no thread is started.
  Watchdog(std::function<void()> stop, Clock::duration pulse_interval, Clock::duration limit);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // The program waits for a key: its clock stands still until Resume.
  void Pause();
  void Resume();
  // Whether the time limit has passed (the emulator is then being stopped).
  bool Expired() const { return expired_.load(); }
  // Whether a pulse is due: the emulator's thread looks at it between two
  // blocks of code and stops the emulator there.
  bool PulseDue() const { return pulse_due_.load(std::memory_order_relaxed); }
  // Whether a pulse came since the last call; takes it.
  bool TakePulse() { return pulse_due_.exchange(false); }

 private:
  void Watch();

  std::function<void()> stop_;
  const Clock::duration interval_;
  const Clock::duration limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool paused_ = false;
  Clock::duration used_{};          // run time before the last Resume
  Clock::time_point resumed_at_{};  // when the clock last started
  std::atomic<bool> expired_{false};
  std::atomic<bool> pulse_due_{false};
  std::thread thread_;
};

}  // namespace dosrun
