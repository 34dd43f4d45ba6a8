/*
 * Supplies the random choices and checks that the abuse tests are built from. Random draws here go
 * through pick, so the same seed and the same order of calls repeat a run. mutateJson either
 * breaks the raw text with mutateBytes or parses it and lets mutateValue walk down to one spot in
 * the tree. lookAround opens views by key from the config table and finds their buttons through
 * buttonsOf.
 */
#include "end_to_end/abuse/abuse.h"

#include "config/master_manager.h"
#include "platform/strings.h"
#include "ui/ui_base_view.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void collectButtons(Node& node, std::vector<Node*>& buttons) {
    // A hidden node hides its whole subtree, so its children are not searched either.
    if (!node.isActive()) return;
    if (node.get<Button>()) buttons.push_back(&node);
    for (const auto& child : node.children()) collectButtons(*child, buttons);
}

}  // namespace

int Abuse::rounds(int shortForm, int longForm) {
    return environment("ABUSE") == "long" ? longForm : shortForm;
}

std::uint64_t Abuse::seed() {
    // Unset or unreadable text gives seed 1, so a plain run repeats itself.
    return parseNumber<std::uint64_t>(environment("ABUSE_SEED")).value_or(1);
}

// The text needs at least one byte, since `place` is an index into it. Lengths run from 1 to 40,
// and erase and substr stop at the end of the text by themselves.
std::string Abuse::mutateBytes(std::string text) {
    const size_t place = pick(text.size());
    const size_t length = 1 + pick(40);
    switch (pick(4)) {
        case 0: return text.substr(0, place);
        case 1: return text.replace(place, 1, 1, static_cast<char>(pick(256)));
        case 2: return text.erase(place, length);
        default: return text.insert(place, text.substr(pick(text.size()), length));
    }
}

std::string Abuse::mutateJson(const std::string& text) {
    return pick(6) == 0 ? mutateBytes(text) : mutateValue(Json::parse(text)).dump();
}

Json Abuse::mutateValue(const Json& value) {
    static const Json::Array Integers{0, -1, 1, 7, 100000, INT32_MAX, INT32_MIN};
    static const Json::Array Texts{"", "-5", "abc", "1_2", "{0}{1}{", "<color=#", std::string(400, '9')};
    static const Json::Array Others{Json(), true, 1.5, -1e300, INT64_MAX, Json::Array{}, Json::object(), "1", 0};

    // Takes the entries by value, so the original tree stays as it was. Only one entry is changed
    // or dropped, which keeps the rest of the document valid around it.
    const auto mutateOne = [this](auto entries, auto valueOf) {
        const auto entry = entries.begin() + static_cast<std::ptrdiff_t>(pick(entries.size()));
        if (pick(12) == 0)
            entries.erase(entry);
        else
            valueOf(*entry) = mutateValue(valueOf(*entry));
        return Json(std::move(entries));
    };
    // Asked at every level, so one time in ten a whole subtree, or the whole document, is replaced
    // instead of being entered.
    if (pick(10) == 0) return pickFrom(Others);
    if (value.is(Json::Kind::Array) && !value.asArray().empty())
        return mutateOne(value.asArray(), [](Json& element) -> Json& { return element; });
    if (value.is(Json::Kind::Object) && !value.asObject().empty())
        return mutateOne(value.asObject(), [](auto& member) -> Json& { return member.second; });
    // Integers and strings keep their kind, so the damage gets past checks of type. Empty arrays
    // and objects also end up here and draw from Others.
    return pickFrom(value.is(Json::Kind::Int) ? Integers : value.is(Json::Kind::String) ? Texts : Others);
}

void Abuse::lookAround(int viewCount) {
    for (int i = 0; i < viewCount && !game->hasQuit(); ++i) {
        const std::string& key = pickFrom(master().uiConfigDict).first;
        // A view that is already open is left alone, because the close below would take it away.
        // It still counts as one of the views.
        if (UIManager::Instance().getUIView(key)) continue;
        game->open(key);
        if (const std::vector<Node*> buttons = buttonsOf(key); !buttons.empty())
            pickFrom(buttons)->get<Button>()->click();
        game->close(key);
    }
}

std::vector<Node*> Abuse::buttonsOf(const std::string& key) {
    std::vector<Node*> buttons;
    if (const UIBaseView* view = UIManager::Instance().getUIView(key)) collectButtons(view->node(), buttons);
    return buttons;
}

void Abuse::expectNothingNegative() {
    for (const BigInt& holding : {player().coin, player().diamond, player().exp, BigInt(player().hook_reward_count)})
        EXPECT_GE(holding, 0);
    for (const auto& [id, item] : player().item_array) EXPECT_GE(item.count, 0) << "item " << id;
}

}  // namespace wren
