"""Checks of the text sheets in assets/texts."""

import re
import unittest
from collections import Counter

from sheets import LANGUAGES, TEXT_SHEETS, text_sheet

SHEETS = {sheet: text_sheet(sheet) for sheet in TEXT_SHEETS}
CELLS = [(row, language) for rows in SHEETS.values() for row in rows for language in LANGUAGES]

ENGLISH_ONLY_ROW = "popup_settings_social_privacy_policy_uptext"
ENGLISH_ONLY_PLACEHOLDERS = {"unlock_with_gems_discount_2": {"<XX>", "<YY>"}}
# English makes these plural with an "s" after the placeholder, which Russian cannot.
RUSSIAN_PLURAL_ROWS = {f"popup_daily_task_description_{task}" for task in ("open_eggs", "speedup_egg", "grab_egg")}
# Russian declines the game's name in the first, where "<title>" would give it only as the subject; its button says
# only what it does.
RUSSIAN_DECLINED_TITLE_ROWS = {"loading_scene_free_space_text", "popup_free_space_low_close_button"}
# An emoticon, and nothing but punctuation.
UNTRANSLATED_ROWS = {"TOY_3067_description", "TOY_3103_description"}
# Sentences about a world, and the languages in which one around a bare name would have to know its gender, or, in
# German, give the name's own article its case.
GENDERED = {"Spanish", "French", "Portuguese", "Italian", "Russian"}
WORLD_SENTENCES = {"popup_world_locked_description": GENDERED | {"German"},
                   "unlock_with_gems_popup": GENDERED | {"German"}, "cannot_unlock_world": GENDERED | {"German"},
                   "unlock_with_gems_discount_1": GENDERED | {"German"}, "world_time_over_popup": GENDERED | {"German"},
                   "unlock_with_gems_discount_2": GENDERED | {"German"}, "unlock_with_gems_discount": {"German"},
                   "jukebox_pitch": {"German"}}
WORLD_SENTENCES.update({f"hat_unlock_world_00{world}": GENDERED | {"German"} for world in range(2, 6)})
WORLD_WORDS = {"Spanish": "mundo «", "French": "monde «\u00a0", "Portuguese": "mundo “", "Italian": "mondo «",
               "Russian": "(?i:мир[а-я]*) «", "German": "Welt „"}
# A hat's hint that sends the player to a world names the hat where a pronoun could be read as the world.
HAT_WORDS = {"Spanish": "sombrero", "French": "chapeau", "Italian": "cappello"}
# Each quotes with its own marks; Portuguese, as spoken in Brazil, with “ ”.
OWN_QUOTES = {"Spanish", "French", "Portuguese", "Russian", "ChineseSimplified", "ChineseTraditional", "Japanese",
              "German", "Italian"}
SCRIPTS = {"Russian": "[а-яА-Я]", "ChineseSimplified": "[一-鿿]", "ChineseTraditional": "[一-鿿]",
           "Japanese": "[ぁ-ヿ一-鿿]", "Korean": "[가-힣]", "Thai": "[ก-๛]"}


def placeholders(text):
    return set(re.findall(r"\{[^{}]*\}|</?[A-Za-z][^<>]*>|[{}]", text))


def expected_placeholders(row, language):
    expected = placeholders(row["English"])
    if language != "English":
        expected -= ENGLISH_ONLY_PLACEHOLDERS.get(row["id"], set())
    if language == "Russian" and row["id"] in RUSSIAN_PLURAL_ROWS:
        expected = expected - {"<egg>"} | {"<eggs>"}
    if language == "Russian" and row["id"] in RUSSIAN_DECLINED_TITLE_ROWS:
        expected -= {"<title>"}
    return expected


class TextSheets(unittest.TestCase):
    def assert_no_cell(self, is_faulty):
        self.assertEqual([(row["id"], language) for row, language in CELLS if is_faulty(row, language)], [])

    def test_only_the_english_only_row_has_empty_cells(self):
        def may_be_empty(row, language):
            return row["id"] == ENGLISH_ONLY_ROW and language != "English"

        self.assert_no_cell(lambda row, language: (not row[language].strip()) != may_be_empty(row, language))

    def test_translations_keep_their_placeholders(self):
        self.assert_no_cell(lambda row, language: placeholders(row[language]) != expected_placeholders(row, language))

    def test_english_uses_only_placeholders_that_the_game_fills(self):
        known = r"\{[0-2]\}|<(title|eggs?|(prior )?world|XX|YY|price|MACHINE_000[2-5]_name|color=\w+|/color)>"
        used = set().union(*(placeholders(row["English"]) for row, _ in CELLS))
        self.assertEqual([name for name in used if not re.fullmatch(known, name)], [])

    def test_toy_descriptions_are_in_the_script_of_their_language(self):
        self.assert_no_cell(lambda row, language: re.fullmatch(r"TOY_\d+_description", row["id"])
                            and row["id"] not in UNTRANSLATED_ROWS
                            and language in SCRIPTS and not re.search(SCRIPTS[language], row[language]))

    def test_french_holds_its_marks_and_quotes_to_their_words(self):
        # Beside a plain space, or none, a mark or a guillemet could wrap onto a line of its own.
        self.assert_no_cell(lambda row, language: language == "French"
                            and re.search(r" [!?:;»]|« |«[^\u00a0]|[^\u00a0]»", row[language]))

    def test_a_world_that_a_sentence_names_is_called_a_world(self):
        # A sentence around a name cannot know its gender, nor whether it brings its own article; "world" has one.
        def names_a_bare_world(row, language):
            slot, text = r"(<world>|<prior world>|\{0\}|<MACHINE_000[2-5]_name>)", row[language]
            return (language in WORLD_SENTENCES.get(row["id"], ())
                    and len(re.findall(slot, text)) != len(re.findall(WORLD_WORDS[language] + slot, text)))

        self.assert_no_cell(names_a_bare_world)

    def test_a_hat_hint_that_names_a_world_says_that_the_hat_is_unlocked(self):
        self.assert_no_cell(lambda row, language: row["id"].startswith("hat_unlock_world_") and language in HAT_WORDS
                            and HAT_WORDS[language] not in row[language])

    def test_languages_with_marks_of_their_own_quote_with_them(self):
        self.assert_no_cell(lambda row, language: language in OWN_QUOTES and '"' in row[language])

    def test_english_is_spelled_the_american_way(self):
        british = r"colour|favour|honour|neighbour|behaviour|flavour|armour|humour|metre|centre|theatre|litre"
        self.assert_no_cell(lambda row, language: language == "English" and re.search(british, row[language], re.I))

    def test_no_toy_text_appears_twice_in_a_world(self):
        counts = Counter((table, language, row[language].strip()) for table, rows in SHEETS.items() for row in rows
                         for language in LANGUAGES if row["id"].startswith("TOY_"))
        self.assertEqual([text for text, count in counts.items() if count > 1], [])


if __name__ == "__main__":
    unittest.main()
