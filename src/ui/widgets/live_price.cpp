#include "ui/widgets/live_price.h"

#include <string>

#include "ui/widgets/not_enough_coins_text_tinting.h"

void LivePrice::Follow(std::function<std::optional<int>()> price) {
    price_ = std::move(price);
    shown_ = Read();
    Write(shown_);  // Even none, so that the last price followed goes.
}

void LivePrice::Refresh() {
    const std::optional<int> now = Read();
    if (now == shown_) return;
    shown_ = now;
    Write(now);
}

std::optional<int> LivePrice::Shown() {
    // A price that has changed since the last frame charges what was drawn; one that has gone charges nothing.
    if (!shown_ || !Read()) Refresh();
    return shown_;
}

void LivePrice::Write(std::optional<int> price) {
    if (show) {
        if (price) show(*price);
        return;
    }
    if (const Ref<Label> label = GetNode().Get<Label>()) label->SetText(price ? std::to_string(*price) : "");
    if (const Ref<NotEnoughCoinsTextTinting> tint = GetNode().Get<NotEnoughCoinsTextTinting>())
        tint->SetRequiredCoins(price.value_or(0));
}
