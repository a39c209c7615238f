#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/system.h"

namespace Engine {

// Watches a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  bool IsRunning() const;
  // Safe at any time, from inside the routine too: it then runs no further than its next wait.
  void Stop();

 private:
  friend class Routines;
  struct Run;

  std::weak_ptr<Run> _run;
};

// Steps the routines of a world. Components start theirs through Component::StartRoutine.
class Routines : public System {
 public:
  // Runs the routine up to its first wait; it ends with its owner.
  RoutineHandle Start(Owner owner, Routine routine);
  // Those that have not ended, or have ended in this frame.
  int Count() const { return static_cast<int>(_runs.size()); }

 private:
  friend class Component;
  friend class World;

  RoutineHandle Add(Owner owner, Routine routine);
  void RunFirstStep(const RoutineHandle& handle);
  void StepAll();
  void DropEnded();

  std::vector<std::shared_ptr<RoutineHandle::Run>> _runs;
};

}  // namespace Engine
