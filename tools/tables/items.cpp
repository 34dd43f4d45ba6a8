// The item table: currencies, materials and packets, followed by everybody's chips.
#include "core/game_ids.h"
#include "tables/tables.h"

namespace wren {
namespace {

// Ids must be unique across the lists here and the chips added later, since all of them end up in
// one table.
struct Item {
    int id;
    const char* name;
    int quality;
    const char* desc;
    // Under Images/item; the id if none is given.
    const char* picture = nullptr;

    // Item 1001 has no picture name and gets Images/item/1001, while 201001 gets
    // Images/item/cloth_1.
    std::string path() const { return "Images/item/" + (picture ? picture : std::to_string(id)); }
};

// Written with the value type and an empty `param`, unlike the materials.
constexpr Item Currencies[] = {
    {6000, "钻石", 5, "坊市中又称灵晶，可用于寻宝和购买召唤石。"},
    {6001, "金币", 1, "坊市中又称灵石，可用于英雄的升级与觉醒。"},
    {6003, "修为", 3, "日积月累的道行。每次获得修为，至多突破一层境界。"},
};

// These keep all the defaults of materialRow, so a line here is enough to add one.
constexpr Item Materials[] = {
    {1001, "召唤石", 4, "招募英雄的信物，每次消耗一枚。"},
    {1002, "圣灵草", 3, "生于剑冢的灵草，用于剑灵化圣。"},
    {1003, "强化石", 2, "质地坚密的矿石，用于提升剑灵等级。"},
    {1004, "洗练石", 3, "在灵泉中浸润了百年的卵石。"},
    {1005, "星云石", 4, "坠入凡间的星屑，可在商店换取珍品。"},
    {1006, "法宝精华", 5, "古老法宝留下的一点灵光，可在金手指处点化。"},
    {1007, "神元石", 4, "蕴藏神元的晶石，用于修炼神元之力。"},
    {1008, "天赋丹", 4, "服下后遗忘全部天赋，收回天赋点。"},
    {1009, "秘法碎片", 3, "上古秘法的残页，字迹已难辨认。"},
    {1010, "菩提之心", 5, "菩提古树结出的灵心，用于解锁法相。"},
    {1301, "古兵签", 3, "可在金手指处求取古兵碎片。"},
    {1302, "灵兽签", 3, "可在金手指处求取灵兽碎片。"},
    {1303, "神器签", 3, "可在金手指处求取神器碎片。"},
    {1331, "气运石", 3, "重新抽取一项先天气运。"},
    {1332, "珍品气运石", 4, "重新抽取一项先天气运，较易遇到上品。"},
    {1333, "传说气运石", 5, "重新抽取一项先天气运，最易遇到极品。"},
    {11001, "罡风诀", 4, "记载御风之术的古卷。"},
    {11002, "离火诀", 4, "记载控火之术的古卷。"},
    {11003, "玄冰诀", 4, "记载凝冰之术的古卷。"},
    {11004, "天雷诀", 4, "记载引雷之术的古卷。"},
    {201001, "素麻道袍", 1, "入门弟子的粗布衣裳。", "cloth_1"},
    {202001, "青竹法衣", 2, "带着雨后竹林的清气。", "cloth_2"},
    {203001, "流云锦袍", 3, "衣上云纹会随风流动。", "cloth_3"},
    {204001, "紫绶仙衣", 4, "仙家赴宴时所穿的礼服。", "cloth_4"},
    {205001, "金缕羽衣", 5, "以金丝与仙羽织成，轻若无物。", "cloth_5"},
};

// The packets stand apart from the lists because each needs its own contents in `param`.
constexpr Item Packet = {2001, "修行锦囊", 3, "装着钻石与召唤石的锦囊。", "packet"};
constexpr Item RandomPacket = {2002, "气运福袋", 4, "装着一枚气运石，品相全凭运气。", "random_packet"};

// The form in which a packet lists what it holds.
Json gain(int id, int count) {
    return Json::object({{"type", GainItemType::item}, {"model_id", id}, {"count", count}});
}

// A gain of one with a rate, in ten-thousandths, for packets that give one of several things.
Json chanceOfOne(int id, int rate) {
    Json element = gain(id, 1);
    element.set("rate", rate);
    return element;
}

// Starts from a material's row and then sets `type` and `param` anew, so the fields shared by all
// items are written in one place.
Json itemRow(const Item& item, int type, Json param) {
    Json row = materialRow(item.id, item.name, item.desc, item.quality, item.path());
    row.set("type", type);
    row.set("param", std::move(param));
    return row;
}

}  // namespace

// Also makes the chips of heroes and companions, so a change to a default here reaches them too.
// The picture's path is taken as given, because chips keep theirs outside Images/item.
Json materialRow(int id, const std::string& name, const std::string& desc, int quality, const std::string& path) {
    return Json::object({{"id", id},
                         {"name", name},
                         {"desc", desc},
                         {"quality", quality},
                         {"type", ItemType::material},
                         {"sell_price", 0},
                         {"max_stack_size", 999999},
                         {"bag_type", 1},
                         {"path", path},
                         {"param", Json::object({{"value", 0}})}});
}

void addItemTable(GeneratedTables& tables) {
    using namespace ItemConfigId;
    // Collects everything before the table is added, as the chips belong in the same table as the
    // items.
    Json::Array rows;
    for (const Item& item : Currencies) rows.push_back(itemRow(item, ItemType::value, Json::object()));
    for (const Item& item : Materials)
        rows.push_back(materialRow(item.id, item.name, item.desc, item.quality, item.path()));
    // A hundred of the first and five of the second, all given together.
    rows.push_back(itemRow(Packet, ItemType::packet, Json::Array{gain(diamond, 100), gain(sword, 5)}));
    // The rates 7000, 2500 and 500 add up to 10,000, so the best stone comes once in twenty
    // packets. Keep that sum when changing one of them.
    rows.push_back(itemRow(
        RandomPacket, ItemType::random_packet,
        Json::Array{chanceOfOne(role_talent_refresh_item_1, 7000), chanceOfOne(role_talent_refresh_item_2, 2500),
                    chanceOfOne(role_talent_refresh_item_3, 500)}));
    // The ids of the chips stay clear of those above: heroes have 1 and 60001 to 60025, companions
    // start at 101001, 401001 and 501001.
    for (const Json::Array& chips : {heroChips(), companionChips()})
        rows.insert(rows.end(), chips.begin(), chips.end());
    tables.push_back({"Item", rows});
}

}  // namespace wren
