/*
 * Gets a configuration, prepares an advertisement for each picture size and shows it on request.
 * OnCreate uses the stored configuration while it is young enough, or else asks the server.
 * ActivateConfig then starts PrepareNextAd per size, which chooses a game, gets and checks its
 * picture and leaves the result in _nextAdSetup. The Show methods take that entry, display it and
 * start preparing the next. Routines share preparing_, refused_ and failedDownloads_, which hold
 * back work on a file that is in progress or has already proved useless.
 */
#include "services/cross_promo/cross_promo_manager.h"

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/core/worker.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http_owned.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/cross_promo/media_cache.h"
#include "services/cross_promo/promo_choice.h"

using platform::Prefs;

namespace BrasswickCrossPromo {
namespace {

namespace log = engine::log;

constexpr std::size_t kMostConfigBytes = 256 << 10;  // Some dozens of games, each with a few pictures.
constexpr std::size_t kMostMediaBytes = 8 << 20;     // A full-screen picture.

// A downloaded picture, which the pictures' own thread stores, or reads back, and decodes: off the frame, and never
// ahead of a save.
struct PictureFile {
    // Looked up where the object is made, in the routine, so the worker thread uses this pointer
    // and does not call Files() itself.
    platform::FileStore* files = &platform::Files();
    std::string folder, path;
    std::optional<std::string> downloaded;  // To store; when there is none, the file is read.
    bool keepPixels = true;                 // Else the picture is only checked, and let go.
    bool accepted = false;
    Sprite picture;
    std::string refusal;
    std::string failure;

    // Ends in one of three ways. A file error sets failure and leaves accepted false; bytes that
    // decode set accepted; bytes that don't are refused and their file is deleted. The caller has
    // to look at failure before accepted, as both a file error and a refusal leave accepted false.
    void StoreAndDecode() {
        std::string bytes;
        try {
            if (downloaded) {
                files->CreateFolder(folder);
                files->Write(path, *downloaded);
                bytes = std::move(*downloaded);
            } else {
                bytes = files->Read(path);
            }
        } catch (const platform::FileError& error) {
            failure = fmt::format("can't {} media: {}", downloaded ? "save" : "read", error.what());
            return;
        }
        picture = Sprite::Decode(bytes, &refusal);
        accepted = static_cast<bool>(picture);
        // Comes after accepted is set, so a picture that was merely checked still counts as good
        // once its pixels are gone.
        if (!keepPixels) picture = {};
        if (accepted) return;
        try {
            files->Delete(path);  // Left in the cache, it would take room for nothing.
        } catch (const platform::FileError&) {
            // Harmless: its address is refused, and the file goes with the configuration that offered it.
        }
    }
};

// Empty in a build that promotes nothing.
std::string GraphApi() {
    return platform::Settings().Get("servers.crossPromo");
}

std::int64_t UnixNow() {
    return static_cast<std::int64_t>(platform::Clock().DeviceNow().UnixTime().TotalSeconds());
}

void Stamp(const char* key) {
    Prefs().SetString(key, std::to_string(UnixNow()));
}

// Nothing when the key holds no number or a negative one. The callers take that as no earlier
// event: a new configuration is requested, and an advertisement is not too early. A stamp of 1000
// read at 1600 gives 600.
std::optional<std::int64_t> SecondsSinceStamp(const char* key) {
    const std::optional<std::int64_t> stamp = engine::ParseInt64(Prefs().GetString(key));
    if (!stamp || *stamp < 0) return std::nullopt;
    return UnixNow() - *stamp;
}

std::string OwnStoreId() {
    if (const auto* ids = engine::resources::Load<CrossPromoID>(CrossPromoID::kPath)) return ids->googleId;
    log::Error(
        "CrossPromoID not found in Resources/CrossPromo. Please create one using the Brasswick/CrossPromo/Create "
        "Cross Promo ID menu");
    return {};
}

platform::HttpRequest ConfigQuery(const std::string& storeId) {
    const std::string query = "query { application(googleId: \"" + storeId +
                              "\") { id name googleId spacingLength crossSale { id name googleId media { filename "
                              "imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } ";
    // ToJsonText turns the query into a quoted JSON string. The quotation marks around the store
    // id would otherwise end that string early.
    auto request = platform::HttpRequest::PostJson(GraphApi(), "{\"query\": " + engine::ToJsonText(query) + "}");
    request.headers["Content-Type"] = "application/json; charset=UTF-8";
    request.mostReplyBytes = kMostConfigBytes;
    return request;
}

// Read afresh at each call, so the answer follows a turned screen. 1920 by 1080 is landscape; a
// square screen counts as portrait.
ImageSize FullscreenSize() {
    const bool wide = engine::screen::Pixels().x > engine::screen::Pixels().y;
    return wide ? ImageSize::InterstitialLandscape : ImageSize::InterstitialPortrait;
}

// Only the full-screen picture that fits the screen is shown at a launch, at once; every other is decoded again when
// it is asked to show, so that the pixels of one picture at most wait in memory.
bool KeepsPixels(ImageSize size) {
    return size == FullscreenSize();
}

}  // namespace

Ref<CrossPromoManager> CrossPromoManager::Instance() {
    return RunLocal<Ref<CrossPromoManager>>();
}

void CrossPromoManager::OnCreate() {
    // The first manager stays. A later one, such as from a scene loaded again, removes itself
    // before it touches the configuration.
    if (Instance()) return Destroy();
    RunLocal<Ref<CrossPromoManager>>() = *this;
    engine::scenes::MakePersistent(GetNode());
    LoadConfigIfNecessary();
}

// Needs both a readable stamp and a stored text that still parses. With a configCacheTime of 3600,
// an age of 3599 uses the stored configuration and 3600 asks for a new one.
void CrossPromoManager::LoadConfigIfNecessary() {
    const std::optional<std::int64_t> age = SecondsSinceStamp(PlayPrefsTimeKey);
    const std::optional<CrossPromoData> stored = CrossPromoData::Parse(Prefs().GetString(PlayPrefsJsonKey));
    if (!age || !stored) {
        log::Info("[CrossPromo] Config is empty, requesting new");
    } else if (*age < configCacheTime) {
        log::Info("[CrossPromo] Using existent config file from {} as its only {} seconds old",
                  Prefs().GetString(PlayPrefsTimeKey), *age);
        return ActivateConfig(*stored);
    } else {
        log::Info("Config is: {} seconds old, requesting new", *age);
    }
    StartRoutine(LoadConfig());
}

Routine CrossPromoManager::LoadConfig() {
    if (GraphApi().empty()) co_return log::Info("[CrossPromo] No server is set; nothing will be promoted");
    const std::string storeId = OwnStoreId();
    if (storeId.empty()) co_return log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");

    const platform::HttpCall call = platform::Http().Send(ConfigQuery(storeId));
    co_await platform::Finished(call);
    const platform::HttpResponse& reply = call.Response();
    if (reply.Failed()) co_return log::Error("[CrossPromo] API Error: {}", reply.error);

    log::Info("[CrossPromo] Config json from API: {}", platform::ReplyStart(reply.text));
    const std::optional<CrossPromoData> parsed = CrossPromoData::Parse(reply.text);
    if (!parsed) co_return log::Error("[CrossPromo] API Error: the reply is not a configuration");
    // Stored after it has parsed, so a bad reply can't replace a good configuration. The text is
    // kept as it came, unsafe names included; Parse drops those again when it is read back.
    Prefs().SetString(PlayPrefsJsonKey, reply.text);
    Stamp(PlayPrefsTimeKey);
    Prefs().Flush();
    ActivateConfig(*parsed);
}

void CrossPromoManager::ActivateConfig(const CrossPromoData& configData) {
    using enum ImageSize;
    // Parse returns nothing when data is absent, so value() has something to give here; it would
    // throw otherwise.
    config_ = configData.data.value();
    refused_ = RefusedPictures::For(*config_);
    log::Info("[CrossPromo] Activating new config with {} cross apps", config_->application.crossSale.size());
    // Goes before the loop, so that the clean-up is over when the new preparations start to look
    // for files and store them.
    media_cache::CleanupCrossPromoStorage(config_->application.crossSale);
    for (const ImageSize size :
         {InterstitialLandscape, InterstitialPortrait, Rectangle, LargeBanner, InlineRectangle, Banner, Icon})
        StartRoutine(PrepareNextAd(size));
}

Routine CrossPromoManager::PrepareNextAd(ImageSize imageSize) {
    if (!config_) log::Info("[CrossPromo] can't find any application to promote, app config isn't set");
    const CrossPromoPromotedApplication* app = config_ ? ChooseAppForAd(config_->application, imageSize) : nullptr;
    if (!app) {
        co_return log::Info(
            "[CrossPromo] Can't prepare next ad for placement: {}. There are no apps with media of such dimension",
            NameOf(imageSize));
    }
    const CrossPromoMedia* media = ChooseMediaBySize(*app, imageSize);
    if (!media) {
        co_return log::Info(
            "[CrossPromo]  Can't prepare next ad for placement: {}. There are no media of such a size for app {}",
            NameOf(imageSize), platform::ReplyStart(app->name));
    }

    CrossPromo::CrossPromoNextAdSetup::AdInfo ad{*app, *media};
    // The path names the file in the cache and is also the key in preparing_. The url is the key
    // for refusals and failed downloads. No separator is added after cdnUrl, so it must end with
    // its own: id puzzle and file icon.png append puzzle/icon.png.
    const std::string path = media_cache::PathOf(ad.app, ad.media);
    const std::string url =
        config_->cdnUrl + platform::EscapeUrl(ad.app.id) + "/" + platform::EscapeUrl(ad.media.filename);
    // Placements that show the same file, and a show that asks for the next while this one is still on its way, wait
    // for the one preparation in flight.
    co_await Until([this, path] { return !preparing_.contains(path); });
    // Each of these said why once, in this launch or, for a refusal, an earlier one.
    if (refused_.Contains(url) || failedDownloads_.contains(url)) co_return;
    // Another size may have prepared this file already. That is enough if its pixels are there or
    // this size doesn't keep any. A full-screen picture whose entry has no pixels goes on below
    // and is decoded from the cache.
    if (const Sprite* ready = Prepared(path); ready && (*ready || !KeepsPixels(imageSize))) {
        if (KeepsPixels(imageSize)) ad.picture = *ready;
        co_return _nextAdSetup.SetAdInfoForPlacements(imageSize, ad);
    }

    const bool downloaded = media_cache::CheckIfMediaFileDownloaded(ad.app, ad.media);
    log::Info("[CrossPromo] Next ad for placement: {} would be for app: {} and media: {} ({})", NameOf(imageSize),
              platform::ReplyStart(ad.app.name), ad.media.filename,
              downloaded ? "already downloaded" : "requesting file");
    // There is no wait between the check of preparing_ and this line, so others that want the same
    // file now queue behind this routine. Each way out below must erase the path first, or they
    // would wait for good.
    preparing_.insert(path);
    // Shared with the job on the worker, which holds its own reference, so the object outlives
    // this routine if the routine is ended early.
    const auto picture = std::make_shared<PictureFile>(
        PictureFile{.folder = media_cache::FolderOf(ad.app), .path = path, .keepPixels = KeepsPixels(imageSize)});
    if (!downloaded) {
        platform::HttpRequest request = platform::HttpRequest::Get(url);
        request.mostReplyBytes = kMostMediaBytes;
        const platform::HttpCall call = platform::Http().Send(std::move(request));
        co_await platform::Finished(call);
        const platform::HttpResponse& reply = call.Response();
        if (reply.Failed() || reply.text.empty()) {
            preparing_.erase(path);
            // Later preparations that choose this url stop at the check above and don't ask the
            // network again. An empty reply counts as a failure too, as it can't hold a picture.
            failedDownloads_.insert(url);
            co_return log::Warning("[CrossPromo] can't download {}: {}", platform::ReplyStart(url),
                                   reply.Failed() ? reply.error : "the reply is empty");
        }
        picture->downloaded = reply.text;
    }
    // The file work and decoding happen on the worker. The sets and _nextAdSetup are changed here
    // in the routine, before and after the wait, and so need no lock.
    co_await engine::worker::Run([picture] { picture->StoreAndDecode(); }, engine::worker::Lane::Pictures);
    preparing_.erase(path);
    // A file error is not remembered, so a later preparation may try again, for instance once
    // there is room on the disk. A refused picture is remembered below, since the same bytes would
    // fail again.
    if (!picture->failure.empty()) co_return log::Warning("[CrossPromo] {}", picture->failure);
    if (!downloaded) log::Info("[CrossPromo] image url {} saved to {}", platform::ReplyStart(url), path);
    if (!picture->accepted) {
        log::Warning("[CrossPromo] failed to load texture from {}: {}", path, picture->refusal);
        co_return refused_.Add(url);
    }
    // Empty for a size that doesn't keep pixels. Such an entry still means that the file is in the
    // cache and has been decoded once with success.
    ad.picture = picture->picture;
    _nextAdSetup.SetAdInfoForPlacements(imageSize, ad);
}

// Null means that no entry uses this file. A pointer to an empty sprite means that the file was
// checked but its pixels were let go. The pointer leads into _nextAdSetup, so use it before an
// entry changes.
const Sprite* CrossPromoManager::Prepared(const std::string& path) const {
    const auto* ad = _nextAdSetup.Find([&](const auto& ad) { return media_cache::PathOf(ad.app, ad.media) == path; });
    return ad ? &ad->picture : nullptr;
}

bool CrossPromoManager::ShowBanner(AdDirection direction) {
    return Show(_largeBanner, {largeBannerPrefab, ImageSize::LargeBanner, bannerPositionTransform}, direction);
}

bool CrossPromoManager::ShowIcon(AdDirection direction) {
    return Show(_icon, {iconPrefab, ImageSize::Icon, iconPositionTransform}, direction);
}

bool CrossPromoManager::ShowRectangle(AdDirection direction) {
    return Show(_rectangle, {rectanglePrefab, ImageSize::Rectangle}, direction);
}

bool CrossPromoManager::ShowPopup(AdDirection direction) {
    return Show(_popup, {popupPrefab, ImageSize::InlineRectangle}, direction);
}

bool CrossPromoManager::ShowFullscreen(Ref<Node> newParent) {
    const ImageSize size = FullscreenSize();
    return Show(
        _fullscreen,
        {.prefab = size == ImageSize::InterstitialLandscape ? fullscreenPrefabLandscape : fullscreenPrefabPortrait,
         .size = size,
         .parent = newParent},
        AdDirection::None);
}

// Makes the item at the first request and uses it again after that, so the prefab and position
// matter just once per item. Failures end here as a logged error and false, and don't reach the
// caller.
bool CrossPromoManager::Show(Ref<CrossPromoItem>& item, const Placement& placement, AdDirection direction) {
    // With no server set, having no configuration is normal and gets a quiet false. With a server
    // set, ShowItem throws for it and the error is logged.
    if (!config_ && GraphApi().empty()) return false;
    try {
        if (!item) {
            item = placement.prefab.Instantiate<CrossPromoItem>(placement.parent ? *placement.parent : GetNode());
            if (placement.position) item->GetNode().SetWorldPosition(placement.position->WorldPosition());
        }
        return ShowItem(*item, placement.size, direction, placement.parent);
    } catch (const std::exception& failure) {
        log::Error("[CrossPromo] Exception: {}", failure.what());
        // The failure may have come before SetData or halfway through a show, so the item is
        // switched off and not left on screen unfinished.
        if (item) item->GetNode().SetActive(false);
        return false;
    }
}

// True means that the advertisement is on screen now. False can also mean that it will follow in a
// moment, when its picture has to be decoded first.
bool CrossPromoManager::ShowItem(CrossPromoItem& item, ImageSize imageSize, AdDirection direction,
                                 Ref<Node> newParent) {
    if (!config_) throw std::runtime_error("no configuration is active");
    // Hides what this item still shows but keeps the prepared entry for a later request.
    if (IsTooEarly()) {
        item.HideItem();
        return false;
    }

    // The usual case for sizes that don't keep pixels. It also covers a full-screen picture
    // prepared while the screen was turned the other way.
    if (_nextAdSetup.HasNextAdInfo(imageSize) && !_nextAdSetup.GetNextAdInfo(imageSize).picture) {
        StartRoutine(ShowOnceDecoded(item, imageSize, direction, newParent));
        return false;
    }
    const bool loaded = LoadPreparedAd(item, imageSize);
    if (loaded) {
        Stamp(PlayPrefsLastImpressionTimeKey);
        log::Info("[CrossPromo] showing ad of size {} for {}", NameOf(imageSize),
                  _nextAdSetup.GetNextAdInfo(imageSize).app.id);
        item.ShowItem(direction, newParent);
    } else {
        item.HideItem();
    }
    // Reached after a failed load too. Emptying the entry drops one whose file has gone, and the
    // new preparation can download it again. It has to follow the log line above, which still
    // reads the entry.
    _nextAdSetup.SetEmptyAdInfoForPlacements(imageSize);
    StartRoutine(PrepareNextAd(imageSize));
    return loaded;
}

Routine CrossPromoManager::ShowOnceDecoded(Ref<CrossPromoItem> item, ImageSize imageSize, AdDirection direction,
                                           Ref<Node> newParent) {
    const CrossPromo::CrossPromoNextAdSetup::AdInfo ad = _nextAdSetup.GetNextAdInfo(imageSize);
    // Emptied before the wait, so another request during the decoding doesn't find this entry and
    // show it a second time. The copy above carries the routine from here.
    _nextAdSetup.SetEmptyAdInfoForPlacements(imageSize);
    const std::string path = media_cache::PathOf(ad.app, ad.media);
    log::Info("[CrossPromo] decoding {} to show it", path);
    // With downloaded unset, StoreAndDecode reads the file from the cache, and keepPixels is true
    // by default. The folder is needed for storing alone.
    const auto picture = std::make_shared<PictureFile>(PictureFile{.path = path});
    co_await engine::worker::Run([picture] { picture->StoreAndDecode(); }, engine::worker::Lane::Pictures);
    if (!picture->failure.empty()) log::Warning("[CrossPromo] {}", picture->failure);
    // The item may have been destroyed during the decoding, so it is tested again after the wait.
    if (item && picture->accepted) {
        item->SetData(ad.app, picture->picture);
        Stamp(PlayPrefsLastImpressionTimeKey);
        log::Info("[CrossPromo] showing ad of size {} for {}", NameOf(imageSize), ad.app.id);
        item->ShowItem(direction, newParent);
    }
    // Runs whether or not the picture was shown. The entry is already empty, and without this the
    // size would have nothing ready for the next request.
    StartRoutine(PrepareNextAd(imageSize));
}

// Needs an active configuration, which ShowItem checks first. One stamp serves all sizes, so a
// banner also holds back an icon, even after a restart. With a spacing of 30, 12 seconds are too
// early and 30 are not; a spacing of 0 sets no limit.
bool CrossPromoManager::IsTooEarly() const {
    const int spacing = config_->application.spacingLength;
    const std::optional<std::int64_t> elapsed = SecondsSinceStamp(PlayPrefsLastImpressionTimeKey);
    if (spacing == 0 || !elapsed || *elapsed >= spacing) return false;
    log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: {} (waiting: {})", *elapsed,
                 spacing);
    return true;
}

bool CrossPromoManager::LoadPreparedAd(CrossPromoItem& item, ImageSize imageSize) {
    if (!_nextAdSetup.HasNextAdInfo(imageSize)) {
        log::Info("[CrossPromo] not ready to show ad for placement: {}", NameOf(imageSize));
        return false;
    }
    const auto& [app, media, picture] = _nextAdSetup.GetNextAdInfo(imageSize);
    // Checked even when the pixels are in memory: an entry whose file has gone is given up, and
    // ShowItem prepares another.
    if (!media_cache::CheckIfMediaFileDownloaded(app, media)) {
        log::Info("[CrossPromo] {}file isn't present on filesystem (removed manually?), can't show", media.filename);
        return false;
    }
    // The item keeps its own copy of the game, so ShowItem can empty the entry afterwards and
    // GoToGame still has its address.
    item.SetData(app, picture);
    return true;
}

}  // namespace BrasswickCrossPromo
