/*
 * Checks a price label whose source may stop giving a price at any moment. The test changes the
 * variable that the followed function reads: Shown() answers from it at once, while the label and
 * its tint catch up on a later step.
 */
#include "ui/widgets/live_price.h"

#include "support/play_test.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

// A price on a label with its tint, as on an offer button.
class LivePriceTest : public PlayTest {
protected:
    void SetUp() override {
        StartWith(Profile().TutorialDone());
        Node& node = engine::scenes::ActiveTop().AddChild("Price");
        label = node.Add<Label>();
        tint = node.Add<NotEnoughCoinsTextTinting>();
        price = node.Add<LivePrice>();
    }

    bool IsTinted() const { return label->color == tint->notEnoughColor; }

    Ref<Label> label;
    Ref<NotEnoughCoinsTextTinting> tint;
    Ref<LivePrice> price;
};

TEST_F(LivePriceTest, APriceThatGoesAwayIsNeitherShownNorCharged) {
    // One coin more than the player owns is the smallest price that must be tinted.
    const int tooDear = Player().coins + 1;
    std::optional<int> source = tooDear;
    price->Follow([&] { return source; });
    // No step is needed here, as Follow writes the first price itself.
    EXPECT_EQ(label->Text(), std::to_string(tooDear));
    EXPECT_TRUE(IsTinted());

    source.reset();
    EXPECT_EQ(price->Shown(), std::nullopt) << "a press in the frame in which it went charges nothing";
    Step(0.1);
    EXPECT_EQ(label->Text(), "");
    EXPECT_FALSE(IsTinted());

    // The source is still followed after it gave nothing, so a new price appears without another
    // call to Follow.
    source = 5;
    Step(0.1);
    EXPECT_EQ(label->Text(), "5");
    EXPECT_EQ(price->Shown(), 5);

    price->Follow({});
    EXPECT_EQ(label->Text(), "") << "following nothing takes the last price down";
    EXPECT_EQ(price->Shown(), std::nullopt);
}

}  // namespace
