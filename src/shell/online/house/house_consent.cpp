/*
 * Asks for consent to adverts through a sheet and keeps the answer in the preferences, from which
 * Status reads it afresh each time. GatherConsent shows the form only while there is no answer,
 * whereas the privacy options show it again whatever was chosen. Both return a pending result that
 * completes when no form is open, and the choice itself is then found through Status.
 */
#include "shell/online/house/house_consent.h"

#include "platform/device.h"
#include "shell/online/house/service_sheet.h"

namespace Brinehold {
namespace {

using Engine::ConsentStatus;
using Engine::ServiceError;

constexpr char ConsentKey[] = "AdConsent";  // 1 or 0, once the form has been answered.

}  // namespace

void HouseConsent::PresumeGiven(Engine::IPreferences& preferences) {
  // The test for the key keeps an earlier refusal, stored as 0, from being overwritten.
  if (!preferences.HasKey(ConsentKey)) preferences.SetInt(ConsentKey, 1);
}

ConsentStatus HouseConsent::Status() const {
  const Engine::IPreferences& preferences = Engine::CurrentDevice().Preferences;
  if (!preferences.HasKey(ConsentKey)) return ConsentStatus::Unknown;
  return preferences.GetInt(ConsentKey) == 1 ? ConsentStatus::Given : ConsentStatus::Refused;
}

Engine::Pending<ServiceError> HouseConsent::GatherConsent() {
  return Consult(Status() == ConsentStatus::Unknown);
}

Engine::Pending<ServiceError> HouseConsent::Consult(bool showsForm) {
  auto poll = [this, showsForm]() mutable {
    // The exchange opens the form on the first poll only. Later polls just wait for it to close;
    // without this, each would open it again after an answer.
    if (std::exchange(showsForm, false)) OpenForm();
    return _isFormOpen ? std::nullopt : NoProblem<std::string>();
  };
  return _troubles.Answer<ServiceError>(HouseStep::Consent, "The form could not be loaded.", poll);
}

void HouseConsent::OpenForm() {
  // A second request while the form is open adds no other sheet, and its poll waits for the same
  // answer.
  if (std::exchange(_isFormOpen, true)) return;
  ServiceSheet::Ask({.Title = "Your privacy",
                     .Picture = Sprite{"icons/video"},
                     .Headline = "May we offer adverts?",
                     .Message =
                         "A short advert earns you shots, energy or fresh quests, and plays only when you "
                         "ask for it. The adverts are our own. What you watch, and on what kind of "
                         "device, is noted on this device alone.\nYou can change your mind in the settings.",
                     .Yes = "Allow",
                     .No = "Refuse",
                     .OnAnswered = [this](bool isGiven) {
                       Engine::IPreferences& preferences = Engine::CurrentDevice().Preferences;
                       preferences.SetInt(ConsentKey, isGiven ? 1 : 0);
                       preferences.Flush();
                       // Cleared after the answer is stored, so that whoever sees the wait end
                       // finds the new choice in Status.
                       _isFormOpen = false;
                     }});
}

}  // namespace Brinehold
