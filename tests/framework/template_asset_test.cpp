/*
 * Parses JSON templates, builds object trees from them and checks that logic and component fields
 * are bound by name. PanelLogic and Marker declare their fields through a TemplateBinder, which
 * resolves paths such as "Window/Close" to objects or components of the copy being built. The
 * fixture fills the registries before a template is parsed or built, since templates name their
 * logic, components and sprites as strings. Further tests cover error texts, loading through
 * ResourceManager, and reuse of a parsed file after its last unload.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/render/sprite_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_asset.h"
#include "template_test_support.h"

using namespace framework;
using template_test::Marker;

namespace {

// Has a field of each kind that the panel template fills: component, transform, object, list,
// colour, number, text and sprite. The C++ type of the member decides how the JSON value is read,
// so the same path "Window" yields a RectTransform for one field and a GameObject for another.
class PanelLogic : public TemplateLogic {
 public:
  void Bind(TemplateBinder& b) override {
    // The one field a template must supply. The others may be left out, as the smaller templates
    // in the error cases do.
    b.Required("closeMarker", closeMarker);
    b.Field("window", window);
    b.Field("windowObject", windowObject);
    b.Field("items", items);
    b.Field("tint", tint);
    b.Field("speed", speed);
    b.Field("title", title);
    b.Field("icon", icon);
  }
  Marker* closeMarker = nullptr;
  engine::RectTransform* window = nullptr;
  engine::GameObject* windowObject = nullptr;
  std::vector<Marker*> items;
  // These defaults differ from the values in kPanel, so a field that was not bound is noticed.
  engine::Color tint{1, 1, 1, 1};
  float speed = 1;
  std::string title = "none";
  std::shared_ptr<engine::Sprite> icon;
};

// Paths in "fields" start below the root, so "Window/Close" does not mention "Panel". Close has no
// layer or transform of its own and shows what is inherited, while Model overrides both. Item is
// inactive and its Marker disabled, to show that references still reach it.
const char* kPanel = R"({
  "name": "Panel", "layer": 5,
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [
    {"name": "Window", "rectTransform": {"anchoredPosition": [10, 20], "sizeDelta": [300, 200], "pivot": [0.5, 1]},
     "children": [
       {"name": "Close", "components": [{"type": "Marker", "count": 7, "target": "Window"}]},
       {"name": "Item", "active": false, "components": [{"type": "Marker", "enabled": false}]},
       {"name": "Model", "layer": 2, "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]}}
     ]}
  ],
  "logic": "PanelLogic",
  "fields": {"closeMarker": "Window/Close", "window": "Window", "windowObject": "Window",
             "items": ["Window/Close", "Window/Item"], "tint": "#FF800040", "speed": 2.5, "title": "Hello",
             "icon": "panel_icon"}
})";

class TemplateAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Clear();
    // Runs before each test, so the same names are registered repeatedly; TearDown does not remove
    // them.
    template_test::RegisterMarker();
    LogicRegistry::Register<PanelLogic>("PanelLogic");
    auto texture = std::make_shared<engine::Texture>(4, 4);
    // The sprite must be registered under the exact name that the "icon" field uses, because the
    // field is looked up by that string.
    engine::SpriteRegistry::Get().Register("panel_icon", engine::Sprite::Create("panel_icon", texture));
  }
  void TearDown() override {
    // World and sprite registry are shared by the process; leftover objects would carry over into
    // the next test.
    engine::World::Get().Clear();
    engine::SpriteRegistry::Get().Clear();
  }
  /** The message of the error parsing or instantiating json throws. */
  static std::string ErrorOf(const std::string& json) {
    // Parsing and building share one try block, so a case need not say which of the two steps
    // finds the fault. Other exception types pass through and fail the test.
    try {
      auto asset = TemplateAsset::Parse(json, "Assets/Game/UI/Form/Broken.prefab");
      asset->Instantiate();
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(TemplateAssetTest, BuildsTreeAndBindsLogicFieldsByName) {
  auto asset = TemplateAsset::Parse(kPanel, "Assets/Game/UI/Form/Panel.prefab");
  TemplateInstance a = asset->Instantiate();
  // Building must leave the parsed asset unchanged, or this second copy would differ from the
  // first.
  TemplateInstance b = asset->Instantiate();  // parsed once, built twice
  ASSERT_NE(a.root, b.root);
  for (const TemplateInstance& instance : {a, b}) {
    auto* logic = dynamic_cast<PanelLogic*>(instance.logic);
    ASSERT_NE(logic, nullptr);
    // The logic is itself a component on the root object, so both ways of reaching it give the
    // same pointer.
    EXPECT_EQ(instance.root->GetComponent<PanelLogic>(), logic);
    engine::GameObject* window = &instance.root->GetTransform().Find("Window")->GetGameObject();
    engine::GameObject* close = &instance.root->GetTransform().Find("Window/Close")->GetGameObject();
    EXPECT_EQ(logic->window, window->GetTransformAs<engine::RectTransform>());
    EXPECT_EQ(logic->windowObject, window);
    EXPECT_EQ(logic->closeMarker, close->GetComponent<Marker>());
    ASSERT_EQ(logic->items.size(), 2u);
    EXPECT_EQ(logic->items[1], instance.root->GetTransform().Find("Window/Item")->GetGameObject().GetComponent<Marker>());
    // "#FF800040" is read as red, green, blue, alpha: 80 is 128 for green and 40 is 64 for alpha.
    EXPECT_FLOAT_EQ(logic->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(logic->tint.a, 64 / 255.0f);
    EXPECT_FLOAT_EQ(logic->speed, 2.5f);
    EXPECT_EQ(logic->title, "Hello");
    EXPECT_EQ(logic->icon, engine::SpriteRegistry::Get().Find("panel_icon"));

    // Component fields, including a reference to another object of the same copy.
    EXPECT_EQ(logic->closeMarker->count, 7);
    EXPECT_EQ(logic->closeMarker->target, window);
    // OnEnable ran once, after the fields were set.
    EXPECT_EQ(logic->closeMarker->enables, 1);
    // OnEnable stores the count it sees. Enabling before the fields were set would store Marker's
    // default 0 instead of 7.
    EXPECT_EQ(logic->closeMarker->countWhenEnabled, 7);
    // The component's own switch and the object's are separate settings, so both are checked.
    EXPECT_FALSE(logic->items[1]->Enabled());
    EXPECT_FALSE(logic->items[1]->GetGameObject().ActiveSelf());

    auto* rect = window->GetTransformAs<engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(10, 20));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(300, 200));
    EXPECT_EQ(rect->Pivot(), engine::Vector2(0.5f, 1));
    EXPECT_NE(close->GetTransformAs<engine::RectTransform>(), nullptr);  // UI children stay rect

    engine::GameObject& model = instance.root->GetTransform().Find("Window/Model")->GetGameObject();
    // Model gives "transform" instead of "rectTransform", which makes it a plain object even under
    // a UI parent.
    EXPECT_EQ(model.GetTransformAs<engine::RectTransform>(), nullptr);
    EXPECT_EQ(model.GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(model.GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(model.Layer(), 2);
    EXPECT_EQ(close->Layer(), 5);  // inherited
    EXPECT_TRUE(instance.root->ActiveSelf());
  }
  // A path has to be resolved within each copy. If references were shared, b's marker would point
  // at the window of a.
  EXPECT_EQ(b.root->GetComponent<PanelLogic>()->closeMarker->target,
            &b.root->GetTransform().Find("Window")->GetGameObject());
}

TEST_F(TemplateAssetTest, BadTemplatesNameFileAndField) {
  struct Case {
    const char* what;
    std::string json;
    std::vector<std::string> mentions;
  };
  // A valid child that panel() puts into each template, so that "closeMarker": "Close" resolves
  // and the fault under test is the one reported.
  const std::string close = R"({"name": "Close", "components": [{"type": "Marker"}]})";
  // Wraps the given "fields" object in a complete template with one child and PanelLogic. Cases
  // about another field still fill closeMarker, since its absence would be an error of its own.
  auto panel = [&](const std::string& fields) {
    return R"({"children": [)" + close + R"(], "logic": "PanelLogic", "fields": )" + fields + "}";
  };
  // Each case lists words the message must contain, not the full text, so wording may change while
  // file, field and cause stay named. The path "." means the root itself, which has no Marker, so
  // that case fails on the component and not on the path.
  const std::vector<Case> cases = {
      {"unknown logic field", panel(R"({"closeMarker": "Close", "colour": "#FFFFFFFF"})"), {"colour", "unknown field"}},
      {"required logic field missing", panel(R"({"speed": 1})"), {"closeMarker", "missing"}},
      {"number where a string belongs", panel(R"({"closeMarker": "Close", "title": 3})"), {"title", "string"}},
      {"string where a number belongs", panel(R"({"closeMarker": "Close", "speed": "fast"})"), {"speed", "number"}},
      {"bad colour", panel(R"({"closeMarker": "Close", "tint": "#GG0000FF"})"), {"tint", "colour"}},
      {"path to nothing", panel(R"({"closeMarker": "Nope"})"), {"closeMarker", "Nope"}},
      {"object without the component", panel(R"({"closeMarker": "."})"), {"closeMarker", "Marker"}},
      {"list element of the wrong kind", panel(R"({"closeMarker": "Close", "items": ["Close", 4]})"), {"items[1]"}},
      {"unknown sprite", panel(R"({"closeMarker": "Close", "icon": "missing_icon"})"), {"icon", "missing_icon"}},
      {"unknown component type", R"({"components": [{"type": "Hologram"}]})", {"Hologram", "unknown component"}},
      {"unknown component field", R"({"components": [{"type": "Marker", "cuont": 1}]})", {"cuont", "Marker"}},
      {"mistyped component field", R"({"components": [{"type": "Marker", "count": "many"}]})", {"count", "integer"}},
      {"unknown logic class", R"({"logic": "NoSuchForm"})", {"NoSuchForm"}},
      {"unknown object key", R"({"children": [{"name": "A", "actve": false}]})", {"actve", "'A'"}},
      {"child without name", R"({"children": [{}]})", {"name"}},
      {"both transforms", R"({"transform": {}, "rectTransform": {}})", {"rectTransform"}},
      {"mistyped transform", R"({"transform": {"position": [1, 2]}})", {"position"}},
      {"invalid JSON", R"({"children": [)", {"JSON"}},
  };
  for (const Case& c : cases) {
    // Counted for each case, so a leak is blamed on the template that caused it.
    std::size_t before = engine::World::Get().ObjectCount();
    std::string message = ErrorOf(c.json);
    EXPECT_NE(message.find("Assets/Game/UI/Form/Broken.prefab"), std::string::npos) << c.what << ": " << message;
    for (const std::string& word : c.mentions)
      EXPECT_NE(message.find(word), std::string::npos) << c.what << ": " << message;
    // Destroyed objects stay in the world until they are flushed. Without this call, the remains
    // of a build that was undone correctly would still be counted.
    engine::World::Get().FlushDestroyed();
    EXPECT_EQ(engine::World::Get().ObjectCount(), before) << c.what << ": a failed build leaves objects behind";
  }
}

TEST_F(TemplateAssetTest, LoadsThroughResourceManagerInALaterUpdate) {
  template_test::TempContent content("template_load");
  // The content folder stands for "Assets/Game/", so this file is the one requested below by its
  // full asset path.
  content.Write("UI/Form/Panel.prefab", kPanel);
  ResourceManager resources;
  resources.SetContentRoot(content.Dir());
  TemplateAsset::RegisterLoader(resources);

  std::shared_ptr<TemplateAsset> loaded;
  std::string error;
  resources.LoadAsset<TemplateAsset>(
      "Assets/Game/UI/Form/Panel.prefab",
      {[&](std::shared_ptr<TemplateAsset> a, float, const UserData&) { loaded = a; },
       [&](const std::string&, const std::string& e, const UserData&) { error = e; }});
  // The request alone must not call back; the load finishes in resources.Update().
  EXPECT_EQ(loaded, nullptr);
  resources.Update();
  ASSERT_NE(loaded, nullptr) << error;
  EXPECT_EQ(loaded->LogicName(), "PanelLogic");
  EXPECT_EQ(loaded->Instantiate().root->Name(), "Panel");
}

TEST_F(TemplateAssetTest, ALoadAfterTheLastUnloadReusesTheParseUntilTheFileChanges) {
  template_test::TempContent content("template_reload");
  content.Write("UI/Form/Panel.prefab", kPanel);
  ResourceManager resources;
  resources.SetContentRoot(content.Dir());
  TemplateAsset::RegisterLoader(resources);
  const std::string path = "Assets/Game/UI/Form/Panel.prefab";

  auto first = resources.LoadAssetNow<TemplateAsset>(path);
  ASSERT_NE(first, nullptr);
  // Kept as a bare address for comparison, because a shared_ptr here would itself keep the asset
  // alive.
  const TemplateAsset* parsed = first.get();
  resources.UnloadAsset(first);
  // The test's own reference has to go as well, or the reuse below would prove nothing about what
  // is kept after an unload.
  first.reset();
  // No asset counts as loaded now, so the object returned below comes from a parse kept outside
  // this count.
  ASSERT_EQ(resources.CachedCount(), 0u);

  auto again = resources.LoadAssetNow<TemplateAsset>(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again.get(), parsed) << "the same bytes are not parsed twice";
  // Reusing the parse does not carry over old references: the count starts again at 1.
  EXPECT_EQ(resources.ReferenceCount<TemplateAsset>(path), 1);
  EXPECT_EQ(again->Instantiate().root->Name(), "Panel");
  // Given back before the file is rewritten, so the next load is again a first load and has to
  // look at the new contents.
  resources.UnloadAsset(again);

  content.Write("UI/Form/Panel.prefab", R"({"name": "Changed", "rectTransform": {}})");
  auto changed = resources.LoadAssetNow<TemplateAsset>(path);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->Instantiate().root->Name(), "Changed") << "a changed file is parsed anew";
}

}  // namespace

namespace framework {
namespace {

// In a component entry "type" already names the component class, so the image's own type needs a
// key of its own. The case would fail if "Filled" were ignored or taken for a component name.
TEST(TemplateImageTest, AnImageTakesItsOwnTypeUnderImageType) {
  auto asset = TemplateAsset::Parse(R"({"name": "Bar", "rectTransform": {},
      "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25}]})",
                                    "Assets/Game/UI/Item/Bar.prefab");
  TemplateInstance instance = asset->Instantiate();
  auto* image = instance.root->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetType(), engine::ImageType::Filled);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  // This test has no fixture to clean up after it, so it empties the shared world itself.
  engine::World::Get().Clear();
}

}  // namespace
}  // namespace framework
