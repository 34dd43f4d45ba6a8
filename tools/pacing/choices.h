// What the reference player does with the live game. Every choice goes through the rule that a button calls.
#pragma once

namespace wren {

// Sign-in, tasks, online rewards and the diamonds for levels passed.
void claimRewards();
// Watches the advert that is worth most just now.
void watchAdvert();

// The daily hero pack, then a third on recruits and the rest on the three lotteries.
void spendDiamonds();
// Unlocks, stars and companion levels, and the best companions worn where they do most.
void spendChips();
// Levels, rebirths, awakenings and refinements, always the one that adds most attack for its price.
void spendCoins();
// Small change for the shop and the gold finger, and whatever steps of the player's own growth that allows.
void growRole();

}  // namespace wren
