/*
 * Edits a line held as UTF-32 code points, so that caret_ never falls inside a UTF-8 sequence. New
 * text, from setText too, enters through onText at the caret, while composed text stays apart in
 * composition_ and is only spliced into what the label shows. Changes end in redraw, which
 * rebuilds the label and restarts the blink; arrange then places the caret from the label's
 * layout.
 */
#include "engine/widgets/input_field.h"

#include "platform/strings.h"

namespace wren {

InputField::InputField(Node& node, Text& label, Text& placeholder, Image& caret)
    : Arranger(node), label_(label), placeholder_(placeholder), caretNode_(caret.node()) {
    // The node must already carry an Image when the field is made.
    node.get<Image>()->blocksPointer = true;
    label.style.hasTags = label.style.wraps = false;
    label.style.shrinkLimit = 1;
    label.style.alignment = {0, 0.5F};
    caretNode_.setActive(false);
}

std::string InputField::text() const {
    return encodeUtf8(characters_);
}

void InputField::setText(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    // Goes the way of typed text, so the limit and the ban on control characters hold here too,
    // and the caret ends after the last character.
    onText(std::string(text));
}

void InputField::setPassword(bool isPassword) {
    isPassword_ = isPassword;
    redraw();
}

void InputField::redraw() {
    std::u32string shown = std::u32string(characters_).insert(caret_, composition_);
    // One star for each code point, so that caret indexes still fit the masked text.
    if (isPassword_) shown.assign(shown.size(), U'*');
    label_.setText(encodeUtf8(shown));
    placeholder_.node().setActive(shown.empty());
    blinkTime_ = 0;
}

float InputField::offsetOf(size_t index) {
    const TextLayout& layout = label_.layout();
    // An index past the last glyph gives the full width, which is where the caret stands at the
    // end of the text.
    return index < layout.glyphs.size() ? layout.glyphs[index].offset.x : layout.size.x;
}

void InputField::arrange() {
    const float room = label_.node().parent()->size().x - caretNode_.size().x;
    const float caret = offsetOf(caret_ + composition_.size());
    // With a room of 200 and the caret at 260, the text slides left by 60 and the caret lands at
    // the right edge.
    const float slide = std::max(caret - room, 0.F);
    label_.node().setOffsets({-slide, 0}, {std::max(label_.layout().size.x - room, 0.F) - slide, 0});
    caretNode_.anchoredPosition.x = caret - slide + caretNode_.size().x / 2;
}

void InputField::onFrame(float delta) {
    const bool hasFocus = input().focus() == &node();
    // A composition left unfinished when the focus goes is dropped, not inserted.
    if (!hasFocus && !composition_.empty()) onComposition("");
    blinkTime_ = std::fmod(blinkTime_ + delta, 1.F);
    caretNode_.setActive(hasFocus && blinkTime_ < 0.6F);
}

void InputField::onPointerDown(const PointerEvent& event) {
    // Comes first, so that offsets in the label match indexes in characters_ again.
    onComposition("");
    const float x = event.position.x - label_.node().worldRect().min.x;
    // The caret passes each character whose middle lies left of the pointer. With characters 10
    // wide, x = 12 passes the middle at 5 but not the one at 15, so the caret becomes 1.
    caret_ = 0;
    while (caret_ < characters_.size() && (offsetOf(caret_) + offsetOf(caret_ + 1)) / 2 < x) ++caret_;
}

void InputField::onText(const std::string& text) {
    for (const char32_t character : decodeUtf8(text))
        if (character >= U' ' && std::ssize(characters_) < characterLimit) characters_.insert(caret_++, 1, character);
    onComposition("");
}

void InputField::onComposition(const std::string& text) {
    composition_ = decodeUtf8(text);
    redraw();
}

void InputField::onKey(EditKey key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty()) return;
    switch (key) {
        case EditKey::Left: caret_ -= caret_ > 0; break;
        case EditKey::Right: caret_ += caret_ < characters_.size(); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = characters_.size(); break;
        // With the caret at the end this erases nothing.
        case EditKey::Delete: characters_.erase(caret_, 1); break;
        case EditKey::Enter: input().setFocus(nullptr); break;
        case EditKey::Backspace:
            if (caret_ > 0) characters_.erase(--caret_, 1);
            break;
    }
    redraw();
}

}  // namespace wren
