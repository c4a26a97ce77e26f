#include "ui/widgets/live_price.h"

#include <string>

#include "ui/widgets/not_enough_coins_text_tinting.h"

void LivePrice::Follow(std::function<std::optional<int>()> price) {
    price_ = std::move(price);
    shown_.reset();
    Refresh();
}

void LivePrice::Refresh() {
    const std::optional<int> now = price_ ? price_() : std::nullopt;
    if (!now || now == shown_) return;
    shown_ = now;
    Write(*now);
}

std::optional<int> LivePrice::Shown() {
    if (!shown_) Refresh();
    return shown_;
}

void LivePrice::Write(int price) {
    if (show) return show(price);
    if (const Ref<Label> label = GetNode().Get<Label>()) label->SetText(std::to_string(price));
    if (const Ref<NotEnoughCoinsTextTinting> tint = GetNode().Get<NotEnoughCoinsTextTinting>())
        tint->SetRequiredCoins(price);
}
