// Any JSON is refused as a record, or gives one that reads back as it was written. Without a game around
// it this is far faster than save_file_fuzzer, whose inputs and seeds it shares.

#include <cstdint>
#include <cstdlib>

#include "state/save/crew_dto.h"
#include "state/save/exploration_dto.h"
#include "state/save/map_saga_dto.h"
#include "state/save/monetization_dto.h"
#include "state/save/player_dto.h"
#include "state/save/quest_journal_dto.h"
#include "state/save/record_json.h"
#include "state/save/ship_dto.h"

namespace Brinehold {
namespace {

template <class Record>
void Check(std::string_view heading, std::string_view input) {
  if (!input.starts_with(heading)) return;
  std::optional<Record> record;
  try {
    record = FromJson<Record>(input.substr(heading.size()));
  } catch (const JsonError&) {
    return;
  }
  if (!record) return;
  const std::string written = ToJson(*record);
  if (ToJson(FromJson<Record>(written).value()) != written) std::abort();
}

}  // namespace
}  // namespace Brinehold

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Brinehold;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Check<PlayerDTO>("Player\n", input);
  Check<ShipDTO>("Ship\n", input);
  Check<CrewDTO>("Crew\n", input);
  Check<QuestJournalDTO>("Quests\n", input);
  Check<ExplorationDTO>("Exploration\n", input);
  Check<MapSagaDTO>("MapSaga\n", input);
  Check<MonetizationDTO>("Monetization\n", input);
  return 0;
}
