#pragma once
// A one-line text field: a tap starts editing it, and while it is edited the platform's text input
// is on (a phone's keyboard, a desktop's input method). Typed and pasted UTF-8 text goes in at the
// caret, up to a limit of characters; the editing keys move the caret and delete; the text being
// composed by an input method shows at the caret until it is committed. Enter, a tap elsewhere or
// the back gesture ends the edit. The field draws through a Text it is given.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/platform/app_events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  /** The text shown and edited (the caret and any composition are drawn into it while editing). */
  Text* TextComponent() const { return textComponent; }
  void SetTextComponent(Text* value);
  const std::string& GetText() const { return text; }
  /** Replaces the text (cut to the limit); the caret goes to its end. */
  void SetText(std::string_view value);
  /** Most characters (code points) the text may hold; 0 for no limit. */
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int value);
  /** The caret as a byte offset into the text, always at a character boundary. */
  std::size_t CaretPosition() const { return caret; }
  const std::string& Composition() const { return composition; }

  bool IsFocused() const { return focused == this; }
  /** Starts editing (ends the edit of another field). */
  void Focus();
  /** Ends editing and reports the text through OnEndEdit. */
  void EndEdit();
  /** Text committed by the keyboard or pasted: control characters are dropped. */
  void Type(std::string_view utf8);
  void Compose(std::string_view utf8);
  void Press(EditKey key);

  /** Editing began (a tap or Focus): a listener may still replace the text. */
  Signal<>& OnBeginEdit() { return onBeginEdit; }
  /** The edit ended (Enter, a tap elsewhere, back); the text as it stands. */
  Signal<const std::string&>& OnEndEdit() { return onEndEdit; }
  /** Enter was pressed. */
  Signal<const std::string&>& OnSubmit() { return onSubmit; }

  void OnPointerClick(PointerEventData& eventData) override;

  /** The field being edited, or null. */
  static InputField* Focused() { return focused; }
  /** Hands one frame's typing to the field being edited; a press elsewhere ends its edit. */
  static void DeliverTyping(const AppEvents& events);
  /** A pointer went down at a screen point: the edit ends unless it is on the field. */
  static void NotePointerDown(Vector2 screenPoint);

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Refresh();
  std::size_t CodePoints(std::string_view s) const;

  Text* textComponent = nullptr;
  std::string text;
  std::string composition;
  std::string shown;
  std::size_t caret = 0;
  int characterLimit = 0;
  Signal<> onBeginEdit;
  Signal<const std::string&> onEndEdit;
  Signal<const std::string&> onSubmit;
  static inline InputField* focused = nullptr;
};

}  // namespace engine
