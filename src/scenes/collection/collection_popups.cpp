/*
 * Builds two popups, one with a world's toys on shelves and one with a single toy's card, and the
 * template of the toy that stands in a slot. The builders create the nodes and give them to the
 * controllers, which decide what is shown. Looks that depend on the data are set in subscriptions:
 * a slot reacts to OnOwnedToyChanged, the shelves' header to OnPageShown and the card to
 * OnToyShown. The shelves' rows and columns come from one pair of constants, so the pictures, the
 * grid and the paging agree.
 */
#include "scenes/collection/collection_popups.h"

#include "foundation/data/rows/collectibles.h"
#include "progression/opening/rarity_group_controller.h"
#include "progression/opening/toy_image_controller.h"
#include "scenes/collection/page_button.h"
#include "scenes/worlds/meter.h"
#include "scenes/worlds/swipes.h"
#include "screens/collection/collection_controller.h"
#include "screens/collection/collection_item_controller.h"
#include "screens/collection/popup_collection_content_controller.h"
#include "screens/collection/popup_collection_item.h"
#include "services/localization/localize_me.h"
#include "ui/widgets/load_sprite.h"

namespace {

using theme::At;
using theme::Font;

constexpr int kColumns = 4;
constexpr int kRows = 5;
constexpr Vec2 kSlotSize{110, 122};
constexpr float kShelfTop = 20;  // Above a slot's bottom.
constexpr float kToySide = 96;

// Any rarity other than the three named gets the last colour, pink, and that includes COMMON.
// BuildSlot replaces it with white for common toys, while the item popup keeps the pink for its
// rays.
Color ColorOf(const Toy& toy) {
    if (toy.rarity == "LEGENDARY") return theme::kGold;
    if (toy.rarity == "EPIC") return Color::Hex(0xb08cff);
    return toy.rarity == "RARE" ? Color::Hex(0x7cc4ff) : Color::Hex(0xffb8d8);
}

RarityGroupController& BuildStars(Node& parent, const At& at, float spacing) {
    constexpr int kMostStars = 4;
    Node& row = theme::Row(parent, "Stars", at, spacing);
    // Each star is a square as high as the row. In a slot, four of 21 with a spacing of -3 take 75
    // of the 110.
    for (int i = 0; i < kMostStars; ++i) theme::Picture(row, "Star", "Icons/star", {.size = Vec2(at.size.y)});
    auto& stars = row.Add<RarityGroupController>();
    stars.stars = row;
    return stars;
}

// It rocks on its feet, and now and then gives a little hop.
void BuildToy(Node& root) {
    Image& picture = theme::Picture(root, "Picture", {}, At::Sized(kToySide, kToySide));
    // With the pivot at the bottom, leaning and squashing leave the feet in place.
    Node& body = picture.GetNode().SetPivot(anchor::kBottom);
    root.Add<UILoadSpriteFromResources>().image = picture;
    // The time runs from 0 to 1 over the 3.8 seconds. Rocking ends at 0.6 and squashing starts at
    // 0.62, so the two do not mix; the hop lasts from 0.7 to 0.86, about 2.7 to 3.3 seconds in.
    // The curves start and end at 0, which lets the loop close without a jump.
    const auto idle = [&body](float t) {
        static const Curve lean{{0, 0}, {0.15f, 3}, {0.4f, -3}, {0.6f, 0}};
        static const Curve squash{{0.62f, 0}, {0.7f, 0.06f}, {0.77f, -0.04f}, {0.87f, 0.04f}, {0.96f, 0}};
        static const Curve hop{{0.7f, 0}, {0.78f, 7, Ease::OutQuad}, {0.86f, 0, Ease::InQuad}};
        // Width and height change in opposite directions: at 0.7 the squash is 0.06, so the toy is
        // 1.06 wide and 0.94 high just before it leaves the shelf.
        body.SetRotation(lean(t)).SetScale({1 + squash(t), 1 - squash(t)}).SetY(hop(t));
    };
    body.Add<Animator>().AddState(
        {.name = CollectionController::kIdleState, .length = 3.8f, .loop = true, .pose = idle});
}

// An owned toy has a light of its rarity's colour behind it, and its stars on the shelf's edge.
void BuildSlot(Node& root) {
    auto& slot = root.Add<CollectionItemController>();
    Button& button = root.Add<Button>();
    button.onClick.Subscribe(slot, &CollectionItemController::OnCollectionItemClick);
    // Built before the face, so the light lies behind the toy. At 140 it is wider than the slot's
    // 110 and spills 15 over each neighbour.
    Image& light = theme::Picture(root, "Light", "Ui/glow", At::Bottom(kShelfTop + 46, {140, 140}));
    button.face = theme::Group(root, "Face");
    slot.toyHolder = theme::Group(*button.face, "Toy", At::Bottom(kShelfTop - 5));
    RarityGroupController& stars = BuildStars(root, At::Bottom(11, {kSlotSize.x, 21}), -3);
    Node& sparkles = theme::Sparkles(root, {{0, 10}, {kToySide, kToySide}}).GetNode();

    // The captured names are references to parts in the node tree, so they outlive this function.
    // A plain local value captured this way would not.
    slot.OnOwnedToyChanged.Subscribe(slot, [&](const Toy* toy) {
        button.SetEnabled(toy != nullptr);
        light.SetEnabled(toy != nullptr);
        sparkles.SetActive(toy && toy->rarity == "LEGENDARY");
        // An empty slot stops here with the button, light and sparkles off and no stars lit, since
        // the lines below read the toy.
        if (!toy) return stars.OnOffStars(0);
        light.color = toy->rarity == "COMMON" ? theme::kWhite : ColorOf(*toy);
        stars.SetStars(toy->rarity);
    });
}

CollectionController& BuildShelves(Node& panel) {
    constexpr Vec2 kGridSize = kSlotSize * Vec2(kColumns, kRows);
    Node& cabinet = theme::Well(panel, "Cabinet", At::Top(438, kGridSize + Vec2(26, 18)));
    Node& inside = theme::Group(cabinet, "Inside", {{0, -2}, kGridSize});
    // Row 0 is the lowest shelf, centred 6 above the bottom, and each next one is a slot's height
    // of 122 higher. The shelves are built before the grid so that the toys stand in front of
    // them.
    for (int row = 0; row < kRows; ++row)
        theme::Picture(inside, "Shelf", "Store/shelf",
                       At::Bottom(row * kSlotSize.y + kShelfTop - 14, {kGridSize.x + 16, 32}));

    auto& grid = cabinet.Add<CollectionController>();
    grid.GridContent = theme::Grid(inside, "Toys", At::Fill(), kColumns, kSlotSize, {0, 0});
    // Four columns by five rows make 20 toys a page. BuildContentPopup gives the popup the same
    // constants, and the two must stay equal.
    grid.itemPerGrid = kColumns * kRows;
    grid.collectionItemPrefab = {"Slot", BuildSlot};
    grid.colorWhenBlack = Color::Hex(0x5b4478, 0.55f);
    return grid;
}

void BuildContentPopup(Node& popups) {
    auto [popup, panel] =
        theme::Popup<PopupCollectionContentController>(popups, PopupCollectionContentController::kName,
                                                       {.title = "popup_collection_content_title", .size = {510, 850}});
    popup.rows = kRows;
    popup.toysPerRow = kColumns;
    popup.collectionController = BuildShelves(panel);

    constexpr float kHeaderDown = 88;
    // The world's name and the checklist title share this place, so only one should show at a
    // time. The popup gets both nodes.
    const At heading = At::Top(kHeaderDown, {222, 52}, -58);
    Image& sticker = theme::Picture(panel, "Sticker", {}, At::Top(kHeaderDown, {58, 58}, -204));
    Label& worldName = theme::AlignLeft(theme::Text(panel, "WorldName", {}, heading, Font::Heading, 25));
    popup.collectionTxt = worldName.GetNode();
    popup.checklistTxt = theme::AlignLeft(theme::Text(panel, "Checklist", "popup_collection_shelf_checklist_subtitle",
                                                      heading, Font::Heading, 25))
                             .GetNode();
    const Meter owned = BuildMeter(panel, At::Top(kHeaderDown, {168, 34}, 146), "Ui/bar_fill_gold");
    popup.amountOfItems = owned.count;
    // The world's id is the stem of both its names: an id of "farm" would give "farm/sticker" and
    // "farm_name". The meter is captured by value because the local copy is gone when the event
    // comes.
    popup.OnPageShown.Subscribe(popup, [&sticker, &worldName, owned](const std::string& machineId, Progress count) {
        sticker.sprite = machineId + "/sticker";
        LocalizeMe::Bind(worldName.GetNode(), machineId + "_name");
        owned.fill.fillAmount = count.Share();
    });

    // Page buttons are 56 across, so six with gaps of 14 take 406 of the 460, and seven would need
    // 476.
    popup.pageButtonsContainer = theme::Row(panel, "Pages", At::Bottom(60, {460, 56}), 14);
    popup.pageNumberPrefab = PageButtonTemplate();
    AddSwipeDetector(panel).OnSwipeEvent.Subscribe(popup, &PopupCollectionContentController::swipeDirection);
}

void BuildItemPopup(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupCollectionItem>(popups, PopupCollectionItem::kName, {.size = {460, 640}});
    popup.title = theme::TitleOf(panel);

    Node& stage = theme::Group(panel, "Stage", At::Top(216, {260, 260}));
    Image& rays = theme::Rays(stage, At::Sized(330, 330));
    theme::Picture(stage, "Shadow", "Ui/shadow", At::Bottom(6, {190, 30}));
    Image& toy = theme::Picture(stage, "Toy", {}, {{0, 4}, {256, 256}});
    theme::Bob(toy.GetNode(), 6, 2.4f);
    theme::Sparkles(stage, At::Sized(320, 280));
    popup.toyImageController = stage.Add<ToyImageController>();
    popup.toyImageController->toyImage = toy;

    popup.rgc = BuildStars(panel, At::Top(388, {300, 50}), 2);
    Node& quote = theme::Well(panel, "Quote", At::Top(480, {400, 112}));
    popup.description = theme::Text(quote, "Description", {}, At::Fill({16, 12, 16, 8}), Font::Body, 22);
    Node& home = theme::Row(panel, "World", At::Bottom(64, {400, 48}), 8);
    Image& sticker = theme::Picture(home, "Sticker", {}, At::Sized(46, 46));
    // The width starts at 0 because FitToText sets it from the text. With the limit of 330, the
    // sticker's 46 and the gap of 8, the row needs 384 of its 400.
    popup.worldName = theme::Text(home, "Name", {}, At::Sized(0, 40), Font::Caption, 22);
    popup.worldName->GetNode().Add<engine::FitToText>(engine::FitToText::Side::Width, 330);
    popup.OnToyShown.Subscribe(popup, [&rays, &sticker](const Toy& shown) {
        rays.color = ColorOf(shown).WithAlpha(0.7f);
        sticker.sprite = shown.machineId + "/sticker";
    });
}

}  // namespace

void BuildCollectionPopups(Node& popups) {
    BuildContentPopup(popups);
    BuildItemPopup(popups);
}

void RegisterCollectionTemplates() {
    // The template is stored under the controller's own constant, so it has to be registered
    // before a toy is asked for by that name.
    engine::RegisterTemplate(CollectionController::kToyPrefab, BuildToy);
}
