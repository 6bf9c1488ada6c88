// The player's name is edited where the garage shows it: a tap opens the keyboard, typing and the
// editing keys change it, Enter keeps it in the record, and a later launch shows it again.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

class PlayerName : public GarageScenario {
 protected:
  // Worked out afresh on each call, so it stays right for the form of a second launch.
  engine::Vector2 NamePoint() { return Centre(*Form()->PlayerNameField()->GetGameObject().GetTransformAs<engine::RectTransform>()); }
  // The keys go in one after another with no frame between them; the two frames afterwards let the
  // field take them and redraw its text.
  void Keys(std::vector<engine::EditKey> keys) {
    for (engine::EditKey k : keys) input->PressEditKey(k);
    Frames(2);
  }
  void Type(const std::string& text) {
    input->Type(text);
    Frames(2);
  }
  // While an edit is open this text includes the caret "|" and any text still being composed, so
  // expected values must include them too.
  std::string Shown() { return Form()->PlayerNameField()->TextComponent()->GetText(); }
};

TEST_F(PlayerName, TypedOverTheOldNameKeptOnEnterAndShownAtTheNextLaunch) {
  game::PersistenceData save = Garage({1});
  save.playerName = "Player";
  Start(save);
  ASSERT_NE(Form()->PlayerNameField(), nullptr);
  EXPECT_EQ(Shown(), "Player");
  Type("x");
  EXPECT_EQ(Shown(), "Player") << "typing goes nowhere before a tap on the name";
  EXPECT_FALSE(input->TextInputOn());

  Tap(NamePoint());
  EXPECT_TRUE(input->TextInputOn()) << "the keyboard opens";
  // Home puts the caret before the first letter, and the six Deletes then remove the six letters
  // of "Player" forwards.
  Keys({engine::EditKey::Home, engine::EditKey::Delete, engine::EditKey::Delete, engine::EditKey::Delete,
        engine::EditKey::Delete, engine::EditKey::Delete, engine::EditKey::Delete});
  Type("Renée 王");
  // Composed text is shown before the caret but is provisional: the character typed next replaces
  // "li" instead of following it.
  input->Compose("li");
  Frames(2);
  EXPECT_EQ(Shown(), "Renée 王li|");
  Type("力");
  Keys({engine::EditKey::Enter});
  EXPECT_FALSE(input->TextInputOn());
  EXPECT_EQ(Data().PlayerName(), "Renée 王力");
  EXPECT_EQ(Shown(), "Renée 王力");

  // Leaving at once and coming back: the record has it.
  game->Shutdown();
  // The first game is destroyed before another is started. No save is given to the new start, so
  // the name can come only from what the first launch stored.
  game.reset();
  game::testing::GameStart again;
  again.entrance = "ProcedureMergeTest";
  StartGame(again);
  ASSERT_TRUE(RunUntil([&] { return Form() && Form()->PlayerNameField(); }));
  Frames(2);
  EXPECT_EQ(Data().PlayerName(), "Renée 王力");
  EXPECT_EQ(Shown(), "Renée 王力");
}

TEST_F(PlayerName, AnEmptyEditKeepsTheStoredNameAndTheLimitHolds) {
  game::PersistenceData save = Garage({1});
  save.playerName = "Ann";
  Start(save);
  Tap(NamePoint());
  // The caret starts at the end, so three Backspaces empty "Ann" and only the caret is left to
  // show.
  Keys({engine::EditKey::Backspace, engine::EditKey::Backspace, engine::EditKey::Backspace});
  EXPECT_EQ(Shown(), "|");
  Tap(SlotPoint(2));  // a tap elsewhere ends the edit
  EXPECT_EQ(Data().PlayerName(), "Ann");
  EXPECT_EQ(Shown(), "Ann");
  Tap(NamePoint());
  // Three letters are already in the field, so only PlayerNameLimit - 3 of the 40 typed are kept.
  // The check means something only while the limit is below 43.
  Type(std::string(40, 'z'));
  input->PressBack();  // back ends the edit and closes nothing
  Frames(2);
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::CarMergeMainForm));
  EXPECT_EQ(Data().PlayerName(), "Ann" + std::string(game::CarMergeMainForm::PlayerNameLimit - 3, 'z'));
}

TEST_F(PlayerName, ANewPlayersStandInNameClearsWhenTheEditStartsAndComesBackIfNothingIsTyped) {
  game::PersistenceData save = Garage({1});
  Start(save);
  ASSERT_EQ(Shown(), game::PersistenceData::DefaultPlayerName);
  Tap(NamePoint());
  EXPECT_EQ(Shown(), "|") << "no need to delete the stand-in letter by letter";
  Tap(SlotPoint(2));
  EXPECT_EQ(Shown(), game::PersistenceData::DefaultPlayerName);
  EXPECT_EQ(Data().PlayerName(), game::PersistenceData::DefaultPlayerName);

  Tap(NamePoint());
  Type("Mika");
  Keys({engine::EditKey::Enter});
  EXPECT_EQ(Data().PlayerName(), "Mika");
  Tap(NamePoint());
  EXPECT_EQ(Shown(), "Mika|") << "a name of the player's own is edited, not cleared";
}

}  // namespace
}  // namespace garage_test
