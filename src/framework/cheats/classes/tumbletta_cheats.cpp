/*
 * Offers gem and coin gifts as cheats and hands each amount to the player manager as given. The
 * parameter names listed in Describe() stand for the functions' own arguments, so the two must
 * change together.
 */
#include "framework/cheats/classes/tumbletta_cheats.h"

#include "foundation/player/player_manager.h"

using namespace OrvelFramework::Cheats;

CheatClass TumblettaCheats::Describe() {
    return {"TumblettaCheats",
            {"D7AD78C1-F6CE-448A-A47A-11B394889BF6", "Tumbletta cheats"},
            {MakeCheat("GiveGems", &GiveGems, {"A81ED63A-DE72-4361-B34E-3C03C116BB93", "Give Gems"}, {{"amount"}}),
             MakeCheat("GiveCoins", &GiveCoins, {"CF806811-8360-4549-9DB2-2DF3A4D34EB8", "Give Coins"}, {{"amount"}})}};
}

void TumblettaCheats::GiveGems(int amount) {
    PlayerManager::Instance()->GiveGems(amount);
}

void TumblettaCheats::GiveCoins(int amount) {
    PlayerManager::Instance()->GiveCoins(amount);
}
