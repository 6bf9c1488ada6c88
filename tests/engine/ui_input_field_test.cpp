// The one-line text field, driven by the platform's key and text events as the frame loop hands
// them over: typing at the caret, the editing keys over multi-byte characters, the limit, the
// input method's composition, paste, and the ways an edit ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {

// Sets up one focusable field on a canvas and collects what its end-edit and submit events report.
// The listeners capture the fixture, which outlives the field because TearDown clears the world.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    UIEventSystem::Get().Reset();
    auto* canvas = GameObject::Create<RectTransform>("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto* object = GameObject::Create<RectTransform>("name", &canvas->GetTransform());
    RectTransform::Of(*object)->SetSizeDelta({400, 100});  // centred: pixels 170..370 x 455..505
    label = &object->AddComponent<Text>();
    field = &object->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->OnEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
    field->OnSubmit().AddListener([this](const std::string& s) { submitted.push_back(s); });
  }
  void TearDown() override {
    UIEventSystem::Get().Reset();
    World::Get().Clear();
    EXPECT_EQ(InputField::Focused(), nullptr) << "a destroyed field is not edited any more";
  }

  /** One frame of platform events: typed text, then editing keys. */
  void Frame(const std::string& typed, std::vector<EditKey> keys = {}) {
    AppEvents events;
    events.typed = typed;
    events.editKeys = std::move(keys);
    InputField::DeliverTyping(events);
  }
  // The raw point is handed over as well as the pointer events, since a tap on an empty place hits
  // no object and so reaches no handler.
  void Tap(Vector2 p) {
    InputField::NotePointerDown(p);
    UIEventSystem::Get().ProcessPointer({0, PointerPhase::Down, p});
    UIEventSystem::Get().ProcessPointer({0, PointerPhase::Up, p});
  }

  Text* label = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> ended, submitted;
};

TEST_F(InputFieldTest, ATapStartsTheEditAndTypingGoesInAtTheCaretUntilEnter) {
  field->SetText("Player");
  Frame("x");
  EXPECT_EQ(field->GetText(), "Player") << "nothing types into a field that is not being edited";
  Tap({270, 480});
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(label->GetText(), "Player|") << "the caret shows at the end";
  // Seven backspaces for the six letters of "Player": the last one finds the caret at the start
  // and must do nothing.
  Frame("", {EditKey::Backspace, EditKey::Backspace, EditKey::Backspace, EditKey::Backspace, EditKey::Backspace,
             EditKey::Backspace, EditKey::Backspace});
  Frame("Zoë 赛车");
  // Home and two steps right put the caret after "Zo", and Delete then removes the whole two-byte
  // letter, not one byte of it.
  Frame("", {EditKey::Home, EditKey::Right, EditKey::Right, EditKey::Delete});
  EXPECT_EQ(field->GetText(), "Zo 赛车");
  // Typed text goes in before the keys of the same frame, so the letter lands at the old caret,
  // giving "Zoé 赛车". End and Left then stop before the last character, and Backspace removes the
  // one in front of it.
  Frame("é", {EditKey::End, EditKey::Left, EditKey::Backspace});
  EXPECT_EQ(field->GetText(), "Zoé 车");
  EXPECT_EQ(label->GetText(), "Zoé |车");
  EXPECT_TRUE(ended.empty());
  Frame("", {EditKey::Enter});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(submitted, std::vector<std::string>{"Zoé 车"});
  EXPECT_EQ(ended, std::vector<std::string>{"Zoé 车"});
  EXPECT_EQ(label->GetText(), "Zoé 车") << "no caret once the edit is over";
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndPastedTextIsCleanedAndCut) {
  field->SetCharacterLimit(5);
  field->SetText("abcdefgh");
  EXPECT_EQ(field->GetText(), "abcde");
  field->SetText("");
  field->Focus();
  // Five characters remain once the control characters are dropped. They take 15 bytes, so a limit
  // counted in bytes would cut them.
  Frame("车库\n\t很\x01长的");  // a paste with a line break, a tab and a control byte
  EXPECT_EQ(field->GetText(), "车库很长的");
  Frame("!");
  EXPECT_EQ(field->GetText(), "车库很长的") << "full: nothing more goes in";
  // Deleting the first character leaves four, which makes room for exactly one more.
  Frame("", {EditKey::Home, EditKey::Delete});
  // The lone lead byte has no continuation, so it is dropped and only the "a" goes in, leaving the
  // caret at 1.
  Frame("a\xC3");  // a sequence cut short
  EXPECT_EQ(field->GetText(), "a库很长的");
  EXPECT_EQ(field->CaretPosition(), 1u);
}

TEST_F(InputFieldTest, AnInputMethodsCompositionShowsAtTheCaretUntilItIsCommitted) {
  field->SetText("Lv");
  field->Focus();
  AppEvents events;
  events.composition = "sai";
  InputField::DeliverTyping(events);
  EXPECT_EQ(label->GetText(), "Lvsai|");
  EXPECT_EQ(field->GetText(), "Lv") << "a composition is not the text yet";
  // This frame carries committed text and an empty composition, so the provisional letters
  // disappear and the caret moves behind the new character.
  Frame("赛");
  EXPECT_EQ(label->GetText(), "Lv赛|");
  EXPECT_EQ(field->Composition(), "");
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditAndHidingTheFieldDoesToo) {
  field->SetText("Ann");
  Tap({270, 480});
  Tap({270, 100});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
  field->Focus();
  // Hiding the object ends the edit by itself and reports it, which makes the second entry in
  // ended.
  field->GetGameObject().SetActive(false);
  EXPECT_EQ(InputField::Focused(), nullptr);
  EXPECT_EQ(ended.size(), 2u);
  field->GetGameObject().SetActive(true);
  field->Focus();  // destroyed while edited: TearDown checks nothing is left edited
}

}  // namespace
