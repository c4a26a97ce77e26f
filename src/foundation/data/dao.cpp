/*
 * Reads the data file into one Datamodel on first demand. Data and EnsureLoaded both go through
 * Init, which turns a failed load into a log entry and a request to quit.
 */
#include "foundation/data/dao.h"

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/resources.h"
#include "foundation/app_config.h"
#include "foundation/data/data_check.h"

std::string DAO::AssetPath() {
    return std::string(AppConfig::dataModelFolder) + "/" + AppConfig::assetDataModelName;
}

const Datamodel& DAO::Data() {
    if (!EnsureLoaded()) throw DataError("The game's data is not loaded");
    return Instance()->data;
}

bool DAO::EnsureLoaded() {
    const auto dao = Instance();
    if (dao) dao->Init();
    return dao && dao->ready;
}

void DAO::Init() {
    // The flag is set before the load, so a failed load is not tried again.
    if (std::exchange(attempted_, true)) return;
    try {
        Load();
        ready = true;
    } catch (const std::runtime_error& error) {
        engine::log::Error("The game cannot start with the data in {}: {}", AssetPath(), error.what());
        engine::TheApplication().Quit(EXIT_FAILURE);
    }
}

void DAO::Load() {
    const auto text = engine::resources::Text(AssetPath());
    if (!text) throw DataError("the file is missing");
    data = Datamodel::FromJson(*text);
    RequireEssentials(data);
    // These faults are only logged, and the game goes on to become ready.
    for (const std::string& fault : FindDataFaults(data)) engine::log::Error("Faulty data: {}", fault);
}
