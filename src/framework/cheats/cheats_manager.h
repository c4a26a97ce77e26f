#pragma once

#include "engine/core/ordered_map.h"
#include "engine/prelude.h"
#include "framework/cheats/server/server_records.h"
#include "framework/cheats/snapshots/snap_shot_db.h"
#include "framework/orvel_manager.h"
#include "framework/replay/macro_records.h"
#include "platform/http.h"

namespace OrvelFramework::Cheats {

// The testers' way in: the QA button, the cheats server's client, the count of redeemed cheats and the snapshots.
class CheatsManager : public Brasswick::CentrilizedManager::OrvelToolManager {
public:
    using Action = std::function<void()>;
    using Counter = engine::OrderedMap<std::string, int>;
    using Request = platform::HttpResponse;
    using NotifyCheatSystem = Event<const std::string&>;
    using MyIntEvent = Event<int>;
    using Response = server::Response;
    using Device = server::Device;
    using Snapshot = server::Snapshot;
    using SnapshotData = server::SnapshotData;
    using Macro = server::Macro;
    using MacroData = server::MacroData;

    static constexpr const char* kPopupName = "CheatsPopup";
    static constexpr const char* kPinKey = "QA_MENU";
    static constexpr const char* kCounterKey = "CEMS";
    static constexpr const char* kSubscribedKey = "dUIToServer";
    static constexpr const char* kReportedOS = "Android";  // The only system that the server knows.
    static constexpr int timeToSnapshotDefault = 0;
    static constexpr int MaxDefault = 100;

    // The framework root's manager. Throws when there is none.
    static CheatsManager& OfRoot();
    void Init() override;  // May run any number of times.
    void OnCreate() override;

    // The QA button and the popup.
    void UseMenu(Node& place);  // Each scene that has a menu offers it anew.
    void ShowButtonInMenu();
    void HideButtonMenu();
    void OpenCheatsMenu();
    void TriggerResultNotification(const std::string& message) { OnResultNotifyCheatSystem().Raise(message); }
    static NotifyCheatSystem& OnResultNotifyCheatSystem() { return State().onResult; }

    // Redeemed cheats.
    // Answers why the bundle was not applied, or not whole; the code is counted only when it was.
    static std::optional<std::string> RedeemJSONCheats(const std::string& JSON, const std::string& cheat);
    void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name) { return State().cheats.ValueOr(name); }
    static bool CheckSubscribeMe(Counter& cheats);
    // The trimmed cells of one comma-separated line; `cleanParameter` gets them joined again.
    static std::vector<std::string> CleanParameters(std::string_view parameter, std::string& cleanParameter);

    // The cheats server.
    static std::string productionDomain();
    static std::string Domain() { return productionDomain(); }
    static void SubscribeMe(const std::string& username, bool disableTokenCheck);
    static void OnSusbcribedSuccess(const Request& request, const Action& OnSuccess, const Action& OnError);
    static void VerifyMe(const std::string& key, Action OnSuccess, Action OnError);
    static void OnVerifiedSuccess(const Request& request, const Action& OnSuccess, const Action& OnError);

    // The snapshot store, which is empty until the unlock code has been redeemed.
    static std::optional<SnapShotDB>& SHDB() { return State().store; }
    static void SaveDB();
    static int GetSnapshotsCount();  // Important ones are not counted.
    static std::vector<SnapShot> GetAllSnapShots();
    static std::vector<SnapShot> GetAllSnapShotsEditor();  // Opens the store if need be.
    static bool RemoveSnapshot(const SnapShot& snapshot);  // Keeps the present snapshot, and answers false.
    static int MaxSnapShots();
    static void SetMaxSnapShots(int count);
    static int TimeToSnapshot();  // Seconds between automatic snapshots; 0 for none.
    static void SetTimeToSnapshot(int seconds);
    static int lastSnapshotID();
    static int currentBranchId();
    static int lastBranchId();

    // Taking and restoring. A restore answers false, and changes nothing, unless the snapshot's file holds a save.
    static SnapShot* MakeSnapshot(TypeSH type);
    Routine SaveSnapshot(TypeSH type);
    bool RestoreSnapshot(SnapShot snapshot);
    bool RestoreSnapshot(const std::string& file);
    static bool ApplySnap(std::string_view text);
    static void ReloadScene();
    void AnalizePublicSnapshotsFolder();
    static bool& disableSnapShotsTimer() { return State().timerPaused; }
    static Event<>& OnSnapshotCreated() { return State().onSnapshotCreated; }

    // Transfers answer whether a request went out; if so, exactly one of their events follows.
    static bool UploadSnapshot(const SnapShot& snapShot, std::optional<std::string> json = std::nullopt);
    static void OnUploadSuccess(const Request& request);
    static bool DownloadSnapshot(const std::string& idSnapshotServer);
    // Parsed off the frame, since a snapshot may be long.
    static void OnDownloadSuccess(std::optional<SnapshotData> reply, const Request& request);
    static Routine ReciveSnapshot(int idSnapshot, std::shared_ptr<const std::string> JSON, SnapShot snapShotDefinition);
    static void Ok() {}
    static MyIntEvent& OnUploadSetSuccess() { return State().onUploaded; }  // With the server's id.
    static Event<>& OnUploadSetFail() { return State().onUploadFailed; }
    static Event<>& OnUpdateSetSuccess() { return State().onUpdated; }
    static Event<>& OnUpdateSetFail() { return State().onUpdateFailed; }
    static Event<>& OnDownloadSetSuccess() { return State().onDownloaded; }
    static Event<>& OnDownloadSetFail() { return State().onDownloadFailed; }
    static MyIntEvent& OnUploadDefSuccess() { return State().onDefinitionUploaded; }

    // Replay scripts on the server. A failure is logged and told in a toast.
    static void UploadMacro(const std::string& name, const std::string& descripcion, const std::string& macro,
                            engine::DateTime creationTime, std::function<void(int)> OnSuccess);
    static void OnUploadMacroSuccess(const Request& request, const std::function<void(int)>& OnSuccess);
    // Answers whether the macro came.
    static void DownloadMacro(int idMacro, std::function<void(const Macro&)> OnSuccess);
    static bool OnDownloadMacroSuccess(const std::optional<MacroData>& reply,
                                       const std::function<void(const Macro&)>& OnSuccess);

    Ref<Node> MenuToShow;
    Template templateToShow;  // The button is its first child.

private:
    struct Shared {
        Counter cheats;
        std::optional<SnapShotDB> store;
        bool timerPaused = false;
        NotifyCheatSystem onResult;
        MyIntEvent onUploaded, onDefinitionUploaded;
        Event<> onUploadFailed, onUpdated, onUpdateFailed, onDownloaded, onDownloadFailed, onSnapshotCreated;
    };
    static Shared& State() { return RunLocal<Shared>(); }

    void RestorePinnedButton();
    void OpenSnapshotStore();
    static SnapShot& TakeSnapshot(TypeSH type, const std::string& spared);
    static void RememberPresent(const std::string& spared);
    static void TellStoreIsClosed();

    Ref<Node> menu;
    RoutineHandle SaveSnapRoutine;
};

}  // namespace OrvelFramework::Cheats
