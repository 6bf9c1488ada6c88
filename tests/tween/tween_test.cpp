/*
 * Checks the tween library by feeding TweenManager frame times by hand, so no result depends on
 * the real clock. The ease tests call Evaluate directly; the others build tweens on a plain number
 * or on scene objects, step the manager, then compare the written property and the callbacks that
 * fired. The manager, the world, the clock, the log sink and the calm motion switch are shared by
 * the whole process. The fixture clears or resets the first four after each of its tests, while a
 * test that turns calm motion on has to turn it off itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tween/tweening.h"

using namespace tween;
using engine::Vector3;

namespace {

// Gives each test one number to tween and a list of the errors logged meanwhile. Tweens and the
// log sink hold pointers to the fixture, so neither may outlive it.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only errors are kept, so a test can ask for an empty list without other messages getting in
    // the way.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    // A tween left running would write to this fixture, or to locals of a finished test, when the
    // next test steps the manager.
    TweenManager::Get().Clear();
    engine::World::Get().Clear();
    engine::Time::Reset();
    // Drops the sink that holds this fixture before the fixture is destroyed.
    engine::Log::SetSink({});
  }
  // Plays `seconds` of frames of `step` seconds on both clocks.
  static void Run(float seconds, float step = 0.05f) {
    // The margin absorbs the rounding of the summed steps, which could otherwise add a frame: 0.5
    // s is 10 frames of 0.05. A time that is no multiple of the step is rounded up to a whole
    // frame.
    for (float t = 0; t < seconds - 1e-4f; t += step) TweenManager::Get().Update(step, step);
  }
  // Linear, so the expected number is the plain share of the time: from 0 to 1 in 1 s reads 0.5
  // after 0.5 s. The start is whatever value holds when the tween reads it.
  TweenPtr FloatTween(float end, float duration) {
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration)->SetEase(Ease::Linear);
  }
  float value = 0;
  std::vector<std::string> errors;
};

// Calm motion swaps each springy ease for the cubic one of the same direction: Out for Out, In for
// In, InOut for InOut. The results must be equal exactly, not just within the bounds.
TEST(EaseTest, CalmMotionNeitherOvershootsNorBounces) {
  SetCalmMotion(true);
  for (Ease ease : {Ease::OutBack, Ease::OutElastic, Ease::OutBounce, Ease::InBack, Ease::InOutElastic})
    for (float t = 0; t <= 1.0f; t += 0.05f) {
      const float v = Evaluate(ease, t);
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
      EXPECT_EQ(v, Evaluate(ease == Ease::OutBack || ease == Ease::OutElastic || ease == Ease::OutBounce ? Ease::OutCubic
                            : ease == Ease::InBack                                                     ? Ease::InCubic
                                                                                                       : Ease::InOutCubic,
                            t));
    }
  // The switch is global: left on, OutBack at 0.5 would give 0.875 in the next test instead of
  // 1.0876975.
  SetCalmMotion(false);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f) << "switched off, the overshoot is back";
}

TEST(EaseTest, EndpointsAndMidpoints) {
  // Walks the enumeration by number, so an ease added between Linear and Custom is checked without
  // a change here; Custom itself is left out.
  for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Custom); ++e) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << "ease " << e;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << "ease " << e;
  }
  struct Case {
    Ease ease;
    float at, expected;
  };
  // Worked from the standard curves: OutBounce at 0.5 is 0.75 + 0.015625, InBounce is 1 minus
  // that, and OutElastic at 0.1 is 1 + 0.5 * sin(30 degrees) = 1.25.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutElastic, 0.1f, 1.25f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-4) << static_cast<int>(c.ease);
  // Every InOut ease is half way at half time.
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
    EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-4) << static_cast<int>(e);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndEndless) {
  struct Case {
    LoopType type;
    int loops;
    float at, expected;
  };
  // Each loop takes 1 s from 0 to 1. Yoyo at 1.25 is a quarter of the way back, 0.75, and ends at
  // 0 after two loops but at 1 after three; Incremental at 2.5 has two whole loops behind it plus
  // a half.
  const Case cases[] = {
      {LoopType::Restart, 3, 1.5f, 0.5f},     {LoopType::Restart, 3, 3.0f, 1.0f},
      {LoopType::Yoyo, 2, 1.25f, 0.75f},      {LoopType::Yoyo, 2, 2.0f, 0.0f},
      {LoopType::Yoyo, 3, 3.0f, 1.0f},        {LoopType::Incremental, 3, 2.5f, 2.5f},
  };
  for (const Case& c : cases) {
    value = 0;
    int steps = 0, completes = 0;
    FloatTween(1, 1)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completes; });
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4) << static_cast<int>(c.type) << " at " << c.at;
    const bool done = c.at >= static_cast<float>(c.loops);
    // The last loop counts as a step too, so a finished tween reports all its loops; at 1.5 s only
    // one has ended.
    EXPECT_EQ(steps, done ? c.loops : static_cast<int>(c.at)) << static_cast<int>(c.type);
    EXPECT_EQ(completes, done ? 1 : 0);
    // The callbacks hold this round's counters by reference, and an unfinished tween would go on
    // writing value in the next case.
    TweenManager::Get().Clear();
  }
  value = 0;
  int steps = 0;
  // 10.25 s at 0.5 s a loop is 20 whole loops and half of the next, hence 20 steps.
  TweenPtr endless = FloatTween(1, 0.5f)->SetLoops(-1)->OnStepComplete([&] { ++steps; });
  Run(10.25f);
  EXPECT_EQ(steps, 20);
  EXPECT_TRUE(endless->IsPlaying());
  endless->Complete();  // ends the loop it is in
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, SequenceTimeLineAndCallbackOrder) {
  std::vector<std::string> log;
  float a = 0, b = 0, d = 0;
  auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
  auto x = [&](float* v, float end, float duration) {
    return To([v] { return *v; }, [v](float n) { *v = n; }, end, duration)->SetEase(Ease::Linear);
  };
  SequencePtr s = NewSequence();
  // Prepend moves all that was placed before it by 0.5 s: d runs 0 to 0.5, early fires at 0.75, b
  // ends at 1, a at 1.5, the callback comes at 2 and the second a tween runs 2 to 3.
  s->Append(x(&a, 1, 1)->OnComplete(note("a")))
      ->Join(x(&b, 1, 0.5f)->OnComplete(note("b")))
      ->AppendInterval(0.5f)
      ->AppendCallback(note("callback"))
      ->Append(x(&a, 3, 1)->OnComplete(note("a again")))  // starts from where the first left a
      ->InsertCallback(0.25f, note("early"))
      ->Prepend(x(&d, 1, 0.5f)->OnComplete(note("d")))
      ->OnComplete(note("sequence"))
      ->OnKill(note("killed"));
  EXPECT_FLOAT_EQ(s->Duration(), 3.0f);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 1u);  // the sequence drives its own tweens
  Run(1.0f);
  EXPECT_NEAR(a, 0.5f, 1e-4);
  EXPECT_NEAR(b, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(d, 1.0f);
  Run(1.5f);
  // At 2.5 s the second tween is half way from 1 to 3.
  EXPECT_NEAR(a, 2.0f, 1e-4);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 3.0f);
  // The sequence reports its own end after its last tween's, and the kill comes last of all.
  EXPECT_EQ(log, (std::vector<std::string>{"d", "early", "b", "a", "callback", "a again", "sequence", "killed"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, LoopingSequenceRewindsItsTweensAndRepeatsCallbacks) {
  int calls = 0;
  SequencePtr pulse = NewSequence();
  // One loop lasts 1 s with the callback in its middle, so by 2.75 s it has fired at 0.5, 1.5 and
  // 2.5.
  pulse->Append(FloatTween(1, 0.5f))->AppendCallback([&] { ++calls; })->Append(FloatTween(0, 0.5f))->SetLoops(-1);
  Run(0.5f);
  EXPECT_NEAR(value, 1.0f, 1e-4);
  Run(0.75f);  // 0.25 s into the second loop
  EXPECT_NEAR(value, 0.5f, 1e-4);
  Run(1.5f);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, KillTweensOfTargetWithAndWithoutCompleting) {
  auto* car = engine::GameObject::Create("car");
  auto* other = engine::GameObject::Create("other");
  engine::Transform& t = car->GetTransform();
  std::vector<std::string> log;
  DoMove(t, {10, 0, 0}, 1)->SetEase(Ease::Linear)->OnComplete([&] { log.push_back("move complete"); })->OnKill([&] {
    log.push_back("move killed");
  });
  DoScale(t, 2.0f, 1);
  TweenPtr untouched = DoMove(other->GetTransform(), {1, 0, 0}, 1);
  Run(0.5f);
  EXPECT_TRUE(TweenManager::Get().IsTweening(&t));
  // The transform's address is the target, so its move and its scale both count and the other
  // car's move is left alone. Without completing, the position stays where it was, half way at 5.
  EXPECT_EQ(KillTweensOf(&t, false), 2);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
  EXPECT_EQ(log, (std::vector<std::string>{"move killed"}));
  EXPECT_FALSE(TweenManager::Get().IsTweening(&t));
  EXPECT_TRUE(untouched->IsActive());

  log.clear();
  DoMove(t, {0, 4, 0}, 1)->OnComplete([&] { log.push_back("move complete"); })->OnKill([&] {
    log.push_back("move killed");
  });
  Run(0.1f);
  // Completing first jumps to the end value and fires OnComplete, then OnKill.
  EXPECT_EQ(KillTweensOf(&t, true), 1);
  EXPECT_NEAR(t.Position().y, 4, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"move complete", "move killed"}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
  // With scale 0 the scaled delta is 0 and the unscaled one stays 0.1; SetUpdate(true) makes the
  // first tween follow the latter.
  engine::Time::SetTimeScale(0);
  float real = 0;
  To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f)->SetUpdate(true);
  FloatTween(1, 0.5f);
  for (int i = 0; i < 10; ++i) {
    engine::Time::Advance(0.1f);
    TweenManager::Get().Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
  }
  EXPECT_FLOAT_EQ(real, 1.0f);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, PunchesAndShakesComeBackToTheStart) {
  // A fixed seed keeps the random shake the same on every run.
  engine::Random::InitState(7);
  auto* box = engine::GameObject::Create("box");
  engine::Transform& t = box->GetTransform();
  t.SetLocalPosition({1, 2, 3});
  DoPunchScale(t, {0, 0.2f, 0}, 0.3f, 5, 0.5f);
  DoPunchRotation(t, {0, 0, 30}, 1, 6, 1);
  DoShakePosition(t, 0.5f, Vector3(10, 10, 0), 20, 90);
  float maxStretch = 0, maxOffset = 0;
  for (int i = 0; i < 10; ++i) {
    TweenManager::Get().Update(0.05f, 0.05f);
    maxStretch = std::max(maxStretch, t.LocalScale().y - 1);
    maxOffset = std::max(maxOffset, glm::length(t.LocalPosition() - Vector3(1, 2, 3)));
    EXPECT_LE(std::abs(t.LocalPosition().z - 3), 1e-4);  // no strength on z, no shake on z
  }
  // Proof that something moved; otherwise the return to the start below would pass with no motion
  // at all.
  EXPECT_GT(maxStretch, 0.05f);
  EXPECT_GT(maxOffset, 1.0f);
  // Strength 10 on both x and y allows at most the diagonal, 10 * sqrt(2), about 14.14.
  EXPECT_LE(maxOffset, 10 * std::sqrt(2.0f) + 1e-3);
  Run(1.0f);
  EXPECT_NEAR(t.LocalScale().y, 1, 1e-5);
  EXPECT_NEAR(glm::length(t.LocalPosition() - Vector3(1, 2, 3)), 0, 1e-5);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // ignored.
  EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), engine::IdentityRotation)), 1, 1e-5);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, ACalmPunchKeepsItsTimeButNotItsSwing) {
  auto* box = engine::GameObject::Create("box");
  engine::Transform& t = box->GetTransform();
  SetCalmMotion(true);
  bool done = false;
  DoPunchScale(t, {0, 0.2f, 0}, 0.3f, 5, 0.5f)->OnComplete([&] { done = true; });
  // Turned off before the first frame, yet the punch stays still: calm motion is read when the
  // punch is made.
  SetCalmMotion(false);
  for (int i = 0; i < 5; ++i) {
    TweenManager::Get().Update(0.05f, 0.05f);
    EXPECT_NEAR(t.LocalScale().y, 1, 1e-6);
  }
  // Five frames make 0.25 s of the 0.3; the two that follow pass the end.
  EXPECT_FALSE(done);
  Run(0.1f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsKilledWithoutTouchingIt) {
  auto* icon = engine::GameObject::Create("icon");
  auto* badge = engine::GameObject::Create("badge");
  int kills = 0, completes = 0;
  TweenPtr move = DoMove(icon->GetTransform(), {5, 0, 0}, 1)->OnKill([&] { ++kills; });
  SequencePtr s = NewSequence();
  // The badge goes at 0.2 s, still inside the interval, so the sequence loses a target whose tween
  // has not begun; it must be killed as a whole, without OnComplete.
  s->AppendInterval(0.5f)->Append(DoScale(badge->GetTransform(), 2.0f, 1))->OnComplete([&] { ++completes; });
  Run(0.2f);
  engine::GameObject::Destroy(icon);
  engine::GameObject::Destroy(badge);
  engine::World::Get().FlushDestroyed();  // memory gone: a write now would be a use after free
  Run(1.0f);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, PathRunsFromItsStartThroughTheCurveToTheEnd) {
  auto* coin = engine::GameObject::Create("coin");
  engine::Transform& t = coin->GetTransform();
  t.SetPosition({0, 0, 0});
  // A symmetric arch: its middle in length is its middle in shape.
  TweenPtr path = DoPath(t, {{10, 0, 0}, {0, 10, 0}, {10, 10, 0}}, 1)->SetEase(Ease::Linear);
  // The points are the end and two control points, so the middle is 0.375 * 10 + 0.125 * 10 = 5 in
  // x and 0.375 * (10 + 10) = 7.5 in y.
  Run(0.5f);
  EXPECT_NEAR(t.Position().x, 5, 0.05);
  EXPECT_NEAR(t.Position().y, 7.5f, 0.05);
  Run(0.5f);
  EXPECT_NEAR(glm::length(t.Position() - Vector3(10, 0, 0)), 0, 1e-4);
  // A curve takes its points in threes, so two are refused.
  EXPECT_THROW(DoPath(t, {{1, 0, 0}, {2, 0, 0}}, 1), std::invalid_argument);

  t.SetLocalPosition({0, 0, 0});
  DoLocalPath(t, {{1, 0, 0}, {1, 2, 0}}, 1, PathType::Linear)->SetEase(Ease::Linear);
  Run(0.75f);  // 2.25 of 3 units: 1 on the first leg, 1.25 on the second
  EXPECT_NEAR(glm::length(t.LocalPosition() - Vector3(1, 1.25f, 0)), 0, 1e-3);
  Run(0.25f);
  EXPECT_NEAR(glm::length(t.LocalPosition() - Vector3(1, 2, 0)), 0, 1e-4);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndTheTweenGoesOn) {
  int completes = 0, others = 0;
  FloatTween(1, 0.2f)->OnUpdate([] { throw std::runtime_error("bad update"); })->OnComplete([&] { ++completes; });
  Float(0, 1, 0.2f, [&](float) { ++others; });
  Run(0.3f);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completes, 1);
  // The second tween shares its frames with the throwing one, so its count shows that the
  // exception did not cut the update short.
  EXPECT_GT(others, 3);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("bad update"), std::string::npos);
}

TEST_F(TweenTest, PlaybackControlsDelayFromAndRelative) {
  value = 10;
  int starts = 0;
  TweenPtr t = FloatTween(20, 1)->SetDelay(0.5f)->SetAutoKill(false)->OnStart([&] { ++starts; });
  Run(0.45f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(starts, 0);
  // 1 s in all, less the 0.5 s delay, is half the tween: 15.
  Run(0.55f);
  EXPECT_NEAR(value, 15, 1e-3);
  t->Pause();
  Run(1);
  EXPECT_NEAR(value, 15, 1e-3);
  t->Play();
  Run(0.5f);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_TRUE(t->IsActive());  // auto-kill is off
  // Goto counts from the end of the delay: a quarter of the way from 10 to 20.
  t->Goto(0.25f);
  EXPECT_NEAR(value, 12.5f, 1e-3);
  t->Restart();
  Run(0.45f);
  EXPECT_FLOAT_EQ(value, 10);  // back in the delay, at the start value
  EXPECT_EQ(starts, 1);
  // With auto-kill off it would stay alive and go on writing value during the checks below.
  t->Kill();

  value = 3;
  FloatTween(1, 1)->From();  // jumps to 1 now, then returns to 3
  EXPECT_FLOAT_EQ(value, 1);
  Run(1);
  EXPECT_FLOAT_EQ(value, 3);
  // The end is added to the start: 3, left by the tween above, plus 2.
  FloatTween(2, 1)->SetRelative();
  Run(1);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, UiShortcutsWriteTheirProperty) {
  auto* panel = engine::GameObject::Create<engine::RectTransform>("panel");
  auto& rect = *panel->GetTransformAs<engine::RectTransform>();
  auto& image = panel->AddComponent<engine::Image>();
  auto& group = panel->AddComponent<engine::CanvasGroup>();
  image.SetColor({1, 0, 0, 1});
  DoAnchorPos(rect, {100, 50}, 1);
  DoAnchorPosY(rect, -20, 0.5f);
  DoSizeDelta(rect, {300, 200}, 1);
  DoFade(image, 0, 1);
  DoFade(group, 0.5f, 1);
  DoFillAmount(image, 0.25f, 1);
  Run(1);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(rect.SizeDelta().y, 200);
  // The fade writes alpha alone; the red stays.
  EXPECT_EQ(image.GetColor(), engine::Color(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
  DoShakeAnchorPos(rect, 0.5f, 30);
  Run(0.5f);
  EXPECT_NEAR(rect.AnchoredPosition().x, 100, 1e-4);
  // The image's tweens have finished and were removed, so none is left to kill.
  EXPECT_EQ(KillTweensOf(&image), 0);
}

}  // namespace
