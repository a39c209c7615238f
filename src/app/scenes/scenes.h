#pragma once

#include "app/app_options.h"

namespace Brinehold {

// Each builds one scene out of the floors below; App registers them under their SceneIndex.

// Also makes the managers that last for the whole run.
void BuildLoadingScene(const AppOptions& options);
void BuildArchipelagoScene(const AppOptions& options);
void BuildMapSagaScene(const AppOptions& options);
void BuildExplorationScene(const AppOptions& options);
void BuildSeaBattleScene(const AppOptions& options);
void BuildLandBattleScene(const AppOptions& options);
void BuildTutorialScene(const AppOptions& options);

}  // namespace Brinehold
