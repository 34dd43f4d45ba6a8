/*
 * Plays whole games second by second and condenses many of them into medians. play() owns a
 * Sandbox, whose game is the global player() that the helpers and the choices work on, and
 * alternates visits with absences. Within a visit each second moves the clock, lands strikes,
 * updates the game and notes firsts before any choice is made. The results gather in a
 * Playthrough, and a Cohort holds one for each seed.
 */
#include "pacing/playthrough.h"

#include <algorithm>

#include "config/master_manager.h"
#include "pacing/choices.h"
#include "pacing/sandbox.h"
#include "pacing/strikes.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "player/player_module.h"

namespace wren {
namespace {

constexpr int LaterVisit = 5 * Minute;
// Counted from start to start, so the absence is shorter: 28800 - 300 = 28500 seconds after a
// later visit.
constexpr int BetweenVisits = 8 * Hour;
constexpr int BetweenChoices = 10;
constexpr int BetweenAdverts = 50;
constexpr int TopQuality = 5;

void noteFirsts(Playthrough& story, int now) {
    const PlyPlayer& me = player();
    const auto anyHero = [&](auto test) {
        return std::ranges::any_of(me.hero_array, [&](const auto& entry) { return test(entry.second); });
    };
    // HeroLevel is noted when the coins for level 2 are there, not when they are spent.
    const BigInt secondLevelPrice = heroLevelPrice(2, master().getHero(PlyPlayer::FirstHeroId)->base_upgrade_coin, 0);
    const std::pair<First, bool> facts[] = {
        {First::Monster, me.getMapIndex() > 1},
        {First::HeroLevel, me.coin >= secondLevelPrice},
        {First::SecondHero, me.hero_array.size() >= 2},
        {First::LevelTen, me.getMapIndex() >= 10},
        {First::FourthHero, me.hero_array.size() >= 4},
        {First::Companion, me.ancient_weapon_array.size() + me.animal_array.size() + me.artifact_array.size() > 0},
        {First::Rebirth, anyHero([](const PlyHero& hero) { return hero.reborn_level > 0; })},
        {First::TopHero, anyHero([](const PlyHero& hero) { return master().getHero(hero.id)->quality == TopQuality; })},
        {First::RealmLevel, me.level > 0},
        {First::Talent, !me.talent_array.empty()},
        {First::Form, !me.role_form_array.empty()},
        {First::RoleStar, me.role_star_level > 0},
        {First::SwordLevel, me.sword_level > 0}};
    // emplace leaves an existing entry alone, so calling this every second keeps the earliest
    // time. Choices come after the call, so what they bring is noted one played second later.
    for (const auto& [first, isTrue] : facts)
        if (isTrue) story.firsts.emplace(first, now);
}

Standing standing() {
    return {static_cast<double>(player().getMapIndex()), coinsASecond().toDouble(),
            static_cast<double>(player().hero_array.size())};
}

void visit(Sandbox& game, const Habits& habits, int length, Playthrough& story) {
    // Lives for one visit only: units still on their way when it ends never land.
    Strikes strikes;
    int adverts = habits.advertsAVisit;
    for (int second = 1; second <= length; ++second) {
        game.advance(1);
        strikes.runSecond(habits.tapsASecond);
        PlayerModule::Instance().onUpdateSecond();
        noteFirsts(story, game.seconds());

        // The count falls only on every fiftieth second, thanks to the order of the test. Five
        // adverts are thus used up at 50, 100, 150, 200 and 250.
        if (second % BetweenAdverts == 0 && adverts-- > 0) watchAdvert();
        // Idle points are saved for an advert until the visit's end.
        if (second == length - BetweenChoices) player().getHookReward(1);
        if (second == BetweenChoices) growRole();
        if (second % BetweenChoices == 0) {
            // Claims come first so that their yield can be spent in the same round. The idle
            // reward taken at second 290 of 300 likewise precedes this round and the last one.
            claimRewards();
            spendDiamonds();
            spendChips();
            spendCoins();
        }
        // Follows the choices, so a standing includes what was just bought. Visits last whole
        // minutes, so their final second is noted too.
        if (second % Minute == 0) story.standings[game.seconds()] = standing();
    }
}

}  // namespace

Playthrough play(const Habits& habits, int duration, std::uint64_t seed) {
    Sandbox game(seed);
    Playthrough story;
    // Playthrough::at steps back from the first later entry and needs one at or before any time
    // asked for; this entry covers the first minute.
    story.standings[0] = standing();
    visit(game, habits, FirstVisit, story);
    for (int start = BetweenVisits; start < duration; start += BetweenVisits) {
        // seconds() already includes the visit just played, so the difference is exactly the time
        // until the next start.
        game.stayAway(start - game.seconds());
        visit(game, habits, LaterVisit, story);
    }
    return story;
}

Cohort::Cohort(const Habits& habits, int duration, int seeds) {
    // One after another, because every play uses the same global player.
    for (int seed = 1; seed <= seeds; ++seed) plays_.push_back(play(habits, duration, seed));
}

// Each field gets its own median, so the result may combine values from different plays.
Standing Cohort::at(int time) const {
    const auto of = [&](double Standing::*field) {
        return median([&](const Playthrough& one) { return one.at(time).*field; });
    };
    return {of(&Standing::level), of(&Standing::coinsASecond), of(&Standing::heroes)};
}

// Never is the greatest int and sorts last, so with ten plays the answer is Never once five of
// them lack the event. A double holds it exactly, and the cast gives it back unchanged.
int Cohort::timeOf(First first) const {
    return static_cast<int>(median([&](const Playthrough& one) { return one.timeOf(first); }));
}

double Cohort::median(const std::function<double(const Playthrough&)>& measure) const {
    std::vector<double> values;
    for (const Playthrough& one : plays_) values.push_back(measure(one));
    std::ranges::sort(values);
    // Of ten values this is the sixth. There must be at least one play.
    return values[values.size() / 2];
}

}  // namespace wren
