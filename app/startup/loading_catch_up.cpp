#include "app/startup/loading_catch_up.h"

#include <algorithm>

#include "app/game_app.h"
#include "app/procedures/procedure_launch.h"
#include "app/startup/start_up_failure.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "framework/framework.h"
#include "framework/procedure/procedure_manager.h"

namespace app {

bool LoadingCatchUp::Covered() {
  if (game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm)) return true;
  // Before the loading screen opens, the launch shows nothing but its background (unless it
  // failed and says why).
  if (!framework::Framework::Exists() || StartUpFailure::Failed()) return false;
  return dynamic_cast<const game::ProcedureLaunch*>(framework::Framework::Get().Procedures().CurrentProcedure()) != nullptr;
}

int LoadingCatchUp::RunFrame(GameApp& game, const Clock& now, double budgetSeconds) {
  const double start = now();
  int frames = 0;
  double longest = 0;
  game.Loop().SetRendering(false);
  // A frame is only run ahead when the longest one so far still fits in what is left, with the
  // drawn frame's share kept free.
  while (frames + 1 < MaxFramesPerDrawnFrame && Covered() && !game.Finished()) {
    const double before = now();
    if ((before - start) + 2 * longest > budgetSeconds) break;
    game.Step();
    ++frames;
    longest = std::max(longest, now() - before);
  }
  game.Loop().SetRendering(true);
  if (!game.Finished()) {
    game.Step();
    ++frames;
  }
  return frames;
}

}  // namespace app
