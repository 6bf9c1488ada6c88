#include "core/ui/tip_form.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "tween/sequence.h"
#include "tween/ui_shortcuts.h"

namespace game {

void TipForm::Bind(framework::TemplateBinder& b) {
  b.Required("tipStartPoint", tipStartPoint);
  b.Required("tipEndPoint", tipEndPoint);
  b.Required("tipTextTemplate", tipTextTemplate);
}

void TipForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  tipTextTemplate->GetGameObject().SetActive(false);
  engine::Transform* parent = tipTextTemplate->GetTransform().Parent();
  engine::Text* templ = tipTextTemplate;
  tips = std::make_unique<ObjectPool<engine::Text*>>(
      [templ, parent] {
        auto* object = engine::GameObject::Create<engine::RectTransform>("Tip", parent);
        auto* rect = object->GetTransformAs<engine::RectTransform>();
        const auto* from = templ->GetGameObject().GetTransformAs<engine::RectTransform>();
        rect->SetAnchorMin(from->AnchorMin());
        rect->SetAnchorMax(from->AnchorMax());
        rect->SetPivot(from->Pivot());
        rect->SetSizeDelta(from->SizeDelta());
        auto& text = object->AddComponent<engine::Text>();
        text.SetFontSize(templ->FontSize());
        text.SetAlignment(templ->Alignment());
        text.SetFontStyle(templ->GetFontStyle());
        text.SetRaycastTarget(false);
        return &text;
      },
      [](engine::Text*& text) { text->GetGameObject().SetActive(true); },
      [](engine::Text*& text) { text->GetGameObject().SetActive(false); },
      [](engine::Text*& text) { engine::GameObject::Destroy(&text->GetGameObject()); });
}

void TipForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  std::vector<tween::TweenPtr> running = std::move(floating);
  floating.clear();
  for (auto& t : running) t->Kill();
  if (tips) tips->ReleaseAll();
  UIFormLogic::OnClose(isShutdown, userData);
}

void TipForm::ShowTip(const std::string& text) {
  if (!tips) return;
  engine::Text* tip = tips->Get();
  tip->SetText(text);
  tip->SetColor(engine::Colors::White);
  auto* rect = tip->GetGameObject().GetTransformAs<engine::RectTransform>();
  rect->SetAnchoredPosition(tipStartPoint->AnchoredPosition());
  rect->SetAsLastSibling();
  auto sequence = tween::NewSequence();
  sequence->Append(tween::DoAnchorPos(*rect, tipEndPoint->AnchoredPosition(), MoveSeconds));
  sequence->AppendInterval(HoldSeconds);
  sequence->Append(tween::DoFade(*tip, 0.0f, FadeSeconds));
  sequence->SetTarget(tip);
  floating.push_back(sequence);
  tween::Tween* raw = sequence.get();
  sequence->OnComplete([this, tip, raw] {
    std::erase_if(floating, [raw](const tween::TweenPtr& t) { return t.get() == raw; });
    tips->Release(tip);
  });
}

}  // namespace game
