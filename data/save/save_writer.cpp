#include "data/save/save_writer.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace game {

SaveWriter::SaveWriter(Sink sink)
    : writer(
          // Only the newest bytes matter: a save waiting for the worker is replaced by a newer one.
          [sink = std::move(sink)](const std::vector<std::string>& batch) {
            try {
              return sink(batch.back());
            } catch (const std::exception& e) {
              engine::Log::Error("save: the write failed: {0}; the previous save is kept", e.what());
              return false;
            }
          },
          {.waiting = framework::BackgroundWriter::Waiting::Newest}) {}

}  // namespace game
