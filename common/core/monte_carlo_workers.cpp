// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/monte_carlo_workers.h"

#include <algorithm>

namespace trelvane {

MonteCarloWorkers& MonteCarloWorkers::Shared() {
  static MonteCarloWorkers workers;
  return workers;
}

MonteCarloWorkers::~MonteCarloWorkers() {
  // Each jthread's stop request wakes its wait; the threads are joined as threads_ goes.
  for (std::jthread& thread : threads_) {
    thread.request_stop();
  }
}

void MonteCarloWorkers::Submit(MonteCarloJob& job) {
  const std::lock_guard lock(mutex_);
  const auto wanted = static_cast<std::size_t>(std::max(job.MaxThreads(), 1));
  while (threads_.size() < wanted) {
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  queue_.push_back(&job);
  wake_.notify_all();
}

void MonteCarloWorkers::Release(MonteCarloJob& job) {
  std::unique_lock lock(mutex_);
  if (job.active_ == 0 && !job.exhausted_) {
    // Not started, or between workers: take it out of the queue before a worker enters it.
    std::erase(queue_, &job);
    job.exhausted_ = true;
    job.released_ = true;
    return;
  }
  released_.wait(lock, [&] { return job.released_; });
}

void MonteCarloWorkers::WaitFinished(MonteCarloJob& job) {
  std::unique_lock lock(mutex_);
  released_.wait(lock, [&] { return job.released_; });
}

bool MonteCarloWorkers::WaitsBehindAnother(const MonteCarloJob& job) {
  const std::lock_guard lock(mutex_);
  if (job.active_ > 0 || job.exhausted_) return false;
  const auto place = std::find(queue_.begin(), queue_.end(), &job);
  return place != queue_.end() && place != queue_.begin();
}

MonteCarloJob* MonteCarloWorkers::NextJob() {
  for (MonteCarloJob* job : queue_) {
    if (job->active_ < job->MaxThreads()) {
      return job;
    }
  }
  return nullptr;
}

void MonteCarloWorkers::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    MonteCarloJob* job = nullptr;
    if (!wake_.wait(lock, stop, [&] { return (job = NextJob()) != nullptr; })) {
      return;  // the program ends
    }
    ++job->active_;
    lock.unlock();
    job->DecideBlocks();
    lock.lock();
    --job->active_;
    // DecideBlocks returns only when no block is left to claim: no worker may join any more.
    if (!job->exhausted_) {
      job->exhausted_ = true;
      std::erase(queue_, job);
    }
    if (job->active_ == 0) {
      lock.unlock();
      job->Finished();
      lock.lock();
      job->released_ = true;
      released_.notify_all();
    }
  }
}

}  // namespace trelvane
