#pragma once

#include "engine/scene/component.h"

// Finding and calling the components that implement an interface of "engine/ui/pointer.h".
namespace Engine::Ui {

// The first running component of the object for which `test` holds.
template <typename Handler, typename Test>
Handler* FindHandler(const Object& object, Test test) {
  // By index: a handler may add components.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    auto* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler && test(*handler)) return handler;
  }
  return nullptr;
}

template <typename Handler>
bool Handles(const Object& object) {
  return FindHandler<Handler>(object, [](Handler&) { return true; }) != nullptr;
}

// The nearest object with such a handler, from this one upwards.
template <typename Handler>
Ref<Object> NearestHandler(const Ref<Object>& start) {
  Object* object = start.Get();
  while (object && !Handles<Handler>(*object)) object = object->Parent();
  return object;
}

// To all of the object's handlers. What is gone, or is about to go, hears nothing.
template <typename Handler, typename Parameter, typename Argument>
void Send(const Ref<Object>& object, void (Handler::*event)(Parameter), const Argument& argument) {
  if (!object || object->IsDoomed()) return;
  FindHandler<Handler>(*object, [&](Handler& handler) {
    (handler.*event)(argument);
    return false;
  });
}

}  // namespace Engine::Ui
