// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace trelvane {

// Work the shared Monte-Carlo workers serve: a run over a curve.
class MonteCarloJob {
 public:
  virtual ~MonteCarloJob() = default;

  // Claims and decides blocks until none is left to claim (all handed out, or cancelled). Called
  // by up to MaxThreads() workers at once.
  virtual void DecideBlocks() = 0;

  // Called once, by the last worker to leave the job after it has no block left to claim. No
  // worker touches the job after this returns.
  virtual void Finished() = 0;

  virtual int MaxThreads() const = 0;

 private:
  friend class MonteCarloWorkers;
  // Guarded by the workers' mutex.
  int active_ = 0;          // workers inside DecideBlocks
  bool exhausted_ = false;  // a worker found no block left: no other worker joins
  bool released_ = false;   // Finished() has returned, or the job was withdrawn unstarted
};

// The program's Monte-Carlo worker threads, std::jthread started once (on first use) and kept,
// sleeping between runs, so that a run does not pay for thread creation and its threads are
// already known to the scheduler; their number grows to the most threads a job has asked for, and
// they end with the program. Jobs are served in the order they were submitted; each job is
// worked on by at most its MaxThreads() workers at a time, and the next job takes the workers a
// job no longer needs.
class MonteCarloWorkers {
 public:
  static MonteCarloWorkers& Shared();

  MonteCarloWorkers(const MonteCarloWorkers&) = delete;
  MonteCarloWorkers& operator=(const MonteCarloWorkers&) = delete;

  // Queues job and returns at once. job must stay alive until Release(job) has returned.
  void Submit(MonteCarloJob& job);

  // Blocks until no worker touches job any more: at once for a job no worker has started (it is
  // dropped from the queue, and Finished() is never called), otherwise once Finished() has
  // returned. The job should be cancelled first, or this waits for all of its blocks.
  void Release(MonteCarloJob& job);

  // Blocks until Finished() has returned for job.
  void WaitFinished(MonteCarloJob& job);

  // Whether job, queued and not started, waits for a job submitted before it (another window's
  // run) to leave the workers. Takes the workers' lock for a moment.
  bool WaitsBehindAnother(const MonteCarloJob& job);

 private:
  MonteCarloWorkers() = default;
  ~MonteCarloWorkers();

  void Work(const std::stop_token& stop);
  MonteCarloJob* NextJob();

  std::mutex mutex_;
  std::condition_variable_any wake_;  // a job was queued, or the program ends
  std::condition_variable released_;  // a job was released
  std::deque<MonteCarloJob*> queue_;  // jobs that may still take a worker
  // Last member: the threads are stopped and joined before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace trelvane
