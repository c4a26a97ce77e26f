#pragma once

struct PlayerData;

// Brings the record of an older version of the game up to date.
class MigrationManager {
public:
    static constexpr int migrationVersion = 11;

    static PlayerData& RunMigrations(PlayerData& record);

private:
    // Each takes a record from the version before its number.
    static void Migration2(PlayerData& record);
    static void Migration3(PlayerData& record);
    static void Migration4(PlayerData& record);
    static void Migration5(PlayerData& record);
    static void Migration6(PlayerData& record);
    static void Migration7(PlayerData& record);
    static void Migration8(PlayerData& record);
    static void Migration9(PlayerData& record);
    static void Migration10(PlayerData& record);
    static void Migration11(const PlayerData& record);
};
