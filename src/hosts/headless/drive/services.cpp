/*
 * Lets a script upset one step of the online services. The service and its trouble are both worked
 * out while the script is read, so a wrong word fails before play, and the step merely hands them
 * to the driver.
 */
#include "hosts/headless/drive/services.h"

#include "hosts/targets/failure.h"

namespace Brinehold::Drive {
namespace {

const std::map<std::string, HouseStep> Steps = {
    {"cloud", HouseStep::Cloud},
    {"analytics", HouseStep::Analytics},
    {"remote-config", HouseStep::RemoteConfig},
    {"consent", HouseStep::Consent},
    {"ads", HouseStep::Ads},
    {"advert", HouseStep::Advert},
    {"store", HouseStep::Store},
    {"payment", HouseStep::Payment},
    {"delivery", HouseStep::Delivery},
    {"confirmation", HouseStep::Confirmation},
    {"restore", HouseStep::Restore},
};

// The word ok gives a default Trouble, which is how an earlier one is lifted. Only late takes a
// further argument: late 5 gives a delay of 5 seconds.
Trouble TakeTrouble(Arguments& arguments) {
  const std::string kind = arguments.TakeWord("ok, fail, stall or late");
  if (kind == "fail") return {.Fails = true};
  if (kind == "stall") return {.DelaySeconds = Trouble::Stalled};
  if (kind == "late") return {.DelaySeconds = arguments.TakeDuration()};
  if (kind != "ok") Fail("\"{}\" is not ok, fail, stall or late", kind);
  return {};
}

Step SetTrouble(Arguments& arguments) {
  const std::string name = arguments.TakeWord("a service");
  if (!Steps.contains(name)) Fail("there is no service \"{}\"", name);
  return [step = Steps.at(name), trouble = TakeTrouble(arguments)](Driver& driver) {
    driver.SetTrouble(step, trouble);
  };
}

}  // namespace

Command ServiceCommand() { return {"NAME ok|fail|stall|late SECONDS", SetTrouble}; }

}  // namespace Brinehold::Drive
