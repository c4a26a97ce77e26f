#pragma once

#include <functional>

// Gems credited by the offer wall, kept in the preferences from the moment of the credit until a save of the player
// holds their payment. The wall gives a credit no id and waits for no answer: it takes a credit as delivered once the
// game has heard of it. So the credit is on disk before its handler returns, under an id of the game's own, and the
// save that pays it names that id: paying and recording the payment are one write.
namespace offer_wall_credit {

// Adds to the gems owed; they are on disk when it returns.
void Add(int gems);
// Runs `pay` with the gems owed and not yet paid, saves the player at once with the credit named as paid, and forgets
// the credit. Returns the gems paid.
int Pay(const std::function<void(int gems)>& pay);

}  // namespace offer_wall_credit
