#pragma once

#include <functional>
#include <string>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A canvas over the whole game, scene changes included, as the device's own dialogs would be.
Engine::Object& CreateServiceCanvas();

// A question that a service asks. It has no other way out than its two answers.
class ServiceSheet final : public Engine::Component {
 public:
  // The texts are markup.
  struct Question {
    std::string Title;
    Sprite Picture;
    std::string Headline, Message, Yes, No;
    std::function<void(bool isYes)> OnAnswered;
  };

  static void Ask(Question question);

  explicit ServiceSheet(Question question) : _question(std::move(question)) {}
  void Build(Kit& ui);

 private:
  void Answer(bool isYes);

  Question _question;
};

}  // namespace Brinehold
