// Every event of the game keeps an id of its own, inside the range of the folder it lives in: two
// events on one id would reach each other's handlers, and an id in another folder's range could
// meet an event added there later.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/events/ad_shown_event_args.h"
#include "core/events/car_bought_event_args.h"
#include "core/events/car_merged_event_args.h"
#include "core/events/car_recycled_event_args.h"
#include "core/events/car_unlocked_event_args.h"
#include "core/events/coin_changed_event_args.h"
#include "core/events/control_drag_event_args.h"
#include "core/events/diamond_changed_event_args.h"
#include "core/events/experience_changed_event_args.h"
#include "core/events/gift_box_removed_event_args.h"
#include "core/events/graphic_quality_changed_event_args.h"
#include "core/events/interface_scale_changed_event_args.h"
#include "core/events/player_level_up_event_args.h"
#include "core/events/purchase_result_event_args.h"
#include "core/events/race_complete_event_args.h"
#include "core/events/race_enter_event_args.h"
#include "core/events/sound_switch_changed_event_args.h"
#include "core/events/ui_form_closed_event_args.h"
#include "core/events/ui_form_opened_event_args.h"
#include "core/events/vibration_switch_changed_event_args.h"
#include "framework/event/framework_events.h"
#include "garage/events/earning_rate_changed_event_args.h"
#include "garage/events/lucky_wheel_button_refresh_event_args.h"
#include "garage/events/multiple_earning_changed_event_args.h"
#include "race/events/booster_hit_inner_event_args.h"
#include "race/events/car_boost_event_args.h"
#include "race/events/car_break_event_args.h"
#include "race/events/car_break_inner_event_args.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/events/combo_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/events/race_coin_changed_event_args.h"
#include "race/events/ramp_land_inner_event_args.h"

namespace game {
namespace {

// One block of ids, half open: first belongs to it, end does not. The ids are those of the events
// declared in that folder.
struct Folder {
  const char* name;
  int first;
  int end;
  std::vector<int> ids;
};

// Expands the pack into one id per type in argument order, so IdsOf<A, B>() gives {A::EventId,
// B::EventId}. A type without a static EventId does not compile.
template <typename... Events>
std::vector<int> IdsOf() {
  return {Events::EventId...};
}

// Checks range and uniqueness in one pass. The expectations do not stop the test, so a single run
// reports every misplaced or doubled id.
TEST(GameEventIdTest, EveryEventHasAnIdOfItsOwnInItsFoldersRange) {
  using framework::FrameworkEventId;
  // The lists are kept by hand: an event that is not entered here is not checked. For the three
  // game folders, end is the start constant of the next range, so moving one constant moves the
  // limit of its neighbour too. The framework's own ids sit above the game's, in the 1000 numbers
  // from GameEventRange::End.
  const std::vector<Folder> folders = {
      {"core/events", GameEventRange::Shared, GameEventRange::Race,
       IdsOf<AdShownEventArgs, CarBoughtEventArgs, CarMergedEventArgs, CarRecycledEventArgs, CarUnlockedEventArgs,
             CoinChangedEventArgs, ControlDragEventArgs, DiamondChangedEventArgs, ExperienceChangedEventArgs,
             GiftBoxRemovedEventArgs, GraphicQualityChangedEventArgs, InterfaceScaleChangedEventArgs, PlayerLevelUpEventArgs, PurchaseResultEventArgs,
             RaceCompleteEventArgs, RaceEnterEventArgs, SoundSwitchChangedEventArgs, UIFormClosedEventArgs,
             UIFormOpenedEventArgs, VibrationSwitchChangedEventArgs>()},
      {"race/events", GameEventRange::Race, GameEventRange::Garage,
       IdsOf<CarBoostEventArgs, CarBreakEventArgs, CarReachFinishLineEventArgs, ComboEventArgs,
             LocalPlayerPlaceChangedEventArgs, RaceCoinChangedEventArgs>()},
      {"garage/events", GameEventRange::Garage, GameEventRange::Meta,
       IdsOf<EarningRateChangedEventArgs, LuckyWheelButtonRefreshEventArgs, MultipleEarningChangedEventArgs>()},
      {"framework", GameEventRange::End, GameEventRange::End + 1000,
       {FrameworkEventId::OpenUIFormSuccess, FrameworkEventId::OpenUIFormFailure,
        FrameworkEventId::CloseUIFormComplete, FrameworkEventId::ShowEntitySuccess,
        FrameworkEventId::ShowEntityFailure, FrameworkEventId::HideEntityComplete, FrameworkEventId::LoadSceneSuccess,
        FrameworkEventId::LoadSceneFailure, FrameworkEventId::LoadSceneUpdate, FrameworkEventId::UnloadSceneSuccess}},
  };
  // Shared by all folders, so a clash between two folders is found as well as one inside a folder.
  std::map<int, const char*> seen;
  for (const Folder& folder : folders) {
    for (int id : folder.ids) {
      EXPECT_GE(id, folder.first) << folder.name;
      // Strictly less, because an id equal to end is already the first one of the following range.
      EXPECT_LT(id, folder.end) << folder.name;
      // emplace leaves an existing entry alone, so on a clash it->second still names the folder
      // that took the id first. If core/events and race/events both used 5, the message would read
      // "id 5 of race/events is taken by core/events".
      const auto [it, fresh] = seen.emplace(id, folder.name);
      EXPECT_TRUE(fresh) << "id " << id << " of " << folder.name << " is taken by " << it->second;
    }
  }
}

// Inner events never reach the pool, but on one entity each still needs its own id.
TEST(GameEventIdTest, EveryComponentInnerEventHasAnIdOfItsOwn) {
  // These three are left out of the folder table above, so their ids are compared only with each
  // other and may lie outside the race range.
  const std::vector<int> ids = IdsOf<BoosterHitInnerEventArgs, CarBreakInnerEventArgs, RampLandInnerEventArgs>();
  std::map<int, int> count;
  // A new map entry starts at 0, so the first sighting of an id counts 1 and passes; a second one
  // counts 2 and fails.
  for (int id : ids) EXPECT_EQ(++count[id], 1) << "inner event id " << id;
}

}  // namespace
}  // namespace game
