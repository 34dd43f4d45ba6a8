// Turns the player into its save record and back, by the field lists of save_fields.h.
#include <algorithm>

#include "player/ply_player.h"
#include "player/save/damaged_save.h"
#include "player/save/packed_forms.h"
#include "player/save/save_fields.h"
#include "util/common_util.h"

namespace wren {

namespace {

// Acts as the visitor that listFields drives: each call appends one member, so members stand in
// the order of the field list. The private overloads take numbers, texts, maps and lists; whatever
// matches none of them is a nested record and goes through listFields again.
class RecordWriter {
public:
    static Json saveToDB(const auto& record) {
        RecordWriter writer;
        listFields(writer, record);
        return std::move(writer.members_);
    }

    // The key member matters only for reading, so the writer drops it; one field list can thus
    // drive both classes.
    void field(std::string key, const auto& value, auto... /*keyOf*/) {
        members_.emplace_back(std::move(key), saveToDB(value));
    }
    void packed(const char* key, const auto& value) { members_.emplace_back(key, pack(value)); }
    void unused(const char* key) { members_.emplace_back(key, Json()); }
    // With a count of 3, the keys are the prefix followed by 1, 2 and 3. A number with no entry is
    // written as 0, and entries outside the range are not written.
    void numbered(const char* prefix, int count, const OrderedMap<int, int>& values) {
        for (int number = 1; number <= count; ++number)
            field(prefix + std::to_string(number), values.valueOr(number, 0));
    }

private:
    static Json saveToDB(int value) { return value; }
    static Json saveToDB(std::int64_t value) { return value; }
    static Json saveToDB(const std::string& value) { return value; }
    static Json saveToDB(const BigInt& value) { return pack(value); }

    // A map is written as a list of its records alone. The reader rebuilds each key from a member
    // of the record, so that member must agree with the map's key.
    template <class Key, class Record>
    static Json saveToDB(const std::pair<Key, Record>& entry) {
        return saveToDB(entry.second);
    }

    template <std::ranges::range List>
    static Json saveToDB(const List& list) {
        Json::Array elements;
        elements.reserve(list.size());
        for (const auto& element : list) elements.push_back(saveToDB(element));
        return elements;
    }

    Json::Object members_;
};

// An absent integer reads as 0. Any other field that is absent or null keeps the value that it has.
class RecordReader {
public:
    static void LoadFromDB(const Json& data, auto& record) {
        if (!data.is(Json::Kind::Object)) throw DamagedSave("expected an object, found " + data.describe());
        RecordReader reader(data);
        listFields(reader, record);
    }

    template <class Value>
    void field(const std::string& key, Value& value, auto... keyOf) {
        const Json* member = data_.find(key);
        if constexpr (std::integral<Value>)
            value = 0;
        else if (member && member->is(Json::Kind::Null))
            return;
        if (member) naming(key, [&] { LoadFromDB(*member, value, keyOf...); });
    }
    // An absent or null text reaches unpack as an empty one, whereas field leaves such a value
    // alone. The second naming is needed because unpack runs after field has returned.
    void packed(const char* key, auto& value) {
        std::string text;
        field(key, text);
        naming(key, [&] { unpack(text, value); });
    }
    static void unused(const char* /*key*/) {}
    void numbered(const char* prefix, int count, OrderedMap<int, int>& values) {
        for (int number = 1; number <= count; ++number) field(prefix + std::to_string(number), values[number]);
    }

private:
    explicit RecordReader(const Json& data) : data_(data) {}

    // Puts the key in front of whatever goes wrong under it.
    static void naming(std::string_view key, const auto& read) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            throw DamagedSave(fmt::format("{}: {}", key, error.what()));
        }
    }

    static void LoadFromDB(const Json& data, int& value) { value = data.asInt(); }
    static void LoadFromDB(const Json& data, std::int64_t& value) { value = data.asLong(); }
    static void LoadFromDB(const Json& data, std::string& value) { value = data.asString(); }
    // An empty text leaves the number as it is rather than setting it to 0.
    static void LoadFromDB(const Json& data, BigInt& value) {
        if (!data.asString().empty()) unpack(data.asString(), value);
    }

    template <class Element>
    static void LoadFromDB(const Json& data, std::vector<Element>& list) {
        list.clear();
        for (const Json& element : data.asArray()) LoadFromDB(element, list.emplace_back());
    }

    // Each element is read into a fresh record, so a field absent from it does not fall back on an
    // item that the player already holds under that key. Of two elements with the same key, the
    // later wins.
    template <class Key, class Record>
    static void LoadFromDB(const Json& data, OrderedMap<Key, Record>& records, auto keyOf) {
        // Items are laid over those that the player has; every other map is replaced.
        if constexpr (!std::same_as<Record, PlyItem>) records.clear();
        for (const Json& element : data.asArray()) {
            Record record;
            LoadFromDB(element, record);
            records[record.*keyOf] = record;
        }
    }

    template <class Key, class Record>
    static void LoadFromDB(const Json& data, OrderedMap<Key, Record>& records) {
        LoadFromDB(data, records, &Record::id);
    }

    const Json& data_;
};

}  // namespace

// Naming PlayerState makes the writer see only that part of the player. The time goes into the
// record and leaves the player unchanged.
DBPlayer PlyPlayer::saveToData() const {
    DBPlayer data = RecordWriter::saveToDB<PlayerState>(*this);
    data.set("last_save_time", CommonUtil::GetCurrentTime());
    return data;
}

void PlyPlayer::loadFromData(const DBPlayer& data) {
    PlayerState& live = *this;
    // Reading goes into a copy, so a DamagedSave thrown halfway leaves the player untouched. The
    // copy starts from the live state because absent fields and items that the save does not list
    // keep what they had.
    PlayerState loaded = live;
    RecordReader::LoadFromDB(data, loaded);
    for (auto& [id, hero] : loaded.hero_array)
        hero.advance_level = std::min(hero.advance_level, PlyHero::MaxAdvanceLevel);
    live = std::move(loaded);
}

}  // namespace wren
