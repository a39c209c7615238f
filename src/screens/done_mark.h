#pragma once

#include <string>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A green seal with a word beside it, which takes a button's place once its job is done. It is stamped on
// whenever it is shown.
class DoneMark final : public Engine::Component {
 public:
  explicit DoneMark(std::string word) : _word(std::move(word)) {}
  void Build(Kit& ui);

 private:
  void OnEnable() override;

  std::string _word;
  Ref<Engine::Object> _seal;
};

}  // namespace Brinehold
