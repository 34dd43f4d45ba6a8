// One line of editable text, with a caret, a placeholder, input-method composition and password masking.
#pragma once

#include "engine/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace wren {

// The text and the caret share a clipping parent, inside which a long text slides to keep the caret in view.
class InputField : public Arranger, public PointerHandler, public KeyboardHandler {
public:
    InputField(Node& node, Text& label, Text& placeholder, Image& caret);

    int characterLimit = 64;

    std::string text() const;
    void setText(std::string_view text);
    void setPassword(bool isPassword);
    // The text as it is shown: masked, for a password.
    const std::string& shownText() const { return label_.text(); }
    void takeFocus() { input().setFocus(&node()); }

    void arrange() override;
    void onFrame(float delta) override;
    void onPointerDown(const PointerEvent& event) override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onKey(EditKey key) override;

private:
    void redraw();
    // From the start of the text to the gap before that character.
    float offsetOf(size_t index);

    Text& label_;
    Text& placeholder_;
    Node& caretNode_;
    std::u32string characters_;
    std::u32string composition_;
    size_t caret_ = 0;
    float blinkTime_ = 0;
    bool isPassword_ = false;
};

}  // namespace wren
