/*
 * Builds the small game that the player tests run in and judges the outcome of a rule. The
 * constructor empties the tables, adds a few items, makes a new player and connects the recorded
 * links and the save counter. table() then swaps in a test's rows, while refuses() and succeeds()
 * compare toasts, saves and, for a refusal, the player's state around one call.
 */
#include "player_fixture.h"

#include "support/tables.h"

namespace wren {

namespace {

// A value of the same shape and kinds, with nothing in it.
Json blank(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Double: return 0.0;
        case Json::Kind::String: return "";
        // An array comes back empty, while an object keeps its members, blanked in turn, so nested
        // fields can still be read.
        case Json::Kind::Array: return Json::Array();
        case Json::Kind::Object: {
            Json::Object members = value.asObject();
            for (auto& [name, member] : members) member = blank(member);
            return members;
        }
        default: return 0;
    }
}

}  // namespace

PlayerFixture::PlayerFixture() {
    emptyAllTables(*this);
    std::string items = R"({"id": 6000, "type": 6}, {"id": 6001, "type": 6}, {"id": 6003, "type": 6},
        {"id": 40, "type": 5, "param": [{"type": 1, "model_id": 7, "rate": 5000, "count": 1}]})";
    for (const int id : {Jade, 8, Hero, 60002, 60025, 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1331, 1332,
                         103005, 403005, 503005})
        items += fmt::format(R"(, {{"id": {}, "type": 1, "param": {{"value": 0}}}})", id);
    table("MstItem", "[" + items + "]");

    // The player from startNewPlayer was made before the tables changed, so a new one is assigned
    // in its place; the reference stays valid.
    me = PlyPlayer::Create();
    data.battle = &links;
    data.network = &links;
    // Listening starts last, so saves requested while the player is made are not counted.
    events().AddListener(GameEvent::OnSavePlayerData, listener_, [this] { ++saveRequests; });
}

void PlayerFixture::table(std::string_view name, std::string_view rows) {
    const std::string asset = fmt::format("{}Config", name);
    // The first shipped row supplies the column names and kinds; values that the test gives stay
    // as they are.
    const Json shipped = Json::parse(*readFile(fmt::format("{}/Config/{}.json", Machine::shippedAssetFolder(), asset)));
    Json::Array filled = Json::parse(rows).asArray();
    for (Json& row : filled)
        for (const auto& [column, value] : shipped.asArray().front().asObject())
            if (!row.find(column)) row.set(column, blank(value));
    replaceTable(*this, asset, Json(filled).dump());
    // Init() has to follow the replacement for the new rows to take effect.
    MasterManager::Instance().Init();
}

testing::AssertionResult PlayerFixture::refuses(const std::function<bool()>& rule, const std::string& toast) {
    const PlayerState before = me;
    const int requestsBefore = saveRequests;
    // Toasts left over from earlier steps would otherwise be held against this rule.
    takeToasts();
    if (rule()) return testing::AssertionFailure() << "it succeeded";
    if (const Texts toasts = takeToasts(); toasts != (toast.empty() ? Texts{} : Texts{toast}))
        return testing::AssertionFailure() << "its toasts were " << testing::PrintToString(toasts);
    // Comparing the whole PlayerState catches a rule that takes a payment and then gives up.
    if (me != before || saveRequests != requestsBefore) return testing::AssertionFailure() << "it changed the player";
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayerFixture::succeeds(const std::function<bool()>& rule) {
    const int requestsBefore = saveRequests;
    takeToasts();
    if (!rule()) return testing::AssertionFailure() << "it was refused with " << testing::PrintToString(takeToasts());
    // One request is enough, so rules joined with && pass even if a single one of them saves.
    if (saveRequests == requestsBefore) return testing::AssertionFailure() << "it requested no save";
    return testing::AssertionSuccess();
}

}  // namespace wren
