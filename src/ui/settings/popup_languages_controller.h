#pragma once

#include <vector>

#include "engine/prelude.h"
#include "foundation/data/rows/languages.h"
#include "ui/popups/popup_base_controller.h"

// One entry of the language list.
class LanguageComponent : public Component {
public:
    Ref<Node> flagContainer;
    Ref<Label> langName;
    Ref<Node> SelectedLang;

    void Init(const Languages& lang);
    void Refresh();
    void SetLang();

private:
    Languages langConfig;
};

class PopupLanguagesController : public PopupBaseController {
public:
    Template languagePopup;
    Ref<Node> languageContainer;

    // Adds an entry for each language that is available.
    void InitLanguages(const std::vector<Languages>& languages);
    void ToggleVisibility() override;

    void OnStart() override;
};
