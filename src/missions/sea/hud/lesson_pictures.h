#pragma once

#include "shell/kit/kit_fwd.h"

// The tutorial's little moving scenes. Each fills a panel, and plays while game time stands still.
namespace Brinehold::LessonPictures {

void Steering(Kit& ui);
void Dodging(Kit& ui);
void Aiming(Kit& ui);
void Flotsam(Kit& ui);

}  // namespace Brinehold::LessonPictures
