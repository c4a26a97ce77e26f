#pragma once

#include "foundation/data/datamodel.h"
#include "foundation/singleton.h"

// Loads the game's static data, once a run.
class DAO : public Singleton<DAO> {
public:
    static std::string AssetPath();

    // The data, loaded first if need be: DAO::Data().Items.Egg. Throws DataError when it is unusable.
    static const Datamodel& Data();
    // The same for code that starts with the boot: false when the data is unusable and the game is stopping.
    static bool EnsureLoaded();

    // Loads and checks the data. If it is missing or broken, says why and stops the game without becoming ready.
    void Init();
    bool IsReady() const { return ready; }
    const Datamodel& GetDatamodel() const { return data; }

    Datamodel data;
    bool ready = false;

private:
    void Load();

    bool attempted_ = false;
};
