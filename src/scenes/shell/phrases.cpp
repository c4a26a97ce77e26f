/*
 * Keeps a small table of translations in the program itself and picks from it by language and by
 * member pointer. In finds the row of a language, and a Phrase names the field to read from it.
 * BindPhrase attaches a PhraseText, which shows the device's language first and turns to the
 * game's when InitializationManager calls back; PhraseNow makes that choice once, with no later
 * update. Each row lists its strings in the order of the fields of Phrases, so a new field needs a
 * string at the same place in every row.
 */
#include "scenes/shell/phrases.h"

#include "foundation/boot/initialization_manager.h"
#include "platform/device_facts.h"
#include "services/localization/localization_manager.h"

namespace {

// clang-format off
constexpr Phrases kPhrases[]{
    {"English", "Privacy choices", "Do not sell my data", "Ad consent",
     "Leaving?", "This opens another app, outside the game.", "Stay", "Open",
     "Your online progress is saved. Start the game again to play on.",
     "No app on this device can open this link."},
    {"Spanish", "Opciones de privacidad", "No vender mis datos", "Permiso de anuncios",
     "¿Te vas?", "Esto abre otra aplicación, fuera del juego.", "Quedarme", "Abrir",
     "Tu progreso en línea está guardado. Abre el juego de nuevo para seguir.",
     "Ninguna aplicación de este dispositivo puede abrir este enlace."},
    {"French", "Choix de confidentialité", "Ne pas vendre mes données", "Accord publicitaire",
     "Tu pars\u00a0?", "Ceci ouvre une autre appli, hors du jeu.", "Rester", "Ouvrir",
     "Ta progression en ligne est enregistrée. Relance le jeu pour continuer.",
     "Aucune appli de cet appareil ne peut ouvrir ce lien."},
    {"Portuguese", "Opções de privacidade", "Não vender meus dados", "Permissão de anúncios",
     "Já vai?", "Isto abre outro aplicativo, fora do jogo.", "Ficar", "Abrir",
     "Seu progresso on-line foi salvo. Abra o jogo de novo para continuar.",
     "Nenhum aplicativo deste aparelho consegue abrir este link."},
    {"Russian", "Настройки приватности", "Не продавать мои данные", "Согласие на рекламу",
     "Уходишь?", "Откроется другое приложение, вне игры.", "Остаться", "Открыть",
     "Онлайн-прогресс сохранён. Запусти игру снова, чтобы продолжить.",
     "На этом устройстве нет приложения, которое откроет эту ссылку."},
    {"ChineseSimplified", "隐私选项", "不出售我的数据", "广告许可",
     "要离开吗？", "这将在游戏之外打开另一个应用。", "留下", "打开",
     "在线进度已保存。请重新启动游戏以继续。",
     "此设备上没有能打开此链接的应用。"},
    {"ChineseTraditional", "隱私選項", "不出售我的資料", "廣告許可",
     "要離開嗎？", "這會在遊戲之外開啟另一個應用程式。", "留下", "開啟",
     "線上進度已儲存。請重新啟動遊戲以繼續。",
     "這個裝置上沒有能開啟此連結的應用程式。"},
    {"Japanese", "プライバシー設定", "データを販売しない", "広告の同意",
     "移動しますか？", "ゲームの外で別のアプリが開きます。", "やめる", "開く",
     "オンラインのデータを保存しました。ゲームを再起動してください。",
     "このリンクを開けるアプリがありません。"},
    {"German", "Datenschutz-Optionen", "Meine Daten nicht verkaufen", "Werbe-Einwilligung",
     "Du gehst?", "Das öffnet eine andere App außerhalb des Spiels.", "Bleiben", "Öffnen",
     "Dein Online-Fortschritt ist gespeichert. Starte das Spiel neu, um weiterzuspielen.",
     "Auf diesem Gerät kann keine App diesen Link öffnen."},
    {"Italian", "Scelte sulla privacy", "Non vendere i miei dati", "Consenso annunci",
     "Te ne vai?", "Si aprirà un'altra app, fuori dal gioco.", "Resta", "Apri",
     "I progressi online sono salvati. Riavvia il gioco per continuare.",
     "Nessuna app su questo dispositivo può aprire questo link."},
    {"Korean", "개인정보 설정", "내 정보 판매 거부", "광고 동의",
     "나갈까요?", "게임 밖에서 다른 앱이 열려요.", "머무르기", "열기",
     "온라인 진행 상황을 저장했어요. 게임을 다시 시작해 주세요.",
     "이 기기에는 이 링크를 열 수 있는 앱이 없어요."},
    {"Thai", "ตัวเลือกความเป็นส่วนตัว", "ไม่ขายข้อมูลของฉัน", "ความยินยอมโฆษณา",
     "จะไปแล้วเหรอ", "จะเปิดแอปอื่นนอกเกม", "อยู่ต่อ", "เปิด",
     "บันทึกความคืบหน้าออนไลน์แล้ว เปิดเกมอีกครั้งเพื่อเล่นต่อ",
     "ไม่มีแอปในเครื่องนี้ที่เปิดลิงก์นี้ได้"},
    {"Malay", "Pilihan privasi", "Jangan jual data saya", "Keizinan iklan",
     "Mahu pergi?", "Ini membuka aplikasi lain di luar permainan.", "Kekal", "Buka",
     "Kemajuan dalam talian anda disimpan. Mulakan semula permainan untuk meneruskan.",
     "Tiada aplikasi pada peranti ini yang boleh membuka pautan ini."},
};
// clang-format on

const Phrases& In(const std::string& language) {
    // Compares by characters, not by pointer, since `language` is a std::string. A language with
    // no row gets the first one, so English has to stay on top.
    const Phrases* own = std::ranges::find(kPhrases, language, &Phrases::language);
    return own == std::end(kPhrases) ? kPhrases[0] : *own;
}

class PhraseText : public Component {
public:
    explicit PhraseText(Phrase phrase) : phrase_(phrase) {}

    void OnEnable() override {
        // Once the label follows the game's language, being enabled again must not bring the
        // device's language back, nor wait and subscribe anew.
        if (following_) return;
        // Gives the label words for the time until the callback; LocalizationManager is not asked
        // before that.
        Show(platform::Facts().language);
        InitializationManager::WhenReady(*this, [this] {
            following_ = true;
            LocalizationManager::Instance()->OnLanguageChange.Subscribe(*this, &PhraseText::ShowInGameLanguage);
            // Shows the language in force now, which may differ from the device's, without waiting
            // for the next change.
            ShowInGameLanguage();
        });
    }

private:
    void ShowInGameLanguage() { Show(LocalizationManager::Instance()->GetCurrentLanguage()); }

    // Looks for the Label on its own node, so the component has to be added to the label's node,
    // as BindPhrase does.
    void Show(const std::string& language) { GetNode().Get<Label>()->SetText(In(language).*phrase_); }

    Phrase phrase_;
    bool following_ = false;
};

}  // namespace

const char* PhraseNow(Phrase phrase) {
    // The instance is tested for null before `ready` is read, and LocalizationManager is asked
    // only when both tests hold.
    const bool ready = InitializationManager::Instance() && InitializationManager::Instance()->ready;
    // The result points to a literal in the table, not into the language string, so it stays valid
    // for as long as the program runs.
    return In(ready ? LocalizationManager::Instance()->GetCurrentLanguage() : platform::Facts().language).*phrase;
}

void BindPhrase(Label& label, Phrase phrase) {
    label.GetNode().Add<PhraseText>(phrase);
}
