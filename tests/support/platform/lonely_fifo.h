#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// A FIFO that no one writes into, standing in a file's place: a reader that opens it the plain way
// waits for a writer for ever. So that such a reader fails its test instead of hanging it, a writer
// comes along after Patience, opens the FIFO and leaves it empty; ReaderWaited then tells.
class LonelyFifo {
 public:
  explicit LonelyFifo(std::string FifoPath,
                      std::chrono::milliseconds Patience = std::chrono::seconds(5))
      : Path(std::move(FifoPath)) {
    if (mkfifo(Path.c_str(), 0644) != 0) throw std::runtime_error(Path + ": cannot make a FIFO");
    Watch = std::thread([this, Patience] {
      std::unique_lock<std::mutex> Lock(Mutex);
      if (Ended.wait_for(Lock, Patience, [this] { return Done; })) return;
      // Opens only while a reader waits in its open; then that open returns too.
      while (!Done) {
        const int Writer = open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (Writer >= 0) {
          Waited = true;
          close(Writer);
        }
        Ended.wait_for(Lock, std::chrono::milliseconds(10), [this] { return Done; });
      }
    });
  }
  ~LonelyFifo() {
    {
      const std::lock_guard<std::mutex> Lock(Mutex);
      Done = true;
    }
    Ended.notify_one();
    Watch.join();
  }
  LonelyFifo(const LonelyFifo&) = delete;
  LonelyFifo& operator=(const LonelyFifo&) = delete;

  bool ReaderWaited() const { return Waited; }

 private:
  std::string Path;
  std::mutex Mutex;
  std::condition_variable Ended;
  bool Done = false;
  std::atomic<bool> Waited = false;
  std::thread Watch;
};
