/*
 * Creates the controller on a fresh group, then lets one helper after another hang widgets below
 * its node and store references to them in its fields. The buttons call the controller's own
 * methods, directly or through a small lambda. Several widgets are alternatives built on the same
 * spot: the three notices, the puzzle card and its grey twin, the two cards of terms, and the four
 * action buttons. Apart from the notices and the trophy, which start hidden, nothing here picks
 * between them, so that is left to whoever drives the fields.
 */
#include "scenes/worlds/world_select_screen.h"

#include "scenes/worlds/meter.h"
#include "screens/worlds/dot_pages_controller.h"
#include "ui/adaptation/tall_screen_adapters.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At;
using theme::Font;
using theme::Hue;
using Screen = WorldSelectMachineController;

// Shared by the collected cards and the cards of terms, which therefore lie at the same height and
// cover each other when shown together.
constexpr float kCardsUp = 196;
constexpr Vec2 kCardSize{242, 124};
// Distance of each card from the middle. Half a card is 121 wide, so centres at -126 and 126 leave
// a gap of 10 between the two.
constexpr float kCardX = 126;
constexpr Vec2 kWideCardSize{440, 124};

void BuildSign(Screen& screen) {
    // The paper and the sign inside it carry the same vertical scale, and nested scales multiply.
    // With a rest scale of -1 the sign ends up at -1 * -1 = 1, so the lettering reads upright
    // while the paper is at rest. Changing one of the two without the other would break that.
    const Vec2 upsideDown(1, Screen::kPaperRestScale);
    screen.paperCanvas = theme::Group(screen.GetNode(), "Paper", At::Top(136, {320, 100})).SetScale(upsideDown);
    Node& sign = theme::Picture(*screen.paperCanvas, "Sign", "Ui/sign", At::Fill()).GetNode().SetScale(upsideDown);
    screen.machineNameText = theme::Text(sign, "WorldName", {}, At::Fill({26, 22, 26, 12}), Font::Heading, 34);

    Node& mark = theme::Group(screen.GetNode(), "Completed", At::Top(142, {76, 76}, -206)).SetActive(false);
    theme::Rays(mark, At::Sized(150, 150));
    theme::Picture(mark, "Trophy", "Icons/trophy", At::Fill());
    screen.worldCompletedContainer = mark;
}

// A tall screen has room to spare above the island: the sign and its notices come down into it, clear of a notch.
void LowerOnTallScreens(Screen& screen) {
    constexpr int kDown = 48;
    auto& adjuster = screen.GetNode().Add<IPhoneXUIAdjuster>();
    // The list takes the references as they are now, so the sign and the notices must have been
    // built already. A new notice has to be added here too, or it stays behind when the others
    // move down.
    adjuster.rectsToOffset = {screen.paperCanvas, screen.worldCompletedContainer, screen.timeLimitedWorldContainer,
                              screen.timeEndedContainer, screen.MachineCanNotBeUnlocked};
    // Upwards is positive, hence the minus sign.
    adjuster.yOffset = -kDown;
}

// Makes a dark pill with an icon at its left end and returns it hidden, for the caller to add the
// text. The height of 212 is fixed here, so all the notices share one place and are meant to be
// shown one at a time.
Node& Notice(Node& parent, std::string name, Sprite icon, Vec2 size = {290, 42}) {
    Node& pill = theme::Picture(parent, std::move(name), "Ui/pill_dark", At::Top(212, size)).GetNode();
    theme::Picture(pill, "Icon", std::move(icon), {{16, 0}, {48, 48}, anchor::kLeft});
    return pill.SetActive(false);
}

void BuildNotices(Screen& screen) {
    // The left inset of 46 keeps the sentence clear of the icon. The countdown does not use it,
    // since it has to fit two texts.
    const At beside = At::Fill({46, 2, 14, 2});
    Node& countdown = Notice(screen.GetNode(), "Countdown", "Icons/clock");
    screen.timeLimitedWorldContainer = countdown;
    // Title and time split the pill's width of 290 by their side insets: the title runs from 44 to
    // 290 - 112 = 178, the time from 180 to 290 - 10 = 280. Widen one and the other has to give
    // way.
    screen.timeLimitedWorldContainerTitle =
        theme::Text(countdown, "Title", {}, At::Fill({44, 2, 112, 2}), Font::OnDark, 18);
    screen.timeLimitedWorldTimer = countdown.Add<TimerBehaviour>();
    Label& time = theme::Text(countdown, "Time", {}, At::Fill({180, 2, 10, 2}), Font::OnDark, 21);
    time.color = theme::kLemon;
    // The label starts empty and is handed to the timer on the same pill, so title, time and timer
    // are switched together with the countdown node.
    screen.timeLimitedWorldTimer->countdownText = time;

    // A whole sentence, kept clear of the heroine who hangs to the right: taller, so that it may take two lines.
    screen.timeEndedContainer = Notice(screen.GetNode(), "Ended", "Icons/calendar", {264, 52});
    theme::Text(*screen.timeEndedContainer, "Text", "world_selector_ui_time_over_title", beside, Font::OnDark, 18)
        .style.oneLineDownTo = theme::kOneLineDownTo;
    screen.MachineCanNotBeUnlocked = Notice(screen.GetNode(), "ComingSoon", "Icons/lock");
    theme::Text(*screen.MachineCanNotBeUnlocked, "Text", "world_selector_ui_machine_coming_soon_title", beside,
                Font::OnDark);
}

// The arrows are placed from the middle of the screen, at the islands' height, while the dots are
// measured from the bottom edge. A change of `islandsY` thus moves the arrows and leaves the dots
// where they are.
void BuildPaging(Screen& screen, float islandsY) {
    constexpr Vec2 kArrow{62, 62};
    constexpr float kArrowX = 232;
    Node& root = screen.GetNode();
    theme::RoundButton(root, "PreviousWorld", "Icons/arrow_left", {{-kArrowX, islandsY}, kArrow}, Hue::Pink)
        .OnClick(screen, &Screen::OnLeftButtonPressed);
    theme::RoundButton(root, "NextWorld", "Icons/arrow_right", {{kArrowX, islandsY}, kArrow}, Hue::Pink)
        .OnClick(screen, &Screen::OnRightButtonPressed);

    Node& dots = theme::Row(root, "Dots", At::Bottom(282, {300, 26}), 12);
    screen.dotPagesController = dots.Add<DotPagesController>();
    screen.dotPagesController->dotsContainer = dots;
    // A template is a name with a function that dresses a new node, so no dot exists yet at this
    // point. Each one gets a plain dot with a smaller golden one, the centre, as its child.
    screen.dotPagesController->dotPrefab = {"Dot", [](Node& dot) {
                                                dot.Add<Image>("Ui/dot");
                                                theme::Picture(dot, "Centre", "Ui/dot", At::Sized(28, 28),
                                                               theme::kGold);
                                            }};
}

// Lays out what the three cards have in common: the icon to the left and the title to the right in
// the upper part, with the lower part left free for a meter or a text. Content goes on the face,
// while callers switch the card through its node. The click is left to the caller, because the
// grey card has none.
theme::ButtonParts CollectedCard(Node& parent, std::string name, const theme::Words& title, Sprite icon, Hue hue,
                                 float x) {
    const auto card =
        theme::BareButton(parent, std::move(name), At::Bottom(kCardsUp, kCardSize, x), theme::ButtonSprite(hue));
    theme::Picture(card.face, "Icon", std::move(icon), At::Top(42, {58, 58}, -74));
    theme::Text(card.face, "Title", title, At::Top(42, {144, 52}, 32), Font::Outlined, 27);
    return card;
}

void BuildCollectedCards(Screen& screen) {
    // Used for both meters and for the text of the grey card, so that "soon" stands exactly where
    // the puzzle meter would be.
    const At meterPlace = At::Bottom(35, {206, 32});
    Node& root = screen.GetNode();
    const auto toys = CollectedCard(root, "Collection", "worldselect_collection_toys", "Icons/toy", Hue::Blue, -kCardX)
                          .OnClick(screen, &Screen::OpenCollectionPopup);
    const Meter toysMeter = BuildMeter(toys.face, meterPlace, "Ui/bar_fill_gold");
    screen.toysCollectedGO = toys.node;
    screen.collectionButton = toys.button;
    screen.toysCollectedFillImage = toysMeter.fill;
    screen.toysCollectedAmountText = toysMeter.count;

    const theme::Words title = "worldselect_collection_puzzle";
    const auto puzzles = CollectedCard(root, "Puzzles", title, "Icons/puzzle", Hue::Orange, kCardX)
                             .OnClick(screen, &Screen::OpenPuzzleGalleryPopup);
    const Meter puzzlesMeter = BuildMeter(puzzles.face, meterPlace, "Ui/bar_fill_pink");
    screen.puzzlesCollectedGO = puzzles.node;
    screen.puzzlesButton = puzzles.button;
    screen.puzzlesCollectedFillImage = puzzlesMeter.fill;
    screen.puzzlesCollectedAmountText = puzzlesMeter.count;

    const auto none = CollectedCard(root, "NoPuzzles", title, "Icons/puzzle", Hue::Grey, kCardX);
    none.button.SetInteractable(false);
    theme::Text(none.face, "Soon", "worlds_button_soon", meterPlace, Font::Outlined, 21);
    screen.puzzlesCollectedDisabledGO = none.node;
}

void BuildTerms(Screen& screen) {
    const At place = At::Bottom(kCardsUp, kWideCardSize);
    // Both cards hang under this group: hiding it hides the terms as a whole, and the fields for
    // toys and gems then choose the card within it. At 440 wide they reach across the place of
    // both collected cards.
    Node& terms = theme::Group(screen.GetNode(), "Terms");
    screen.MachineCanBeUnlocked = terms;

    Node& toys = theme::Card(terms, "ToysRequired", place);
    theme::Picture(toys, "Icon", "Icons/toy", {{62, 4}, {80, 80}, anchor::kLeft});
    theme::Text(toys, "Title", "world_selector_ui_machine_toys_required_title", At::Top(38, {300, 44}, 46),
                Font::Heading);
    const Meter meter = BuildMeter(toys, At::Bottom(42, {300, 34}, 46));
    screen.toysRequiredGO = toys;
    // Here the controller gets the meter as a slider, unlike the collected cards, which hand over
    // the fill image itself. The count is a separate label in both cases.
    screen.toysRequiredSlider = meter.AsSlider();
    screen.toysRequiredAmountText = meter.count;

    Node& gems = theme::Card(terms, "GemsOnly", place);
    theme::Picture(gems, "Icon", "Store/gems_3", {{68, 6}, {104, 104}, anchor::kLeft});
    screen.gemsOnlyGO = gems;
    // Starts without text, so this card says nothing until its label is set.
    screen.cantBuyWithToys = theme::Text(gems, "Text", {}, At::Fill({126, 14, 20, 20}), Font::Heading);
}

void BuildActions(Screen& screen) {
    // Gives the four buttons one place and one size, so they replace each other without the layout
    // shifting. It returns the button's parts, and the callers attach the click before they keep
    // the node.
    const auto action = [&screen](std::string name, const theme::Words& words, Hue hue, Sprite icon) {
        return theme::PillButton(screen.GetNode(), std::move(name), words, At::Bottom(72, {290, 84}), hue,
                                 std::move(icon));
    };
    const theme::Words go = "world_selector_ui_machine_go_button";
    screen.goButton = action("Go", go, Hue::Green, "Icons/play").OnClick(screen, &Screen::GoToSelectedWorld).node;
    screen.lockedGoButton = action("LockedGo", "dailyspin_button_disabled_title", Hue::Grey, "Icons/lock")
                                .OnClick(screen, &Screen::ShowWhyLocked)
                                .node;
    screen.saleButton =
        action("Sale", "sale_general", Hue::Red, "Icons/gem").OnClick(screen, &Screen::ShowWhyLocked).node;
    screen.unlockButton = action("Unlock", "world_selector_ui_machine_unlock_button", Hue::Gold, "Icons/key")
                              .OnClick(screen, [&screen] { screen.OnUnlockButtonPressed(false); })
                              .node;
    theme::Pulse(*screen.saleButton, 0.03f);
    theme::Pulse(*screen.unlockButton, 0.03f);
}

}  // namespace

WorldSelectMachineController& BuildWorldSelectScreen(Node& canvas, float islandsY) {
    Screen& screen = theme::Group(canvas, "WorldSelectUI").Add<Screen>();
    BuildSign(screen);
    BuildNotices(screen);
    // Has to follow the sign and the notices, whose references it copies. Called earlier, it would
    // collect empty ones.
    LowerOnTallScreens(screen);
    BuildPaging(screen, islandsY);
    BuildCollectedCards(screen);
    BuildTerms(screen);
    BuildActions(screen);
    return screen;
}
