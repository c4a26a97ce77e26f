#pragma once

struct PlayerData;

// Brings the record of an older version of the game up to date.
struct MigrationManager {
    static constexpr int migrationVersion = 11;

    static PlayerData& RunMigrations(PlayerData& record);
};
