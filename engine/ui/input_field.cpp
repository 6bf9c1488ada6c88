/*
 * Edits one line of UTF-8 held as bytes, with one static pointer naming the focused field.
 * DeliverTyping passes committed text, then the composition, then keys to that field. Type and
 * Press change the text and caret, and Refresh rebuilds what the Text shows. Focus and EndEdit
 * update state before firing their signals, so listeners see the finished change.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/** The byte length of the UTF-8 sequence that starts with c (1 for a stray byte). */
std::size_t SequenceLength(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

void InputField::SetTextComponent(Text* value) {
  textComponent = value;
  Refresh();
}

std::size_t InputField::CodePoints(std::string_view s) const {
  std::size_t n = 0;
  for (char c : s)
    if (!Continuation(c)) ++n;
  return n;
}

void InputField::SetText(std::string_view value) {
  // Going through Type applies the limit and drops control characters. The text is emptied first,
  // so value must not view this field's own string.
  text.clear();
  caret = 0;
  Type(value);
  caret = text.size();
  Refresh();
}

void InputField::SetCharacterLimit(int value) {
  characterLimit = value < 0 ? 0 : value;
  // The copy is needed because SetText clears text before reading its argument.
  if (characterLimit > 0 && CodePoints(text) > static_cast<std::size_t>(characterLimit)) SetText(std::string(text));
}

void InputField::Focus() {
  if (focused == this || !IsInteractable()) return;
  if (focused) focused->EndEdit();
  focused = this;
  composition.clear();
  caret = text.size();
  Refresh();
  onBeginEdit.Invoke();
}

void InputField::EndEdit() {
  if (focused != this) return;
  focused = nullptr;
  composition.clear();
  Refresh();
  onEndEdit.Invoke(text);
}

void InputField::Type(std::string_view utf8) {
  std::size_t room = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : ~std::size_t{0};
  const std::size_t used = CodePoints(text);
  // Room counts code points, not bytes: limit 5 with 3 used leaves 2. A full text gives 0, which
  // avoids unsigned wraparound.
  room = used >= room ? 0 : room - used;
  std::string accepted;
  for (std::size_t i = 0; i < utf8.size() && room > 0;) {
    const std::size_t length = SequenceLength(utf8[i]);
    if (i + length > utf8.size()) break;  // cut short: drop the broken tail
    const auto first = static_cast<unsigned char>(utf8[i]);
    bool whole = true;
    for (std::size_t k = 1; k < length; ++k) whole = whole && Continuation(utf8[i + k]);
    const bool control = length == 1 && (first < 0x20 || first == 0x7F);
    if (whole && !control && !(length == 1 && first >= 0x80)) {
      accepted.append(utf8.substr(i, length));
      --room;
    }
    // A broken sequence advances one byte, so the bytes C3 41 lose C3 but still yield the A.
    i += whole ? length : 1;
  }
  text.insert(caret, accepted);
  caret += accepted.size();
  composition.clear();
  Refresh();
}

void InputField::Compose(std::string_view utf8) {
  composition.assign(utf8);
  Refresh();
}

void InputField::Press(EditKey key) {
  switch (key) {
    case EditKey::Left:
      // The condition itself steps back and stops on a lead byte: after a two-byte character,
      // caret 2 goes to 1, then 0.
      while (caret > 0 && Continuation(text[--caret])) {
      }
      break;
    case EditKey::Right:
      if (caret < text.size())
        while (++caret < text.size() && Continuation(text[caret])) {
        }
      break;
    case EditKey::Home: caret = 0; break;
    case EditKey::End: caret = text.size(); break;
    case EditKey::Backspace: {
      if (caret == 0) break;
      std::size_t from = caret;
      while (from > 0 && Continuation(text[--from])) {
      }
      text.erase(from, caret - from);
      caret = from;
      break;
    }
    case EditKey::Delete: {
      if (caret >= text.size()) break;
      std::size_t to = caret;
      while (++to < text.size() && Continuation(text[to])) {
      }
      text.erase(caret, to - caret);
      break;
    }
    case EditKey::Enter:
      // Submit listeners run while the field is still focused. EndEdit then redraws and fires the
      // end signal, hence the return without Refresh.
      onSubmit.Invoke(text);
      EndEdit();
      return;
  }
  Refresh();
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::Refresh() {
  if (!textComponent) return;
  if (focused != this) {
    textComponent->SetText(text);
    return;
  }
  // The caret is a bar drawn into the text, after what is being composed.
  shown.assign(text, 0, caret);
  shown += composition;
  shown += "|";
  // With text ab, caret 1 and composition x, the result is ax|b.
  shown.append(text, caret, std::string::npos);
  textComponent->SetText(shown);
}

void InputField::DeliverTyping(const AppEvents& events) {
  InputField* field = focused;
  if (!field) return;
  if (!events.typed.empty()) field->Type(events.typed);
  if (events.composition && focused == field) field->Compose(*events.composition);
  // Enter or a listener can end the edit midway, so focus is checked again before each key and the
  // remaining ones are dropped.
  for (EditKey key : events.editKeys)
    if (focused == field) field->Press(key);
}

void InputField::NotePointerDown(Vector2 screenPoint) {
  InputField* field = focused;
  if (!field) return;
  const auto* rect = field->GetGameObject().GetTransformAs<RectTransform>();
  // A field without a RectTransform, or off a screen-space canvas, counts as missed.
  if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint)) field->EndEdit();
}

void InputField::OnDisable() {
  EndEdit();
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  // Clears the static pointer without firing the end signal, so it cannot dangle.
  if (focused == this) focused = nullptr;
  Selectable::OnDestroy();
}

}  // namespace engine
