/*
 * Reuses a single panel with a text child and plays the tips one after another. ShowTip either
 * floats the text at once or queues it; Float sets text and colours, sizes the panel and starts a
 * sequence of move, hold and fade. The sequence's completion hides the panel and calls Float for
 * the next waiting text, so the queue empties itself. OnInit must have built the panel first, and
 * OnClose drops both the queue and the running sequence.
 */
#include "core/ui/tip_form.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "tween/sequence.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
// Advances of the bold UI font in thousandths of the font size.
constexpr short Upper[26] = {774, 762, 734, 830, 683, 683, 821, 837, 372, 372, 775, 637, 995,
                              837, 850, 733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725};
constexpr short Lower[26] = {675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042,
                              712, 687, 716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582};

float AdvanceOf(char32_t c) {
  if (c >= U'A' && c <= U'Z') return Upper[c - U'A'] / 1000.0f;
  if (c >= U'a' && c <= U'z') return Lower[c - U'a'] / 1000.0f;
  if (c >= U'0' && c <= U'9') return 0.696f;
  if (c == U' ') return 0.348f;
  if (c < 0x80) return 0.5f;
  return 1.0f;  // Chinese, Japanese and Korean glyphs are square
}

// Decodes one UTF-8 character and moves i past it. For the bytes C3 A9, extra is 1, the mask 0x1F
// leaves 3, and 3 << 6 | 0x29 gives 0xE9. A stray or cut-off byte still advances i by at least
// one, so the caller's loop ends.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 0;
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra && i < s.size() && (byte(i) & 0xC0) == 0x80; ++k, ++i) cp = (cp << 6) | (byte(i) & 0x3F);
  return cp;
}
}  // namespace

// "Go" at size 40 gives (0.821 + 0.687) * 40 * 1.03, about 62.1.
float TipForm::EstimateTextWidth(const std::string& text, int fontSize) {
  float width = 0;
  for (std::size_t i = 0; i < text.size();) width += AdvanceOf(NextCodePoint(text, i));
  // A few percent more than the glyphs need, so rounding in the renderer never wraps a line.
  return width * static_cast<float>(fontSize) * 1.03f;
}

void TipForm::Bind(framework::TemplateBinder& b) {
  b.Required("tipStartPoint", tipStartPoint);
  b.Required("tipEndPoint", tipEndPoint);
  b.Required("tipTextTemplate", tipTextTemplate);
  b.Field("tipBackgroundTemplate", tipBackgroundTemplate);
}

void TipForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // One tip object, built from the templates: the panel that moves and fades, the text on it.
  engine::Transform* parent = tipTextTemplate->GetTransform().Parent();
  if (tipBackgroundTemplate) parent = tipBackgroundTemplate->GetTransform().Parent();
  auto* panelObject = engine::GameObject::Create<engine::RectTransform>("Tip", parent);
  panel = panelObject->GetTransformAs<engine::RectTransform>();
  panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  panel->SetPivot({0.5f, 0.5f});
  backing = &panelObject->AddComponent<engine::Image>();
  backing->SetRaycastTarget(false);
  backingColor = {0.05f, 0.08f, 0.16f, 0.86f};
  if (tipBackgroundTemplate) {
    backing->SetSprite(tipBackgroundTemplate->GetSprite());
    backing->SetType(tipBackgroundTemplate->GetType());
    backingColor = tipBackgroundTemplate->GetColor();
    tipBackgroundTemplate->GetGameObject().SetActive(false);
  }
  auto* textObject = engine::GameObject::Create<engine::RectTransform>("Text", panel);
  auto* textRect = textObject->GetTransformAs<engine::RectTransform>();
  // Stretched over the panel with the padding as inset, so resizing the panel resizes the text
  // area too.
  textRect->SetAnchors({0, 0}, {1, 1});
  textRect->SetOffsetMin({PaddingX, PaddingY});
  textRect->SetOffsetMax({-PaddingX, -PaddingY});
  tipText = &textObject->AddComponent<engine::Text>();
  tipText->SetFontSize(tipTextTemplate->FontSize());
  tipText->SetAlignment(tipTextTemplate->Alignment());
  tipText->SetFontStyle(tipTextTemplate->GetFontStyle());
  tipText->SetFontName(tipTextTemplate->FontName());
  tipText->SetRaycastTarget(false);
  textColor = engine::Colors::White;
  tipTextTemplate->GetGameObject().SetActive(false);
  panelObject->SetActive(false);
}

void TipForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The queue and `floating` are emptied before Kill, so a callback run by it would find nothing
  // left to start.
  waiting.clear();
  if (floating) {
    tween::TweenPtr running = std::move(floating);
    floating = nullptr;
    running->Kill();
  }
  floatingText.clear();
  if (panel) panel->GetGameObject().SetActive(false);
  UIFormLogic::OnClose(isShutdown, userData);
}

void TipForm::ShowTip(const std::string& text) {
  if (!panel) return;
  // With A floating, asking for B, B and A leaves only B waiting; once A has faded it can be shown
  // again.
  if (floating && text == floatingText) return;
  if (std::find(waiting.begin(), waiting.end(), text) != waiting.end()) return;
  if (floating) {
    waiting.push_back(text);
    return;
  }
  Float(text);
}

void TipForm::FitPanelToText() {
  // As wide as the text, up to the form's width less its margins; longer texts wrap onto more lines.
  const engine::RectTransform* form = CachedRectTransform();
  // The lower bound keeps innerMax at 1 or more, so the division below has a positive divisor.
  float maxWidth = std::max((form ? form->Size().x : 1080.0f) - 2 * Margin, 2 * PaddingX + 1);
  float textWidth = EstimateTextWidth(tipText->GetText(), tipText->FontSize());
  float innerMax = maxWidth - 2 * PaddingX;
  // With a form 1080 wide innerMax is 940, so a text estimated at 1500 takes 2 lines; an empty
  // text still gets 1.
  int lines = std::max(1, static_cast<int>(std::ceil(textWidth / innerMax)));
  float lineHeight = static_cast<float>(tipText->FontSize()) * 1.25f * tipText->LineSpacing();
  panel->SetSizeDelta({std::min(textWidth, innerMax) + 2 * PaddingX, lines * lineHeight + 2 * PaddingY});
}

void TipForm::Float(const std::string& text) {
  floatingText = text;
  tipText->SetText(text);
  // The previous tip's fade left text and backing at alpha 0, so both colours are set afresh.
  tipText->SetColor(textColor);
  backing->SetColor(backingColor);
  FitPanelToText();
  panel->GetGameObject().SetActive(true);
  panel->SetAnchoredPosition(tipStartPoint->AnchoredPosition());
  panel->SetAsLastSibling();
  auto sequence = tween::NewSequence();
  sequence->Append(tween::DoAnchorPos(*panel, tipEndPoint->AnchoredPosition(), MoveSeconds));
  sequence->AppendInterval(HoldSeconds);
  sequence->Append(tween::DoFade(*tipText, 0.0f, FadeSeconds));
  // Text and backing fade separately, so Join runs the two side by side; a tip takes 1 + 1 + 0.3 =
  // 2.3 seconds.
  sequence->Join(tween::DoFade(*backing, 0.0f, FadeSeconds));
  sequence->SetTarget(panel);
  floating = sequence;
  sequence->OnComplete([this] {
    // Cleared before Float, which stores the next sequence here; clearing afterwards would lose
    // track of the running tip.
    floating = nullptr;
    floatingText.clear();
    panel->GetGameObject().SetActive(false);
    if (waiting.empty()) return;
    // Moved out first, because pop_front destroys the front element.
    std::string next = std::move(waiting.front());
    waiting.pop_front();
    Float(next);
  });
}

}  // namespace game
