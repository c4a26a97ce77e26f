// Exchanging snapshots with other devices through the cheats server.

#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/http/http_request_core.h"
#include "platform/device_facts.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace OrvelFramework::Cheats {
namespace {

using Brasswick::Http::HttpRequestCore;
using platform::Facts;

// 16 << 20 is 16,777,216 bytes, or 16 MiB. It is passed along with the download request in
// DownloadSnapshot.
constexpr std::size_t kMostSnapshotBytes = 16 << 20;  // A save and the preferences, with room to grow.

// Joins facts from the server with local ones: the time is the snapshot's own, while the branch is
// the one this device is on now.
SnapShot DescribeDownload(const server::Snapshot& download, engine::DateTime created) {
    return {.idServer = download.idSnapshot,
            .branch = CheatsManager::currentBranchId(),
            .timestamp = created.Ticks(),
            .file = SnapShot::FileNameFor(created),  // Never a text of the server's.
            .type = TypeSH::online,
            // The store lists these, so they are kept as long as a screen can show.
            .author = platform::ReplyStart(download.device.description),
            .name = platform::ReplyStart(download.name),
            .description = platform::ReplyStart(download.description),
            .important = true,
            .version = platform::ReplyStart(download.version),
            .os = platform::ReplyStart(download.device.OS)};
}

// The lambda holds its own share of the text, which therefore lives until the dialog lets go of
// the button, however long the tester waits. Applying goes straight to ApplySnap, so no present is
// remembered first.
void OfferToApply(int idSnapshot, std::shared_ptr<const std::string> save) {
    platform::Dialogs().Show(platform::Dialog{
        .title = "Snapshot download",
        .message = fmt::format("Snapshot {} downloaded successfully", idSnapshot),
        .buttons = {{"Ok", &CheatsManager::Ok}, {"Apply snapshot", [save] { CheatsManager::ApplySnap(*save); }}}});
}

}  // namespace

// Without `json`, the text is read from the snapshot's own file. True means only that the request
// was handed to the client; the outcome comes through the events raised in OnUploadSuccess.
bool CheatsManager::UploadSnapshot(const SnapShot& snapShot, std::optional<std::string> json) {
    const Ref<HttpRequestCore> client = HttpRequestCore::Instance();
    if (!json) json = snapShot.GetJSON();
    // A snapshot that is already on the server is not sent again from here.
    if (!client || !json || snapShot.IsOnServer()) return false;

    platform::HttpForm form;
    form.AddField("json", *json);
    form.AddField("name", snapShot.name);
    form.AddField("description", snapShot.description);
    form.AddField("deviceUniqueIdentifier", Facts().uniqueId);
    form.AddField("version", Facts().appVersion);
    form.AddField("bundleName", Facts().appId);
    form.AddField("creationTime", snapShot.Timestamp().ToString());
    client->HTTPPOST(productionDomain() + "/game/snapshots", std::move(form), &OnUploadSuccess);
    return true;
}

// Runs for failures too, and raises exactly one of four events. A `success` of 1 with an
// `insertId` of 57 raises OnUploadSetSuccess with 57; if the text also contains "Update",
// OnUpdateSetSuccess is raised instead, without an id.
void CheatsManager::OnUploadSuccess(const Request& request) {
    const auto reply = ReadReply<Response>(request);
    if (!reply) return OnUploadSetFail().Raise();
    const bool accepted = reply->success != 0;
    // This word is the server's only sign that it replaced a snapshot rather than adding one.
    if (engine::Contains(request.text, "Update")) return (accepted ? OnUpdateSetSuccess() : OnUpdateSetFail()).Raise();
    accepted ? OnUploadSetSuccess().Raise(reply->insertId) : OnUploadSetFail().Raise();
}

// The path is built from the parsed number, not from the text given. False means that nothing was
// sent, for want of a client or of a number; later failures arrive as OnDownloadSetFail.
bool CheatsManager::DownloadSnapshot(const std::string& idSnapshotServer) {
    engine::log::Info("{}", idSnapshotServer);
    const Ref<HttpRequestCore> client = HttpRequestCore::Instance();
    const std::optional<int> id = engine::ParseInt(idSnapshotServer);
    if (!client || !id) return false;
    client->HTTPGET(
        fmt::format("{}/game/snapshots/{}", productionDomain(), *id),
        {{"bundleName", Facts().appId}, {"version", Facts().appVersion}, {"dui", Facts().uniqueId}},
        [](const Request& request) { ReadReplyOffTheFrame<SnapshotData>(OfRoot(), request, &OnDownloadSuccess); },
        kMostSnapshotBytes);
    return true;
}

// `success` has to be exactly 1 here, whereas the replies to uploads and subscriptions pass with
// any value but 0.
void CheatsManager::OnDownloadSuccess(std::optional<SnapshotData> reply, const Request& request) {
    if (!reply || reply->success != 1) return OnDownloadSetFail().Raise();
    Snapshot& download = reply->bundle;
    // The date is needed before anything is written, because both the record's timestamp and its
    // file name are derived from it.
    const auto created = engine::DateTime::Parse(engine::Trim(download.creationTime));
    if (!created) {
        LogUnreadableReply("The snapshot's creation time is not a date", request);
        return OnDownloadSetFail().Raise();
    }
    const SnapShot record = DescribeDownload(download, *created);
    // The text is moved rather than copied, and then shared by the routine, the worker that writes
    // it and the dialog that may apply it.
    OfRoot().StartRoutine(
        ReciveSnapshot(download.idSnapshot, std::make_shared<const std::string>(std::move(download.json)), record));
}

// The text, which may be long, is written on a worker; the record joins the store once its file is whole.
Routine CheatsManager::ReciveSnapshot(int idSnapshot, std::shared_ptr<const std::string> JSON,
                                      SnapShot snapShotDefinition) {
    // A closed store does not fail the download: nothing is kept on the device, but the tester can
    // still apply the text from the dialog.
    if (!SHDB()) {
        TellStoreIsClosed();
    } else {
        // The file is reserved before the worker starts to write it. The reservation is followed
        // by LetGo if the write fails, or by AdmitExternalSnapshot if it succeeds.
        SHDB()->ReserveFile(snapShotDefinition);
        const std::string path = snapShotDefinition.Path();
        // Shared with the worker, which stores the error's text here so that it can be handled
        // after the wait. Empty means that the file was written.
        const auto failure = std::make_shared<std::optional<std::string>>();
        co_await engine::worker::Run(
            [files = &platform::Files(), path, JSON, failure] {
                try {
                    files->Write(path, *JSON);
                } catch (const platform::FileError& error) {
                    *failure = error.what();
                }
            },
            engine::worker::Lane::Replies);

        if (*failure) {
            // The store is checked again because it may have been closed during the wait.
            if (SHDB()) SHDB()->LetGo(snapShotDefinition.file);
            engine::log::Error("{}", **failure);
            co_return OnDownloadSetFail().Raise();
        }
        if (SHDB()) {
            SHDB()->AdmitExternalSnapshot(snapShotDefinition);
        } else {  // Closed while the file was written.
            platform::Files().Delete(path);
            TellStoreIsClosed();
        }
    }
    // Reached with the record stored and with the store closed, but not after a failed write,
    // which has already returned.
    OfferToApply(idSnapshot, std::move(JSON));
    OnDownloadSetSuccess().Raise();
}

}  // namespace OrvelFramework::Cheats
