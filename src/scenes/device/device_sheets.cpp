#include "scenes/device/device_sheets.h"

#include "engine/scene/scenes.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/desktop/stand_in_consent.h"
#include "platform/desktop/stand_in_purchases.h"
#include "platform/links.h"
#include "scenes/device/dialog_sheet.h"
#include "scenes/device/picker_sheet.h"
#include "scenes/device/test_ad_sheet.h"
#include "scenes/shell/phrases.h"
#include "scenes/theme/theme.h"
#include "services/startup/back_key_guard.h"

namespace {

using theme::At;

// A new toast takes the place of the one before it.
void ShowToast(Node& toasts, const std::string& text, platform::ToastLength length) {
    constexpr float kShortSeconds = 2, kLongSeconds = 3.5f, kWidest = 440;
    constexpr Vec2 kPadding{48, 26};

    toasts.DestroyChildren();
    Node& toast = theme::Picture(toasts, "Toast", "Ui/pill_dark", At::Bottom(170)).GetNode();
    Label& label = theme::Text(toast, "Text", theme::Plain(text), At::Fill(Margins::All(8)), theme::Font::OnDark);
    // The text is shown letter for letter, as it comes from the caller. This has to be set before
    // the size is measured, so that what is measured is what is drawn.
    label.style.markup = false;
    // A text of 200 by 30 gives a toast of 248 by 56. The label's margins of 8 take 16 of that,
    // which leaves 232 by 40, enough for the text not to wrap again.
    toast.SetSize(label.PreferredSize(kWidest) + kPadding);
    toast.DestroyAfter(length == platform::ToastLength::Short ? kShortSeconds : kLongSeconds);
}

}  // namespace

void CreateDeviceSheets() {
    Node& layer = theme::Screen(engine::scenes::PersistentTop(), "DeviceSheets", theme::order::kDevice);
    layer.Add<BackKeyGuard>();
    layer.Add<engine::KeepsTouches>();
    Node& sheets = theme::Group(layer, "Sheets");
    Node& toasts = theme::Group(layer, "Toasts");

    // Answers a handler that is called long after this function has returned, so it keeps copies
    // of the name, the picture and the back key's rule. The group is held by reference.
    const auto dialogs = [&sheets](std::string name, Sprite picture = {}, BackKey back = BackKey::Ignored) {
        return OwnedBy(sheets, [&sheets, name, picture, back](const platform::Dialog& dialog) {
            ShowDialogSheet(sheets, name, dialog, picture, back);
        });
    };
    platform::Dialogs().presentDialog = dialogs("Dialog");
    // std::bind_front would copy its arguments. std::ref makes it keep a reference to the group.
    platform::Dialogs().presentPicker = OwnedBy(sheets, std::bind_front(ShowPickerSheet, std::ref(sheets)));
    platform::Dialogs().presentToast = OwnedBy(toasts, std::bind_front(ShowToast, std::ref(toasts)));
    // A phone says so when no app takes a link; without it the tap would seem to do nothing.
    platform::Links().onFailed = OwnedBy(toasts, [](const std::string&) {
        // The phrase is looked up when a link fails, not when the hook is set.
        platform::Dialogs().Toast(PhraseNow(&Phrases::noApp), platform::ToastLength::Long);
    });

    auto& ads = platform::Get<platform::StandInAds>();
    ads.presentAd = OwnedBy(sheets, std::bind_front(ShowTestAd, std::ref(sheets)));
    // A phone's back key leaves an offer wall, as it leaves any page of an app.
    ads.presentOfferWall = dialogs("TestOfferWall", "Store/gems_2", BackKey::PressesLastButton);
    // These two keep the default BackKey::Ignored, so they are left through a button and its
    // action.
    platform::Get<platform::StandInConsent>().presentForm = dialogs("ConsentForm", "Icons/shield");
    platform::Get<platform::StandInPurchases>().presentSheet = dialogs("TestPurchase", "Icons/store");
}
