#include "engine/scene/routines.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Engine {

struct RoutineHandle::Run {
  Owner Holder;  // Empty once the routine has ended or was stopped.
  Routine Body;
  int64_t StartFrame;

  void Step() {
    try {
      if (Body.Step()) Holder = {};
    } catch (...) {
      Holder = {};
      throw;
    }
  }
};

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->Holder.IsAlive();
}

void RoutineHandle::Stop() {
  if (const auto run = _run.lock()) run->Holder = {};
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
  const RoutineHandle handle = Add(std::move(owner), std::move(routine));
  RunFirstStep(handle);
  return handle;
}

RoutineHandle Routines::Add(Owner owner, Routine routine) {
  RoutineHandle handle;
  handle._run =
      _runs.emplace_back(new RoutineHandle::Run{std::move(owner), std::move(routine), Time::FrameCount()});
  return handle;
}

void Routines::RunFirstStep(const RoutineHandle& handle) {
  if (handle.IsRunning()) handle._run.lock()->Step();
}

void Routines::StepAll() {
  const int64_t frame = Time::FrameCount();
  for (size_t i = 0; i < _runs.size(); ++i) {
    RoutineHandle::Run& run = *_runs[i];
    if (run.Holder.IsAlive() && run.StartFrame != frame) run.Step();
  }
  DropEnded();
}

void Routines::DropEnded() {
  // The locals of a dropped routine may start others as they go, so the list is put in order first.
  std::vector<std::shared_ptr<RoutineHandle::Run>> ended;
  for (auto& run : _runs) {
    if (!run->Holder.IsAlive()) ended.push_back(std::move(run));
  }
  std::erase(_runs, nullptr);
}

}  // namespace Engine
