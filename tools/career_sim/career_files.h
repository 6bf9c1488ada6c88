#pragma once
// What career_sim writes: the checkpoints and unlocks as CSV for the report script, and the
// golden record, a short text that CI compares line by line.
#include <iosfwd>
#include <string>

#include "app/career/career_simulator.h"

namespace career_sim {

void WriteCheckpointsCsv(std::ostream& out, const app::CareerSimulator& career);
void WriteUnlocksCsv(std::ostream& out, const app::CareerSimulator& career);
/** One line naming the run, one per checkpoint (player level, car level, coins, race level, guide
 *  step), and the bot's summary last. */
void WriteGoldenRecord(std::ostream& out, const app::CareerOptions& options, const app::CareerSimulator& career);

}  // namespace career_sim
